#include "network/phase_follow.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

#include "network/ladder_quantities.h"
#include "network/two_pi.h"

namespace vesk {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
constexpr double kDegreesPerRadian = 180.0 / kPi;

// Distances relative to a frequency. The nodes on either side of a pole lie
// kBesidePole from it; candidates closer than kSamePole are one pole; the
// order of a pole or zero is read from |A| at kOrderNear and 8 times that;
// a frequency within kAtJump of a pole or zero is at it; a leaf narrower
// than kNarrowestLeaf is not split again, and a half-turn left there is a
// zero of A on the axis.
constexpr double kBesidePole = 0x1p-20;
constexpr double kSamePole = 0x1p-18;
constexpr double kOrderNear = 0x1p-15;
constexpr double kAtJump = 1e-12;
constexpr double kNarrowestLeaf = 0x1p-32;

// How far a leaf's prediction may miss the phase (radians) and the level
// (nepers) that the nodes show, and how far its phase may turn: well within
// the half-turn at which the branch would be in doubt.
constexpr double kTurnTolerance = 0.35;
constexpr double kLevelTolerance = 0.1;
constexpr double kLeafTurn = kPi / 2.0;

// Below this product of w and |d(log A)/dw| (less the 0 Hz pole), and this
// distance from the 0 Hz limit, the phase is taken to be at that limit.
constexpr double kSettled = 0.05;
// The course's first leaves span this ratio of frequencies (powers of 16 Hz):
// wide where nothing happens, split where something does.
constexpr double kLeafOctaves = 4.0;
constexpr double kLeafRatio = 16.0;
constexpr int kDescentSteps = 270;  // steps of kLeafRatio: down to the smallest doubles

// Nodes evaluated before leaves are taken unchecked (a ladder whose values
// overflow everywhere would otherwise be split without end).
constexpr std::size_t kNodeBudget = 20000;

// The phase rises by order * 180 degrees across f: a pole of A of that
// order, or a zero for a negative order.
struct Jump {
    double f;
    int order;
};

struct Node {
    double f = 0.0;
    bool valid = false;       // A finite and nonzero, and so is d(log A)/dw
    double principal = kNaN;  // -arg A, radians
    double log_level = 0.0;   // log|A| less the poles known beforehand
    Complex slope;            // d(log A)/dw, the real part less those poles; Im: the group delay
    double phase = kNaN;      // followed, radians
};

double NearestBranch(double principal, double target) {
    return principal + 2.0 * kPi * std::round((target - principal) / (2.0 * kPi));
}

// The turn of the phase from x to f predicted by the delays at both ends.
double TurnTo(const Node& x, double f, double delay_f) {
    return -(x.slope.im + delay_f) / 2.0 * ((f - x.f) * TwoPi);
}

class PhaseCourse {
public:
    PhaseCourse(const AProbe& probe, const PhaseLandmarks& landmarks, double top)
        : probe_(probe), dc_order_(landmarks.dc_order),
          dc_phase_(landmarks.dc_order * (kPi / 2.0) + (landmarks.dc_negative ? kPi : 0.0)) {
        const std::vector<double> candidates = MergedCandidates(landmarks.pole_candidates, top);
        for (const double f : candidates) {
            if (const int order = OrderAt(f); order != 0) poles_.push_back({f, order});
        }
        jumps_ = poles_;
        if (top > 0.0) Follow(LowestCandidate(landmarks.pole_candidates) / 16.0, top);
        std::sort(jumps_.begin(), jumps_.end(), [](const Jump& a, const Jump& b) { return a.f < b.f; });
    }

    double DcDegrees() const { return dc_phase_ * kDegreesPerRadian; }

    // The phase at g > 0 in radians where it is the midpoint at a jump
    // (at_jump), else the target whose nearest branch it takes.
    struct Target {
        double radians = kNaN;
        bool at_jump = false;
    };

    // `node` is the index of the last node at or below g (or of the first
    // node), found from the one given before: sweeps mostly move on by less
    // than a leaf.
    Target TargetAt(double g, const ASample& sample, bool has_phase, std::size_t& node) const {
        if (nodes_.empty()) return {};
        node = NodeAtOrBelow(g, node);
        const Node& n = nodes_[node];
        if (!std::isfinite(n.phase)) return {};
        double delay = GroupDelay(sample.a, sample.da);
        if (!std::isfinite(delay)) delay = n.slope.im;
        Target target{n.phase + TurnTo(n, g, delay), false};
        auto jump = std::upper_bound(jumps_.begin(), jumps_.end(), n.f, [](double f, const Jump& j) { return f < j.f; });
        for (; jump != jumps_.end() && jump->f <= g * (1.0 + kBesidePole); ++jump) {
            const double distance = std::abs(g - jump->f);
            if (distance <= kAtJump * jump->f || (!has_phase && distance <= kBesidePole * jump->f)) {
                target.radians += jump->order * (kPi / 2.0);
                target.at_jump = true;
                break;
            }
            if (jump->f < g) target.radians += jump->order * kPi;
        }
        return target;
    }

private:
    bool NodeHolds(std::size_t i, double g) const {
        return nodes_[i].f <= g && (i + 1 == nodes_.size() || g < nodes_[i + 1].f);
    }

    std::size_t NodeAtOrBelow(double g, std::size_t hint) const {
        if (hint < nodes_.size() && NodeHolds(hint, g)) return hint;
        if (hint + 1 < nodes_.size() && NodeHolds(hint + 1, g)) return hint + 1;
        const auto next = std::upper_bound(nodes_.begin(), nodes_.end(), g, [](double f, const Node& n) { return f < n.f; });
        return next == nodes_.begin() ? 0 : static_cast<std::size_t>(next - nodes_.begin()) - 1;
    }

    // The lowest of all candidates (whatever the sweep), or 16 Hz.
    static double LowestCandidate(const std::vector<double>& candidates) {
        double lowest = 16.0;
        for (const double f : candidates) {
            if (f > 0.0) lowest = std::min(lowest, f);
        }
        return lowest;
    }

    // The candidates up to the course's last leaf, in order, those
    // closer than kSamePole taken as one.
    static std::vector<double> MergedCandidates(std::vector<double> candidates, double top) {
        std::erase_if(candidates, [&](double f) { return !(f > 0.0 && f < kLeafRatio * top); });
        std::sort(candidates.begin(), candidates.end());
        std::vector<double> merged;
        for (const double f : candidates) {
            if (merged.empty() || f - merged.back() > kSamePole * merged.back()) merged.push_back(f);
        }
        return merged;
    }

    // The order of A's pole at f (negative: a zero) from how |A| grows
    // toward f from both sides; 0 where |A| cannot be read there.
    int OrderAt(double f) const {
        double rise = 0.0;
        for (const double side : {-1.0, 1.0}) {
            const Complex far = probe_(f * (1.0 + side * 8.0 * kOrderNear)).a;
            const Complex near = probe_(f * (1.0 + side * kOrderNear)).a;
            const double far_level = std::hypot(far.re, far.im);
            const double near_level = std::hypot(near.re, near.im);
            if (!(std::isfinite(far_level) && std::isfinite(near_level) && far_level > 0.0 && near_level > 0.0)) {
                return 0;
            }
            rise += std::log(near_level / far_level);
        }
        return static_cast<int>(std::lround(rise / (2.0 * std::log(8.0))));
    }

    Node MakeNode(double f) {
        ++evaluations_;
        const ASample s = probe_(f);
        const Complex slope = Divide(s.da, s.a);
        const double w = f * TwoPi;
        double level = std::log(std::hypot(s.a.re, s.a.im)) + dc_order_ * std::log(w);
        double level_slope = slope.re + dc_order_ / w;
        for (const Jump& pole : poles_) {
            const double wp = pole.f * TwoPi;
            level += pole.order * (std::log(std::abs(w - wp)) + std::log(w + wp));
            level_slope += pole.order * (1.0 / (w - wp) + 1.0 / (w + wp));
        }
        Node n;
        n.f = f;
        n.principal = PhaseRadians(s.a);
        n.log_level = level;
        n.slope = {level_slope, slope.im};
        n.valid = std::isfinite(n.principal) && std::isfinite(level) && std::isfinite(level_slope) &&
                  std::isfinite(slope.im);
        return n;
    }

    void Append(const Node& n) {
        nodes_.push_back(n);
        if (std::isfinite(n.phase)) last_phase_ = n.phase;
    }

    bool Settled(const Node& n) const {
        const double w = n.f * TwoPi;
        return std::abs(n.slope.re) * w <= kSettled && std::abs(n.slope.im) * w <= kSettled &&
               std::abs(std::remainder(n.principal - dc_phase_, 2.0 * kPi)) <= kSettled;
    }

    // From a power of kLeafRatio at or below `from` down until the phase is at its
    // 0 Hz limit (or A stops being finite); false if no node had a phase.
    bool Start(double from) {
        double f = std::exp2(kLeafOctaves * std::floor(std::log2(std::min(1.0, from)) / kLeafOctaves));
        Node start;
        for (int step = 0; step < kDescentSteps && f > 0.0; ++step, f /= kLeafRatio) {
            const Node n = MakeNode(f);
            if (!n.valid) {
                if (start.valid) break;
                continue;
            }
            start = n;
            if (Settled(n)) break;
        }
        if (!start.valid) return false;
        start.phase = NearestBranch(start.principal, dc_phase_);
        Append(start);
        return true;
    }

    // The predictions from a to b of the level and the phase meet what b
    // shows, and the phase turns by at most kLeafTurn.
    static bool Agrees(const Node& a, const Node& b) {
        const double dw = (b.f - a.f) * TwoPi;
        const double level_change = (a.slope.re + b.slope.re) / 2.0 * dw;
        const double turn = TurnTo(a, b.f, b.slope.im);
        return std::abs(level_change - (b.log_level - a.log_level)) <= kLevelTolerance &&
               std::abs(std::remainder(turn - (b.principal - a.principal), 2.0 * kPi)) <= kTurnTolerance &&
               std::abs(turn) <= kLeafTurn;
    }

    // y after x without a further node: a half-turn that the delay does not
    // explain is a zero of A between them (if one is looked for).
    void CloseLeaf(const Node& x, Node y, bool look_for_zero) {
        double target = x.phase + TurnTo(x, y.f, y.slope.im);
        if (look_for_zero && std::abs(std::remainder(y.principal - target, 2.0 * kPi)) > kPi / 2.0) {
            const double f = x.f + (y.f - x.f) / 2.0;
            int order = OrderAt(f);
            if (order >= 0 || order % 2 == 0) order = -1;  // the half-turn says a zero of odd order
            jumps_.push_back({f, order});
            target += order * kPi;
        }
        y.phase = NearestBranch(y.principal, target);
        Append(y);
    }

    // Appends the nodes after x (whose phase is known) up to y, splitting
    // the leaf until it agrees with its middle.
    void Extend(const Node& x, Node y) {
        if (!x.valid || !y.valid) {
            y.phase = y.valid && std::isfinite(last_phase_) ? NearestBranch(y.principal, last_phase_) : kNaN;
            Append(y);
            return;
        }
        const bool narrow = y.f - x.f <= x.f * kNarrowestLeaf;
        if (narrow || evaluations_ >= kNodeBudget) {
            CloseLeaf(x, y, narrow);
            return;
        }
        Node m = MakeNode(x.f + (y.f - x.f) / 2.0);
        if (!m.valid) m = MakeNode(x.f + (y.f - x.f) * (0.5 + 0x1p-10));  // a zero or pole exactly midway
        if (!m.valid) {
            CloseLeaf(x, y, true);
            return;
        }
        if (Agrees(x, m) && Agrees(m, y) && Agrees(x, y)) {
            m.phase = NearestBranch(m.principal, x.phase + TurnTo(x, m.f, m.slope.im));
            Append(m);
            y.phase = NearestBranch(y.principal, m.phase + TurnTo(m, y.f, y.slope.im));
            Append(y);
            return;
        }
        Extend(x, m);
        Extend(nodes_.back(), y);
    }

    // Across a pole, from the node before it to y after it.
    void Cross(const Jump& pole, Node y) {
        const Node& x = nodes_.back();
        y.phase = x.valid && y.valid
                      ? NearestBranch(y.principal, x.phase + TurnTo(x, y.f, y.slope.im) + pole.order * kPi)
                      : kNaN;
        Append(y);
    }

    // The course from its start through every leaf up to `top`, crossing
    // the poles on the way.
    void Follow(double lowest, double top) {
        if (!Start(lowest)) return;
        struct Stop {
            double f;
            const Jump* crossed;  // the pole just before f, or none
        };
        std::vector<Stop> stops;
        for (double f = nodes_.front().f * kLeafRatio; f < kLeafRatio * top && std::isfinite(f); f *= kLeafRatio) {
            const bool beside_pole = std::any_of(poles_.begin(), poles_.end(), [&](const Jump& p) {
                return std::abs(f - p.f) <= kBesidePole * p.f;
            });
            if (!beside_pole) stops.push_back({f, nullptr});
            if (f >= top) break;
        }
        for (const Jump& pole : poles_) {
            stops.push_back({pole.f * (1.0 - kBesidePole), nullptr});
            stops.push_back({pole.f * (1.0 + kBesidePole), &pole});
        }
        std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.f < b.f; });
        for (const Stop& stop : stops) {
            if (stop.f <= nodes_.back().f) continue;
            if (stop.crossed) {
                Cross(*stop.crossed, MakeNode(stop.f));
            } else {
                Extend(nodes_.back(), MakeNode(stop.f));
            }
        }
    }

    const AProbe& probe_;
    int dc_order_;
    double dc_phase_;
    std::vector<Jump> poles_;  // in order of frequency
    std::vector<Jump> jumps_;  // the poles and the zeros found on the way
    std::vector<Node> nodes_;  // in order of frequency, each with its phase
    double last_phase_ = kNaN;
    std::size_t evaluations_ = 0;
};

double TopFrequency(std::span<const double> frequencies) {
    double top = 0.0;
    for (const double f : frequencies) {
        if (std::isfinite(f)) top = std::max(top, std::abs(f));
    }
    return top;
}

}  // namespace

std::vector<double> FollowPhaseDegrees(const AProbe& probe, const PhaseLandmarks& landmarks,
                                       std::span<const double> frequencies, std::span<const ASample> samples) {
    assert(frequencies.size() == samples.size());
    const PhaseCourse course(probe, landmarks, TopFrequency(frequencies));
    std::vector<double> degrees(frequencies.size(), kNaN);
    std::size_t node = 0;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double f = frequencies[i];
        if (!std::isfinite(f)) continue;
        if (f == 0.0) {
            degrees[i] = course.DcDegrees();
            continue;
        }
        const double principal = PhaseRadians(samples[i].a) * kDegreesPerRadian;
        const bool has_phase = std::isfinite(principal);
        const PhaseCourse::Target target = course.TargetAt(std::abs(f), samples[i], has_phase, node);
        // The phase is odd in f: A at -f is the conjugate of A at f.
        const double sign = f < 0.0 ? -1.0 : 1.0;
        const double target_degrees = sign * target.radians * kDegreesPerRadian;
        if (target.at_jump) {
            degrees[i] = target_degrees;
        } else if (has_phase) {
            degrees[i] = std::isfinite(target_degrees)
                             ? principal + 360.0 * std::round((target_degrees - principal) / 360.0)
                             : principal;
        }
    }
    return degrees;
}

}  // namespace vesk
