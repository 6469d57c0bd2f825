// Tuning the values of the file on show: the panel's steps and undos move
// the values, which the window draws at once without reading the file; a
// save writes the changed value words into the file in place, every other
// byte as it was, and tells the file follower that the new version is the
// window's own. A file changed on disk while values are tuned is neither
// read over the tuned values nor overwritten without asking.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/window/tuned_circuit.h"

namespace vesk {

class FileFollower;
class TunePanel;

// What the controller asks of the window.
struct TuneHooks {
    // Draws these values of the file on show, unread.
    std::function<void(std::shared_ptr<const CircuitValues>)> redraw;
    // Asks a yes-or-no question; true for yes.
    std::function<bool(const std::string& question)> ask;
    // Tells of a problem.
    std::function<void(const std::string& text)> tell;
};

class TuneController : public QObject {
    Q_OBJECT

public:
    TuneController(TunePanel& panel, FileFollower& follower, TuneHooks hooks, QObject* parent = nullptr);

    // `path` was just read as `read`: tuning starts again from it.
    void Loaded(const std::string& path, std::shared_ptr<const CircuitValues> read);
    // Some values differ from the file.
    bool Tuned() const { return m_tuned.Tuned(); }
    const TunedCircuit& tuned() const { return m_tuned; }

    void Step(const SectionField& place, int direction, StepKind kind);
    void Undo();
    void Save();
    // Whether the file, changed on disk, may be read again: yes when nothing
    // is tuned, else as the user answers (a yes drops the tuned values).
    bool MayReadChangedFile();

private:
    void Changed();
    std::optional<std::string> ReadFileText() const;

    TunePanel& m_panel;
    FileFollower& m_follower;
    TuneHooks m_hooks;
    TunedCircuit m_tuned;
    std::string m_path;
    // The file's text when the first step was taken, to see that it changed.
    std::optional<std::string> m_text;
};

}  // namespace vesk
