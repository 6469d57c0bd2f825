// Arbitrary bytes through the whole analysis: the read, the frequency data
// and graph, and the waveform response and graph with the sample count capped
// for speed. Whatever the record holds, every step ends, a refusal comes with
// a message in well-formed UTF-8 and draws nothing, and every text drawn is
// well-formed UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "circuit/circuit_reader.h"
#include "fuzz/fuzz_support.h"
#include "network/frequency_characteristic.h"
#include "network/ladder.h"
#include "network/transform_workspace.h"
#include "network/waveform_response.h"
#include "plot/graphs.h"
#include "plot/picture.h"
#include "plot/recording_canvas.h"

namespace {

using namespace vesk;

// Large enough for odd, even, prime and power-of-two lengths of the
// transforms, small enough for thousands of runs a second.
constexpr int kMaxFuzzedSamples = 512;

void CheckDrawing(const std::string& refusal, RecordingCanvas& canvas) {
    const Picture picture = canvas.TakePicture();
    if (!refusal.empty()) {
        if (!fuzz::IsValidUtf8(refusal)) fuzz::Fail("a refusal that is not UTF-8", refusal);
        if (!picture.empty()) fuzz::Fail("a refused graph drew something", refusal);
        return;
    }
    if (picture.empty()) fuzz::Fail("a graph drew nothing");
    for (const DrawOp& op : picture.ops) {
        if (op.kind == DrawOpKind::kTextOut && !fuzz::IsValidUtf8(picture.TextOf(op))) {
            fuzz::Fail("a label that is not UTF-8", picture.TextOf(op));
        }
    }
}

void RunFrequencyCharacteristic(const CircuitDescription& record) {
    if (FindTypeError(record)) return;
    double sink = LevelDb(record, record.f_min);
    for (int b = 0; b <= kSweepSteps; ++b) sink += LevelDb(record, SweepFrequency(record, b));
    static_cast<void>(sink);
}

void RunWaveformResponse(CircuitDescription& record, TransformWorkspace& workspace) {
    record.sample_count = std::min(record.sample_count, kMaxFuzzedSamples);
    if (!CheckWaveformData(record).refusal.empty()) return;
    const auto type_error = ComputeWaveformResponse(record, workspace);
    if (type_error.has_value() != FindTypeError(record).has_value()) {
        fuzz::Fail("the waveform response judged the element types differently");
    }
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
    RecordingCanvas canvas;
    CheckDrawing(DrawFrequencyCharacteristic(*record, canvas), canvas);

    RunWaveformResponse(*record, workspace);
    CheckDrawing(DrawWaveformResponse(*record, workspace, canvas), canvas);
    return 0;
}
