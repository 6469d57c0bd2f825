// The elliptic response and ladder against values computed anew outside this
// program (tests/design/independent_prototypes.py: mpmath's nomes, Jacobi cd,
// polyroots and its own zero shifting at 300 digits), and the response's
// defining properties.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/elliptic_response.h"
#include "design/ladder_synthesis.h"

namespace vesk {
namespace {

struct EllipticCase {
    int order;
    double ripple_db;
    double attenuation_db;
    double selectivity;
    std::vector<double> r_zeros;
    std::vector<double> values;  // g1, then each resonant branch's g and companion, then the next plain g ...
};

const EllipticCase kCases[] = {
    {3, 0.5, 60, 0.17607662185184761016, {0.86772333301191736415},
     {1.5788825427669593, 1.0783012852715305, 0.021648400976713954, 1.5788825427669593}},
    {5, 0.5, 60, 0.56286105511331857517, {0.95917269646582915995, 0.62402134923531872162},
     {1.4578532423694544, 0.99358608526673795, 0.29335298766726183, 2.2467324709174977, 1.1432289976423003,
      0.10791158353542509, 1.6151937595559618}},
    {7, 0.1, 80, 0.6037543451261857835, {0.97997340456129127911, 0.81480127865966938599, 0.47398542807328572724},
     {0.908863458566535, 1.0640550221849269, 0.32899176851893776, 1.745129957110251, 1.3622767630089993,
      0.17764729282665818, 1.9107244682324373, 1.3552880471254402, 0.060425313305453603, 1.1307577857751136}},
};

TEST(EllipticDesign, AgreesWithModulusAndZerosComputedIndependently) {
    for (const EllipticCase& c : kCases) {
        const EllipticParameters e = EllipticDesign(c.order, c.ripple_db, c.attenuation_db);
        EXPECT_NEAR(static_cast<double>(e.selectivity) / c.selectivity, 1.0, 1e-12) << c.order;
        ASSERT_EQ(e.r_zeros.size(), c.r_zeros.size());
        for (std::size_t i = 0; i < c.r_zeros.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(e.r_zeros[i]) / c.r_zeros[i], 1.0, 1e-12) << c.order << " z" << i + 1;
        }
    }
}

TEST(SynthesiseElliptic, AgreesWithTheLadderComputedIndependently) {
    for (const EllipticCase& c : kCases) {
        const Prototype p = SynthesiseElliptic(EllipticDesign(c.order, c.ripple_db, c.attenuation_db), 1.0L,
                                               FirstBranch::kShunt);
        std::vector<double> values;
        for (std::size_t k = 0; k < p.g.size(); ++k) {
            values.push_back(static_cast<double>(p.g[k]));
            if (p.companion[k] > 0.0L) values.push_back(static_cast<double>(p.companion[k]));
        }
        ASSERT_EQ(values.size(), c.values.size()) << c.order;
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i] / c.values[i], 1.0, 1e-9) << "order " << c.order << " value " << i;
        }
    }
}

// |R| ripples between 0 and 1 in the passband and stays at or above 1/k1
// from the stopband edge on, so the stopband edge sees exactly the
// attenuation asked for.
TEST(EllipticDesign, RipplesEquallyAndReachesTheAttenuationAtItsEdge) {
    for (const int order : {3, 5, 9, 15}) {
        const EllipticParameters e = EllipticDesign(order, 1.0, 70.0);
        long double passband_peak = 0.0L;
        for (int i = 0; i <= 20000; ++i) passband_peak = std::fmax(passband_peak, std::fabs(e.R(i / 20000.0L)));
        EXPECT_NEAR(static_cast<double>(passband_peak), 1.0, 1e-9) << order;
        const long double edge = 1.0L / e.selectivity;
        const long double floor = e.epsilon * std::fabs(e.R(edge));
        EXPECT_NEAR(static_cast<double>(10.0L * std::log10(1.0L + floor * floor)), 70.0, 1e-9) << order;
        for (int i = 0; i <= 20000; ++i) {
            const long double x = edge * (1.0L + i / 2000.0L);
            EXPECT_GE(static_cast<double>(std::fabs(e.R(x)) / std::fabs(e.R(edge))), 1.0 - 1e-9) << order << " x " << static_cast<double>(x);
        }
        EXPECT_NEAR(static_cast<double>(EllipticStopbandDb(order, 1.0, e.selectivity)), 70.0, 1e-9) << order;
    }
}

}  // namespace
}  // namespace vesk
