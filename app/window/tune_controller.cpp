/*
 * Connects the tune panel's step, undo and save requests to a TunedCircuit and writes the tuned
 * values back to the file. Loaded starts over from a freshly read file. The first step keeps a
 * copy of the file's text so Save can see whether the disk changed since. Save edits the value
 * words in the text read at save time, writes it, and then calls Adopt on the follower and marks
 * the values saved. The window is reached only through the redraw, ask and tell hooks.
 */
#include "app/window/tune_controller.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "app/cli/output_file.h"
#include "app/cli/refusal_text.h"
#include "app/window/file_follower.h"
#include "app/window/tune_panel.h"

namespace vesk {
namespace {

constexpr const char* kReadOverTuned =
    "ファイルがディスク上で変更されました。調整中の値を捨てて読み直しますか?";
constexpr const char* kOverwriteChanged =
    "ファイルは調整を始めた後にディスク上で変更されています。調整した値を書き込みますか?";

}  // namespace

TuneController::TuneController(TunePanel& panel, FileFollower& follower, TuneHooks hooks, QObject* parent)
    : QObject(parent), m_panel(panel), m_follower(follower), m_hooks(std::move(hooks)) {
    connect(&m_panel, &TunePanel::stepRequested, this, &TuneController::Step);
    connect(&m_panel, &TunePanel::undoRequested, this, &TuneController::Undo);
    connect(&m_panel, &TunePanel::saveRequested, this, &TuneController::Save);
}

void TuneController::Loaded(const std::string& path, std::shared_ptr<const CircuitValues> read) {
    m_path = path;
    // The snapshot is cleared so that the next first step takes a new one.
    m_text.reset();
    m_tuned.Reset(std::move(read));
    const auto changes = m_tuned.Changes();
    m_panel.ShowLadder(m_tuned.current()->ladder, changes, false);
}

void TuneController::Step(const SectionField& place, int direction, StepKind kind) {
    if (!m_tuned.current()) return;
    // The file is read only while nothing is tuned yet; a failed read leaves the snapshot empty.
    if (!m_tuned.Tuned()) m_text = ReadFileText();
    if (m_tuned.Step(place, direction, kind)) Changed();
}

void TuneController::Undo() {
    if (m_tuned.Undo()) Changed();
}

void TuneController::Changed() {
    const auto changes = m_tuned.Changes();
    m_panel.ShowLadder(m_tuned.current()->ladder, changes, m_tuned.CanUndo());
    m_hooks.redraw(m_tuned.current());
}

// The file as it is now gets the changed value words; a file changed since
// the first step is written only when the user says so.
void TuneController::Save() {
    const std::vector<ValueChange> changes = m_tuned.Changes();
    if (changes.empty()) return;
    std::optional<std::string> text = ReadFileText();
    if (!text) {
        m_hooks.tell("cannot read " + m_path);
        return;
    }
    // Optionals are compared, so an empty snapshot always counts as changed and the user is asked.
    if (text != m_text && !m_hooks.ask(kOverwriteChanged)) return;
    const EditResult edited = EditValues(*text, changes);
    if (!edited.ok()) {
        // The refusal is described with the first change's target.
        m_hooks.tell(CommandLineText(changes.front().target, edited.refusal()));
        return;
    }
    const OutputResult written = WriteOutputFile(m_path, *text);
    if (!written.ok()) {
        m_hooks.tell(OutputFailureText(written.failure()));
        return;
    }
    // Adopt comes only after a successful write; m_text then takes the text that was passed to
    // WriteOutputFile.
    m_follower.Adopt();
    m_text = std::move(text);
    m_tuned.MarkSaved();
    m_panel.ShowLadder(m_tuned.current()->ladder, m_tuned.Changes(), m_tuned.CanUndo());
}

// The user is asked only when values are tuned.
bool TuneController::MayReadChangedFile() { return !m_tuned.Tuned() || m_hooks.ask(kReadOverTuned); }

std::optional<std::string> TuneController::ReadFileText() const {
    // Binary mode keeps the bytes untranslated, so the comparison in Save sees the file exactly.
    std::ifstream file(m_path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // bad() after the copy catches a read that failed partway.
    if (file.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace vesk
