// Holds the main dialog's results back while the user answers a chooser or a
// message box; the newest is shown once the last of them is closed.
#pragma once

#include <QTimer>

#include "app/window/vesk_dlg.h"

namespace vesk {

class CVeskDlg::ResultsHeld {
public:
    explicit ResultsHeld(CVeskDlg& dialog) : m_dialog(dialog) { ++m_dialog.m_holds; }
    ~ResultsHeld() {
        if (--m_dialog.m_holds > 0 || !m_dialog.m_held) return;
        // Later, from the dialog's own loop: whoever opened the box comes first.
        QTimer::singleShot(0, &m_dialog, &CVeskDlg::ShowHeldResult);
    }
    ResultsHeld(const ResultsHeld&) = delete;
    ResultsHeld& operator=(const ResultsHeld&) = delete;

private:
    CVeskDlg& m_dialog;
};

}  // namespace vesk
