// What the main dialog asks of the user through other windows, and where it
// keeps its settings. Each is a function object so that tests can answer in
// place of the user and keep the user's settings out of their way.
#pragma once

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/window/design_dlg.h"
#include "app/window/file_choosers.h"
#include "app/window/show_message.h"
#include "app/window/window_settings.h"

class QWidget;

namespace vesk {

struct DialogSeams {
    std::function<std::optional<std::string>(QWidget* owner, const QString& folder)> choose_file_to_open =
        ChooseFileToOpen;
    std::function<std::optional<std::string>(QWidget* owner, PictureFileType type)>
        choose_file_to_save = ChooseFileToSave;
    std::function<std::optional<std::string>(QWidget* owner, const QString& folder)> choose_circuit_to_save =
        ChooseCircuitFileToSave;
    // The design dialog: the designed file's text, or nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* owner)> ask_design = AskDesign;
    std::function<void(QWidget* owner, const std::string& text)> show_message = ShowMessage;
    std::function<bool(QWidget* owner, const std::string& question)> ask = AskYesNo;
    std::function<std::unique_ptr<QSettings>()> open_settings = OpenUserSettings;
};

}  // namespace vesk
