// Arbitrary bytes through the whole analysis: the read, the frequency data
// and graph, and the waveform response and graph with the sample count capped
// for speed. Whatever the record holds, every step ends, a refusal draws
// nothing, and every text drawn is well-formed UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "circuit/circuit_reader.h"
#include "fuzz/fuzz_support.h"
#include "analysis/frequency_analysis.h"
#include "analysis/waveform_analysis.h"
#include "network/transform_workspace.h"
#include "plot/graphs.h"
#include "plot/picture.h"
#include "plot/recording_canvas.h"

namespace {

using namespace vesk;

// Large enough for odd, even, prime and power-of-two lengths of the
// transforms, small enough for thousands of runs a second.
constexpr int kMaxFuzzedSamples = 512;

// An analysed graph draws, and its labels are UTF-8.
void CheckAnalysedGraph(const Picture& picture) {
    if (picture.empty()) fuzz::Fail("a graph drew nothing");
    for (const DrawOp& op : picture.ops) {
        if (op.kind == DrawOpKind::kTextOut && !fuzz::IsValidUtf8(picture.TextOf(op))) {
            fuzz::Fail("a label that is not UTF-8", picture.TextOf(op));
        }
    }
}

void RunFrequencyCharacteristic(const CircuitDescription& record) {
    const auto analysis = AnalyseFrequency(CircuitValuesOf(record), {.sweep = {}, .level_graph = true});
    if (analysis.refused()) return;
    CheckAnalysedGraph(RecordPicture([&](Canvas& canvas) { DrawFrequencyCharacteristic(analysis.value(), canvas); }));
}

void RunWaveformResponse(CircuitDescription& record, TransformWorkspace& workspace) {
    record.sample_count = std::min(record.sample_count, kMaxFuzzedSamples);
    const WaveformAnalysis analysis = AnalyseWaveform(CircuitValuesOf(record), workspace);
    if (analysis.response.refused()) return;
    CheckAnalysedGraph(
        RecordPicture([&](Canvas& canvas) { DrawWaveformResponse(analysis.response.value(), canvas); }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Owned for the whole run, as the application owns them.
    static const auto record = std::make_unique<CircuitDescription>();
    static TransformWorkspace workspace;
    const fuzz::MemoryFile file(data, size);

    *record = CircuitDescription{};
    if (!ReadCircuitFile(file.path(), *record).ok()) return 0;

    RunFrequencyCharacteristic(*record);
    RunWaveformResponse(*record, workspace);
    return 0;
}
