/*
 * Builds the About box entirely in its constructor from widgets parented to the dialog, which
 * frees them with itself; no widget is kept as a member.
 */
#include "app/window/about_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/window/app_icon.h"

namespace vesk {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("バージョン情報 Vesk"));

    auto* icon = new QLabel(this);
    // The icon takes the style's large-icon size, and AppIconPixmap scales the image to that
    // square.
    const int icon_size = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    icon->setPixmap(AppIconPixmap(icon_size));

    auto* name = new QLabel(QStringLiteral("Vesk, Version 1.0"), this);
    // Plain text, so nothing in these strings is read as rich-text markup.
    name->setTextFormat(Qt::PlainText);
    auto* notice = new QLabel(
        QStringLiteral("Copyright (C) 2026 The Vesk developers, GPL-3.0-or-later"), this);
    notice->setTextFormat(Qt::PlainText);

    // OK, Escape and the close box all end the box; nothing else happens.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(name, 0, 1);
    layout->addWidget(notice, 1, 1);
    layout->addWidget(ok, 2, 1, Qt::AlignRight);
    layout->setHorizontalSpacing(18);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed frame, like a message box
    // Focus starts on OK so that Enter or Space presses it at once.
    ok->setFocus();
}

}  // namespace vesk
