// Hostile circuit files: whatever the user opens, vesk answers with a result
// or a clear message and the right exit status, within a time bound, and
// leaves no picture behind a refusal. One table of files run through the real
// program, and the files that change while they are read, in process.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "circuit/circuit_reader.h"
#include "circuit/messages.h"
#include "process_runner.h"
#include "temporary_folder.h"
#include "text_files.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::EndsWith;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Matcher;
using ::testing::Not;
using ::testing::StartsWith;
using TextMatcher = Matcher<const std::string&>;

// Longer than any healthy run under a sanitizer; a hang fails at this point
// instead of blocking the suite.
constexpr std::chrono::seconds kTimeLimit{90};

// Kills every process this test process has started: the only ones are vesk.
void KillChildProcesses() {
    // Each /proc entry that is a process directory has a stat file. Other entries fail the getline
    // and are skipped.
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        if (!std::getline(stat, text)) continue;
        // The command name in parentheses may itself contain spaces or ')', so the fields are read
        // from after the last ')'.
        const std::size_t after_name = text.rfind(')');
        if (after_name == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        // After the name come the one-letter state and then the parent's process id.
        if (std::sscanf(text.c_str() + after_name + 1, " %c %d", &state, &parent) != 2) continue;
        // SIGKILL cannot be caught, so a hung child always ends.
        if (parent == ::getpid()) ::kill(std::stoi(entry.path().filename().string()), SIGKILL);
    }
}

// Runs vesk on another thread so that a hang becomes a test failure after kTimeLimit instead of a
// blocked suite.
testing::ProcessResult RunWithinTimeLimit(const std::vector<std::string>& arguments) {
    // The lambda captures arguments by reference. This holds because run.get() is called before
    // this function returns.
    auto run = std::async(std::launch::async, [&arguments] { return testing::RunVesk(arguments); });
    if (run.wait_for(kTimeLimit) == std::future_status::timeout) {
        ADD_FAILURE() << "vesk did not finish within " << kTimeLimit.count() << " s";
        // run.get() below still waits for RunVesk to return, so the children are killed first.
        KillChildProcesses();
    }
    return run.get();
}

// ---------------------------------------------------------------------------
// What a row opens: a path made in the row's private folder.
using MakePath = std::function<fs::path(const fs::path& folder)>;

// A file of `content` named `name`, which need not be UTF-8.
MakePath TextNamed(std::string name, std::string content) {
    // The name and content are copied into the lambda, so a row can make its path after
    // HostileCases has returned. Binary mode writes NUL and non-UTF-8 bytes unchanged.
    return [name = std::move(name), content = std::move(content)](const fs::path& folder) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    };
}

MakePath Text(std::string content) { return TextNamed("circuit.txt", std::move(content)); }

// A directory as the circuit file; the expected answer is kFileOpenError.
MakePath Folder() {
    return [](const fs::path& folder) {
        fs::create_directory(folder / "a_folder");
        return folder / "a_folder";
    };
}

// No process ever opens this FIFO for writing, so a reader that opens it in blocking mode would
// wait forever. The time limit turns that into a failure.
MakePath Fifo() {
    return [](const fs::path& folder) {
        const fs::path path = folder / "fifo";
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    };
}

// The target is relative to the link's folder. Symlink("link") makes the link point at itself, a
// loop.
MakePath Symlink(const char* target) {
    return [target](const fs::path& folder) {
        fs::create_symlink(target, folder / "link");
        return folder / "link";
    };
}

// A path outside the row's folder, such as a device file that never ends.
MakePath Existing(const char* path) {
    return [path](const fs::path&) { return fs::path(path); };
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The fixed seed makes the 64 KiB of noise the same on every run, so a failure can be repeated.
// Each byte is the low 8 bits of one output of the generator.
std::string Noise(std::size_t size) {
    std::mt19937 generator(20240611);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The shared beginnings of the files below.
const std::string kSweep = "f_min 0\nf_max 1000\nY_max 60\nY_memori 10\n";
const std::string kFourSamples = "sampling_period 10\nbegin_hakei_data\n0\n1\n1\n0\nend\n";
std::string Element(const std::string& type, const std::string& fields) {
    return "begin\ntype " + type + "\n" + fields + "end\n";
}

// The texts vesk shows, about a file they call FILE.
const std::string kFileOpenError = "FILE: cannot open the file (missing, unreadable or not a regular file)\n";
// vesk treats a period of 0 as missing, so a value that reads as 0 gets this message too.
const std::string kNoSamplingPeriod = "FILE: no sampling period: sampling_period is missing or 0\n";
std::string BadVerticalAxis(const std::string& values) {
    return "FILE: the level graph's vertical axis cannot be drawn with " + values + "\n";
}
const std::string kTopLevelHolds =
    "outside a block a line holds f_min, f_max, Y_max, Y_memori, gain_hosei, sampling_period, begin, "
    "begin_hakei_data or a comment with # in its first column\n";
// vesk cuts the line text at 1023 characters, as the ten-megabyte row shows.
std::string UnknownKeywordText(int line_number, const std::string& text) {
    return "FILE:" + std::to_string(line_number) + ": unknown keyword in \"" + text + "\"; " + kTopLevelHolds;
}
std::string BlankLineText(int line_number) {
    return "FILE:" + std::to_string(line_number) + ": blank line outside a block; " + kTopLevelHolds;
}
// Printed for files with no f_min or f_max, which is why several expected texts begin with it.
const std::string kNoRange = "FILE: warning: f_min and f_max are both 0; the frequency sweep is the single point 0 Hz\n";
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Valid UTF-8 (the program's decoder leaves only that unchanged), and no
// NUL byte.
MATCHER(IsCleanUtf8, "is valid UTF-8 without NUL bytes") {
    // A NUL byte is checked separately, since it is valid UTF-8 and DecodeForDisplay would keep
    // it.
    return arg.find('\0') == std::string::npos && messages::DecodeForDisplay(arg) == arg;
}

// Counts line feeds, so a last line without a line feed is not counted.
MATCHER_P(HasLineCount, count, "has " + ::testing::PrintToString(count) + " lines") {
    return static_cast<std::size_t>(std::count(arg.begin(), arg.end(), '\n')) == static_cast<std::size_t>(count);
}

enum class Picture { kNone, kPng, kSvg };

struct HostileCase {
    const char* name;
    MakePath make;
    std::vector<std::string> arguments;  // "FILE" stands for the path made, "OUT" for the picture
    int exit_status;
    TextMatcher err;
    // Most rows expect nothing on standard output.
    TextMatcher out = IsEmpty();
    Picture picture = Picture::kNone;    // what OUT must hold; with kNone, OUT must not exist
};

// Lets gtest print a failing row by its name instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const HostileCase& c) { return os << c.name; }

std::vector<HostileCase> HostileCases() {
    const std::string type_error = Element("2", "R 1e999\n") + Element("99999999999", "");
    return {
        // --- what the file is -------------------------------------------
        {"BinaryNoise", Text(Noise(64 * 1024)), {"check", "FILE"}, 1,
         AllOf(StartsWith("FILE:1: "), HasLineCount(1), IsCleanUtf8())},
        {"NulBytesEndTheTextOfALine", Text(std::string("f_min 10\0junk\nf_max 20\0\n", 24)),
         {"check", "FILE", "--json"}, 0, IsEmpty(), StartsWith("{\"f_min\":10.0,\"f_max\":20.0,")},
        {"NulAtTheStartOfALineShowsAnEmptyLine", Text(std::string("\0f_min 10\n", 10)), {"check", "FILE"}, 1,
         Eq(BlankLineText(1))},
        {"TenMegabyteLineIsCutAt1023Characters", Text(std::string(10'000'000, 'a') + "\n"), {"check", "FILE"}, 1,
         Eq(UnknownKeywordText(1, std::string(1023, 'a')))},
        // 10000001 characters with the line feed: 9775 pieces of 1023, then 176.
        {"TenMegabyteSampleLineReadsAsPiecesOf1023",
         Text("begin_hakei_data\n" + std::string(10'000'000, '0') + "\nend\n"), {"check", "FILE"}, 0, IsEmpty(),
         HasSubstr("samples         9776\n")},
        {"LineOf1023CharactersIsOneLine", Text("#" + std::string(1021, 'x') + "\nf_min 5\n"),
         {"check", "FILE", "--json"}, 0, IsEmpty(), StartsWith("{\"f_min\":5.0,")},
        {"LineOf1024CharactersLeavesItsLineFeedAsABlankLine", Text("#" + std::string(1022, 'x') + "\nf_min 5\n"),
         {"check", "FILE"}, 1, Eq(BlankLineText(2))},
        {"ElementBlocks1000", Text(kSweep + Repeat(Element("2", "R 1\n"), 1000)), {"freq", "FILE", "--csv", "-"},
         0, IsEmpty(), AllOf(HasLineCount(1002), EndsWith("\n1000,0\n"))},
        {"ElementBlocks1001", Text(kSweep + Repeat(Element("2", "R 1\n"), 1001)), {"freq", "FILE", "-o", "OUT.png"},
         1, Eq("FILE:4005: too many element blocks: a circuit file may hold at most 1000\n")},
        {"Samples100000", Text("sampling_period 1\nbegin_hakei_data\n" + Repeat("1\n", 100000) + "end\n"),
         {"wave", "FILE", "--csv", "-"}, 0, IsEmpty(), AllOf(HasLineCount(100001), HasSubstr("\n99999,1,"))},
        {"Samples100001", Text("sampling_period 1\nbegin_hakei_data\n" + Repeat("1\n", 100001) + "end\n"),
         {"wave", "FILE", "-o", "OUT.svg"}, 1,
         Eq("FILE:100003: too many samples: a waveform data block may hold at most 100000\n")},
        {"Folder", Folder(), {"check", "FILE"}, 1, Eq(kFileOpenError)},
        {"FifoWithoutWriter", Fifo(), {"freq", "FILE", "-o", "OUT.png"}, 1, Eq(kFileOpenError)},
        {"DanglingSymlink", Symlink("nowhere.txt"), {"check", "FILE"}, 1, Eq(kFileOpenError)},
        {"SymlinkLoop", Symlink("link"), {"check", "FILE"}, 1, Eq(kFileOpenError)},
        {"FileNamedInCp932", TextNamed("\x94\x67\x8c\x60.txt", "f_min 3\n"), {"check", "FILE", "--json"}, 0,
         IsEmpty(), StartsWith("{\"f_min\":3.0,")},
        {"FileNamedInJapanese", TextNamed("波形.txt", kSweep + Element("2", "R 1\n") + Element("1", "R 1\n")),
         {"freq", "FILE", "--csv", "-", "-o", "OUT.png"}, 0, IsEmpty(), EndsWith("\n1000,6.020599913279624\n"),
         Picture::kPng},
        {"EndlessDevice", Existing("/dev/zero"), {"wave", "FILE", "--csv", "-"}, 1, Eq(kFileOpenError)},

        // --- numbers at and past the limits of a double -----------------
        {"HugeTinyAndSignedZeroNumbers",
         Text("f_min 1e999\nf_max -1e999\nY_max 1e-400\nY_memori -0\ngain_hosei -1e-400\n"),
         {"check", "FILE", "--json"}, 0, IsEmpty(),
         StartsWith("{\"f_min\":\"inf\",\"f_max\":\"-inf\",\"Y_max\":0.0,\"Y_memori\":-0.0,\"gain_hosei\":-0.0,")},
        {"TypeCodePastTheIntegerRangeSaturates", Text(type_error), {"freq", "FILE", "--csv", "-"}, 1,
         Eq(kNoRange + "FILE:6: section 2: type 2147483647 is not an element type (1 to 8)\n")},
        {"InfiniteSweepEnd", Text("f_min 0\nf_max 1e999\n" + Element("4", "L1 1\n") + Element("3", "C1 1\n")),
         {"freq", "FILE", "--csv", "-"}, 0, IsEmpty(),
         AllOf(HasLineCount(1002), HasSubstr("\nnan,nan\ninf,nan\n"))},

        // --- sections whose matrix is infinite or not a number ----------
        // R = 0 in the shunt arm: C = 1/0, a shorted output; A is infinite
        // (the product alone would give 0 * inf = NaN).
        {"ShuntResistorOfZero", Text(kSweep + Element("2", "R 50\n") + Element("1", "R 0\n")),
         {"freq", "FILE", "--csv", "-", "-o", "OUT.png"}, 0, IsEmpty(),
         AllOf(HasSubstr("\n0,inf\n"), EndsWith("\n1000,inf\n")), Picture::kPng},
        // L1 = 0 and C1 = 0 for the reactances: -1e50 at f = 0, -inf above.
        {"ReactancesOfZeroFromZeroHertz",
         Text(kSweep + Element("7", "L1 0\n") + Element("8", "C1 0\n") + Element("1", "R 1\n")),
         {"freq", "FILE", "--csv", "-", "-o", "OUT.svg"}, 0, IsEmpty(),
         AllOf(HasSubstr("\n0,1000\n1,inf\n"), EndsWith("\n1000,inf\n")), Picture::kSvg},
        {"InductorAndCapacitorOfZeroAreNoSection", Text(kSweep + Element("4", "L1 0\n") + Element("3", "C1 0\n")),
         {"freq", "FILE", "--csv", "-"}, 0, IsEmpty(), AllOf(HasSubstr("\n0,0\n"), EndsWith("\n1000,0\n"))},
        // L1 = C1 = 1 resonate where f * 6.283185307178 is exactly 1.
        {"ResonanceExactlyAtASweepFrequency",
         Text("f_min 0.15915494309193554\nf_max 1\nY_max 60\nY_memori 10\n" + Element("2", "R 1\n") +
              Element("6", "L1 1\nC1 1\n")),
         {"freq", "FILE", "--csv", "-", "-o", "OUT.png"}, 0, IsEmpty(),
         StartsWith("frequency_hz,level_db\n0.15915494309193554,inf\n"), Picture::kPng},

        // --- graph settings that cannot make a scale --------------------
        {"YMemoriTiny", Text("Y_max 60\nY_memori 1e-300\n"), {"freq", "FILE", "-o", "OUT.png"}, 1,
         Eq(kNoRange + BadVerticalAxis("Y_max 60 and Y_memori 1e-300"))},
        {"YMemoriOfTheWrongSign", Text("Y_max 60\nY_memori -10\n"), {"freq", "FILE", "-o", "OUT.svg"}, 1,
         Eq(kNoRange + BadVerticalAxis("Y_max 60 and Y_memori -10"))},
        {"YMemoriGivingTheMostGridLines", Text("Y_max 60\nY_memori 0.06\n"), {"freq", "FILE", "-o", "OUT.png"}, 0,
         Eq(kNoRange), IsEmpty(), Picture::kPng},

        // --- sampling periods -------------------------------------------
        // The file format has no word for NaN: "nan" reads as 0.
        {"SamplingPeriodNan", Text(kFourSamples + "sampling_period nan\n"), {"wave", "FILE", "-o", "OUT.png"}, 1,
         Eq("FILE:8: 'nan' is read as 0\n" + kNoSamplingPeriod)},
        {"SamplingPeriodUnderflowsToZero", Text(kFourSamples + "sampling_period 1e-400\n"),
         {"wave", "FILE", "--csv", "-"}, 1, Eq(kNoSamplingPeriod)},
        {"SamplingPeriodNegative", Text(kFourSamples + "sampling_period -10\n"),
         {"wave", "FILE", "--csv", "-", "-o", "OUT.svg"}, 0, IsEmpty(),
         AllOf(HasLineCount(5), HasSubstr("\n-0,0,"), HasSubstr("\n-30,0,")), Picture::kSvg},
        {"SamplingPeriodInfinite", Text(kFourSamples + "sampling_period 1e999\n"),
         {"wave", "FILE", "--csv", "-", "-o", "OUT.png"}, 0, IsEmpty(),
         AllOf(HasLineCount(5), HasSubstr("\nnan,0,"), HasSubstr("\ninf,1,")), Picture::kPng},
        {"InfiniteSamples", Text("sampling_period 10\nbegin_hakei_data\n1e999\n-1e999\n1\n0\nend\n"),
         {"wave", "FILE", "--csv", "-", "-o", "OUT.png"}, 0, IsEmpty(),
         AllOf(HasSubstr("\n0,inf,nan\n"), HasSubstr("\n10,-inf,nan\n")), Picture::kPng},

        // --- text in other encodings in a malformed line ----------------
        {"Cp932TextInAMalformedLine", Text("\x94\x67\x8c\x60 10\n"), {"check", "FILE"}, 1,
         Eq(UnknownKeywordText(1, "波形 10"))},
        {"InvalidUtf8InAMalformedLine", Text("f_min\xff\xfe\x80 10\n"), {"freq", "FILE", "-o", "OUT.png"}, 1,
         Eq(UnknownKeywordText(1, "f_min" + kReplacement + kReplacement + kReplacement + " 10"))},
        {"Utf8TextInAMalformedElementLine", Text("begin\n波形 1\n"), {"check", "FILE"}, 1,
         Eq("FILE:2: unknown keyword in section 1: \"波形 1\"; a section holds type, R, L1, C1 and end\n")},
    };
}

// gtest builds a new fixture for each row, so every row gets an empty folder of its own.
class HostileFile : public ::testing::TestWithParam<HostileCase> {
protected:
    testing::TemporaryFolder folder_;
};

TEST_P(HostileFile, GetsAnAnswerInTime) {
    const HostileCase& c = GetParam();
    const fs::path file = c.make(folder_.path());
    fs::path picture;
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments) {
        if (argument == "FILE") {
            arguments.push_back(file.string());
        } else if (argument.starts_with("OUT")) {
            picture = folder_.Path("picture" + argument.substr(3));
            arguments.push_back(picture.string());
        } else {
            arguments.push_back(argument);
        }
    }

    const testing::ProcessResult r = RunWithinTimeLimit(arguments);
    EXPECT_EQ(r.exit_status, c.exit_status) << r.err;
    // The real temporary path is replaced by FILE so that the expected messages need not know it.
    // The UTF-8 check below looks at the raw text.
    EXPECT_THAT(testing::ReplaceAll(r.err, file.string(), "FILE"), c.err);
    EXPECT_THAT(r.out, c.out);
    EXPECT_THAT(r.err, IsCleanUtf8());
    // Rows without OUT have no picture to check.
    if (picture.empty()) return;
    std::string head(8, '\0');
    // If the picture is missing, the read fails and head stays eight NUL bytes, which neither
    // signature check accepts.
    std::ifstream(picture, std::ios::binary).read(head.data(), 8);
    switch (c.picture) {
        case Picture::kNone:
            // OUT was asked for but the row expects a refusal, so the file must not exist at all.
            EXPECT_FALSE(fs::exists(picture)) << "a refusal left a picture";
            break;
        case Picture::kPng:
            // The eight-byte signature every PNG file starts with.
            EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
            break;
        case Picture::kSvg:
            EXPECT_EQ(head.substr(0, 5), "<?xml");
            break;
    }
}

// Each row's name becomes its test name, so the names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, HostileFile, ::testing::ValuesIn(HostileCases()),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------
// Files that change while they are read. A read takes a snapshot of what the
// file held as it went, so each read succeeds with a prefix of the lines
// appended (or of those left), never with a half-updated record.
class ChangingFile : public ::testing::Test {
protected:
    // Reads until `done` and checks every read: the header lines intact, the
    // count within [low, high], every sample 1.
    void ReadWhileChanging(const std::atomic<bool>& done, int low, int high) {
        int reads = 0;
        // reads == 0 makes sure at least one read is checked, even if the writer finished before
        // the loop began.
        while (!done.load() || reads == 0) {
            const ReadResult result = ReadCircuitFile(path_.string(), *record_);
            // ASSERT returns from this helper only, and the test body goes on, so the later checks
            // in the test still run.
            ASSERT_TRUE(result.ok()) << result.refusal().index();
            ++reads;
            // f_min 5 comes from the header, so it must hold in every snapshot.
            EXPECT_EQ(record_->f_min, 5.0);
            ASSERT_GE(record_->sample_count, low);
            ASSERT_LE(record_->sample_count, high);
            for (int i = 0; i < record_->sample_count; ++i) ASSERT_EQ(record_->samples[i], 1.0) << i;
        }
    }

    static constexpr const char* kHeader = "f_min 5\nbegin_hakei_data\n";
    testing::TemporaryFolder folder_;
    // Members are set up in the order they are declared, so folder_ exists before path_ is taken
    // from it.
    fs::path path_ = folder_.Path("circuit.txt");
    // One record is reused for every read, and each read overwrites the last one.
    std::unique_ptr<CircuitDescription> record_ = std::make_unique<CircuitDescription>();
};

TEST_F(ChangingFile, GrowingWhileReadGivesThePartReadSoFar) {
    constexpr int kStart = 1000;
    constexpr int kAppends = 400;
    constexpr int kLinesPerAppend = 200;
    // 1000 lines at the start; the writer adds 400 × 200, so the file ends at 81000 samples.
    std::ofstream(path_) << kHeader << Repeat("1\n", kStart);

    std::atomic<bool> done{false};
    std::thread writer([&] {
        // With O_APPEND each write goes at the current end. Each write is 200 whole lines, so the
        // file always ends on a line boundary.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND);
        const std::string lines = Repeat("1\n", kLinesPerAppend);
        for (int i = 0; i < kAppends; ++i) {
            EXPECT_EQ(::write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
            // Yielding lets the reading loop run between appends, so reads see many different
            // lengths.
            std::this_thread::yield();
        }
        ::close(fd);
        // Set after close, so a read that starts once done is true sees every append.
        done = true;
    });
    // The file never shrinks, so kStart is the lowest count a read may give.
    ReadWhileChanging(done, kStart, kStart + kAppends * kLinesPerAppend);
    writer.join();

    ASSERT_TRUE(ReadCircuitFile(path_.string(), *record_).ok());
    EXPECT_EQ(record_->sample_count, kStart + kAppends * kLinesPerAppend);
}

TEST_F(ChangingFile, ShrinkingWhileReadGivesWhatWasLeft) {
    constexpr int kStart = 90000;
    constexpr int kEnd = 10000;
    std::ofstream(path_) << kHeader << Repeat("1\n", kStart);
    // The header is 8 + 17 = 25 bytes.
    const auto header = static_cast<off_t>(std::string(kHeader).size());

    std::atomic<bool> done{false};
    std::thread cutter([&] {
        for (int lines = kStart; lines >= kEnd; lines -= 500) {
            // Each "1\n" line is 2 bytes, so every cut falls on a line boundary. The loop cuts
            // from 90000 lines down by 500 and ends exactly at 10000.
            EXPECT_EQ(::truncate(path_.c_str(), header + 2 * static_cast<off_t>(lines)), 0);
            std::this_thread::yield();
        }
        done = true;
    });
    // The file only shrinks, so kStart is the highest count a read may give and kEnd the lowest.
    ReadWhileChanging(done, kEnd, kStart);
    cutter.join();

    ASSERT_TRUE(ReadCircuitFile(path_.string(), *record_).ok());
    // After the last cut, the file holds exactly kEnd samples.
    EXPECT_EQ(record_->sample_count, kEnd);
}

}  // namespace
}  // namespace vesk
