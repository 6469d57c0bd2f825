// vesk freq FILE [SWEEP] [--columns LIST] [--csv OUT] [--touchstone OUT.s2p]
// [-o OUT --view NAME]: the frequency characteristic and what follows from
// the ladder's chain matrix, computed once and presented as CSV, Touchstone
// and picture.
#include <memory>
#include <optional>
#include <string>

#include "analysis/read_and_analyse.h"
#include "app/cli/command_outputs.h"
#include "app/cli/commands.h"
#include "app/cli/frequency_csv.h"
#include "app/cli/refusal_text.h"
#include "circuit/number_text.h"
#include "network/touchstone_text.h"
#include "plot/frequency_views.h"

namespace vesk {
namespace {

// Touchstone files hold frequencies that rise and are not negative.
std::optional<std::string> TouchstoneSweepProblem(const FrequencyAnalysis& analysis) {
    const std::vector<double>& f = analysis.frequencies;
    bool rises = f.front() >= 0.0;
    for (std::size_t b = 1; rises && b < f.size(); ++b) rises = f[b] > f[b - 1];
    if (rises) return std::nullopt;
    return "--touchstone needs a sweep whose frequencies rise and are not negative (Touchstone allows no "
           "other); this one goes from " +
           Shortest(analysis.ends.from) + " Hz to " + Shortest(analysis.ends.to) + " Hz";
}

// Touchstone 1.1 has one reference impedance for both ports.
std::optional<std::string> TouchstonePortsProblem(const FrequencyAnalysis& analysis) {
    if (analysis.ports.source == analysis.ports.load) return std::nullopt;
    return "--touchstone with --terminations needs equal end resistances (Touchstone 1.1 has one reference "
           "impedance); the source is " +
           Shortest(analysis.ports.source) + " ohms and the load " + Shortest(analysis.ports.load) +
           " ohms: give the reference with --z0 instead";
}

}  // namespace

int RunFreqCommand(const CommandLine& command, const PictureWriter& write_picture) {
    const auto record = std::make_unique<CircuitDescription>();
    const FrequencyRequest request{.sweep = command.sweep,
                                   .level_graph = !command.image.empty() && command.view.view == FrequencyView::kLevel,
                                   .chain = command.NeedsChain(),
                                   .z0 = command.z0,
                                   .terminations = command.terminations,
                                   .parts = command.parts};
    const auto outcome = ReadAndAnalyseFrequency(command.file, *record, request, ReportNotices(command.file));
    if (outcome.refused()) return RefusesAnOption(outcome.refusal()) ? PointToHelp() : kExitInputRefused;
    const FrequencyAnalysis& analysis = outcome.value();
    if (!command.touchstone.empty()) {
        for (const auto& problem : {TouchstoneSweepProblem(analysis), TouchstonePortsProblem(analysis)}) {
            if (problem) {
                ReportError(*problem);
                return kExitInputRefused;
            }
        }
    }
    Picture picture;
    if (!command.image.empty()) {
        picture = RecordOutputPicture(command, [&](Canvas& canvas) { DrawFrequencyView(analysis, command.view, canvas); });
    }
    const auto touchstone = [&] {
        return FormatTouchstone(command.view.file_name, analysis.ports.source, analysis.frequencies, analysis.chains);
    };
    const auto csv = [&](OutputFile& out) { WriteFrequencyCsv(analysis, command.columns, out); };
    return WriteRequestedOutputs(command, {csv, touchstone}, picture, write_picture);
}

}  // namespace vesk
