// The window under the largest frequency work: a ladder of 1000 sections
// swept over 1,000,001 points. Measures (a) the longest time the window's
// event loop is blocked from the click to the picture painted, as the
// largest gap between the ticks of a 1 ms timer (beside the gap the machine
// alone causes while the same work runs on another thread), and (b) the time from the
// click to the picture painted, against the command line's core calls on
// the same file (read into a fresh record, analyse, record the picture) and
// against the whole `vesk freq FILE ... -o x.png` process.
//
// A program run by hand, not a test:
//   QT_QPA_PLATFORM=offscreen build/release/bench/vesk_bench_window_responsiveness
//       [--view level|bode] [--sweep lin|log] [--runs N] [--vesk PATH]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analysis/read_and_analyse.h"
#include "network/transform_workspace.h"
#include "app/window/graph_view.h"
#include "app/window/vesk_dlg.h"
#include "app/window/window_settings.h"
#include "bench/bench_records.h"
#include "bench/circuit_file.h"
#include "bench/window_loop.h"
#include "plot/frequency_views.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

struct Options {
    FrequencyView view = FrequencyView::kLevel;
    SweepScale scale = SweepScale::kLinear;
    int runs = 5;
    std::string vesk;  // the program to time as a whole process; none: not timed
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--view") options.view = value == "bode" ? FrequencyView::kBode : FrequencyView::kLevel;
        if (name == "--sweep") options.scale = value == "log" ? SweepScale::kLogarithmic : SweepScale::kLinear;
        if (name == "--runs") options.runs = std::max(1, std::stoi(value));
        if (name == "--vesk") options.vesk = value;
    }
    return options;
}

struct WindowRun {
    double shown_ms = 0.0;        // click to picture painted
    double paint_ms = 0.0;        // of that, the paint of the new picture
    double longest_gap_ms = 0.0;  // with the meter running, else 0
};

// One click on the frequency button, the chooser answering the file, until
// the new picture is painted. With `meter`, a 1 ms timer runs throughout and
// a little after; without it nothing else runs in the window's loop.
WindowRun RunWindowOnce(CVeskDlg& dialog, bool meter) {
    LoopGapMeter gaps;
    if (meter) {
        gaps.Start();
        RunLoopFor(50);  // the meter settles
    }
    QElapsedTimer clock;
    clock.start();
    UntilGraphShown(dialog, [&] { dialog.frequencyButton()->click(); });
    const qint64 shown = clock.nsecsElapsed();
    dialog.graphView()->repaint();
    const qint64 painted = clock.nsecsElapsed();
    WindowRun run{static_cast<double>(painted) / 1e6, static_cast<double>(painted - shown) / 1e6, 0.0};
    if (meter) {
        RunLoopFor(20);  // the tick after the paint sees its gap
        run.longest_gap_ms = static_cast<double>(gaps.StopMs());
    }
    return run;
}

// The command line's core calls: a fresh record, read and analysed, and the
// picture recorded.
double RunCoreOnce(const std::string& path, const FrequencyChoices& choices) {
    QElapsedTimer clock;
    clock.start();
    const auto record = std::make_unique<CircuitDescription>();
    const FrequencyRequest request{.sweep = choices.sweep,
                                   .level_graph = choices.view == FrequencyView::kLevel,
                                   .chain = ViewNeedsChain(choices.view)};
    const auto analysis = ReadAndAnalyseFrequency(path, *record, request, [](const Notice&) {
        std::fprintf(stderr, "refused\n");
    });
    if (analysis.refused()) return 0.0;
    const FrequencyViewOptions options{
        .view = choices.view, .file_name = "circuit.txt", .ymin = {}, .ymax = {}, .min_level_span = 1.0};
    const Picture picture =
        RecordPicture([&](Canvas& canvas) { DrawFrequencyView(analysis.value(), options, canvas); });
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return picture.empty() ? 0.0 : ms;
}

// The same core calls on a thread of their own while the window's loop only
// ticks: the loop gap that the machine alone causes, for comparison.
double BaselineGapMs(const std::string& path, const FrequencyChoices& choices) {
    LoopGapMeter gaps;
    gaps.Start();
    QEventLoop until_done;
    std::thread core([&] {
        RunCoreOnce(path, choices);
        QMetaObject::invokeMethod(&until_done, &QEventLoop::quit, Qt::QueuedConnection);
    });
    until_done.exec();
    core.join();
    RunLoopFor(20);
    return static_cast<double>(gaps.StopMs());
}

// `vesk freq FILE --points 1000001 --sweep ... --view ... -o x.png` as a whole process.
double RunProgramOnce(const Options& options, const std::string& path, const QTemporaryDir& dir) {
    const QStringList arguments = {
        "freq", QString::fromStdString(path), "--points", QString::number(FrequencySweep::kMaxPoints), "--sweep",
        options.scale == SweepScale::kLogarithmic ? "log" : "lin", "--view",
        options.view == FrequencyView::kBode ? "bode" : "level", "-o", dir.filePath("x.png")};
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(QString::fromStdString(options.vesk), arguments);
    process.waitForFinished(-1);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return process.exitCode() == 0 ? ms : 0.0;
}

int Run(const Options& options) {
    QTemporaryDir dir;
    const std::string path = WriteCircuitFile(dir, *LongLadder());
    FrequencyChoices choices{.view = options.view, .sweep = {}};
    choices.sweep.points = FrequencySweep::kMaxPoints;
    choices.sweep.scale = options.scale;
    const QString settings_file = dir.filePath("vesk.ini");
    WindowSettings(std::make_unique<QSettings>(settings_file, QSettings::IniFormat)).SetChoices(choices);

    DialogSeams seams;
    seams.choose_file_to_open = [&](QWidget*, const QString&) { return std::optional<std::string>(path); };
    seams.show_message = [](QWidget*, const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); };
    seams.open_settings = [&] { return std::make_unique<QSettings>(settings_file, QSettings::IniFormat); };
    const auto workspace = std::make_unique<TransformWorkspace>();
    CVeskDlg dialog(*workspace, seams);
    dialog.show();
    RunLoopFor(200);

    // The five measurements in turn, their order rotating from run to run,
    // so that a busy machine weighs on each alike.
    std::vector<double> gaps, baseline, shown, paint, core, program;
    const std::function<void()> measure[] = {
        [&] { gaps.push_back(RunWindowOnce(dialog, true).longest_gap_ms); },
        [&] { baseline.push_back(BaselineGapMs(path, choices)); },
        [&] {
            const WindowRun window = RunWindowOnce(dialog, false);
            shown.push_back(window.shown_ms);
            paint.push_back(window.paint_ms);
        },
        [&] { core.push_back(RunCoreOnce(path, choices)); },
        [&] {
            if (!options.vesk.empty()) program.push_back(RunProgramOnce(options, path, dir));
        },
    };
    for (int run = 0; run < options.runs; ++run) {
        for (int k = 0; k < 5; ++k) measure[(run + k) % 5]();
        std::printf("run %d: window %.1f ms (paint %.1f ms), longest loop gap %.1f ms (machine alone %.1f ms), "
                    "core calls %.1f ms",
                    run + 1, shown.back(), paint.back(), gaps.back(), baseline.back(), core.back());
        if (!program.empty()) std::printf(", vesk freq -o x.png %.1f ms", program.back());
        std::printf("\n");
    }
    std::printf("median of %d: window %.1f ms (paint %.1f ms), longest loop gap %.1f ms (largest %.1f ms; machine "
                "alone %.1f ms, largest %.1f ms), core calls %.1f ms (window / core %.3f)",
                options.runs, Median(shown), Median(paint), Median(gaps), *std::max_element(gaps.begin(), gaps.end()),
                Median(baseline), *std::max_element(baseline.begin(), baseline.end()), Median(core),
                Median(shown) / Median(core));
    if (!program.empty()) {
        std::printf(", vesk freq -o x.png %.1f ms (window / program %.3f)", Median(program),
                    Median(shown) / Median(program));
    }
    std::printf("\n");
    return 0;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    return vesk::RunWindowBench(argc, argv, [&] { return vesk::Run(vesk::ParseOptions(argc, argv)); });
}
