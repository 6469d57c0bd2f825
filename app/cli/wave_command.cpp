// vesk wave FILE [--csv OUT] [-o OUT]: the waveform response.
#include <memory>
#include <string>

#include "analysis/read_and_analyse.h"
#include "app/cli/command_outputs.h"
#include "app/cli/commands.h"
#include "circuit/number_text.h"
#include "plot/graphs.h"

namespace vesk {
namespace {

// One row per sample: its time, the input value and the output value.
void WriteWaveformCsv(const WaveformResponse& response, OutputFile& file) {
    file.Append("time_us,input,output\n");
    for (int n = 0; n < response.count(); ++n) {
        char* out = file.Room(3 * (kShortestChars + 1));
        out = WriteShortest(out, static_cast<double>(n) * response.sampling_period);
        *out++ = ',';
        out = WriteShortest(out, response.input[static_cast<std::size_t>(n)]);
        *out++ = ',';
        out = WriteShortest(out, response.Output(n));
        *out++ = '\n';
        file.Advance(out);
    }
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
        if (!command.image.empty()) {
            picture = RecordOutputPicture(command, [&](Canvas& canvas) { DrawWaveformResponse(response.value(), canvas); });
        }
        const auto csv = [&](OutputFile& out) { WriteWaveformCsv(response.value(), out); };
        if (const int status = WriteTextOutputs(command, {csv, {}}); status != kExitSuccess) return status;
    }
    return WritePictureOutput(command, picture, write_picture);
}

}  // namespace vesk
