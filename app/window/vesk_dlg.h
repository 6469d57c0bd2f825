// The main window: the two command buttons at the top left, over the graph of
// the last command that drew one.
#pragma once

#include <QDialog>
#include <optional>

#include "app/window/analysis_state.h"
#include "app/window/dialog_seams.h"
#include "app/window/window_commands.h"
#include "plot/picture.h"

class QAction;
class QPushButton;

namespace vesk {

class CVeskDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVeskDlg(AnalysisState& state, DialogSeams seams = {}, QWidget* parent = nullptr);

    // Button 1, the default one, and button 2.
    QPushButton* frequencyButton() const { return m_frequencyButton; }
    QPushButton* waveformButton() const { return m_waveformButton; }
    // The items of the context menu.
    QAction* savePngAction() const { return m_savePngAction; }
    QAction* saveSvgAction() const { return m_saveSvgAction; }
    QAction* aboutAction() const { return m_aboutAction; }

    // The graph on show: the last one a command drew, if any.
    const std::optional<Picture>& picture() const { return m_picture; }

    void OnFrequencyCharacteristic();
    void OnWaveformResponse();
    // The frequency characteristic of a file given on the command line.
    void OnFrequencyCharacteristicOf(const std::string& path);
    void OnAbout();
    void OnSavePicture(PictureFileType type);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    using Command = std::optional<Picture> (*)(const std::string& path, AnalysisState& state,
                                               const MessageSink& show);
    void RunCommand(Command command);
    void RunCommandOn(Command command, const std::string& path);
    QPushButton* AddCommandButton(const QString& text, int left);
    void CreateContextMenuActions();

    AnalysisState& m_state;
    DialogSeams m_seams;
    std::optional<Picture> m_picture;
    QPushButton* m_frequencyButton = nullptr;
    QPushButton* m_waveformButton = nullptr;
    QAction* m_savePngAction = nullptr;
    QAction* m_saveSvgAction = nullptr;
    QAction* m_aboutAction = nullptr;
};

}  // namespace vesk
