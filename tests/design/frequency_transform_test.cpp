/*
 * Checks the map from real frequency to the normalised lowpass axis and its inverse, and the
 * ladders built for each kind and first branch. Each test builds a DesignRequest, gets edges,
 * normalised values or elements from the transform functions, and compares them against
 * hand-derived numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "design/frequency_transform.h"
#include "network/element_type.h"

namespace vesk {
namespace {

// Band kinds read center and bandwidth, while low and high passes read cutoff.
DesignRequest Band(FilterKind kind) {
    DesignRequest r;
    r.kind = kind;
    r.center = 10000.0;
    r.bandwidth = 3000.0;
    r.cutoff = 1000.0;
    return r;
}

TEST(FrequencyTransform, PutsThePassbandEdgesAtOne) {
    for (const FilterKind kind : {FilterKind::kLowpass, FilterKind::kHighpass, FilterKind::kBandpass, FilterKind::kBandstop}) {
        const DesignRequest r = Band(kind);
        const BandEdges edges = EdgesOf(r);
        EXPECT_NEAR(static_cast<double>(std::fabs(NormalisedFrequency(r, edges.upper))), 1.0, 1e-15);
        // Low and high passes appear to have only one edge; the lower edge is checked only when it
        // is positive.
        if (edges.lower > 0.0) {
            EXPECT_NEAR(static_cast<double>(std::fabs(NormalisedFrequency(r, edges.lower))), 1.0, 1e-15);
        }
    }
    const BandEdges band = EdgesOf(Band(FilterKind::kBandpass));
    EXPECT_NEAR(band.upper - band.lower, 3000.0, 1e-9);
    // The band edges are 3000 Hz apart and their product is 1e8, the square of the 10 kHz centre.
    EXPECT_NEAR(band.upper * band.lower, 1e8, 1e-4);
}

TEST(FrequencyTransform, MirrorsAStopbandEdgeAboutTheCentre) {
    const DesignRequest r = Band(FilterKind::kBandpass);
    // Mapping 20 kHz to the normalised axis and back yields two frequencies; 10000^2 / 20000 gives
    // the mirror at 5000 Hz.
    const std::vector<double> f = FrequenciesAt(r, NormalisedFrequency(r, 20000.0L));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[1], 20000.0, 1e-9);
    EXPECT_NEAR(f[0], 5000.0, 1e-9);
}

struct TopologyCase {
    FilterKind kind;
    FirstBranch first;
    std::vector<int> types;  // source and load included
};

// Element types include the source (2) and the load (1). A three-value prototype gives three
// branches, and each bandpass branch takes two elements, so the bandpass ladder has 8 entries.
TEST(LadderSections, PlaceEachKindsBranchesInTheirArms) {
    const TopologyCase cases[] = {
        {FilterKind::kLowpass, FirstBranch::kShunt, {2, 3, 4, 3, 1}},
        {FilterKind::kLowpass, FirstBranch::kSeries, {2, 4, 3, 4, 1}},
        {FilterKind::kHighpass, FirstBranch::kShunt, {2, 7, 8, 7, 1}},
        {FilterKind::kHighpass, FirstBranch::kSeries, {2, 8, 7, 8, 1}},
        {FilterKind::kBandpass, FirstBranch::kShunt, {2, 7, 3, 4, 8, 7, 3, 1}},
        {FilterKind::kBandpass, FirstBranch::kSeries, {2, 4, 8, 7, 3, 4, 8, 1}},
        {FilterKind::kBandstop, FirstBranch::kShunt, {2, 6, 5, 6, 1}},
        {FilterKind::kBandstop, FirstBranch::kSeries, {2, 5, 6, 5, 1}},
    };
    const Prototype prototype{{1.0L, 2.0L, 1.0L}, 1.0L, 1.0L, {}, {}};
    for (const TopologyCase& c : cases) {
        DesignRequest r = Band(c.kind);
        r.first = c.first;
        std::vector<int> types;
        for (const CircuitElement& e : LadderSections(r, prototype, 50.0)) types.push_back(e.type);
        EXPECT_EQ(types, c.types) << KindWord(c.kind);
    }
}

// Elements scale by the 50 ohm source even though the load is 75 ohms. With wc = 2 pi 1000, about
// 6283.19: C = 2 / (50 wc), about 6.37 uF, and L = 3 x 50 / wc, about 23.9 mH.
TEST(LadderSections, ScaleTheLowpassByTheExactTwoPi) {
    DesignRequest r = Band(FilterKind::kLowpass);
    const Prototype prototype{{2.0L, 3.0L}, 1.0L, 1.0L, {}, {}};
    r.first = FirstBranch::kShunt;
    const std::vector<CircuitElement> s = LadderSections(r, prototype, 75.0);
    const double wc = 2.0 * 3.14159265358979323846 * 1000.0;
    EXPECT_DOUBLE_EQ(s[1].C1, 2.0 / (50.0 * wc));
    EXPECT_DOUBLE_EQ(s[2].L1, 3.0 * 50.0 / wc);
    EXPECT_EQ(s.front().R, 50.0);
    EXPECT_EQ(s.back().R, 75.0);
}

}  // namespace
}  // namespace vesk
