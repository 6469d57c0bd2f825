// The main window: the two command buttons at the top left with the graph's
// view and sweep beside them, a line of values read off the graph under
// them, and the graph of the last command that drew one, fitted into the
// rest of the window. It knows the file it shows: its title names it, F5
// reads it again, and a change on disk draws it again. Files are read,
// analysed and drawn by a worker thread; a newer request supersedes an older
// one, and only the newest one's messages and graph are shown.
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window/dialog_seams.h"
#include "app/window/file_follower.h"
#include "app/window/graph_request.h"
#include "app/window/window_commands.h"
#include "app/window/window_settings.h"
#include "network/transform_workspace.h"
#include "plot/picture.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace vesk {

class AnalysisWorker;
class GraphControls;
class GraphView;
class TuneController;
class TunePanel;

class CVeskDlg : public QDialog {
    Q_OBJECT

public:
    // `workspace` serves the worker's transforms for the window's life.
    explicit CVeskDlg(TransformWorkspace& workspace, DialogSeams seams = {}, QWidget* parent = nullptr);
    ~CVeskDlg() override;

    // Button 1, the default one, and button 2.
    QPushButton* frequencyButton() const { return m_frequencyButton; }
    QPushButton* waveformButton() const { return m_waveformButton; }
    GraphControls* graphControls() const { return m_controls; }
    GraphView* graphView() const { return m_graphView; }
    QLabel* readout() const { return m_readout; }
    // The markers' values and the curve's figures; hidden without markers.
    QLabel* measureLine() const { return m_measure; }
    // The frequencies of the markers placed on the frequency graph, A first.
    const std::vector<double>& markerFrequencies() const { return m_markerHz; }
    // Switches the file on show between its frequency and its waveform graph.
    QComboBox* graphSwitch() const { return m_graphSwitch; }
    // The items of the context menu; F5 triggers reloadAction wherever the
    // focus is in the window.
    QAction* savePngAction() const { return m_savePngAction; }
    QAction* saveSvgAction() const { return m_saveSvgAction; }
    QAction* reloadAction() const { return m_reloadAction; }
    QAction* followAction() const { return m_followAction; }
    QAction* aboutAction() const { return m_aboutAction; }
    QAction* designAction() const { return m_designAction; }
    QAction* openLimitFileAction() const { return m_openLimitFileAction; }
    QAction* yieldBandAction() const { return m_yieldBandAction; }
    QAction* compareAction() const { return m_compareAction; }
    QAction* traceAction() const { return m_traceAction; }
    QAction* clearExtrasAction() const { return m_clearExtrasAction; }
    // What the frequency graph draws besides the file's curve.
    const GraphExtras& extras() const { return m_extras; }
    // Shows the panel that tunes the values beside the graph; off at first.
    QAction* tuneAction() const { return m_tuneAction; }
    // Ctrl+Z: takes the last tuning step back.
    QAction* undoAction() const { return m_undoAction; }
    TunePanel* tunePanel() const { return m_tunePanel; }

    // The graph on show: the last one drawn, if any.
    const Picture* picture() const { return m_graph ? &m_graph->picture : nullptr; }
    const GraphValues* graphValues() const { return m_graph ? &m_graph->values : nullptr; }
    // The file last read, which F5 and following read again; empty before.
    const std::string& currentFile() const { return m_file; }
    GraphCommand currentCommand() const { return m_command; }
    // What the current file held when it was read; null before.
    const CircuitValues* circuit() const { return m_circuit.get(); }
    // A request is being read, analysed or drawn, or its result waits for a
    // chooser or a message box to close.
    bool isWorking() const { return m_pending.has_value(); }

    // The client size that shows the controls and the picture 1:1 under them.
    QSize DesignedSize() const;
    // Sizes and centres the window in the work area of its screen, the frame
    // included: the real frame once the window is shown, a typical one before.
    void PlaceOnScreen();

    void OnFrequencyCharacteristic();
    void OnWaveformResponse();
    // The frequency characteristic of a file given on the command line.
    void OnFrequencyCharacteristicOf(const std::string& path);
    // The graph of the file last shown, if it is still there; nothing else.
    void ReopenLastFile();
    // The other graph of the file on show (or of the one being read).
    void OnGraphSwitched(GraphCommand command);
    // Reads the current file again and draws the current graph.
    void OnReload();
    void OnAbout();
    void OnSavePicture(PictureFileType type);
    // Designs a filter in the design dialog, writes it where the user
    // chooses and shows its frequency characteristic.
    void OnDesign();
    // Reads a limit file whose limit lines and verdict the frequency
    // graph shows from then on, with the band of the file's tolerances.
    void OnOpenLimitFile();
    // Adds a file drawn beside the current one in the frequency graph.
    void OnAddComparedFile();
    void AddComparedFile(const std::string& path);
    // Takes the limit file, the compared files and the trace away.
    void OnClearExtras();

signals:
    // A new graph is on show.
    void graphShown();
    // The newest request is done with: its messages shown and its graph, if
    // any, on show.
    void workFinished();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Holds the results back while the user answers a chooser or a message
    // box; the newest is shown once the last of them is closed.
    class ResultsHeld;

    void RunCommand(GraphCommand command);
    void RunCommandOn(GraphCommand command, const std::string& path);
    void RequestRead(GraphCommand command, const std::string& path);
    void RequestRedraw(GraphCommand command = GraphCommand::kFrequency);
    void Submit(GraphRequest request);
    void OnWorkDone(GraphResult result);
    void ShowResult(GraphResult result);
    void ShowHeldResult();
    void ShowGraph(std::optional<ShownGraph> graph);
    bool Computing() const;  // the newest request is at work
    void ShowProgress();
    void SetCurrentFile(const std::string& path, GraphCommand command);
    void RememberFolderOf(const std::string& path);
    void OnChoicesEdited();
    void OnFollowToggled(bool on);
    // The followed file changed: the curve on show stays as the trace.
    void OnFollowedFileChanged();
    // Draws the file again, unread, with the extras as they are now.
    void RedrawExtras();
    void CreateExtrasActions();
    // The extras a request draws: the trace and the band as toggled.
    GraphExtras RequestExtras() const;
    void UpdateReadout();
    void UpdateMarks();
    // The frequency graph on show, if it is one.
    const FrequencyGraphValues* FrequencyValues() const;
    void OnPressedOnGraph(QPoint point);
    void OnDraggedOnGraph(QPoint point);
    void OnDeleteMarker();
    void OnWheelOnGraph(QPoint point, double notches);
    void OnPanned(QPoint from, QPoint to);
    // Draws the frequency graph over these ends (none: the file's).
    void SetSweepEnds(std::optional<double> from, std::optional<double> to);
    // Where picture column x lies on the frequency axis, 0 at its low end.
    double AxisFraction(const FrequencyGraphValues& values, int x) const;
    SweepEnds ViewedEnds(const FrequencyGraphValues& values) const;
    int ControlsHeight() const;
    int ControlsHeightAt(int width) const;
    void LayOutChildren();
    QPushButton* AddCommandButton(const QString& text);
    void CreateControls();
    void CreateContextMenuActions();
    void CreateTuning();

    DialogSeams m_seams;
    WindowSettings m_settings;
    FrequencyChoices m_choices;  // what the frequency command draws
    std::optional<ShownGraph> m_graph;
    std::string m_file;
    std::shared_ptr<const CircuitValues> m_circuit;  // what m_file held when read
    std::string m_fileNote;  // the readout line's warning of m_file's read; empty when none
    GraphCommand m_command = GraphCommand::kFrequency;
    FileFollower m_follower;
    std::optional<QPoint> m_pointer;  // picture pixel under the pointer
    std::vector<double> m_markerHz;     // markers A and B, kept across redraws where the sweep has them
    std::optional<std::size_t> m_dragging;  // the marker the left button holds
    std::uint64_t m_generation = 0;     // of the newest request
    std::optional<GraphRequest> m_pending;  // the newest request, until its result is shown
    std::optional<GraphResult> m_held;      // its result, while a chooser or a message box is open
    int m_holds = 0;                        // choosers and message boxes open
    bool m_placeAgainWithRealFrame = false;  // placed before the frame was known

    QWidget* m_controlRow = nullptr;
    QPushButton* m_frequencyButton = nullptr;
    QPushButton* m_waveformButton = nullptr;
    GraphControls* m_controls = nullptr;
    QComboBox* m_graphSwitch = nullptr;
    QLabel* m_readout = nullptr;
    QLabel* m_measure = nullptr;
    GraphView* m_graphView = nullptr;
    QAction* m_savePngAction = nullptr;
    QAction* m_saveSvgAction = nullptr;
    QAction* m_reloadAction = nullptr;
    QAction* m_followAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_designAction = nullptr;
    QAction* m_openLimitFileAction = nullptr;
    QAction* m_yieldBandAction = nullptr;
    QAction* m_compareAction = nullptr;
    QAction* m_traceAction = nullptr;
    QAction* m_clearExtrasAction = nullptr;
    GraphExtras m_extras;  // with the trace as kept, which the trace toggle may leave out
    QAction* m_tuneAction = nullptr;
    QAction* m_undoAction = nullptr;
    TunePanel* m_tunePanel = nullptr;
    TuneController* m_tune = nullptr;
    std::unique_ptr<AnalysisWorker> m_worker;  // last: its thread ends before the rest goes
};

}  // namespace vesk
