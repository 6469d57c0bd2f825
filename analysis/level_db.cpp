#include "analysis/level_db.h"

#include <algorithm>
#include <cmath>

namespace vesk {
namespace {

constexpr double kDbPerOctave = 6.020599913279624;  // 20*log10(2)

// 20*log10|A| of a finite, non-zero A whatever its size. Scaling both parts
// by 2^-e, with e the exponent of the larger, is exact (only a part more than
// 2^1022 times smaller than the other may lose bits, where its square could
// not count in the sum anyway) and brings the larger into [1, 2), where the
// sum of squares neither overflows nor underflows; the exponent comes back as
// e octaves.
double ScaledLevelDb(Complex a) {
    const int e = std::ilogb(std::max(std::abs(a.re), std::abs(a.im)));
    const double re = std::scalbn(a.re, -e);
    const double im = std::scalbn(a.im, -e);
    return kDbPerOctave * (std::log2(std::sqrt(im * im + re * re)) + e);
}

}  // namespace

double LevelDb(Complex a, double gain_hosei) {
    const double sum_of_squares = a.im * a.im + a.re * a.re;
    const bool lost_in_squares = (std::isinf(sum_of_squares) || sum_of_squares == 0.0) &&
                                 std::isfinite(a.re) && std::isfinite(a.im) && (a.re != 0.0 || a.im != 0.0);
    if (lost_in_squares) return ScaledLevelDb(a) - gain_hosei;
    return 20.0 * std::log10(std::sqrt(sum_of_squares)) - gain_hosei;
}

}  // namespace vesk
