// vesk freq FILE [SWEEP] [--columns LIST] [--csv OUT] [--touchstone OUT.s2p]
// [-o OUT --view NAME]: the frequency characteristic and what follows from
// the ladder's chain matrix, computed once and presented as CSV, Touchstone
// and picture.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/circuit_values.h"
#include "analysis/read_and_analyse.h"
#include "analysis/terminations.h"
#include "app/cli/command_outputs.h"
#include "app/cli/commands.h"
#include "app/cli/frequency_csv.h"
#include "app/cli/refusal_text.h"
#include "circuit/number_text.h"
#include "circuit/limit_file_reader.h"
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

// The base name of a path, as the title line and the legend give it.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Each --compare file analysed over the first file's sweep, as the first
// one's request asks; nothing when one is refused, which is reported.
std::optional<std::vector<FrequencyAnalysis>> AnalyseCompared(const CommandLine& command, FrequencyRequest request,
                                                              const FrequencyAnalysis& first) {
    request.sweep = {.from = first.ends.from,
                     .to = first.ends.to,
                     .points = static_cast<int>(first.frequencies.size()),
                     .scale = first.scale};
    std::vector<FrequencyAnalysis> analyses;
    for (const std::string& file : command.compare) {
        // A record of its own: a read keeps the fields a file does not name.
        const auto record = std::make_unique<CircuitDescription>();
        auto outcome = ReadAndAnalyseFrequency(file, *record, request, ReportNotices(file));
        if (outcome.refused()) return std::nullopt;
        analyses.push_back(std::move(outcome.value()));
    }
    return analyses;
}

// The view's options with the limit lines of --spec, if given; nothing when
// the limit file is refused (reported).
std::optional<FrequencyViewOptions> ViewWithLimits(const CommandLine& command) {
    FrequencyViewOptions view = command.view;
    if (command.limit_file.empty()) return view;
    LimitFileReading reading = ReadLimitFile(command.limit_file);
    if (const auto* problem = std::get_if<LimitFileProblem>(&reading)) {
        ReportError(LimitFileProblemText(command.limit_file, *problem));
        return std::nullopt;
    }
    view.limits = std::move(std::get<LimitFile>(reading).lines);
    return view;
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
                                   .level_graph = !command.image.empty() && command.view.view == FrequencyView::kLevel &&
                                                  command.compare.empty(),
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
    const auto compared = AnalyseCompared(command, request, analysis);
    if (!compared) return kExitInputRefused;
    std::vector<ComparedAnalysis> others;
    for (std::size_t k = 0; k < compared->size(); ++k) others.push_back({&(*compared)[k], BaseName(command.compare[k])});
    Picture picture;
    if (!command.image.empty()) {
        const auto view = ViewWithLimits(command);
        if (!view) return kExitInputRefused;
        picture = RecordOutputPicture(command, [&](Canvas& canvas) { DrawFrequencyView(analysis, *view, canvas, others); });
    }
    const auto touchstone = [&] {
        const Ladder ladder = CircuitValuesOf(*record, command.parts).ladder;
        return FormatTouchstone(command.view.file_name, analysis.ports.source,
                                command.terminations ? InnerLadder(ladder) : ladder, analysis.frequencies,
                                analysis.chains);
    };
    const auto csv = [&](OutputFile& out) { WriteFrequencyCsv(analysis, command.columns, out); };
    return WriteRequestedOutputs(command, {csv, touchstone}, picture, write_picture);
}

}  // namespace vesk
