// The entry point of the exporters' library, which the vesk program loads to
// write a picture: Qt Gui and Svg, no widgets.
#include <QGuiApplication>

#include <cstdlib>

#include "app/cli/gui_module.h"
#include "app/export/picture_export.h"
#include "app/quiet_messages.h"

namespace vesk {
namespace {

OutputResult ExportWithFonts(const char* program, const Picture& picture, const std::string& path) {
    InstallQuietMessageHandler();
    // Pictures need fonts, hence a GUI application, but never a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt sees the program's name only: the arguments were parsed already.
    int argc = 1;
    char* argv[] = {const_cast<char*>(program), nullptr};
    QGuiApplication application(argc, argv);
    return ExportPicture(picture, path);
}

constexpr ExportModule kModule{&ExportWithFonts};

}  // namespace
}  // namespace vesk

extern "C" __attribute__((visibility("default"))) const vesk::ExportModule* vesk_export_module() {
    return &vesk::kModule;
}
