// vesk wave FILE [--csv OUT] [-o OUT [--compare OTHER]...]: the waveform
// response, alone or with other files'.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/read_and_analyse.h"
#include "app/cli/command_outputs.h"
#include "app/cli/commands.h"
#include "circuit/number_text.h"
#include "plot/graphs.h"
#include "plot/waveform_comparison.h"

namespace vesk {
namespace {

// One row per sample: its time, the input value and the output value.
void WriteWaveformCsv(const WaveformResponse& response, OutputFile& file) {
    file.Append("time_us,input,output\n");
    for (int n = 0; n < response.count(); ++n) {
        char* out = file.Room(3 * (kShortestChars + 1));
        out = WriteShortest(out, response.TimeUs(n));
        *out++ = ',';
        out = WriteShortest(out, response.input[static_cast<std::size_t>(n)]);
        *out++ = ',';
        out = WriteShortest(out, response.Output(n));
        *out++ = '\n';
        file.Advance(out);
    }
}

// A waveform response kept whole, its output copied out of the workspace.
struct KeptWaveform {
    std::string file_name;
    double sampling_period = 0.0;
    std::vector<double> input;
    std::vector<double> output;
};

KeptWaveform Kept(const std::string& path, const WaveformResponse& response) {
    KeptWaveform kept{path.substr(path.find_last_of('/') + 1), response.sampling_period, response.input, {}};
    kept.output.reserve(response.input.size());
    for (int n = 0; n < response.count(); ++n) kept.output.push_back(response.Output(n));
    return kept;
}

// The picture of the first file's response with each --compare file's;
// nothing when one of them is refused, which is reported.
std::optional<Picture> ComparedPicture(const CommandLine& command, const WaveformResponse& first) {
    std::vector<KeptWaveform> kept{Kept(command.file, first)};
    const auto workspace = std::make_unique<TransformWorkspace>();
    for (const std::string& file : command.compare) {
        // A record of its own: a read keeps the fields a file does not name.
        const auto record = std::make_unique<CircuitDescription>();
        const auto response = ReadAndAnalyseWaveform(file, *record, *workspace, ReportNotices(file));
        if (response.refused()) return std::nullopt;
        kept.push_back(Kept(file, response.value()));
    }
    std::vector<WaveformCurves> curves;
    for (const KeptWaveform& k : kept) curves.push_back({k.file_name, k.sampling_period, k.input, k.output});
    return RecordOutputPicture(command, [&](Canvas& canvas) { DrawWaveformComparison(curves, canvas); });
}

}  // namespace

int RunWaveCommand(const CommandLine& command, const PictureWriter& write_picture) {
    Picture picture;
    {
        // The record and the transforms are let go before the picture is
        // written: the picture needs fonts, and the memory is better theirs.
        const auto record = std::make_unique<CircuitDescription>();
        const auto workspace = std::make_unique<TransformWorkspace>();
        const auto response = ReadAndAnalyseWaveform(command.file, *record, *workspace, ReportNotices(command.file), command.parts);
        if (response.refused()) return kExitInputRefused;
        if (!command.compare.empty()) {
            auto compared = ComparedPicture(command, response.value());
            if (!compared) return kExitInputRefused;
            picture = std::move(*compared);
        } else if (!command.image.empty()) {
            picture = RecordOutputPicture(command, [&](Canvas& canvas) { DrawWaveformResponse(response.value(), canvas); });
        }
        const auto csv = [&](OutputFile& out) { WriteWaveformCsv(response.value(), out); };
        if (const int status = WriteTextOutputs(command, {csv, {}}); status != kExitSuccess) return status;
    }
    return WritePictureOutput(command, picture, write_picture);
}

}  // namespace vesk
