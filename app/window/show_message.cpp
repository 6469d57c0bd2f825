#include "app/window/show_message.h"

#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTextLayout>

namespace vesk {
namespace {

// Widest a line of a message may be: below the width up to which a message
// box grows before it wraps at spaces, so that a long word, which it cannot
// wrap, is not cut at its edge either.
constexpr int kLineWidth = 460;

}  // namespace

QString WrapMessageLines(const QString& text, const QFont& font, int width) {
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            lines << line;
            continue;
        }
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
            part.setLineWidth(width);
            lines << line.mid(part.textStart(), part.textLength());
        }
        layout.endLayout();
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowMessage(QWidget* owner, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok, owner);
    // A message may quote a line of the user's file: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFont font = label != nullptr ? label->font() : box.font();
    box.setText(WrapMessageLines(QString::fromStdString(text), font, kLineWidth));
    // exec() makes the box application modal, so no second command can start
    // while it is open and change the record under the command that showed it.
    box.exec();
}

bool AskYesNo(QWidget* owner, const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString(), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace vesk
