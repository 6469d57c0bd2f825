/*
 * Shared machinery for the window tests: one QApplication for the whole process, a scripted user
 * whose answers stand behind every dialog seam, and a fixture that opens a CVeskDlg over a
 * temporary folder and waits for its work. Each seam checks that its parent is the dialog stored
 * in ScriptedUser::owner, so Reopen sets owner as soon as the dialog exists. The expected pictures
 * come from reading and graphing a file without the window, for comparison with ShownPicture.
 * WaitUntil pumps the event loop, which is how signals and the results of the window's work reach
 * the dialog during any wait.
 */
#include "window_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "analysed_graphs.h"
#include "circuit/circuit_reader.h"

namespace vesk::testing {

// Built on first call and never deleted; argc and argv are static because QApplication keeps
// referring to them for as long as it lives.
QApplication& App() {
    static int argc = 1;
    static char name[] = "window_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// For a count of 3 the block is "begin_hakei_data", then 1, 0, 1 and "end", each on its own line;
// a count of 0 gives a block with no samples.
std::string Samples(int count) {
    std::string block = "begin_hakei_data\n";
    for (int i = 0; i < count; ++i) block += (i % 2 == 0 ? "1\n" : "0\n");
    return block + "end\n";
}

DialogSeams ScriptedUser::Seams() {
    DialogSeams seams;
    // Each call is counted and its starting folder recorded, even when no answer is queued; an
    // empty queue answers std::nullopt, the same as a queued std::nullopt.
    seams.choose_file_to_open = [this](QWidget* parent, const QString& folder) -> std::optional<std::string> {
        EXPECT_EQ(parent, owner);
        ++open_choosers;
        chooser_folders.push_back(folder);
        if (files_to_open.empty()) return std::nullopt;
        auto answer = files_to_open.front();
        files_to_open.pop_front();
        return answer;
    };
    // The save, design and circuit answers are stored once and given again at each call, not
    // consumed.
    seams.choose_file_to_save = [this](QWidget* parent, PictureFileType) {
        EXPECT_EQ(parent, owner);
        return file_to_save;
    };
    seams.ask_design = [this](QWidget* parent) {
        EXPECT_EQ(parent, owner);
        return designed_text;
    };
    seams.choose_circuit_to_save = [this](QWidget* parent, const QString&) {
        EXPECT_EQ(parent, owner);
        return circuit_to_save;
    };
    seams.show_message = [this](QWidget* parent, const std::string& text) {
        EXPECT_EQ(parent, owner) << "a message box must be modal to the main dialog";
        // The message is recorded before the hook runs, so while_message_open already sees it in
        // messages.
        messages.push_back(text);
        if (while_message_open) while_message_open(text);
    };
    // Answers are consumed in order; once they run out every question is answered false.
    seams.ask = [this](QWidget* parent, const std::string& question) {
        EXPECT_EQ(parent, owner) << "a question must be modal to the main dialog";
        questions.push_back(question);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    };
    // A new QSettings over the same ini file at each call, so a reopened dialog reads what the
    // earlier one wrote.
    seams.open_settings = [this] { return std::make_unique<QSettings>(settings_file, QSettings::IniFormat); };
    return seams;
}

WindowTest::WindowTest() {
    App();
    // The settings file lies in the test's temporary folder and is set before the first dialog
    // exists, so every store the dialog opens uses it.
    user_.settings_file = dir_.filePath(QStringLiteral("settings/vesk.ini"));
    Reopen();
}

void WindowTest::Reopen() {
    // The old dialog is destroyed before the new one is built, so only one exists at a time; the
    // new one shares workspace_ and the settings file.
    dialog_.reset();
    dialog_ = std::make_unique<CVeskDlg>(*workspace_, user_.Seams());
    user_.owner = dialog_.get();
    dialog_->show();
    // Shortcuts (F5) and the focus work in the active window only.
    QApplication::setActiveWindow(dialog_.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
}

std::string WindowTest::PathOf(const std::string& name) const {
    // QFile::encodeName gives the 8-bit form that the tests turn back with QFile::decodeName.
    return QFile::encodeName(dir_.filePath(QString::fromStdString(name))).toStdString();
}

std::string WindowTest::WriteFile(const std::string& name, const std::string& text) {
    QFile file(dir_.filePath(QString::fromStdString(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return PathOf(name);
}

void WindowTest::RunWith(QPushButton* button, const std::optional<std::string>& path) {
    // Pushed even when std::nullopt, so the chooser then answers with no file.
    user_.files_to_open.push_back(path);
    button->click();
    WaitForWork();
}

void WindowTest::WaitForWork() {
    // EXPECT rather than ASSERT: after the 30 s limit the test goes on and reports its other
    // failures too.
    EXPECT_TRUE(WaitUntil([&] { return !dialog_->isWorking(); }, 30000)) << "the window never finished its work";
}

std::vector<std::string> WindowTest::ShownPicture() const {
    // An empty list when the dialog has no picture yet.
    return dialog_->picture() != nullptr ? ListPicture(*dialog_->picture()) : std::vector<std::string>{};
}

std::vector<std::string> ExpectedFrequencyPicture(const std::string& path) {
    // A fresh record for each call, so nothing the window holds reaches the expected picture.
    auto record = std::make_unique<CircuitDescription>();
    EXPECT_TRUE(ReadCircuitFile(path, *record).ok());
    const AnalysedGraph graph = FrequencyGraph(*record);
    EXPECT_FALSE(graph.refusal);
    return ListPicture(graph.picture);
}

std::vector<std::string> ExpectedWaveformPicture(const std::string& path) {
    auto record = std::make_unique<CircuitDescription>();
    EXPECT_TRUE(ReadCircuitFile(path, *record).ok());
    const AnalysedGraph graph = WaveformGraph(*record);
    EXPECT_FALSE(graph.refusal);
    return ListPicture(graph.picture);
}

bool WaitUntil(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    // Each round processes events for up to 20 ms and then waits 5 ms; done() is asked once more
    // at the end, so a condition met just at the limit still counts.
    while (!done() && clock.elapsed() < timeout_ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return done();
}

}  // namespace vesk::testing
