// The prototypes' element values against closed forms, against Darlington's
// synthesis (an independent route: roots and a continued fraction), and
// against values computed anew outside this program.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "design/all_pole_losses.h"
#include "design/ladder_synthesis.h"
#include "design/prototype.h"

namespace vesk {
namespace {

constexpr double kPi = std::numbers::pi;

void ExpectRelativelyNear(const std::vector<long double>& actual, const std::vector<double>& expected,
                          double tolerance, const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(actual[k]) / expected[k], 1.0, tolerance) << what << " g" << k + 1;
    }
}

TEST(ButterworthPrototype, MatchesTheSineFormulaUpToOrderTwenty) {
    for (int n = 1; n <= 20; ++n) {
        std::vector<double> expected;
        for (int k = 1; k <= n; ++k) expected.push_back(2.0 * std::sin((2 * k - 1) * kPi / (2 * n)));
        for (const FirstBranch first : {FirstBranch::kShunt, FirstBranch::kSeries}) {
            ExpectRelativelyNear(ButterworthPrototype(n, 1.0L, first).g, expected, 1e-12, "n=" + std::to_string(n));
        }
    }
}

// The classic equal-termination recursion as the handbooks write it:
// beta = ln coth(A_r ln10 / 40), gamma = sinh(beta / 2n),
// a_k = sin((2k-1)pi/2n), b_k = gamma^2 + sin^2(k pi/n),
// g1 = 2 a_1 / gamma, g_k = 4 a_(k-1) a_k / (b_(k-1) g_(k-1)).
std::vector<double> ClassicChebyshev(int n, double ripple_db) {
    const double beta = std::log(1.0 / std::tanh(ripple_db * std::log(10.0) / 40.0));
    const double gamma = std::sinh(beta / (2 * n));
    const auto a = [n](int k) { return std::sin((2 * k - 1) * kPi / (2 * n)); };
    const auto b = [n, gamma](int k) { return gamma * gamma + std::pow(std::sin(k * kPi / n), 2); };
    std::vector<double> g{2.0 * a(1) / gamma};
    for (int k = 2; k <= n; ++k) g.push_back(4.0 * a(k - 1) * a(k) / (b(k - 1) * g.back()));
    return g;
}

TEST(ChebyshevPrototype, MatchesTheClassicRecursionUpToOrderTwenty) {
    for (const double ripple : {0.01, 0.1, 0.5, 1.0, 3.0}) {
        const double beta = std::log(1.0 / std::tanh(ripple * std::log(10.0) / 40.0));
        for (int n = 1; n <= 20; ++n) {
            const std::string what = "ripple " + std::to_string(ripple) + " n=" + std::to_string(n);
            // An even order ends in tanh^2(beta/4) times the source after a
            // shunt first branch; an odd one in the source itself.
            const double load = n % 2 == 0 ? std::pow(std::tanh(beta / 4.0), 2) : 1.0;
            if (n % 2 == 0) {
                EXPECT_NEAR(static_cast<double>(EvenChebyshevLoadRatio(ripple, FirstBranch::kShunt)) / load, 1.0, 1e-12);
                EXPECT_NEAR(static_cast<double>(EvenChebyshevLoadRatio(ripple, FirstBranch::kSeries)) * load, 1.0, 1e-12);
            }
            ExpectRelativelyNear(ChebyshevPrototype(n, ripple, load, FirstBranch::kShunt).g, ClassicChebyshev(n, ripple),
                                 1e-12, what);
        }
    }
}

// E(x^2) of the Chebyshev response: eps^2 T_n(x)^2, coefficients in x^2.
Polynomial ChebyshevLoss(int n, double ripple_db) {
    Polynomial previous{1};
    Polynomial current{0, 1};  // in x
    for (int k = 1; k < n; ++k) {
        Polynomial next = Add(Multiply(Polynomial{0, 2}, current), Scaled(previous, -1));
        previous = std::move(current);
        current = std::move(next);
    }
    if (n == 0) current = previous;
    const Polynomial square = Multiply(current, current);
    const Real eps2 = std::expm1(ripple_db * std::log(10.0) / 10.0);
    Polynomial loss;
    for (std::size_t k = 0; k < square.size(); k += 2) loss.push_back(eps2 * square[k]);
    return loss;
}

Polynomial ButterworthLoss(int n) {
    Polynomial loss(static_cast<std::size_t>(n + 1), Real(0));
    loss.back() = 1;
    return loss;
}

struct UnequalCase {
    int order;
    long double load_ratio;
    FirstBranch first;
};

// Unequal terminations: the closed forms agree with a synthesis from the
// response itself, for either first branch and either side of the source,
// over the orders the synthesis is made for (its continued fraction loses
// the digits beyond order 12 even in quadruple precision).
TEST(ClosedFormPrototypes, AgreeWithTheSynthesisFromTheResponseForUnequalEnds) {
    const UnequalCase cases[] = {
        {1, 0.3L, FirstBranch::kShunt},  {3, 0.3L, FirstBranch::kShunt},  {3, 4.0L, FirstBranch::kShunt},
        {4, 0.5L, FirstBranch::kShunt},  {4, 2.0L, FirstBranch::kSeries}, {5, 2.5L, FirstBranch::kSeries},
        {7, 0.1L, FirstBranch::kSeries}, {9, 10.0L, FirstBranch::kShunt}, {12, 0.8L, FirstBranch::kShunt},
        {11, 1.5L, FirstBranch::kSeries}, {12, 0.2L, FirstBranch::kShunt}, {11, 7.0L, FirstBranch::kShunt},
    };
    for (const UnequalCase& c : cases) {
        const std::string what = "n=" + std::to_string(c.order) + " r=" + std::to_string(static_cast<double>(c.load_ratio));
        const Prototype closed = ButterworthPrototype(c.order, c.load_ratio, c.first);
        const Prototype synthesised = SynthesiseAllPole(ButterworthLoss(c.order), c.load_ratio, c.first);
        std::vector<double> expected(synthesised.g.begin(), synthesised.g.end());
        ExpectRelativelyNear(closed.g, expected, 1e-12, "butterworth " + what);
        if (c.order % 2 == 1) {
            const Prototype cheb = ChebyshevPrototype(c.order, 0.5, c.load_ratio, c.first);
            const Prototype cheb_synthesised = SynthesiseAllPole(ChebyshevLoss(c.order, 0.5), c.load_ratio, c.first);
            ExpectRelativelyNear(cheb.g, std::vector<double>(cheb_synthesised.g.begin(), cheb_synthesised.g.end()),
                                 1e-12, "chebyshev " + what);
        }
    }
}

struct HighOrderCase {
    bool chebyshev;  // else butterworth
    int order;
    double ripple_db;
    long double load_ratio;
    FirstBranch first;
    std::vector<double> g;
};

// Unequal terminations up to order 20: the closed forms evaluated anew in
// mpmath at 50 digits (tests/design/independent_prototypes.py), where
// double's rounding through twenty steps of the recursion would show.
TEST(ClosedFormPrototypes, KeepTwelveDigitsUpToOrderTwentyWithUnequalEnds) {
    const HighOrderCase cases[] = {
        {false, 15, 0, 1.5L, FirstBranch::kSeries,
         {2.0548129264695312, 1.2674807054186739, 2.9432792371050924, 1.2863949261539973, 2.7833508670031319,
          1.1689660183336722, 2.4427947218081927, 0.98925488850486815, 1.9828400523399946, 0.76317160509696307,
          1.4319812977448463, 0.50254192102736459, 0.81679472034103449, 0.21944361746381226, 0.16519623795321465}},
        {false, 20, 0, 0.2L, FirstBranch::kShunt,
         {7.8188817753999582, 0.38195513411338001, 9.7125327183306724, 0.38477621957914009, 9.4144304817104644,
          0.36527210134295335, 8.7839401660046656, 0.33509094491449596, 7.9162994686073928, 0.2961954542490721,
          6.8467618427721015, 0.24982839746429537, 5.6056523007104142, 0.19722709875161226, 4.2250446491594364,
          0.13972696325207158, 2.7396297584125506, 0.078763902052274416, 1.186360440257576, 0.015850875826507037}},
        {true, 19, 0.5, 7.0L, FirstBranch::kShunt,
         {0.95501201506920731, 1.4949471825147401, 1.961231743817465, 1.7597125452167045, 2.0840926234955968,
          1.8110921590390721, 2.1171066889541416, 1.8281850184323108, 2.1297062612168705, 1.8352152198821571,
          2.134894906262761, 1.8377260296808435, 2.1357647754366254, 1.8364873377429523, 2.1309772767776898,
          1.8270130558867944, 2.104976855450538, 1.7605939421319834, 1.6752765508529064}},
        {true, 17, 0.1, 0.3L, FirstBranch::kSeries,
         {0.68699087362061798, 1.3960054896679755, 1.7453409105517532, 1.7897105780332581, 1.9261103931905454,
          1.8777245704948067, 1.977974813534602, 1.907926397026446, 1.997928044191423, 1.920097781719047,
          2.0054679372711356, 1.9231267805691675, 2.0037783599011747, 1.9143356970055625, 1.978211377926693,
          1.838225849916307, 1.5408953594470255}},
    };
    for (const HighOrderCase& c : cases) {
        const Prototype p = c.chebyshev ? ChebyshevPrototype(c.order, c.ripple_db, c.load_ratio, c.first)
                                        : ButterworthPrototype(c.order, c.load_ratio, c.first);
        ExpectRelativelyNear(p.g, c.g, 1e-12, (c.chebyshev ? "chebyshev n=" : "butterworth n=") + std::to_string(c.order));
    }
}

struct IndependentCase {
    const char* name;
    Polynomial (*loss)(int);
    int order;
    long double load_ratio;
    FirstBranch first;
    std::vector<double> g;
};

// Computed anew outside this program (Python with mpmath at 300 digits,
// tests/design/independent_prototypes.py): the loss polynomial from the
// Bessel coefficients (2n-k)!/(2^(n-k) k!(n-k)!) and mpmath.findroot for the
// half-power point, or from Papoulis' published L_3, L_4, L_5; poles and
// reflection zeros by mpmath.polyroots; D and N by interpolation on the unit
// circle; the continued fraction in mpmath. Bessel n = 3 also agrees with
// the published table 2.2034, 0.9705, 0.3374 (read from the load side there).
TEST(AllPolePrototypes, AgreeWithValuesComputedIndependently) {
    const IndependentCase cases[] = {
        {"bessel", BesselLoss, 3, 1.0L, FirstBranch::kShunt, {2.2034114362012835, 0.97051181616335869, 0.33742148499777913}},
        {"bessel", BesselLoss, 7, 1.0L, FirstBranch::kShunt,
         {2.2659005519841768, 1.105164435972656, 0.86902684317362099, 0.70200915357688523, 0.52489272874788738,
          0.3258881304068145, 0.11056245021540466}},
        {"bessel", BesselLoss, 4, 0.5L, FirstBranch::kShunt,
         {3.7823832408295023, 0.52015279810863792, 1.2951586744282646, 0.1119527566188024}},
        {"bessel", BesselLoss, 5, 3.0L, FirstBranch::kSeries,
         {5.3357442035994757, 0.35378065947157284, 2.3248096308884845, 0.16236005639110586, 0.5006668265345162}},
        {"bessel", BesselLoss, 5, 3.0L, FirstBranch::kShunt,
         {0.16688894217817207, 0.48708016917331758, 0.77493654362949485, 1.0613419784147185, 1.7785814011998252}},
        {"legendre", LegendreLoss, 3, 1.0L, FirstBranch::kShunt, {2.1801141364258305, 1.3538072500649644, 1.1736931136391339}},
        {"legendre", LegendreLoss, 4, 1.0L, FirstBranch::kShunt,
         {1.5643701585674565, 1.9585273761933141, 1.4768425524891056, 1.082685334863248}},
        {"legendre", LegendreLoss, 5, 1.0L, FirstBranch::kShunt,
         {1.9990424731752638, 1.5395135129071776, 2.0672625674728521, 1.4779915806636628, 0.95120005292272454}},
        {"legendre", LegendreLoss, 4, 0.25L, FirstBranch::kShunt,
         {6.7831033470685064, 0.42469738459737841, 6.0176761504720237, 0.17662362983819172}},
    };
    for (const IndependentCase& c : cases) {
        const std::string what = std::string(c.name) + " n=" + std::to_string(c.order);
        ExpectRelativelyNear(SynthesiseAllPole(c.loss(c.order), c.load_ratio, c.first).g, c.g, 1e-9, what);
    }
}

// Published closed forms of the optimum-L loss polynomial.
TEST(LegendreLoss, IsPapoulisPolynomial) {
    const std::vector<std::vector<double>> expected = {
        {0, 1}, {0, 0, 1}, {0, 1, -3, 3}, {0, 0, 3, -8, 6}, {0, 1, -8, 28, -40, 20}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Polynomial loss = LegendreLoss(static_cast<int>(i + 1));
        ASSERT_EQ(loss.size(), expected[i].size());
        for (std::size_t k = 0; k < loss.size(); ++k) {
            EXPECT_NEAR(static_cast<double>(loss[k]), expected[i][k], 1e-15) << "n=" << i + 1 << " w^" << k;
        }
    }
}

TEST(BesselLoss, IsHalfPowerAtTheEdgeAndStartsAtZero) {
    for (int n = 1; n <= 12; ++n) {
        const Polynomial loss = BesselLoss(n);
        EXPECT_EQ(static_cast<double>(loss[0]), 0.0);
        EXPECT_NEAR(static_cast<double>(Evaluate(loss, 1)), 1.0, 1e-15) << n;
    }
}

}  // namespace
}  // namespace vesk
