// vesk wave FILE [--csv OUT] [-o OUT]: the waveform response.
#include <string>

#include "app/cli/command_outputs.h"
#include "app/cli/commands.h"
#include "app/cli/load_record.h"
#include "app/cli/number_text.h"
#include "circuit/messages.h"
#include "network/transform_workspace.h"
#include "network/waveform_response.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

// One row per sample: its time, the input value and the output value.
std::string WaveformCsv(const CircuitDescription& record, const TransformWorkspace& workspace) {
    std::string out = "time_us,input,output\n";
    out.reserve(out.size() + 72 * static_cast<std::size_t>(record.sample_count));
    for (int n = 0; n < record.sample_count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        AppendShortest(out, static_cast<double>(n) * record.sampling_period);
        out += ',';
        AppendShortest(out, record.samples[i]);
        out += ',';
        AppendShortest(out, workspace.response()[i].re);
        out += '\n';
    }
    return out;
}

}  // namespace

int RunWaveCommand(const CommandRequest& request) {
    const auto record = LoadRecord(request.file);
    if (!record) return kExitInputRefused;
    const WaveformDataCheck check = CheckWaveformData(*record);
    if (check.odd_count) ReportError(std::string(messages::kOddSampleCount));
    if (!check.refusal.empty()) {
        ReportError(check.refusal);
        return kExitInputRefused;
    }
    TransformWorkspace workspace;
    RecordedGraph graph;
    if (!request.image.empty()) {
        // Drawing the graph computes the response into the workspace.
        graph = RecordGraph([&](Canvas& canvas) { return DrawWaveformResponse(*record, workspace, canvas); });
        if (!graph.refusal.empty()) {
            ReportError(graph.refusal);
            return kExitInputRefused;
        }
    } else if (const auto error = ComputeWaveformResponse(*record, workspace)) {
        ReportError(error->Message());
        return kExitInputRefused;
    }
    return WriteRequestedOutputs(request, [&] { return WaveformCsv(*record, workspace); }, graph.picture);
}

}  // namespace vesk
