// The vesk program: with no arguments it opens the window; with a command it
// works headless, without a display.
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/cli/argument_bytes.h"
#include "app/cli/command_line.h"
#include "app/window/run_window.h"

namespace {

// Headless commands keep standard error for their own messages: the
// platform's notes (such as a missing XDG_RUNTIME_DIR) are dropped.
void QuietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc <= 1) return vesk::RunWindow(argc, argv);

    const QStringList arguments = vesk::ArgumentsFromBytes(argc, argv);
    qInstallMessageHandler(QuietMessageHandler);
    std::unique_ptr<QCoreApplication> application;
    if (vesk::CommandLineNeedsGui(arguments)) {
        // Pictures need fonts, hence a GUI application, but never a display.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The application object may have taken its own options out of argv.
    return vesk::ExecuteCommandLine(vesk::ArgumentsFromBytes(argc, argv));
}
