#include "app/window/run_window.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "network/transform_workspace.h"
#include "app/window/app_icon.h"
#include "app/window/vesk_dlg.h"

namespace vesk {

namespace {

// Without any display Qt would abort; say what to do instead.
bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
}

}  // namespace

int RunWindow(const char* program, const std::string& file) {
    if (!HasDisplay()) {
        std::cerr << "vesk: no display to open the window on (DISPLAY is not set).\n"
                     "Render the graphs headless instead: vesk freq FILE -o OUT.png, vesk wave FILE -o OUT.png\n";
        return 2;
    }
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("vesk"));
    QApplication::setWindowIcon(AppIcon());

    // The transform workspace of the window's worker, kept for the window's life.
    const auto workspace = std::make_unique<TransformWorkspace>();
    CVeskDlg dialog(*workspace);
    // Ending the dialog (Escape, the close box) ends the program.
    QObject::connect(&dialog, &QDialog::finished, &application, [] { QApplication::exit(0); });
    dialog.PlaceOnScreen();
    dialog.show();
    if (!file.empty()) {
        dialog.OnFrequencyCharacteristicOf(file);
    } else {
        dialog.ReopenLastFile();
    }
    return QApplication::exec();
}

}  // namespace vesk
