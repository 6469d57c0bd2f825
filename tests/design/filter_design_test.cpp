// Whole designs: every family and kind with equal and unequal ends and both
// first branches proved by the analysis of their own text; the refusals; the
// proof failing a ladder that does not realise its response.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "analysis/circuit_values.h"
#include "circuit/circuit_reader.h"
#include "design/design_proof.h"
#include "design/families.h"
#include "design/filter_design.h"

namespace vesk {
namespace {

// Sets every field any kind reads: cutoff for low and high passes, center and bandwidth for band
// kinds. The ripple of 0.5 dB only matters to Chebyshev and elliptic. Load and first branch keep
// their defaults unless a test sets them.
DesignRequest Request(FilterFamily family, FilterKind kind, int order) {
    DesignRequest r;
    r.family = family;
    r.kind = kind;
    r.order = order;
    r.cutoff = 1000.0;
    r.center = 10000.0;
    r.bandwidth = 2000.0;
    r.ripple = 0.5;
    return r;
}

// Records a non-fatal failure showing the refusal's variant index. It returns an empty
// DesignedFilter so the caller's expectations fail instead of throwing from std::get.
DesignedFilter Designed(const DesignOutcome& outcome) {
    if (const auto* refusal = std::get_if<DesignRefusal>(&outcome)) {
        ADD_FAILURE() << "refused, kind " << refusal->index();
        return {};
    }
    return std::get<DesignedFilter>(outcome);
}

// Pairs a first branch with an optional load; nullopt keeps the request's default termination.
struct Ends {
    FirstBranch first;
    std::optional<double> load;
};

// Covers 4 families by 4 kinds by orders 3 and 4 by 3 ends, which is 96 designs. Each one must
// pass its own proof within 1e-7 dB.
TEST(DesignFilter, ProvesEveryFamilyKindAndTermination) {
    const FilterFamily families[] = {FilterFamily::kButterworth, FilterFamily::kChebyshev, FilterFamily::kBessel,
                                     FilterFamily::kLegendre};
    const FilterKind kinds[] = {FilterKind::kLowpass, FilterKind::kHighpass, FilterKind::kBandpass, FilterKind::kBandstop};
    // Loads on the side each first branch allows an even order.
    const Ends ends[] = {{FirstBranch::kShunt, std::nullopt}, {FirstBranch::kShunt, 20.0},
                         {FirstBranch::kSeries, 120.0}};
    for (const FilterFamily family : families) {
        for (const FilterKind kind : kinds) {
            for (const int order : {3, 4}) {
                for (const Ends& e : ends) {
                    DesignRequest r = Request(family, kind, order);
                    r.first = e.first;
                    // An even Chebyshev takes its own load.
                    if (!(family == FilterFamily::kChebyshev && order % 2 == 0)) r.load = e.load;
                    // The label prints 50 when no load is set; for even Chebyshev it still shows
                    // e.load even though that load was not applied.
                    const std::string what = std::string(FamilyWord(family)) + " " + std::string(KindWord(kind)) +
                                             " n=" + std::to_string(order) + " load " + std::to_string(e.load.value_or(50));
                    const DesignedFilter d = Designed(DesignFilter(r, "vesk design test"));
                    EXPECT_TRUE(d.proof.passed) << what;
                    // Each proof must have evaluated exactly kProofPoints frequencies, so a proof
                    // that stopped early is caught.
                    EXPECT_EQ(d.proof.points, kProofPoints) << what;
                    EXPECT_LT(d.proof.largest_deviation_db, 1e-7) << what;
                }
            }
        }
    }
}

// 1 kHz and 300 Hz put the band-stop's centre, where the ladder's A and the
// response's attenuation are both infinite, exactly on a proof point.
TEST(DesignFilter, ProvesABandStopWhoseCentreIsAProofPoint) {
    for (const FilterFamily family : {FilterFamily::kButterworth, FilterFamily::kChebyshev, FilterFamily::kBessel,
                                      FilterFamily::kLegendre}) {
        for (const int order : {3, 4}) {
            DesignRequest r = Request(family, FilterKind::kBandstop, order);
            r.center = 1000.0;
            r.bandwidth = 300.0;
            const DesignedFilter d = Designed(DesignFilter(r, "vesk design test"));
            EXPECT_TRUE(d.proof.passed) << FamilyWord(family) << " n=" << order << " at " << d.proof.at_hz;
            EXPECT_LT(d.proof.largest_deviation_db, 1e-7) << FamilyWord(family) << " n=" << order;
        }
    }
}

// Elliptic designs use odd orders only, from 3 to 15, over four terminations including a series
// first branch with a 30 ohm load.
TEST(DesignFilter, ProvesEllipticLowAndHighPasses) {
    const Ends ends[] = {{FirstBranch::kShunt, std::nullopt}, {FirstBranch::kShunt, 20.0},
                         {FirstBranch::kSeries, 120.0}, {FirstBranch::kSeries, 30.0}};
    for (const FilterKind kind : {FilterKind::kLowpass, FilterKind::kHighpass}) {
        for (const int order : {3, 5, 7, 9, 11, 13, 15}) {
            for (const Ends& e : ends) {
                DesignRequest r = Request(FilterFamily::kElliptic, kind, order);
                r.attenuation = 60.0;
                r.first = e.first;
                r.load = e.load;
                const std::string what = std::string(KindWord(kind)) + " n=" + std::to_string(order) + " load " +
                                         std::to_string(e.load.value_or(50));
                const DesignedFilter d = Designed(DesignFilter(r, ""));
                EXPECT_TRUE(d.proof.passed) << what;
                // An odd order n has n/2 zeros after integer division, so order 7 gives 3.
                EXPECT_EQ(d.zeros.size(), static_cast<std::size_t>(order / 2)) << what;
            }
        }
    }
}

TEST(DesignFilter, WritesACircuitFileThatReadsBackWithItsComments) {
    DesignRequest r = Request(FilterFamily::kChebyshev, FilterKind::kLowpass, 5);
    r.load = 100.0;
    // The second argument is the command line written as the file's first comment.
    const DesignedFilter d = Designed(DesignFilter(r, "vesk design chebyshev lowpass --order 5"));
    EXPECT_EQ(d.text.rfind("# vesk design chebyshev lowpass --order 5\n", 0), 0u);
    EXPECT_NE(d.text.find("#   g3 "), std::string::npos);
    EXPECT_NE(d.text.find("# verified: largest deviation "), std::string::npos);
    const auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitText(d.text, *record).ok());
    // Source, five ladder elements and load make 7 elements; the source is element 0 and the load
    // is element 6.
    EXPECT_EQ(record->element_count, 7);
    EXPECT_EQ(record->elements[0].type, 2);
    EXPECT_EQ(record->elements[0].R, 50.0);
    EXPECT_EQ(record->elements[6].type, 1);
    EXPECT_EQ(record->elements[6].R, 100.0);
    // 0 dB at 0 Hz for unequal ends.
    EXPECT_DOUBLE_EQ(record->gain_hosei, 20.0 * std::log10(150.0 / 100.0));
    // At least 256 samples and an even count are required; the sampling period must be positive.
    EXPECT_GE(record->sample_count, 256);
    EXPECT_EQ(record->sample_count % 2, 0);
    EXPECT_GT(record->sampling_period, 0.0);
}

// Butterworth with stopband at twice the cutoff: n = 6 gives 10 log10(4097), about 36.1 dB, and n
// = 7 gives 10 log10(16385), about 42.1 dB, so 7 is the smallest order.
TEST(DesignFilter, ChoosesTheSmallestOrderReachingTheAttenuation) {
    DesignRequest r = Request(FilterFamily::kButterworth, FilterKind::kLowpass, 1);
    r.order.reset();
    r.stopband = 2000.0;
    r.attenuation = 40.0;  // 10 log10(1 + 4^n) >= 40 from n = 7
    EXPECT_EQ(Designed(DesignFilter(r, "")).order, 7);
    r.kind = FilterKind::kBandpass;
    r.stopband = 5000.0;  // x = (25e6 - 1e8) / (5000 * 2000) = -7.5
    // With n = 3, 60 log10 7.5 is about 52.5 dB, short of 60; with n = 4 it is about 70.0 dB.
    r.attenuation = 60.0; // 20 n log10 7.5 >= 60 from n = 4
    EXPECT_EQ(Designed(DesignFilter(r, "")).order, 4);
}

TEST(DesignFilter, RefusesWhatNoLadderOfTheRangeCanDo) {
    // An even-order Bessel with a shunt first branch and a 100 ohm load is refused as a load on
    // the wrong side.
    DesignRequest wrong_side = Request(FilterFamily::kBessel, FilterKind::kLowpass, 4);
    wrong_side.load = 100.0;
    const auto side = DesignFilter(wrong_side, "");
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(side));
    EXPECT_TRUE(std::holds_alternative<design_refused::LoadOnWrongSide>(std::get<DesignRefusal>(side)));

    // An even Chebyshev given 50 ohms is refused, and the refusal reports the load it needs. That
    // load is 50 times EvenChebyshevLoadRatio for 0.5 dB. Feeding the reported value back must
    // then produce a design.
    DesignRequest cheb = Request(FilterFamily::kChebyshev, FilterKind::kLowpass, 4);
    cheb.load = 50.0;
    const auto load = DesignFilter(cheb, "");
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(load));
    const auto* why = std::get_if<design_refused::ChebyshevLoad>(&std::get<DesignRefusal>(load));
    ASSERT_NE(why, nullptr);
    EXPECT_NEAR(why->needed, 50.0 * static_cast<double>(EvenChebyshevLoadRatio(0.5, FirstBranch::kShunt)), 1e-12);
    cheb.load = why->needed;
    EXPECT_TRUE(std::holds_alternative<DesignedFilter>(DesignFilter(cheb, "")));

    // A stopband only 1.1 times the cutoff needs 100 dB. By the Butterworth formula that is about
    // 100 / (20 log10 1.1), roughly 121 orders, so the designer refuses it as out of reach.
    DesignRequest steep = Request(FilterFamily::kButterworth, FilterKind::kLowpass, 1);
    steep.order.reset();
    steep.stopband = 1100.0;
    steep.attenuation = 100.0;
    const auto reach = DesignFilter(steep, "");
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(reach));
    EXPECT_TRUE(std::holds_alternative<design_refused::AttenuationOutOfReach>(std::get<DesignRefusal>(reach)));
}

// The proof must reject a 0.5 dB Chebyshev ladder checked against a 0.500001 dB response. It must
// report a deviation above kProofToleranceDb at a positive frequency, and still accept the
// matching response.
TEST(DesignProof, FailsALadderThatDoesNotRealiseItsResponse) {
    const DesignRequest r = Request(FilterFamily::kChebyshev, FilterKind::kLowpass, 5);
    const DesignedFilter d = Designed(DesignFilter(r, ""));
    // The same ladder against a response with a ripple a millionth of a dB off.
    const LowpassResponse other = LowpassResponse::Chebyshev(5, 0.500001);
    const ProofResult proof = ProveDesign(d.text, ProofTarget{&r, &other, 1.0L, {}});
    EXPECT_FALSE(proof.passed);
    EXPECT_GT(proof.largest_deviation_db, kProofToleranceDb);
    EXPECT_GT(proof.at_hz, 0.0);
    const LowpassResponse same = LowpassResponse::Chebyshev(5, 0.5);
    EXPECT_TRUE(ProveDesign(d.text, ProofTarget{&r, &same, 1.0L, {}}).passed);
}

// Text that cannot be read is reported through the unreadable flag, separate from a failed
// deviation check.
TEST(DesignProof, RefusesATextThatDoesNotRead) {
    const DesignRequest r = Request(FilterFamily::kButterworth, FilterKind::kLowpass, 3);
    const LowpassResponse response = LowpassResponse::Butterworth(3);
    const ProofResult proof = ProveDesign("nonsense\n", ProofTarget{&r, &response, 1.0L, {}});
    EXPECT_FALSE(proof.passed);
    EXPECT_TRUE(proof.unreadable);
}

}  // namespace
}  // namespace vesk
