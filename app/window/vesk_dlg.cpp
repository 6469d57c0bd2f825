#include "app/window/vesk_dlg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "app/cli/refusal_text.h"
#include "app/export/picture_export.h"
#include "app/window/about_dlg.h"
#include "app/window/analysis_worker.h"
#include "app/window/app_icon.h"
#include "app/window/enter_finishes.h"
#include "app/window/flow_layout.h"
#include "app/window/graph_controls.h"
#include "app/window/graph_view.h"
#include "app/window/marker_readout.h"
#include "app/window/results_held.h"
#include "app/window/sweep_zoom.h"
#include "app/window/tune_controller.h"
#include "app/window/tune_panel.h"
#include "app/window/window_placement.h"
#include "plot/layout.h"

namespace vesk {
namespace {

// The buttons keep the proportions of a 50 x 14 button at (7, 7) in dialog
// units, at about 1.5 pixels per unit; a caption that needs more room widens
// its button.
constexpr int kMargin = 11;
constexpr int kButtonGap = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kControlsGap = 24;  // between the buttons and the graph's controls
constexpr int kSwitchGap = 12;    // between the graph's controls and the graph switch
constexpr int kLineGap = 4;       // around the readout line
// The graph area never shrinks below this height, the window never below
// the room of the two buttons.
constexpr int kMinimumGraphHeight = 60;
constexpr int kMarkerGrab = 4;  // picture pixels from a marker that still take hold of it
constexpr double kZoomPerNotch = 0.8;  // the span left after one notch of the wheel toward the graph

const QColor kMarkerColors[] = {QColor(200, 0, 0), QColor(0, 0, 200)};
const QColor kCrosshairColor(96, 96, 96);

QString FileName(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).fileName(); }

// The first local file among dropped URLs.
std::optional<QString> DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url.toLocalFile();
    }
    return std::nullopt;
}

// The readout's notes side by side, the empty ones left out.
std::string JoinedNotes(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return first + second;
    return first + "  /  " + second;
}

}  // namespace

CVeskDlg::CVeskDlg(TransformWorkspace& workspace, DialogSeams seams, QWidget* parent)
    : QDialog(parent),
      m_seams(std::move(seams)),
      m_settings(m_seams.open_settings()),
      m_choices(m_settings.Choices()),
      m_worker(std::make_unique<AnalysisWorker>(workspace,
                                                [this](GraphResult result) { OnWorkDone(std::move(result)); })) {
    setWindowTitle(QStringLiteral("Vesk"));
    setWindowIcon(AppIcon());
    // A resizable top-level window with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);

    CreateControls();
    CreateContextMenuActions();
    CreateExtrasActions();
    CreateTuning();
    m_followAction->setChecked(true);
    connect(&m_follower, &FileFollower::changed, this, [this] {
        if (m_tune->MayReadChangedFile()) OnFollowedFileChanged();
    });

    const int buttons_width = m_frequencyButton->width() + kButtonGap + m_waveformButton->width();
    // The widest of the row's groups that wrap as one (the sweep's) fits.
    const int minimum_width = kMargin + std::max(buttons_width, m_controlRow->minimumSizeHint().width()) + kMargin;
    setMinimumSize(minimum_width, ControlsHeightAt(minimum_width) + kMinimumGraphHeight);
    resize(DesignedSize());
}

// An entry that loses the focus while the children are deleted finishes its
// edit: nothing of this dialog may hear it any more. The work at hand stops
// before the rest of the dialog goes.
CVeskDlg::~CVeskDlg() {
    m_controls->disconnect(this);
    m_worker.reset();
}

QPushButton* CVeskDlg::AddCommandButton(const QString& text) {
    auto* button = new QPushButton(text, m_controlRow);
    button->setFixedSize(std::max(kButtonWidth, button->sizeHint().width()), kButtonHeight);
    return button;
}

void CVeskDlg::CreateControls() {
    // Creation order is the tab order: the buttons first.
    m_controlRow = new QWidget(this);
    m_frequencyButton = AddCommandButton(QStringLiteral("周波数特性"));
    m_waveformButton = AddCommandButton(QStringLiteral("波形応答"));
    m_controls = new GraphControls(m_controlRow);
    m_controls->SetChoices(m_choices);
    m_graphSwitch = new EnterFinishes<QComboBox>(m_controlRow);
    m_graphSwitch->addItem(QStringLiteral("周波数"), static_cast<int>(GraphCommand::kFrequency));
    m_graphSwitch->addItem(QStringLiteral("波形"), static_cast<int>(GraphCommand::kWaveform));
    m_graphSwitch->setToolTip(QStringLiteral("表示中のファイルのグラフ"));
    auto* row = new FlowLayout(m_controlRow);
    row->AddWidget(m_frequencyButton, 0);
    row->AddWidget(m_waveformButton, kButtonGap);
    row->AddWidget(m_controls, kControlsGap);
    row->AddWidget(new QLabel(QStringLiteral("グラフ"), m_controlRow), kSwitchGap);
    row->AddWidget(m_graphSwitch, kLineGap, true);
    // The row wraps to the window's width (LayOutChildren).
    m_controlRow->move(kMargin, kMargin);

    m_readout = new QLabel(this);
    m_readout->setTextFormat(Qt::PlainText);
    m_readout->setFixedHeight(m_readout->fontMetrics().height() + 2);
    m_measure = new QLabel(this);
    m_measure->setTextFormat(Qt::PlainText);
    m_measure->setWordWrap(true);
    m_measure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_measure->hide();
    m_graphView = new GraphView(this);

    m_frequencyButton->setDefault(true);
    m_frequencyButton->setFocus();
    // Enter clicks the default button, which runs the command; the dialog's
    // accept() is never reached, so Enter does not close the window. Escape
    // and the close box reject() it, which ends the program.
    connect(m_frequencyButton, &QPushButton::clicked, this, &CVeskDlg::OnFrequencyCharacteristic);
    connect(m_waveformButton, &QPushButton::clicked, this, &CVeskDlg::OnWaveformResponse);
    connect(m_controls, &GraphControls::choicesEdited, this, &CVeskDlg::OnChoicesEdited);
    connect(m_graphSwitch, &QComboBox::activated, this, [this] {
        OnGraphSwitched(static_cast<GraphCommand>(m_graphSwitch->currentData().toInt()));
    });
    connect(m_graphView, &GraphView::pointerOverPicture, this, [this](QPoint point) {
        m_pointer = point;
        UpdateReadout();
    });
    connect(m_graphView, &GraphView::pointerLeftPicture, this, [this] {
        m_pointer.reset();
        UpdateReadout();
    });
    connect(m_graphView, &GraphView::pressedOnPicture, this, &CVeskDlg::OnPressedOnGraph);
    connect(m_graphView, &GraphView::draggedOnPicture, this, &CVeskDlg::OnDraggedOnGraph);
    connect(m_graphView, &GraphView::released, this, [this] { m_dragging.reset(); });
    connect(m_graphView, &GraphView::deletePressed, this, &CVeskDlg::OnDeleteMarker);
    connect(m_graphView, &GraphView::wheelOnPicture, this, &CVeskDlg::OnWheelOnGraph);
    connect(m_graphView, &GraphView::panned, this, &CVeskDlg::OnPanned);
    connect(m_graphView, &GraphView::doubleClicked, this, [this] {
        if (FrequencyValues() != nullptr) SetSweepEnds(std::nullopt, std::nullopt);
    });
}

void CVeskDlg::CreateContextMenuActions() {
    m_savePngAction = new QAction(QStringLiteral("グラフを PNG で保存(&P)..."), this);
    m_saveSvgAction = new QAction(QStringLiteral("グラフを SVG で保存(&S)..."), this);
    m_reloadAction = new QAction(QStringLiteral("再読み込み(&R)"), this);
    m_followAction = new QAction(QStringLiteral("ファイルの変更を追う(&F)"), this);
    m_aboutAction = new QAction(QStringLiteral("バージョン情報 Vesk(&A)..."), this);
    m_savePngAction->setEnabled(false);
    m_saveSvgAction->setEnabled(false);
    m_reloadAction->setShortcut(QKeySequence(Qt::Key_F5));
    m_reloadAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_reloadAction);  // F5 works without the menu
    m_followAction->setCheckable(true);
    connect(m_savePngAction, &QAction::triggered, this, [this] { OnSavePicture(PictureFileType::Png); });
    connect(m_saveSvgAction, &QAction::triggered, this, [this] { OnSavePicture(PictureFileType::Svg); });
    connect(m_reloadAction, &QAction::triggered, this, &CVeskDlg::OnReload);
    connect(m_followAction, &QAction::toggled, this, &CVeskDlg::OnFollowToggled);
    connect(m_aboutAction, &QAction::triggered, this, &CVeskDlg::OnAbout);
}

// The panel is hidden at first; its steps draw the tuned values unread.
void CVeskDlg::CreateTuning() {
    m_tunePanel = new TunePanel(this);
    m_tunePanel->hide();
    TuneHooks hooks{.redraw =
                        [this](std::shared_ptr<const CircuitValues> values) {
                            m_circuit = std::move(values);
                            RequestRedraw(m_command);
                        },
                    .ask =
                        [this](const std::string& question) {
                            const ResultsHeld held(*this);
                            return m_seams.ask(this, question);
                        },
                    .tell =
                        [this](const std::string& text) {
                            const ResultsHeld held(*this);
                            m_seams.show_message(this, text);
                        }};
    m_tune = new TuneController(*m_tunePanel, m_follower, std::move(hooks), this);
    m_tuneAction = new QAction(QStringLiteral("値の調整パネル(&V)"), this);
    m_tuneAction->setCheckable(true);
    connect(m_tuneAction, &QAction::toggled, this, [this](bool on) {
        m_tunePanel->setVisible(on);
        LayOutChildren();
    });
    m_undoAction = new QAction(QStringLiteral("元に戻す(&U)"), this);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_undoAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_undoAction);
    connect(m_undoAction, &QAction::triggered, m_tune, &TuneController::Undo);
}

// ---------------------------------------------------------------- layout

int CVeskDlg::ControlsHeight() const { return ControlsHeightAt(width()); }

// The controls' rows wrapped to a window `width` wide, the readout line
// under them, and the markers' line where shown.
int CVeskDlg::ControlsHeightAt(int width) const {
    const int inner = std::max(1, width - 2 * kMargin);
    const int row_height = m_controlRow->layout()->heightForWidth(inner);
    const int measure_height = m_measure->isHidden() ? 0 : m_measure->heightForWidth(inner) + kLineGap;
    return kMargin + row_height + kLineGap + m_readout->height() + kLineGap + measure_height;
}

QSize CVeskDlg::DesignedSize() const {
    const int width = std::max(kPictureWidth, kMargin + m_controlRow->sizeHint().width() + kMargin);
    return QSize(width, ControlsHeightAt(width) + kPictureHeight);
}

void CVeskDlg::LayOutChildren() {
    const int row_width = std::max(1, width() - 2 * kMargin);
    m_controlRow->setGeometry(kMargin, kMargin, row_width, m_controlRow->layout()->heightForWidth(row_width));
    const int readout_top = kMargin + m_controlRow->height() + kLineGap;
    m_readout->setGeometry(kMargin, readout_top, std::max(0, width() - 2 * kMargin), m_readout->height());
    if (!m_measure->isHidden()) {
        m_measure->setGeometry(kMargin, readout_top + m_readout->height() + kLineGap, row_width,
                               m_measure->heightForWidth(row_width));
    }
    const int graph_top = ControlsHeight();
    int graph_width = width();
    if (!m_tunePanel->isHidden()) {
        graph_width = std::max(0, width() - m_tunePanel->width() - kMargin);
        m_tunePanel->setGeometry(graph_width, graph_top, m_tunePanel->width(),
                                 std::max(0, height() - graph_top - kMargin));
    }
    m_graphView->setGeometry(0, graph_top, graph_width, std::max(0, height() - graph_top));
}

void CVeskDlg::resizeEvent(QResizeEvent* event) {
    LayOutChildren();
    QDialog::resizeEvent(event);
}

void CVeskDlg::PlaceOnScreen() {
    const QScreen* display = screen();
    if (display == nullptr) return;
    // Where the user left it, fitted into a screen that became smaller.
    const QByteArray stored = m_settings.Geometry();
    if (!stored.isEmpty() && restoreGeometry(stored)) return;
    const QWindow* window = windowHandle();
    const bool frame_known = isVisible() && window != nullptr && !window->frameMargins().isNull();
    const QMargins frame = frame_known ? window->frameMargins() : kTypicalFrame;
    setGeometry(PlaceWindow(DesignedSize(), minimumSize(), display->availableGeometry(), frame));
    m_placeAgainWithRealFrame = !frame_known;
}

void CVeskDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window manager tells the frame's size only once the window is up;
    // place it again if the typical frame was wrong.
    if (!std::exchange(m_placeAgainWithRealFrame, false)) return;
    QTimer::singleShot(300, this, [this] {
        const QWindow* window = windowHandle();
        if (!isVisible() || window == nullptr || window->frameMargins().isNull() || screen() == nullptr) return;
        if (!screen()->availableGeometry().contains(frameGeometry())) PlaceOnScreen();
    });
}

// The window's place is kept when it ends, for the next start.
void CVeskDlg::done(int result) {
    m_settings.SetGeometry(saveGeometry());
    QDialog::done(result);
}

// ---------------------------------------------------------------- commands

void CVeskDlg::OnFrequencyCharacteristic() { RunCommand(GraphCommand::kFrequency); }

void CVeskDlg::OnWaveformResponse() { RunCommand(GraphCommand::kWaveform); }

void CVeskDlg::OnFrequencyCharacteristicOf(const std::string& path) { RunCommandOn(GraphCommand::kFrequency, path); }

void CVeskDlg::ReopenLastFile() {
    const QString last = m_settings.LastFile();
    if (last.isEmpty() || !QFileInfo(last).isFile()) return;
    RequestRead(m_settings.LastCommand(), QFile::encodeName(last).toStdString());
}

// The values on show are drawn again, unread; a file still being read is
// read for the other graph instead.
void CVeskDlg::OnGraphSwitched(GraphCommand command) {
    if (m_pending && !m_pending->circuit) {
        RequestRead(command, m_pending->path);
    } else if (m_circuit) {
        RequestRedraw(command);
    }
}

void CVeskDlg::RunCommand(GraphCommand command) {
    std::optional<std::string> path;
    {
        const ResultsHeld held(*this);
        path = m_seams.choose_file_to_open(this, m_settings.LastFolder());
    }
    if (path) RunCommandOn(command, *path);
}

void CVeskDlg::RunCommandOn(GraphCommand command, const std::string& path) {
    if (path != m_file) RememberFolderOf(path);
    RequestRead(command, path);
}

// ---------------------------------------------------------------- requests

void CVeskDlg::RequestRead(GraphCommand command, const std::string& path) {
    if (path != m_file) m_extras.trace.reset();  // another file's curve is no trace of this one
    Submit(GraphRequest{.command = command,
                        .choices = m_choices,
                        .path = path,
                        .circuit = nullptr,
                        .file_name = FileName(path).toStdString(),
                        .extras = RequestExtras()});
}

// A graph of the record on show, unread.
void CVeskDlg::RequestRedraw(GraphCommand command) {
    Submit(GraphRequest{.command = command,
                        .choices = m_choices,
                        .path = m_file,
                        .circuit = m_circuit,
                        .file_name = FileName(m_file).toStdString(),
                        .extras = RequestExtras()});
}

void CVeskDlg::Submit(GraphRequest request) {
    request.generation = ++m_generation;
    m_held.reset();  // superseded
    m_pending = request;
    m_worker->Request(std::move(request));
    ShowProgress();
}

void CVeskDlg::OnWorkDone(GraphResult result) {
    if (result.generation != m_generation) return;  // superseded meanwhile
    if (m_holds > 0) {
        m_held = std::move(result);
        ShowProgress();
        return;
    }
    ShowResult(std::move(result));
}

void CVeskDlg::ShowHeldResult() {
    if (m_holds > 0 || !m_held) return;
    GraphResult result = std::move(*m_held);
    m_held.reset();
    OnWorkDone(std::move(result));
}

// The file becomes current before the messages show, so that F5 from inside
// a message box reads it. A newer request made from inside a box ends this
// one: the rest of its messages and its graph are not shown.
void CVeskDlg::ShowResult(GraphResult result) {
    m_pending.reset();
    ShowProgress();
    // A refused read leaves the current file and the graph as they were.
    if (result.circuit) {
        m_circuit = std::move(result.circuit);
        SetCurrentFile(result.path, result.command);
        // Values read afresh: tuning starts again from them.
        if (result.file_note) m_tune->Loaded(m_file, m_circuit);
    }
    if (result.file_note) {
        m_fileNote = std::move(*result.file_note);
        UpdateReadout();
    }
    const std::uint64_t generation = result.generation;
    {
        const ResultsHeld held(*this);
        for (const std::string& message : result.messages) {
            if (m_generation != generation) return;
            m_seams.show_message(this, message);
        }
    }
    if (m_generation != generation) return;
    ShowGraph(std::move(result.graph));
    emit workFinished();
}

void CVeskDlg::ShowGraph(std::optional<ShownGraph> graph) {
    if (!graph) return;  // ended before drawing: the graph on show stays
    if (m_graph) m_worker->Retire(std::make_shared<const ShownGraph>(std::move(*m_graph)));
    m_graph = std::move(graph);
    m_graphView->SetPicture(&m_graph->picture);
    m_savePngAction->setEnabled(true);
    m_saveSvgAction->setEnabled(true);
    UpdateReadout();
    emit graphShown();
}

bool CVeskDlg::Computing() const { return m_pending && !m_held; }

// The busy cursor over the graph and a line in the readout while a request
// is read, analysed or drawn.
void CVeskDlg::ShowProgress() {
    if (Computing()) {
        m_graphView->setCursor(Qt::BusyCursor);
    } else {
        m_graphView->unsetCursor();
    }
    UpdateReadout();
}

void CVeskDlg::SetCurrentFile(const std::string& path, GraphCommand command) {
    if (path != m_file || command != m_command) {
        m_settings.SetLastFile(QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath(), command);
    }
    m_command = command;
    m_graphSwitch->setCurrentIndex(m_graphSwitch->findData(static_cast<int>(command)));
    if (path == m_file) return;
    m_file = path;
    setWindowTitle(FileName(path) + QStringLiteral(" \u2014 Vesk"));
    if (m_followAction->isChecked()) m_follower.Follow(QFile::decodeName(path.c_str()));
}

void CVeskDlg::RememberFolderOf(const std::string& path) {
    const QFileInfo file(QFile::decodeName(path.c_str()));
    if (file.absoluteDir().exists()) m_settings.SetLastFolder(file.absolutePath());
}

// Reads the file of the newest request again: the one at work, else the one
// on show.
void CVeskDlg::OnReload() {
    if (m_pending) {
        RequestRead(m_pending->command, m_pending->path);
    } else if (!m_file.empty()) {
        RequestRead(m_command, m_file);
    }
}

void CVeskDlg::OnFollowToggled(bool on) {
    if (!on) {
        m_follower.Stop();
    } else if (!m_file.empty()) {
        m_follower.Follow(QFile::decodeName(m_file.c_str()));
    }
}

// A new view or sweep draws the record's frequency characteristic at once,
// without reading the file again; a file still being read is read with it.
void CVeskDlg::OnChoicesEdited() {
    const FrequencyChoices choices = m_controls->Choices();
    if (choices == m_choices) return;  // focus moved on without an edit
    m_choices = choices;
    m_settings.SetChoices(choices);
    if (m_pending && !m_pending->circuit) {
        RequestRead(GraphCommand::kFrequency, m_pending->path);
    } else if (!m_file.empty()) {
        RequestRedraw();
    }
}

// ---------------------------------------------------------------- the rest

void CVeskDlg::UpdateReadout() {
    if (Computing()) {
        m_readout->setText(QStringLiteral("計算中…"));
        return;
    }
    // The value under the pointer, else what the file's read warned of and
    // whether it meets the limit file.
    std::optional<std::string> text;
    if (m_graph && m_pointer) text = ReadoutAt(m_graph->values, m_pointer->x(), m_pointer->y());
    if (!text) text = JoinedNotes(m_fileNote, m_graph ? m_graph->verdict : std::string());
    m_readout->setText(QString::fromStdString(*text));
    UpdateMarks();
}

// ---------------------------------------------------------------- markers

const FrequencyGraphValues* CVeskDlg::FrequencyValues() const {
    return m_graph ? std::get_if<FrequencyGraphValues>(&m_graph->values) : nullptr;
}

// The crosshair at the curve point under the pointer, the markers, and
// their line under the readout; all from the sweep points on show.
void CVeskDlg::UpdateMarks() {
    GraphMarks marks;
    std::vector<std::size_t> markers;
    if (const FrequencyGraphValues* values = FrequencyValues()) {
        marks.area = values->columns.area;
        const auto mark_at = [&](std::size_t b, const QColor& color, QString label) -> std::optional<MarkLine> {
            if (b >= values->point_columns.size() || !values->point_columns[b]) return std::nullopt;
            const std::optional<int> row = b < values->point_rows.size() ? values->point_rows[b] : std::nullopt;
            return MarkLine{*values->point_columns[b], row, color, std::move(label)};
        };
        for (std::size_t i = 0; i < m_markerHz.size(); ++i) {
            const std::optional<std::size_t> b = PointNearest(values->analysis, m_markerHz[i]);
            if (!b) continue;
            markers.push_back(*b);
            if (auto line = mark_at(*b, kMarkerColors[i], i == 0 ? QStringLiteral("A") : QStringLiteral("B"))) {
                marks.markers.push_back(*line);
            }
        }
        if (m_pointer) {
            if (const auto b = values->columns.PointAt(m_pointer->x(), m_pointer->y())) {
                marks.crosshair = mark_at(*b, kCrosshairColor, {});
            }
        }
    }
    m_graphView->SetMarks(std::move(marks));
    const FrequencyGraphValues* values = FrequencyValues();
    const std::string line = values != nullptr ? MarkerReadout(*values, markers) : std::string();
    m_measure->setText(QString::fromStdString(line));
    // Shown, hidden, or wrapped to another number of lines: the graph moves.
    const int wanted = m_measure->heightForWidth(std::max(1, width() - 2 * kMargin));
    if (m_measure->isHidden() != line.empty() || (!line.empty() && m_measure->height() != wanted)) {
        m_measure->setHidden(line.empty());
        LayOutChildren();
    }
}

// A press takes hold of the marker near it, else places A, then B, else
// moves the nearer of the two there.
void CVeskDlg::OnPressedOnGraph(QPoint point) {
    const FrequencyGraphValues* values = FrequencyValues();
    if (values == nullptr) return;
    const std::optional<std::size_t> b = values->columns.PointAt(point.x(), point.y());
    if (!b) return;
    const double hz = values->analysis.frequencies[*b];
    const auto column_of = [&](double marker_hz) {
        const auto at = PointNearest(values->analysis, marker_hz);
        const bool drawn = at && *at < values->point_columns.size() && values->point_columns[*at];
        return drawn ? *values->point_columns[*at] : -kMarkerGrab * 4;
    };
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < m_markerHz.size(); ++i) {
        const int distance = std::abs(column_of(m_markerHz[i]) - point.x());
        if (!nearest || distance < std::abs(column_of(m_markerHz[*nearest]) - point.x())) nearest = i;
    }
    const bool near_one = nearest && std::abs(column_of(m_markerHz[*nearest]) - point.x()) <= kMarkerGrab;
    if (!near_one && m_markerHz.size() < std::size(kMarkerColors)) {
        m_markerHz.push_back(hz);
        m_dragging = m_markerHz.size() - 1;
    } else {
        m_dragging = nearest;
        if (!near_one) m_markerHz[*nearest] = hz;
    }
    UpdateMarks();
}

// The held marker follows the pointer's column, wherever it is in height.
void CVeskDlg::OnDraggedOnGraph(QPoint point) {
    const FrequencyGraphValues* values = FrequencyValues();
    if (values == nullptr || !m_dragging || *m_dragging >= m_markerHz.size()) return;
    const PixelBox& area = values->columns.area;
    const int x = std::clamp(point.x(), area.left, area.right);
    if (const auto b = values->columns.PointAt(x, area.top)) {
        m_markerHz[*m_dragging] = values->analysis.frequencies[*b];
        UpdateMarks();
    }
}

// Removes the marker held or last placed; B becomes A when A goes.
void CVeskDlg::OnDeleteMarker() {
    if (m_markerHz.empty()) return;
    const std::size_t gone = m_dragging.value_or(m_markerHz.size() - 1);
    m_markerHz.erase(m_markerHz.begin() + static_cast<std::ptrdiff_t>(std::min(gone, m_markerHz.size() - 1)));
    m_dragging.reset();
    UpdateMarks();
}

void CVeskDlg::OnAbout() {
    const ResultsHeld held(*this);
    CAboutDlg about(this);
    about.exec();
}

// The graph on show when the menu item was chosen is saved, even if a newer
// one is done while the chooser is open.
void CVeskDlg::OnSavePicture(PictureFileType type) {
    if (!m_graph) return;
    const ResultsHeld held(*this);
    const std::optional<std::string> path = m_seams.choose_file_to_save(this, type);
    if (!path) return;
    const OutputResult result = ExportPicture(m_graph->picture, *path);
    if (!result.ok()) m_seams.show_message(this, OutputFailureText(result.failure()));
}

void CVeskDlg::contextMenuEvent(QContextMenuEvent* event) {
    const ResultsHeld held(*this);
    QMenu menu(this);
    menu.addAction(m_savePngAction);
    menu.addAction(m_saveSvgAction);
    menu.addSeparator();
    menu.addAction(m_reloadAction);
    menu.addAction(m_followAction);
    menu.addAction(m_tuneAction);
    menu.addSeparator();
    menu.addAction(m_designAction);
    menu.addAction(m_openLimitFileAction);
    menu.addAction(m_yieldBandAction);
    menu.addAction(m_compareAction);
    menu.addAction(m_traceAction);
    menu.addAction(m_clearExtrasAction);
    menu.addSeparator();
    menu.addAction(m_aboutAction);
    menu.exec(event->globalPos());
}

void CVeskDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

// The dropped file is read with the command of the newest request; with
// Ctrl held it is compared with the file on show instead.
void CVeskDlg::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = DroppedFile(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    if (event->modifiers().testFlag(Qt::ControlModifier) && !m_file.empty()) {
        AddComparedFile(QFile::encodeName(*file).toStdString());
        return;
    }
    RunCommandOn(m_pending ? m_pending->command : m_command, QFile::encodeName(*file).toStdString());
}

// ---------------------------------------------------------------- zoom and pan

double CVeskDlg::AxisFraction(const FrequencyGraphValues& values, int x) const {
    const PixelBox& area = values.columns.area;
    return static_cast<double>(x - area.left) / std::max(1, area.right - area.left);
}

// The wheel zooms the frequency axis about the pointer; the new ends go into
// the sweep's fields and the sweep is analysed again.
void CVeskDlg::OnWheelOnGraph(QPoint point, double notches) {
    const FrequencyGraphValues* values = FrequencyValues();
    if (values == nullptr) return;
    const double fraction = std::clamp(AxisFraction(*values, point.x()), 0.0, 1.0);
    const SweepEnds ends = ZoomEnds(ViewedEnds(*values), values->analysis.scale, fraction, std::pow(kZoomPerNotch, notches));
    SetSweepEnds(ends.from, ends.to);
}

// A drag with the middle button moves the frequency axis with the pointer.
void CVeskDlg::OnPanned(QPoint from, QPoint to) {
    const FrequencyGraphValues* values = FrequencyValues();
    if (values == nullptr) return;
    const double shift = AxisFraction(*values, from.x()) - AxisFraction(*values, to.x());
    const SweepEnds ends = PanEnds(ViewedEnds(*values), values->analysis.scale, shift);
    SetSweepEnds(ends.from, ends.to);
}

// The ends last asked for, which a graph still at work will show: several
// notches or moves in a row add up.
SweepEnds CVeskDlg::ViewedEnds(const FrequencyGraphValues& values) const {
    return {m_choices.sweep.from.value_or(values.analysis.ends.from), m_choices.sweep.to.value_or(values.analysis.ends.to)};
}

void CVeskDlg::SetSweepEnds(std::optional<double> from, std::optional<double> to) {
    FrequencyChoices choices = m_controls->Choices();
    choices.sweep.from = from;
    choices.sweep.to = to;
    m_controls->SetChoices(choices);
    OnChoicesEdited();
}

}  // namespace vesk
