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
    FirstRowBlock block;
    ChainOverBlocks(ladder, frequencies, block, [&](std::size_t b, std::size_t i) {
        a[b] = WithOpenOrShortSections(ladder, frequencies[b], block.A(i));
    });
}

}  // namespace vesk
