/*
 * Turns each kind of design refusal into one line of text by visiting the variant and filling in
 * its values with Shortest and std::to_string.
 */
#include "design/design_refusal_text.h"

#include <string>
#include <type_traits>
#include <variant>

#include "circuit/number_text.h"

namespace vesk {
namespace {

// Any value other than kShunt reads as series.
std::string FirstWord(FirstBranch first) { return first == FirstBranch::kShunt ? "shunt" : "series"; }

}  // namespace

std::string DesignRefusalText(const DesignRefusal& refusal) {
    return std::visit(
        [](const auto& why) -> std::string {
            using Why = std::decay_t<decltype(why)>;
            if constexpr (std::is_same_v<Why, design_refused::AttenuationOutOfReach>) {
                return "--attenuation is out of reach at --stopband: order " + std::to_string(why.highest_order) +
                       ", the highest, reaches " + Shortest(why.reached_db) + " dB there";
            } else if constexpr (std::is_same_v<Why, design_refused::LoadOnWrongSide>) {
                // A shunt first branch needs a load at most the source's, a series one at least;
                // the advice then names the other branch.
                const bool shunt = why.first == FirstBranch::kShunt;
                return "order " + std::to_string(why.order) + " with --first " + FirstWord(why.first) +
                       " needs a load " + (shunt ? "at most" : "at least") + " the source's " +
                       Shortest(why.source) + " ohms, not " + Shortest(why.load) + " ohms; use --first " +
                       FirstWord(shunt ? FirstBranch::kSeries : FirstBranch::kShunt) + " or an odd order";
            } else if constexpr (std::is_same_v<Why, design_refused::ChebyshevLoad>) {
                // The needed load comes from the refusal itself, so the text can tell the user the
                // exact value to give.
                return "an even-order chebyshev (order " + std::to_string(why.order) + ") ends only in a load of " +
                       Shortest(why.needed) + " ohms with this --first and --source, not " + Shortest(why.load) +
                       " ohms (leave out --load or give that)";
            } else {
                // Every alternative not named above falls here and must carry a proof member; an
                // unreadable read-back gets its own message before the deviation one.
                const ProofResult& proof = why.proof;
                if (proof.unreadable) return "the designed file did not read back; nothing written";
                // at_hz is the first failing frequency once the proof failed, which is why the
                // text calls it first beyond the tolerance.
                return "the design failed its proof: its analysis deviates from the response by " +
                       Shortest(proof.largest_deviation_db) + " dB (first beyond the tolerance at " +
                       Shortest(proof.at_hz) + " Hz); nothing written";
            }
        },
        refusal);
}

}  // namespace vesk
