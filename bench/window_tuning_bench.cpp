// The window's response to one tuning step: a 20-section ladder swept over
// 1001 points, the panel's step button clicked, and the time until the new
// picture is painted in the graph area (the values stepped, analysed on the
// worker's thread, recorded and painted). The target is 30 ms.
//
// A program run by hand, not a test:
//   QT_QPA_PLATFORM=offscreen build/release/bench/vesk_bench_window_tuning [--runs N]
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/window/graph_view.h"
#include "app/window/tune_panel.h"
#include "app/window/vesk_dlg.h"
#include "network/transform_workspace.h"

namespace vesk {
namespace {

constexpr int kSections = 20;
constexpr double kTargetMs = 30.0;

// A low-pass ladder of series inductors and shunt capacitors in turn.
std::string TwentySections() {
    std::string text = "f_min 10\nf_max 20000\nY_max 60\nY_memori 10\ngain_hosei 0\n";
    for (int i = 0; i < kSections; ++i) {
        text += i % 2 == 0 ? "begin\ntype 4\nL1 0.001\nend\n" : "begin\ntype 3\nC1 1e-6\nend\n";
    }
    return text;
}

// Runs the event loop until `done` or ten seconds.
template <typename Done>
bool Await(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return done();
}

int Run(int runs) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("twenty.txt")).toStdString();
    std::ofstream(path) << TwentySections();
    DialogSeams seams;
    const QString settings = dir.filePath(QStringLiteral("vesk.ini"));
    seams.open_settings = [settings] { return std::make_unique<QSettings>(settings, QSettings::IniFormat); };
    TransformWorkspace workspace;
    CVeskDlg dialog(workspace, seams);
    dialog.show();
    dialog.OnFrequencyCharacteristicOf(path);
    if (!Await([&] { return !dialog.isWorking() && dialog.picture() != nullptr; })) return 1;
    dialog.tuneAction()->setChecked(true);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // Up and down in turn, through the middle section's capacitor.
        QAbstractButton* button = dialog.tunePanel()->stepButton({kSections / 2 + 1, Field::C1}, run % 2 == 0 ? 1 : -1);
        if (button == nullptr) return 1;
        bool shown = false;
        const auto connection = QObject::connect(&dialog, &CVeskDlg::graphShown, [&] { shown = true; });
        QElapsedTimer clock;
        clock.start();
        button->click();
        if (!Await([&] { return shown; })) return 1;
        dialog.graphView()->repaint();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        QObject::disconnect(connection);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("tuning step to picture painted, %d sections at 1001 points, %d runs:\n", kSections, runs);
    std::printf("  median %.2f ms, slowest %.2f ms, target %.0f ms: %s\n", median, times.back(), kTargetMs,
                median <= kTargetMs ? "met" : "missed");
    return 0;
}

}  // namespace
}  // namespace vesk

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int runs = 50;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::stoi(argv[i + 1]));
    }
    int qt_argc = 1;
    char* qt_argv[] = {argv[0], nullptr};
    QApplication application(qt_argc, qt_argv);
    return vesk::Run(runs);
}
