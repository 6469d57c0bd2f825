// The main dialog on Qt's offscreen platform, driven through its real
// signals, with a scripted user answering the file choosers and reading the
// messages, and settings kept in the test's own folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/transform_workspace.h"
#include "app/window/vesk_dlg.h"
#include "circuit/messages.h"
#include "plot/picture.h"

class QPushButton;

namespace vesk::testing {

QApplication& App();

inline const std::string kExample = VESK_SOURCE_DIR "/examples/two_section_lowpass.txt";

// A two-section low-pass ladder with the graph settings; the sample block and
// the sampling period are added per case.
inline const std::string kLadder =
    "f_min 10\nf_max 20000\nY_max 60\nY_memori 10\ngain_hosei 0\n"
    "begin\ntype 4\nL1 0.001\nend\nbegin\ntype 3\nC1 1e-6\nend\n";

// The messages of the waveform command's checks.
inline const std::string kOdd(messages::kOddSampleCount);
inline const std::string kNoData(messages::kNoWaveformData);
inline const std::string kNoPeriod(messages::kNoSamplingPeriod);

// A sample block of `count` values, 1 and 0 in turn.
std::string Samples(int count);

// Stands in for the user: answers the choosers from a script and keeps every
// message in the order shown, checking that each box belongs to the dialog.
struct ScriptedUser {
    std::deque<std::optional<std::string>> files_to_open;
    std::vector<QString> chooser_folders;  // the folder each open chooser started in
    std::optional<std::string> file_to_save;
    std::optional<std::string> designed_text;    // the design dialog's answer
    std::optional<std::string> circuit_to_save;  // where a designed file goes
    std::vector<std::string> messages;
    // The answers to the yes-or-no questions, in turn (no once they run
    // out), and the questions asked.
    std::deque<bool> answers;
    std::vector<std::string> questions;
    // Runs while the box of each message is open, as the user could act then.
    std::function<void(const std::string& text)> while_message_open;
    int open_choosers = 0;
    QWidget* owner = nullptr;
    QString settings_file;

    DialogSeams Seams();
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest();

    // A new dialog on the same record and settings, as after a restart.
    void Reopen();
    // Writes `text` into the test's own folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& text);
    std::string PathOf(const std::string& name) const;
    // Clicks a button with `path` as the user's answer to the chooser and
    // waits until the window is done with it.
    void RunWith(QPushButton* button, const std::optional<std::string>& path);
    // Waits until the window has shown the result of its newest request.
    void WaitForWork();
    std::vector<std::string> ShownPicture() const;

    QTemporaryDir dir_;
    std::unique_ptr<TransformWorkspace> workspace_ = std::make_unique<TransformWorkspace>();  // the window's
    ScriptedUser user_;
    std::unique_ptr<CVeskDlg> dialog_;
};

// What the graphs draw for `path` into a fresh record, without the window.
std::vector<std::string> ExpectedFrequencyPicture(const std::string& path);
std::vector<std::string> ExpectedWaveformPicture(const std::string& path);

// Processes events until `done()` or `timeout_ms` has passed; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeout_ms = 3000);

}  // namespace vesk::testing
