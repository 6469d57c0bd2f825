// vesk freq FILE [SWEEP] [--csv OUT] [-o OUT]: the frequency characteristic.
#include <memory>
#include <string>

#include "analysis/read_and_analyse.h"
#include "app/cli/command_outputs.h"
#include "app/cli/commands.h"
#include "app/cli/number_text.h"
#include "plot/graphs.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

std::string FrequencyCsv(const FrequencyAnalysis& analysis) {
    std::string out = "frequency_hz,level_db\n";
    out.reserve(48 * (analysis.frequencies.size() + 1));
    for (std::size_t b = 0; b < analysis.frequencies.size(); ++b) {
        AppendShortest(out, analysis.frequencies[b]);
        out += ',';
        AppendShortest(out, analysis.levels[b]);
        out += '\n';
    }
    return out;
}

}  // namespace

int RunFreqCommand(const CommandLine& command, const PictureWriter& write_picture) {
    const auto record = std::make_unique<CircuitDescription>();
    const FrequencyRequest request{.sweep = command.sweep, .level_graph = !command.image.empty()};
    const auto analysis = ReadAndAnalyseFrequency(command.file, *record, request, ReportError);
    if (analysis.refused()) return analysis.refusal().of_an_option ? ShowUsage() : kExitInputRefused;
    Picture picture;
    if (!command.image.empty()) {
        picture = RecordPicture([&](Canvas& canvas) { DrawFrequencyCharacteristic(analysis.value(), canvas); });
    }
    return WriteRequestedOutputs(command, [&] { return FrequencyCsv(analysis.value()); }, picture, write_picture);
}

}  // namespace vesk
