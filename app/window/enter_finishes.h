// An entry or list in which Enter finishes the entry and nothing else: the
// key does not go on to press the dialog's default button.
#pragma once

#include <QKeyEvent>

namespace vesk {

template <typename Entry>
class EnterFinishes : public Entry {
public:
    using Entry::Entry;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Entry::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
    }
};

}  // namespace vesk
