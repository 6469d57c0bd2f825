/*
 * Reads a circuit file into shared values and draws the frequency or the waveform graph of them as
 * a recorded picture, together with the values the window reads off it. DrawGraph picks the graph.
 * The frequency graph can add limit lines with their verdict, a yield band, the trace and compared
 * files. Messages go out through the sink. The stop token is checked after each long step, and a
 * stopped draw returns no graph without showing a message for the stop.
 */
#include "app/window/window_commands.h"

#include <filesystem>
#include <iterator>
#include <utility>

#include "app/window/refusal_text.h"
#include "app/window/limit_verdict.h"
#include "app/window/yield_band.h"
#include "circuit/circuit_reader.h"
#include "plot/graphs.h"
#include "plot/legend.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

constexpr double kWindowMinLevelSpan = 1.0;  // dB: a flat response stays flat on screen

// The legend names a compared file by its base name.
std::string BaseName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The compared files, each read afresh and analysed over the same sweep; a
// file that cannot be read or analysed is told of and left out.
std::vector<std::pair<FrequencyAnalysis, std::string>> ComparedAnalyses(const GraphExtras& extras,
                                                                        const FrequencyRequest& request,
                                                                        const MessageSink& show,
                                                                        const std::stop_token& stop) {
    std::vector<std::pair<FrequencyAnalysis, std::string>> analyses;
    for (const std::string& path : extras.compared_paths) {
        // The file's own curve takes one colour, so at most size(kCurveColors) - 1 files are
        // compared. Paths past that are skipped without a message, as are all paths once a stop is
        // asked for.
        if (analyses.size() + 1 >= std::size(kCurveColors) || stop.stop_requested()) break;
        // A compared file's warnings are gathered but never shown; only its refusals reach the
        // sink.
        std::vector<Warning> warnings;
        const auto read = ReadCommandFile(path, warnings);
        if (read.refused()) {
            show(WindowText(read.refusal()));
            continue;
        }
        // Each compared file is analysed with the same request as the file on show, so its sweep,
        // chain and level setting match.
        auto analysis = AnalyseFrequency(*read.value(), request, stop);
        if (analysis.refused()) {
            show(WindowText(analysis.refusal()));
            continue;
        }
        analyses.emplace_back(std::move(analysis.value()), BaseName(path));
    }
    return analyses;
}

std::optional<ShownGraph> DrawFrequency(const CircuitValues& circuit, const FrequencyChoices& choices,
                                        const std::string& file_name, const MessageSink& show,
                                        const std::stop_token& stop, const GraphExtras& extras) {
    FrequencyRequest request;  // the ports and the parts as the file gives them
    request.sweep = choices.sweep;
    request.level_graph = choices.view == FrequencyView::kLevel;
    request.chain = ViewNeedsChain(choices.view);
    auto analysis = AnalyseFrequency(circuit, request, stop);
    // Stop is checked before the refusal, so an analysis cut short is not reported as refused.
    if (stop.stop_requested()) return std::nullopt;
    if (analysis.refused()) {
        show(WindowText(analysis.refusal()));
        return std::nullopt;
    }
    FrequencyViewOptions options;
    options.view = choices.view;
    options.file_name = file_name;
    options.ymin = choices.ymin;
    options.ymax = choices.ymax;
    options.min_level_span = kWindowMinLevelSpan;
    std::string verdict;
    if (extras.limit_file) {
        options.limits = extras.limit_file->lines;
        // The verdict uses the file's gain_hosei with empty ports, checked on the ladder, not on
        // the analysed curve.
        const ResponseSetting setting{.gain_hosei = circuit.plot.gain_hosei, .ports = {}};
        verdict = LimitVerdict(*extras.limit_file, CheckLimits(circuit.ladder, *extras.limit_file, setting));
        // The band is computed only when a limit file is present and the band is toggled on;
        // otherwise options.band stays at its default.
        if (extras.yield_band) {
            options.band = YieldBand(circuit, request, ViewRowOf(choices.view).panels.front().value, kYieldBandRuns, stop);
        }
    }
    options.trace = extras.trace.get();
    const auto compared_analyses = ComparedAnalyses(extras, request, show, stop);
    std::vector<ComparedAnalysis> compared;
    // compared holds pointers into compared_analyses, which lives until this function returns,
    // past the drawing that reads them.
    for (const auto& [other, name] : compared_analyses) compared.push_back({&other, name});
    if (stop.stop_requested()) return std::nullopt;
    ViewGeometry geometry;
    // The lambda fills geometry while recording; the point columns and rows below come from it, so
    // they match the picture just drawn.
    Picture picture = RecordPicture(
        [&](Canvas& canvas) { geometry = DrawFrequencyView(analysis.value(), options, canvas, compared); });
    if (stop.stop_requested()) return std::nullopt;
    PointColumns columns = FrequencyPointColumns(geometry);
    // The verdict is empty when no limit file is set.
    return ShownGraph{std::move(picture),
                      FrequencyGraphValues{std::move(analysis.value()), choices.view, std::move(columns),
                                           std::move(geometry.point_columns), std::move(geometry.point_rows)},
                      std::move(verdict)};
}

std::optional<ShownGraph> DrawWaveform(const CircuitValues& circuit, TransformWorkspace& workspace,
                                       const MessageSink& show, const std::stop_token& stop) {
    WaveformAnalysis analysis = AnalyseWaveform(circuit, workspace, stop);
    if (stop.stop_requested()) return std::nullopt;
    // Warnings are shown even when the response is then refused.
    for (const Warning& warning : analysis.warnings) show(WindowText(warning));
    if (analysis.response.refused()) {
        show(WindowText(analysis.response.refusal()));
        return std::nullopt;
    }
    const WaveformResponse& response = analysis.response.value();
    Picture picture = RecordPicture([&](Canvas& canvas) { DrawWaveformResponse(response, canvas); });
    if (stop.stop_requested()) return std::nullopt;
    // A waveform graph carries no verdict.
    return ShownGraph{std::move(picture), KeepWaveformValues(response), {}};
}

}  // namespace

bool operator==(const FrequencyChoices& a, const FrequencyChoices& b) {
    // Every field is compared exactly, doubles included, so any change of view, sweep or level
    // limits counts as a new choice.
    return a.view == b.view && a.sweep.from == b.sweep.from && a.sweep.to == b.sweep.to &&
           a.sweep.points == b.sweep.points && a.sweep.scale == b.sweep.scale && a.ymin == b.ymin && a.ymax == b.ymax;
}

Outcome<std::shared_ptr<const CircuitValues>> ReadCommandFile(const std::string& path,
                                                              std::vector<Warning>& warnings) {
    // Only the values taken from the description leave this function; the description itself is
    // freed on return.
    const auto record = std::make_unique<CircuitDescription>();
    const ReadResult result = ReadCircuitFile(path, *record);
    if (!result.ok()) return result.refusal();
    // Warnings are set only on success; on a refusal the caller's vector is left as it was.
    warnings = result.warnings();
    return std::make_shared<const CircuitValues>(CircuitValuesOf(*record));
}

std::optional<ShownGraph> DrawGraph(GraphCommand command, const CircuitValues& circuit,
                                    TransformWorkspace& workspace, const FrequencyChoices& choices,
                                    const std::string& file_name, const MessageSink& show, std::stop_token stop,
                                    const GraphExtras& extras) {
    // Any command other than kFrequency draws the waveform, which ignores the choices, the file
    // name and the extras.
    if (command == GraphCommand::kFrequency) return DrawFrequency(circuit, choices, file_name, show, stop, extras);
    return DrawWaveform(circuit, workspace, show, stop);
}

}  // namespace vesk
