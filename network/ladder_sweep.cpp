#include "network/ladder_sweep.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "network/ladder.h"
#include "network/ladder_kernel.h"

namespace vesk {

void ComputeLadderASweep(const Ladder& ladder, std::span<const double> frequencies, std::span<Complex> a) {
    assert(a.size() == frequencies.size());
    if (ladder.sections.empty()) {
        std::fill(a.begin(), a.end(), Complex{1.0, 0.0});
        return;
    }
    if (HasLoss(ladder)) {
        for (std::size_t b = 0; b < a.size(); ++b) a[b] = ComputeLadderA(ladder, frequencies[b]);
        return;
    }
    ProductOverBlocks<FirstRowProduct>(ladder, frequencies, [&](std::size_t b, const FirstRow& row) {
        // Only a NaN is looked at again (ladder.h); the test stays here, in the loop.
        const bool nan = std::isnan(row.A.re) || std::isnan(row.A.im);
        a[b] = nan ? WithOpenOrShortSections(ladder, frequencies[b], row.A) : row.A;
    });
}

}  // namespace vesk
