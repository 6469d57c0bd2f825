// The message box through which the window tells the user about a problem.
#pragma once

#include <string>

class QWidget;

namespace vesk {

// Shows `text` as it is, with an empty title and one OK button, modal to
// `owner`, and returns when the user has closed the box.
void ShowMessage(QWidget* owner, const std::string& text);

}  // namespace vesk
