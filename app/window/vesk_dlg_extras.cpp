// The main dialog's design bench: the design dialog, a limit file's limit
// lines and yield band, files compared with the one on show, and the trace
// of the curve before the last edit.
#include <QAction>
#include <QFile>

#include "app/cli/output_file.h"
#include "app/cli/refusal_text.h"
#include "app/window/results_held.h"
#include "app/window/vesk_dlg.h"
#include "circuit/limit_file_reader.h"

namespace vesk {

void CVeskDlg::CreateExtrasActions() {
    m_designAction = new QAction(QStringLiteral("設計(&D)..."), this);
    m_openLimitFileAction = new QAction(QStringLiteral("仕様ファイルを開く(&O)..."), this);
    m_yieldBandAction = new QAction(QStringLiteral("歩留まりの帯を描く(&Y)"), this);
    m_compareAction = new QAction(QStringLiteral("比較ファイルを追加(&C)..."), this);
    m_traceAction = new QAction(QStringLiteral("前の曲線を薄く残す(&T)"), this);
    m_clearExtrasAction = new QAction(QStringLiteral("仕様と比較を外す(&X)"), this);
    m_yieldBandAction->setCheckable(true);
    m_yieldBandAction->setChecked(true);
    m_traceAction->setCheckable(true);
    m_traceAction->setChecked(true);
    connect(m_designAction, &QAction::triggered, this, &CVeskDlg::OnDesign);
    connect(m_openLimitFileAction, &QAction::triggered, this, &CVeskDlg::OnOpenLimitFile);
    connect(m_compareAction, &QAction::triggered, this, &CVeskDlg::OnAddComparedFile);
    connect(m_clearExtrasAction, &QAction::triggered, this, &CVeskDlg::OnClearExtras);
    // The band and the trace are drawn or left out at once; without a
    // limit file the band changes nothing, so nothing is drawn again.
    connect(m_yieldBandAction, &QAction::toggled, this, [this] {
        if (m_extras.limit_file) RedrawExtras();
    });
    connect(m_traceAction, &QAction::toggled, this, [this](bool on) {
        if (!on) m_extras.trace.reset();
        RedrawExtras();
    });
}

GraphExtras CVeskDlg::RequestExtras() const {
    GraphExtras extras = m_extras;
    extras.yield_band = m_yieldBandAction->isChecked();
    if (!m_traceAction->isChecked()) extras.trace.reset();
    return extras;
}

// Only the frequency graph shows the extras: a waveform stays as it is. A
// frequency graph at work is asked for again, with the extras as they are now.
void CVeskDlg::RedrawExtras() {
    if (m_pending) {
        if (m_pending->command != GraphCommand::kFrequency) return;
        if (m_pending->circuit) {
            RequestRedraw();
        } else {
            RequestRead(GraphCommand::kFrequency, m_pending->path);
        }
    } else if (m_circuit && m_command == GraphCommand::kFrequency) {
        RequestRedraw();
    }
}

void CVeskDlg::OnFollowedFileChanged() {
    const FrequencyGraphValues* values = FrequencyValues();
    if (m_traceAction->isChecked() && values != nullptr) {
        m_extras.trace = std::make_shared<const FrequencyAnalysis>(values->analysis);
    }
    OnReload();
}

// Nothing is written unless the design passed its proof and the user chose
// where; a file that cannot be written is reported and nothing opens.
void CVeskDlg::OnDesign() {
    std::optional<std::string> path;
    {
        const ResultsHeld held(*this);
        const std::optional<std::string> text = m_seams.ask_design(this);
        if (!text) return;
        path = m_seams.choose_circuit_to_save(this, m_settings.LastFolder());
        if (!path) return;
        const OutputResult written = WriteOutputFile(*path, *text);
        if (!written.ok()) {
            m_seams.show_message(this, OutputFailureText(written.failure()));
            return;
        }
    }
    RunCommandOn(GraphCommand::kFrequency, *path);
}

// A limit file that cannot be read is told of and the one shown stays.
void CVeskDlg::OnOpenLimitFile() {
    const ResultsHeld held(*this);
    const std::optional<std::string> path = m_seams.choose_file_to_open(this, m_settings.LastFolder());
    if (!path) return;
    LimitFileReading reading = ReadLimitFile(*path);
    if (const auto* problem = std::get_if<LimitFileProblem>(&reading)) {
        m_seams.show_message(this, LimitFileProblemText(*path, *problem));
        return;
    }
    m_extras.limit_file = std::make_shared<const LimitFile>(std::move(std::get<LimitFile>(reading)));
    RedrawExtras();
}

void CVeskDlg::OnAddComparedFile() {
    std::optional<std::string> path;
    {
        const ResultsHeld held(*this);
        path = m_seams.choose_file_to_open(this, m_settings.LastFolder());
    }
    if (path) AddComparedFile(*path);
}

void CVeskDlg::AddComparedFile(const std::string& path) {
    m_extras.compared_paths.push_back(path);
    RedrawExtras();
}

void CVeskDlg::OnClearExtras() {
    m_extras = {};
    RedrawExtras();
}

}  // namespace vesk
