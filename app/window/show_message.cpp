#include "app/window/show_message.h"

#include <QMessageBox>

namespace vesk {

void ShowMessage(QWidget* owner, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok,
                    owner);
    // A message may quote a line of the user's file: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    // exec() makes the box application modal, so no second command can start
    // while it is open and change the record under the command that showed it.
    box.exec();
}

}  // namespace vesk
