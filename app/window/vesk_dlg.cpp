#include "app/window/vesk_dlg.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "app/export/picture_export.h"
#include "app/export/picture_painter.h"
#include "app/window/about_dlg.h"
#include "app/window/app_icon.h"
#include "plot/layout.h"

namespace vesk {
namespace {

// The buttons keep the proportions of a 50 x 14 button at (7, 7) in dialog
// units, at about 1.5 pixels per unit; a caption that needs more room widens
// its button.
constexpr int kButtonMargin = 11;
constexpr int kButtonGap = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

}  // namespace

CVeskDlg::CVeskDlg(AnalysisState& state, DialogSeams seams, QWidget* parent)
    : QDialog(parent), m_state(state), m_seams(std::move(seams)) {
    setWindowTitle(QStringLiteral("Vesk"));
    setWindowIcon(AppIcon());
    // A resizable top-level window with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The graphs are laid out in fixed pixels: start large enough for all of it.
    resize(kPictureWidth, kPictureHeight);

    // Creation order is the tab order.
    m_frequencyButton = AddCommandButton(QStringLiteral("周波数特性"), kButtonMargin);
    m_waveformButton = AddCommandButton(QStringLiteral("波形応答"),
                                        m_frequencyButton->geometry().right() + 1 + kButtonGap);
    m_frequencyButton->setDefault(true);
    m_frequencyButton->setFocus();
    // Enter clicks the default button, which runs the command; the dialog's
    // accept() is never reached, so Enter does not close the window. Escape
    // and the close box reject() it, which ends the program.
    connect(m_frequencyButton, &QPushButton::clicked, this, &CVeskDlg::OnFrequencyCharacteristic);
    connect(m_waveformButton, &QPushButton::clicked, this, &CVeskDlg::OnWaveformResponse);

    CreateContextMenuActions();
}

QPushButton* CVeskDlg::AddCommandButton(const QString& text, int left) {
    auto* button = new QPushButton(text, this);
    const int width = std::max(kButtonWidth, button->sizeHint().width());
    button->setGeometry(left, kButtonMargin, width, kButtonHeight);
    return button;
}

void CVeskDlg::CreateContextMenuActions() {
    m_savePngAction = new QAction(QStringLiteral("グラフを PNG で保存(&P)..."), this);
    m_saveSvgAction = new QAction(QStringLiteral("グラフを SVG で保存(&S)..."), this);
    m_aboutAction = new QAction(QStringLiteral("バージョン情報 Vesk(&A)..."), this);
    m_savePngAction->setEnabled(false);
    m_saveSvgAction->setEnabled(false);
    connect(m_savePngAction, &QAction::triggered, this,
            [this] { OnSavePicture(PictureFileType::Png); });
    connect(m_saveSvgAction, &QAction::triggered, this,
            [this] { OnSavePicture(PictureFileType::Svg); });
    connect(m_aboutAction, &QAction::triggered, this, &CVeskDlg::OnAbout);
}

void CVeskDlg::OnFrequencyCharacteristic() { RunCommand(RunFrequencyCharacteristic); }

void CVeskDlg::OnWaveformResponse() { RunCommand(RunWaveformResponse); }

void CVeskDlg::OnFrequencyCharacteristicOf(const std::string& path) {
    RunCommandOn(RunFrequencyCharacteristic, path);
}

void CVeskDlg::RunCommand(Command command) {
    const std::optional<std::string> path = m_seams.choose_file_to_open(this);
    if (path) RunCommandOn(command, *path);
}

void CVeskDlg::RunCommandOn(Command command, const std::string& path) {
    const MessageSink show = [this](const std::string& text) { m_seams.show_message(this, text); };
    std::optional<Picture> picture = command(path, m_state, show);
    if (!picture) return;  // ended before drawing: the graph on show stays
    m_picture = std::move(picture);
    m_savePngAction->setEnabled(true);
    m_saveSvgAction->setEnabled(true);
    update();
}

void CVeskDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CVeskDlg::OnSavePicture(PictureFileType type) {
    if (!m_picture) return;
    const std::optional<std::string> path = m_seams.choose_file_to_save(this, type);
    if (!path) return;
    const std::string failure = ExportPicture(*m_picture, *path);
    if (!failure.empty()) m_seams.show_message(this, failure);
}

void CVeskDlg::paintEvent(QPaintEvent*) {
    if (!m_picture) return;  // the dialog background only
    // The graphs' layout starts at the client area's top-left corner; the
    // buttons are child windows and show on top of the graph.
    QPainter painter(this);
    PaintPicture(painter, *m_picture);
}

void CVeskDlg::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(m_savePngAction);
    menu.addAction(m_saveSvgAction);
    menu.addSeparator();
    menu.addAction(m_aboutAction);
    menu.exec(event->globalPos());
}

}  // namespace vesk
