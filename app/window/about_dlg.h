// The About box: the program's icon, name and version, and its maker's notice.
#pragma once

#include <QDialog>

namespace vesk {

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace vesk
