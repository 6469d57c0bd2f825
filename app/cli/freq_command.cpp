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
#include "circuit/spec_reader.h"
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

// The view's options with the limit lines of --spec, if given; nothing when
// the specification is refused (reported).
std::optional<FrequencyViewOptions> ViewWithLimits(const CommandLine& command) {
    FrequencyViewOptions view = command.view;
    if (command.spec.empty()) return view;
    SpecReading reading = ReadSpecificationFile(command.spec);
    if (const auto* problem = std::get_if<SpecProblem>(&reading)) {
        ReportError(SpecProblemText(command.spec, *problem));
        return std::nullopt;
    }
    view.limits = std::move(std::get<Specification>(reading).lines);
    return view;
}

}  // namespace

int RunFreqCommand(const CommandLine& command, const PictureWriter& write_picture) {
    const auto record = std::make_unique<CircuitDescription>();
    const FrequencyRequest request{.sweep = command.sweep,
                                   .level_graph = !command.image.empty() && command.view.view == FrequencyView::kLevel,
                                   .chain = command.NeedsChain()};
    const auto outcome = ReadAndAnalyseFrequency(command.file, *record, request, ReportNotices(command.file));
    if (outcome.refused()) return RefusesAnOption(outcome.refusal()) ? PointToHelp() : kExitInputRefused;
    const FrequencyAnalysis& analysis = outcome.value();
    if (!command.touchstone.empty()) {
        if (const auto problem = TouchstoneSweepProblem(analysis)) {
            ReportError(*problem);
            return kExitInputRefused;
        }
    }
    Picture picture;
    if (!command.image.empty()) {
        const auto view = ViewWithLimits(command);
        if (!view) return kExitInputRefused;
        picture = RecordOutputPicture(command, [&](Canvas& canvas) { DrawFrequencyView(analysis, *view, canvas); });
    }
    const auto touchstone = [&] {
        return FormatTouchstone(command.view.file_name, command.z0, analysis.frequencies, analysis.chains);
    };
    const auto csv = [&](OutputFile& out) { WriteFrequencyCsv(analysis, command.columns, out); };
    return WriteRequestedOutputs(command, {csv, touchstone}, picture, write_picture);
}

}  // namespace vesk
