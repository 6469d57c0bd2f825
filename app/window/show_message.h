// The message box through which the window tells the user about a problem.
#pragma once

#include <QFont>
#include <QString>

#include <string>

class QWidget;

namespace vesk {

// Shows `text` as it is, with an empty title and one OK button, modal to
// `owner`, and returns when the user has closed the box. Lines too long for
// the box are wrapped, between words where they can be.
void ShowMessage(QWidget* owner, const std::string& text);

// Asks `text` with Yes and No buttons, modal to `owner`; true for Yes.
bool AskYesNo(QWidget* owner, const std::string& text);

// `text` with every line wider than `width` pixels in `font` broken into
// lines that fit: at spaces where it can, anywhere else.
QString WrapMessageLines(const QString& text, const QFont& font, int width);

}  // namespace vesk
