/*
 * Writes a sweep's S-parameters as Touchstone text: a comment line, the option line, then one line
 * per point. Each line holds the frequency and four complex entries from SParametersAt, every
 * number written by AppendShortest.
 */
#include "network/touchstone_text.h"

#include <cassert>

#include "circuit/number_text.h"
#include "network/ladder_limits.h"

namespace vesk {
namespace {

void AppendComplex(std::string& out, Complex value) {
    out += ' ';
    AppendShortest(out, value.re);
    out += ' ';
    AppendShortest(out, value.im);
}

// The file allows printable ASCII only in comments.
void AppendPrintableAscii(std::string& out, std::string_view text) {
    // One '?' replaces each byte outside 0x20..0x7e, so every byte of a multibyte UTF-8 character
    // becomes its own '?'.
    for (const char c : text) out += (c >= 0x20 && c <= 0x7e) ? c : '?';
}

}  // namespace

std::string FormatTouchstone(std::string_view circuit_file_name, double z0, const Ladder& ladder,
                             std::span<const double> frequencies, std::span<const ChainMatrix> chains) {
    assert(frequencies.size() == chains.size());
    std::string text = "! ";
    AppendPrintableAscii(text, circuit_file_name);
    text += " - S-parameters by vesk\n# HZ S RI R ";
    AppendShortest(text, z0);
    text += '\n';
    const std::size_t count = frequencies.size();
    // A sweep counts as downward only when its last frequency is below its first, so a sweep of
    // zero or one point keeps its order.
    const bool downward = count > 1 && frequencies[count - 1] < frequencies[0];
    for (std::size_t n = 0; n < count; ++n) {
        // With a count of 3, n = 0, 1, 2 reads points 2, 1, 0.
        const std::size_t i = downward ? count - 1 - n : n;
        const SParameters s = SParametersAt(ladder, frequencies[i], chains[i], z0);
        AppendShortest(text, frequencies[i]);
        for (const Complex entry : {s.s11, s.s21, s.s12, s.s22}) AppendComplex(text, entry);
        text += '\n';
    }
    return text;
}

}  // namespace vesk
