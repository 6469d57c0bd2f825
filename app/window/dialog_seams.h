// What the main dialog asks of the user through other windows. Each is a
// function object so that tests can answer in place of the user.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/window/file_choosers.h"
#include "app/window/show_message.h"

class QWidget;

namespace vesk {

struct DialogSeams {
    std::function<std::optional<std::string>(QWidget* owner)> choose_file_to_open =
        ChooseFileToOpen;
    std::function<std::optional<std::string>(QWidget* owner, PictureFileType type)>
        choose_file_to_save = ChooseFileToSave;
    std::function<void(QWidget* owner, const std::string& text)> show_message = ShowMessage;
};

}  // namespace vesk
