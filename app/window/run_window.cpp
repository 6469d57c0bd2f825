#include "app/window/run_window.h"

#include <QApplication>
#include <memory>

#include "app/window/analysis_state.h"
#include "app/window/app_icon.h"
#include "app/window/vesk_dlg.h"

namespace vesk {

int RunWindow(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("vesk"));
    QApplication::setWindowIcon(AppIcon());

    // The one record and workspace of the program, kept for the window's life.
    const auto state = std::make_unique<AnalysisState>();
    CVeskDlg dialog(*state);
    // Ending the dialog (Escape, the close box) ends the program.
    QObject::connect(&dialog, &QDialog::finished, &application, [] { QApplication::exit(0); });
    dialog.show();
    return QApplication::exec();
}

}  // namespace vesk
