// A limit file checked on its bands' grids only, over and over for
// ladders that differ in their values: the grids made once, each distinct
// band swept once per ladder, the buffers kept between ladders.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/limit_check.h"
#include "network/complex.h"
#include "network/lossless_sweep.h"

namespace vesk {

class SampledCheck {
public:
    SampledCheck(const LimitFile& limit_file, const ResponseSetting& setting);

    // One outcome per limit line, from the samples alone. The ladder must
    // have passed FindTypeError.
    void Check(const Ladder& ladder, std::span<LimitOutcome> outcomes);

private:
    // What a band's lines read of the ladder's matrix: A alone (the level),
    // A with the delay, or the whole chain (and the ports' quantities).
    enum class Reads { kA, kDelay, kChain };
    struct Band {
        OmegaGrid grid;
        Reads reads = Reads::kA;
        bool between_ends = false;  // its lines read the network between the ends (ReadsBetweenEnds)
    };

    static Reads ReadsOf(LimitQuantity quantity);
    void Sweep(const Ladder& ladder, const Band& band);
    // The delays at the points of the grid where they are limits.
    void TakeDelayLimits(const Ladder& ladder, std::span<const double> grid);
    // The point values of the line's quantity over the band just swept, of
    // the network it reads.
    std::span<const double> ValuesOf(const Band& band, const LimitLine& line, const ReadNetwork& network);
    // A level or ripple line from the A entries of its band without a level
    // at every point; nothing when every level is to be taken.
    std::optional<LimitOutcome> LevelOutcome(const LimitLine& line, std::span<const double> grid);

    const LimitFile& limit_file_;
    ResponseSetting setting_;
    std::vector<Band> bands_;
    std::vector<std::size_t> band_of_line_;
    std::vector<ChainWithDerivative> chains_;
    std::vector<Complex> a_;
    std::vector<double> delays_;
    std::vector<double> values_;
    std::vector<double> sums_;   // |A|^2 over the band just swept, once a level line asks
    bool sums_ready_ = false;
    bool sums_plain_ = false;    // every sum a finite number above 0
};

}  // namespace vesk
