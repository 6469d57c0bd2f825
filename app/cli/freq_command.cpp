// vesk freq FILE [--csv OUT] [-o OUT]: the frequency characteristic.
#include <string>

#include "app/cli/command_outputs.h"
#include "app/cli/commands.h"
#include "app/cli/load_record.h"
#include "app/cli/number_text.h"
#include "network/frequency_characteristic.h"
#include "network/ladder.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

std::string FrequencyCsv(const CircuitDescription& record) {
    std::string out = "frequency_hz,level_db\n";
    out.reserve(48 * (kSweepSteps + 2));
    for (int b = 0; b <= kSweepSteps; ++b) {
        const double f = SweepFrequency(record, b);
        AppendShortest(out, f);
        out += ',';
        AppendShortest(out, LevelDb(record, f));
        out += '\n';
    }
    return out;
}

}  // namespace

int RunFreqCommand(const CommandRequest& request) {
    const auto record = LoadRecord(request.file);
    if (!record) return kExitInputRefused;
    if (const auto error = FindTypeError(*record)) {
        ReportError(error->Message());
        return kExitInputRefused;
    }
    // The picture is drawn before anything is written, so that refused axis
    // settings leave no output at all, the CSV included.
    RecordedGraph graph;
    if (!request.image.empty()) {
        graph = RecordGraph([&](Canvas& canvas) { return DrawFrequencyCharacteristic(*record, canvas); });
        if (!graph.refusal.empty()) {
            ReportError(graph.refusal);
            return kExitInputRefused;
        }
    }
    return WriteRequestedOutputs(request, [&] { return FrequencyCsv(*record); }, graph.picture);
}

}  // namespace vesk
