// The window while it draws a design's yield band: a seventh-order Chebyshev
// low-pass designed as the design dialog designs it, every part toleranced,
// and the three limit lines of the yield benchmark opened over it, which
// asks for 200 Monte Carlo runs. Measures the longest time the window's
// event loop is blocked from opening the limit file to the picture
// painted (the largest gap between the ticks of a 1 ms timer), and the time
// to the picture.
//
// A program run by hand, not a test:
//   QT_QPA_PLATFORM=offscreen build/release/bench/vesk_bench_window_yield_band [--runs N]
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/window/design_fields.h"
#include "app/window/graph_view.h"
#include "app/window/vesk_dlg.h"
#include "bench/window_loop.h"
#include "network/transform_workspace.h"

namespace vesk {
namespace {

// Every value line of the designed text with a 2 % tolerance.
std::string Toleranced(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("C1 ", 0) == 0 || line.rfind("L1 ", 0) == 0) line += " tol 2%";
        out += line + "\n";
    }
    return out;
}

int Run(int runs) {
    QTemporaryDir dir;
    DesignFields fields;
    fields.family = FilterFamily::kChebyshev;
    fields.order = "7";
    fields.cutoff = "1k";
    fields.ripple = "0.5";
    const FieldsDesign design = DesignFromFields(fields);
    if (!design.designed()) {
        std::fprintf(stderr, "design refused: %s\n", design.problem.c_str());
        return 1;
    }
    const std::string circuit = dir.filePath("chebyshev7.txt").toStdString();
    std::ofstream(circuit) << Toleranced(design.text);
    const std::string limit_file = VESK_SOURCE_DIR "/bench/chebyshev7_lowpass.limits";

    std::string next_file = circuit;
    DialogSeams seams;
    seams.choose_file_to_open = [&](QWidget*, const QString&) { return std::optional<std::string>(next_file); };
    seams.show_message = [](QWidget*, const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); };
    const QString settings_file = dir.filePath("vesk.ini");
    seams.open_settings = [&] { return std::make_unique<QSettings>(settings_file, QSettings::IniFormat); };
    const auto workspace = std::make_unique<TransformWorkspace>();
    CVeskDlg dialog(*workspace, seams);
    dialog.show();
    dialog.OnFrequencyCharacteristic();
    RunLoopFor(500);

    std::vector<double> gaps, shown;
    for (int run = 0; run < runs; ++run) {
        dialog.clearExtrasAction()->trigger();
        RunLoopFor(300);
        LoopGapMeter meter;
        meter.Start();
        RunLoopFor(50);  // the meter settles
        QElapsedTimer clock;
        clock.start();
        next_file = limit_file;
        UntilGraphShown(dialog, [&] { dialog.openLimitFileAction()->trigger(); });
        dialog.graphView()->repaint();
        shown.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        RunLoopFor(20);  // the tick after the paint sees its gap
        gaps.push_back(static_cast<double>(meter.StopMs()));
        std::printf("run %d: limit lines and yield band shown after %.1f ms, longest loop gap %.1f ms (%s)\n",
                    run + 1, shown.back(), gaps.back(), dialog.readout()->text().toStdString().c_str());
    }
    std::printf("median of %d: shown after %.1f ms, longest loop gap %.1f ms (largest %.1f ms)\n", runs, Median(shown),
                Median(gaps), *std::max_element(gaps.begin(), gaps.end()));
    return 0;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::stoi(argv[i + 1]));
    }
    return vesk::RunWindowBench(argc, argv, [&] { return vesk::Run(runs); });
}
