// The window's side of a redraw: after a save of the largest files is
// noticed, the file read again, analysed, recorded and painted with the
// window's paint code; and the repaint of the largest picture, the waveform
// of 100000 samples, at several scales of the window.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/window/fitted_picture.h"
#include "app/window/window_commands.h"
#include "bench/bench_records.h"
#include "bench/circuit_file.h"
#include "plot/layout.h"

namespace vesk {
namespace {

const MessageSink kNoMessages = [](const std::string& text) { throw std::runtime_error(text); };

// Read, analyse, record and paint at the designed size: what the window does
// between the follower's signal and the screen.
void Redraw(benchmark::State& state, GraphCommand command, std::unique_ptr<CircuitDescription> record) {
    QTemporaryDir dir;
    const std::string path = WriteCircuitFile(dir, *record);
    const auto workspace = std::make_unique<TransformWorkspace>();
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        std::vector<Warning> warnings;
        const auto read = ReadCommandFile(path, warnings);
        if (read.refused()) state.SkipWithError("refused read");
        const std::optional<ShownGraph> graph =
            DrawGraph(command, *read.value(), *workspace, {}, "circuit.txt", kNoMessages);
        QPainter painter(&image);
        PaintFittedPicture(painter, graph->picture, image.size(), 1.0);
    }
}

void BM_RedrawAfterSave1000Sections(benchmark::State& state) {
    Redraw(state, GraphCommand::kFrequency, LongLadder());
}
BENCHMARK(BM_RedrawAfterSave1000Sections)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterSave100000Samples(benchmark::State& state) {
    Redraw(state, GraphCommand::kWaveform, LongWaveform());
}
BENCHMARK(BM_RedrawAfterSave100000Samples)->Unit(benchmark::kMillisecond);

// The paint handler alone on a graph area of range(0) x range(1) device
// pixels: 1100 x 830 is 1:1, 792 x 598 about a 1024 x 700 screen's, 2200 x
// 1660 a high-density screen at ratio 2.
void BM_RepaintWaveform100000Samples(benchmark::State& state) {
    const auto workspace = std::make_unique<TransformWorkspace>();
    const auto graph = DrawGraph(GraphCommand::kWaveform, CircuitValuesOf(*LongWaveform()), *workspace, {}, "", kNoMessages);
    const QSize area(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage image(area, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintFittedPicture(painter, graph->picture, area, 1.0);
    }
    state.counters["scale"] = FitPicture(QSize(kPictureWidth, kPictureHeight), area).scale;
}
BENCHMARK(BM_RepaintWaveform100000Samples)
    ->Args({1100, 830})
    ->Args({792, 598})
    ->Args({1600, 1205})
    ->Args({2200, 1660})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QGuiApplication application(qt_argc, qt_argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
