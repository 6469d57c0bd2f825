/*
 * Builds the "#" header of a designed file from FileFacts. It writes the command line, a family
 * line, a termination line, one line per prototype g with any resonant partner, the transmission
 * zeros when there are any, and the proof line. The request, response and designed pointers are
 * all dereferenced, so each must be set. For an elliptic family the response must hold elliptic
 * parameters, because the family line reads its selectivity.
 */
#include "design/file_comments.h"

#include <cmath>

#include "circuit/number_text.h"
#include "design/frequency_transform.h"

namespace vesk {
namespace {

void AppendLine(std::string& out, const std::string& line) {
    out += "# ";
    out += line;
    out += '\n';
}

std::string BandText(const DesignRequest& r) {
    // Low- and high-pass are described by their cutoff, the band kinds by centre and bandwidth.
    if (r.kind == FilterKind::kLowpass || r.kind == FilterKind::kHighpass) {
        return "cutoff " + Shortest(r.cutoff) + " Hz";
    }
    return "center " + Shortest(r.center) + " Hz, bandwidth " + Shortest(r.bandwidth) + " Hz";
}

std::string FamilyText(const FileFacts& facts) {
    const DesignRequest& r = *facts.request;
    std::string text = std::string(FamilyWord(r.family)) + " " + std::string(KindWord(r.kind)) + ", order " +
                       std::to_string(facts.order);
    if (r.family == FilterFamily::kChebyshev || r.family == FilterFamily::kElliptic) {
        text += ", ripple " + Shortest(r.ripple) + " dB (epsilon " +
                Shortest(static_cast<double>(std::sqrt(facts.response->epsilon_squared()))) + ")";
    }
    if (r.stopband) text += ", stopband " + Shortest(*r.stopband) + " Hz";
    if (r.attenuation) text += ", attenuation " + Shortest(*r.attenuation) + " dB";
    if (r.family == FilterFamily::kElliptic) {
        // Where this order reaches the attenuation.
        const long double edge_x = 1.0L / facts.response->elliptic().selectivity;
        // back() is the only frequency for low- and high-pass and the upper one for the band
        // kinds. For a high-pass it lies at cutoff/x, below the cutoff, hence the added " down".
        text += " from " + Shortest(FrequenciesAt(r, edge_x).back()) + " Hz";
        if (r.kind == FilterKind::kHighpass) text += " down";
    }
    return text;
}

std::string TerminationText(const FileFacts& facts) {
    const DesignRequest& r = *facts.request;
    // Any first branch other than shunt is printed as series.
    return BandText(r) + ", source " + Shortest(r.source) + " ohms, load " + Shortest(facts.load) +
           " ohms, first branch " + (r.first == FirstBranch::kShunt ? "shunt" : "series");
}

}  // namespace

std::string VerifiedText(const ProofResult& proof) {
    // Points are printed as an integer, the deviation in its shortest form.
    return "verified: largest deviation " + Shortest(proof.largest_deviation_db) + " dB over " +
           std::to_string(proof.points) + " points";
}

std::string CommentLines(const FileFacts& facts) {
    std::string out;
    AppendLine(out, std::string(facts.command_line));
    AppendLine(out, FamilyText(facts));
    AppendLine(out, TerminationText(facts));
    const DesignedFilter& d = *facts.designed;
    AppendLine(out, "normalised prototype (1 ohm source, passband edge 1 rad/s), g1 next to the source:");
    // Values are numbered from g1. A companion is printed only where one exists at that index and
    // is positive, so all-pole prototypes, whose companions are empty, get bare g lines.
    for (std::size_t k = 0; k < d.g.size(); ++k) {
        std::string line = "  g";
        line += std::to_string(k + 1) + " " + Shortest(d.g[k]);
        if (k < d.companion.size() && d.companion[k] > 0.0) {
            line += " resonating with " + Shortest(d.companion[k]);
        }
        AppendLine(out, line);
    }
    // These are the prototype's zeros in rad/s, not the Hz zeros given to the proof.
    if (!d.zeros.empty()) {
        std::string line = "transmission zeros (rad/s), in the order of the resonant branches:";
        for (const double z : d.zeros) {
            line += ' ';
            line += Shortest(z);
        }
        AppendLine(out, line);
    }
    AppendLine(out, VerifiedText(d.proof) + ": transducer gain against the response, " +
                        "from the analysis of this file");
    return out;
}

}  // namespace vesk
