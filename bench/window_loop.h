// What the window's benchmarks share: the meter of the event loop's longest
// block, running the loop for a while or until a graph is shown, the median of the runs, and a main
// on the offscreen platform unless another is asked for.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/window/vesk_dlg.h"

namespace vesk {

// The largest gap between two ticks of a 1 ms timer: how long at most the
// window's event loop did not run.
class LoopGapMeter {
public:
    LoopGapMeter() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_largest = std::max(m_largest, m_clock.restart());
        });
    }
    void Start() {
        m_largest = 0;
        m_clock.start();
        m_timer.start();
    }
    qint64 StopMs() {
        m_timer.stop();
        return m_largest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_largest = 0;
};

// Runs the event loop for `ms` milliseconds.
inline void RunLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Does `act` and runs the loop until the dialog shows a new graph.
inline void UntilGraphShown(CVeskDlg& dialog, const std::function<void()>& act) {
    QEventLoop until_shown;
    const auto connection = QObject::connect(&dialog, &CVeskDlg::graphShown, &until_shown, &QEventLoop::quit);
    act();
    until_shown.exec();
    QObject::disconnect(connection);
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs `bench` inside an application on the offscreen platform, unless
// QT_QPA_PLATFORM names another.
inline int RunWindowBench(int argc, char** argv, const std::function<int()>& bench) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return bench();
}

}  // namespace vesk
