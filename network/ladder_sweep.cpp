#include "network/ladder_sweep.h"

#include <algorithm>
#include <cassert>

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
        a[b] = WithOpenOrShortSections(ladder, frequencies[b], row.A);
    });
}

}  // namespace vesk
