/*
 * Exercises ReadCircuitFile through a fixture that writes each text into its own temporary folder
 * and reads it into one record that persists across reads within a test. That persistence lets
 * tests check what a later read overwrites: only what the file names, plus both counts, which
 * every successful read sets. Further tests fix how lines are split and counted (CRLF, a leading
 * byte order mark, NUL bytes, the 1023-character cut), which lines are accepted or refused with
 * which fault, the element and sample limits, and the refusals for paths that cannot be opened or
 * read. Every refusal must leave the record exactly as it was.
 */
#include "circuit/circuit_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "records.h"
#include "temporary_folder.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;
using testing::SameRecord;

// Each test writes its circuit files into a folder of its own.
class ReaderTest : public ::testing::Test {
protected:
    // Returns the path of the written file, which callers pass to ReadCircuitFile.
    std::string Write(const std::string& content, const std::string& name = "circuit.txt") {
        return folder_.Write(name, content);
    }

    // Always writes to the default name, so each read in a test replaces the previous file but
    // reads into the same record.
    ReadResult Read(const std::string& content) { return ReadCircuitFile(Write(content), *record_); }

    testing::TemporaryFolder folder_;
    // Shared by every Read in a test; tests that read twice depend on the first read's values
    // still being there.
    std::unique_ptr<CircuitDescription> record_ = testing::MakeRecord();
};

// Two sections (types 4 and 3) and four samples; later tests use it as the known prior state of
// the record.
constexpr const char* kExample =
    "# two-section ladder\n"
    "f_min 10\n"
    "f_max 20000\n"
    "Y_max 60\n"
    "Y_memori 10\n"
    "gain_hosei 0\n"
    "sampling_period 10\n"
    "begin\n"
    "type 4\n"
    "L1 0.001\n"
    "end\n"
    "begin\n"
    "type 3\n"
    "C1 1e-6\n"
    "end\n"
    "begin_hakei_data\n"
    "0\n"
    "1\n"
    "1\n"
    "0\n"
    "end\n";

TEST_F(ReaderTest, ReadsTheExampleFile) {
    ASSERT_TRUE(Read(kExample).ok());
    const CircuitDescription& r = *record_;
    EXPECT_EQ(r.f_min, 10.0);
    EXPECT_EQ(r.f_max, 20000.0);
    EXPECT_EQ(r.Y_max, 60.0);
    EXPECT_EQ(r.Y_memori, 10.0);
    EXPECT_EQ(r.gain_hosei, 0.0);
    EXPECT_EQ(r.sampling_period, 10.0);
    ASSERT_EQ(r.element_count, 2);
    EXPECT_EQ(r.elements[0].type, 4);
    EXPECT_EQ(r.elements[0].L1, 0.001);
    EXPECT_EQ(r.elements[1].type, 3);
    EXPECT_EQ(r.elements[1].C1, 0.000001);
    ASSERT_EQ(r.sample_count, 4);
    EXPECT_EQ(r.samples[0], 0.0);
    EXPECT_EQ(r.samples[1], 1.0);
    EXPECT_EQ(r.samples[2], 1.0);
    EXPECT_EQ(r.samples[3], 0.0);
}

// Reading into a separate stack record and into the fixture record keeps the two results apart for
// the comparison.
TEST_F(ReaderTest, ReadsTheShippedExampleLikeTheInlineOne) {
    CircuitDescription inline_record;
    ASSERT_TRUE(ReadCircuitFile(Write(kExample), inline_record).ok());
    ASSERT_TRUE(ReadCircuitFile(VESK_SOURCE_DIR "/examples/two_section_lowpass.txt", *record_).ok());
    EXPECT_TRUE(SameRecord(*record_, inline_record));
}

// A read overwrites only what the file names; both counts are always set.
TEST_F(ReaderTest, LaterReadKeepsWhatTheFileDoesNotName) {
    ASSERT_TRUE(Read(kExample).ok());
    record_->samples[4] = 7.0;  // beyond the count: must survive
    // Names f_max and one section of type 2 only; everything else the first read stored should
    // stay.
    ASSERT_TRUE(Read("f_max 500\nbegin\ntype 2\nend\n").ok());
    const CircuitDescription& r = *record_;
    EXPECT_EQ(r.f_max, 500.0);
    EXPECT_EQ(r.f_min, 10.0);
    EXPECT_EQ(r.sampling_period, 10.0);
    EXPECT_EQ(r.element_count, 1);
    EXPECT_EQ(r.elements[0].type, 2);
    EXPECT_EQ(r.elements[0].L1, 0.001) << "a field the block does not name keeps its value";
    EXPECT_EQ(r.elements[1].C1, 0.000001) << "rows past the count keep their values";
    EXPECT_EQ(r.sample_count, 0) << "no sample block sets the count to 0";
    EXPECT_EQ(r.samples[1], 1.0);
    EXPECT_EQ(r.samples[4], 7.0);
}

TEST_F(ReaderTest, EmptyFileSetsBothCountsToZeroAndNothingElse) {
    ASSERT_TRUE(Read(kExample).ok());
    // A copy taken before the read, adjusted below to the only two changes an empty file may make.
    const auto before = std::make_unique<CircuitDescription>(*record_);
    ASSERT_TRUE(Read("").ok());
    before->element_count = 0;
    before->sample_count = 0;
    EXPECT_TRUE(SameRecord(*record_, *before));
}

// Settings, fields and sample blocks named twice: the later one wins.
TEST_F(ReaderTest, LaterLinesAndBlocksWin) {
    ASSERT_TRUE(Read("f_max 1\nf_max 2\nbegin\nR 1\nR 3\nend\n"
                     "begin_hakei_data\n1\n2\n3\nend\nbegin_hakei_data\n9\nend\n")
                    .ok());
    EXPECT_EQ(record_->f_max, 2.0);
    EXPECT_EQ(record_->elements[0].R, 3.0);
    EXPECT_EQ(record_->sample_count, 1);
    EXPECT_EQ(record_->samples[0], 9.0);
    // The second sample block writes only index 0, so index 1 still holds 2 from the first block;
    // a later block does not clear values past its own count.
    EXPECT_EQ(record_->samples[1], 2.0);
}

TEST_F(ReaderTest, EndOfFileClosesAnOpenBlock) {
    // A section still open at end of file counts as one element.
    ASSERT_TRUE(Read("begin\ntype 1").ok());
    EXPECT_EQ(record_->element_count, 1);
    ASSERT_TRUE(Read("begin_hakei_data\n4\n5").ok());
    // The second file has no begin, so the element count drops to 0 even though the previous read
    // set it to 1.
    EXPECT_EQ(record_->element_count, 0);
    EXPECT_EQ(record_->sample_count, 2);
    EXPECT_EQ(record_->samples[1], 5.0);
}

TEST_F(ReaderTest, LastLineWithoutLineFeedReadsLikeAnyOther) {
    ASSERT_TRUE(Read("f_min 3\nbegin\ntype 2\nend").ok());
    EXPECT_EQ(record_->element_count, 1);
    // A setting with no value and no line feed stores 0.
    ASSERT_TRUE(Read("f_min").ok());
    EXPECT_EQ(record_->f_min, 0.0);
}

TEST_F(ReaderTest, CrLfReadsLikeLf) {
    std::string crlf;
    // Builds a CRLF copy of the example by putting a carriage return before every line feed.
    for (const char* p = kExample; *p != '\0'; ++p) {
        if (*p == '\n') crlf += '\r';
        crlf += *p;
    }
    CircuitDescription lf_record;
    ASSERT_TRUE(ReadCircuitFile(Write(kExample, "lf.txt"), lf_record).ok());
    ASSERT_TRUE(Read(crlf).ok());
    EXPECT_TRUE(SameRecord(*record_, lf_record));
}

TEST_F(ReaderTest, SkipsAUtf8ByteOrderMarkAtTheStart) {
    ASSERT_TRUE(Read("\xEF\xBB\xBF# saved by a Windows editor\nf_max 5\n").ok());
    EXPECT_EQ(record_->f_max, 5.0);
    // The byte order mark is skipped only as the very first bytes; later in the file it makes the
    // line unreadable and the whole read fails.
    EXPECT_FALSE(Read("f_max 5\n\xEF\xBB\xBF# not at the start\n").ok());
}

// One line where it stands, and what it leaves in the record.
struct LineCase {
    const char* name;
    const char* file;  // the line under test, within whatever context it needs
    double ReadField(const CircuitDescription& r) const { return field(r); }
    double (*field)(const CircuitDescription&);
    double expected;
};

// Test logs name the case instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

double FMax(const CircuitDescription& r) { return r.f_max; }
double FMin(const CircuitDescription& r) { return r.f_min; }
double Type0(const CircuitDescription& r) { return r.elements[0].type; }
double R0(const CircuitDescription& r) { return r.elements[0].R; }
// Returns -999 unless exactly one sample was stored, so a case that stores the right value under
// the wrong count still fails.
double Sample0(const CircuitDescription& r) { return r.sample_count == 1 ? r.samples[0] : -999.0; }
double SampleCount(const CircuitDescription& r) { return r.sample_count; }

class AcceptedLineTest : public ReaderTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(AcceptedLineTest, StoresTheValue) {
    // Values set before the read: comment cases must leave f_max at 123, and sample cases must
    // overwrite the -1.
    record_->f_max = 123.0;
    record_->samples[0] = -1.0;
    ASSERT_TRUE(Read(GetParam().file).ok()) << GetParam().file;
    EXPECT_EQ(GetParam().ReadField(*record_), GetParam().expected);
}

// Worth noting: a value word is read as its leading number, so "1k" gives 1; type keeps only the
// integer part of 3.9; "END" in upper case does not close a sample block, so the following f_max
// line also becomes a sample and the count is 2; while "  end of it" does close it, since f_max 9
// is then read as a setting.
INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptedLineTest,
    ::testing::Values(
        LineCase{"SettingWithoutValue", "f_max\n", FMax, 0.0},
        LineCase{"SettingWithUnit", "f_max 1k\n", FMax, 1.0},
        LineCase{"SettingWithExponent", "f_max 2e4\n", FMax, 20000.0},
        LineCase{"RestOfLineIgnored", "f_max 20000 Hz\n", FMax, 20000.0},
        LineCase{"LeadingBlanks", "  f_min 10\n", FMin, 10.0},
        LineCase{"LeadingTab", "\tf_min 10\n", FMin, 10.0},
        LineCase{"TabBeforeValue", "f_max\t500\n", FMax, 500.0},
        LineCase{"CommentInColumnOne", "# f_max 5\n", FMax, 123.0},
        LineCase{"CommentWithoutText", "#\n", FMax, 123.0},
        LineCase{"LoneCarriageReturnBelongsToWord", "f_max 7\r\r\n", FMax, 7.0},
        LineCase{"TypeTruncated", "begin\ntype 3.9\nend\n", Type0, 3.0},
        LineCase{"TypeNotANumber", "begin\ntype abc\nend\n", Type0, 0.0},
        LineCase{"ElementFieldAfterBlanks", "begin\n   R 47\nend\n", R0, 47.0},
        LineCase{"BlankLineIsSampleZero", "begin_hakei_data\n\nend\n", Sample0, 0.0},
        LineCase{"CommentIsSampleZero", "begin_hakei_data\n# 5\nend\n", Sample0, 0.0},
        LineCase{"FirstWordOnlyIsSample", "begin_hakei_data\n1.5 2.5\nend\n", Sample0, 1.5},
        LineCase{"EndOfDataIsSampleZero", "begin_hakei_data\nend_of_data\nend\n", Sample0, 0.0},
        LineCase{"UpperCaseEndIsSample", "begin_hakei_data\nEND\nf_max 3\n", SampleCount, 2.0},
        LineCase{"EndAfterBlanksWithText", "begin_hakei_data\n4\n  end of it\nf_max 9\n", FMax, 9.0},
        LineCase{"RestOfBeginLineIgnored", "begin here\nR 5\nend\n", R0, 5.0}),
    [](const auto& test) { return std::string(test.param.name); });

// One refused file and the refusal it must give: the line number counted from 1, the line text as
// the reader holds it, the fault, and the open section.
struct MalformedCase {
    const char* name;
    std::string file;
    int line_number;   // as an editor counts
    std::string text;  // the line as read
    // Most cases are unknown words, so that is the default fault.
    refused::LineFault fault = refused::LineFault::kUnknownWord;
    // 0 stands for no open section.
    int section = 0;  // the open section, from 1
};

// Test logs name the case instead of dumping its bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

using Fault = refused::LineFault;

class MalformedLineTest : public ReaderTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedLineTest, IsRefusedWithTheLineAndLeavesTheRecordAlone) {
    ASSERT_TRUE(Read(kExample).ok());
    const auto before = std::make_unique<CircuitDescription>(*record_);
    // kExample was read first so there is a populated record that the refused read must not touch.
    const ReadResult result = Read(GetParam().file);
    ASSERT_FALSE(result.ok());
    const MalformedCase& c = GetParam();
    EXPECT_EQ(result.refusal(), Refusal{(refused::MalformedLine{c.line_number, c.text, c.fault, c.section})});
    EXPECT_TRUE(SameRecord(*record_, *before));
}

// Line counting cases: comment, blank and sample lines all count; a lone carriage return splits no
// line; the byte order mark is not a line; a CRLF line is shown with a bare line feed.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLineTest,
    ::testing::Values(
        MalformedCase{"UpperCaseKeyword", "f_min 1\nF_MAX 10\n", 2, "F_MAX 10\n"},
        MalformedCase{"KeywordJoinedToValue", "f_max=10\n", 1, "f_max=10\n"},
        MalformedCase{"CommentAfterBlank", " # note\n", 1, " # note\n", Fault::kIndentedComment},
        MalformedCase{"EndAtTopLevel", "end\n", 1, "end\n", Fault::kEndOutsideBlock},
        MalformedCase{"BlankLineAtTopLevel", "f_min 1\n\n", 2, "\n", Fault::kBlankLine},
        MalformedCase{"BlanksOnlyAtTopLevel", "   \n", 1, "   \n", Fault::kBlankLine},
        MalformedCase{"BlankLineInBlock", "begin\n\nend\n", 2, "\n", Fault::kBlankInSection, 1},
        MalformedCase{"CommentInBlock", "begin\n# R 1\nend\n", 2, "# R 1\n", Fault::kCommentInSection, 1},
        MalformedCase{"BeginInBlock", "begin\nbegin\n", 2, "begin\n", Fault::kBeginInSection, 1},
        MalformedCase{"SettingInBlock", "begin\nf_max 1\nend\n", 2, "f_max 1\n", Fault::kUnknownField, 1},
        MalformedCase{"BlankLineInThirdSection", "begin\nend\nbegin\nend\nbegin\nR 1\n\n", 7, "\n",
                      Fault::kBlankInSection, 3},
        MalformedCase{"CarriageReturnAloneInSectionIsBlank", "begin\r\n\r\n", 2, "\n", Fault::kBlankInSection, 1},
        MalformedCase{"IndentedCommentInSection", "begin\n  # R 1\n", 2, "  # R 1\n", Fault::kCommentInSection, 1},
        MalformedCase{"EndAfterTheBlockEnded", "begin\nend\nend\n", 3, "end\n", Fault::kEndOutsideBlock},
        MalformedCase{"CrLfLineShownWithLf", "f_min 1\r\nbogus\r\n", 2, "bogus\n"},
        MalformedCase{"LastLineWithoutLineFeed", "bogus", 1, "bogus"},
        // How lines are counted.
        MalformedCase{"AfterCommentsAndABlock", "# a\nbegin\ntype 2\nend\n#\nbogus\n", 6, "bogus\n"},
        MalformedCase{"AfterSamplesBlankOnesIncluded", "begin_hakei_data\n1\n\n# 2\nend\nbogus\n", 6, "bogus\n"},
        MalformedCase{"LoneCarriageReturnEndsNoLine", "# a\rb\nbogus\n", 2, "bogus\n"},
        MalformedCase{"ByteOrderMarkIsNoLine", "\xEF\xBB\xBF" "f_min 1\nbogus\n", 2, "bogus\n"},
        // Samples of 1023, 1023 and 0 characters: three lines.
        MalformedCase{"LongLineCountsOncePer1023Characters",
                      "begin_hakei_data\n" + std::string(2046, '1') + "\nend\nbogus\n", 6, "bogus\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ReaderTest, NulInsideALineEndsItsText) {
    // The length 21 is given explicitly because building the string from the literal alone would
    // stop at the first NUL; the NUL cuts off " 34", and the next line is still read.
    ASSERT_TRUE(Read(std::string("f_max 12\0 34\nf_min 3\n", 21)).ok());
    EXPECT_EQ(record_->f_max, 12.0);
    EXPECT_EQ(record_->f_min, 3.0);

    const ReadResult result = Read(std::string("\0f_max 1\n", 9));
    ASSERT_FALSE(result.ok());
    // A NUL as the first byte leaves the line's text empty, so it is refused as a blank line with
    // empty text.
    EXPECT_EQ(result.refusal(), Refusal{(refused::MalformedLine{1, "", refused::LineFault::kBlankLine})});
}

// A line holds at most 1023 characters; the rest is read as the next line.
TEST_F(ReaderTest, LongLinesContinueAsTheNextLine) {
    // 1023 - 7 - 1 = 1015 blanks, so "f_max 5", the blanks and the line feed make exactly 1023
    // characters.
    const std::string padding(1023 - std::string("f_max 5").size() - 1, ' ');
    EXPECT_TRUE(Read("f_max 5" + padding + "\n").ok()) << "1023 characters with the line feed";
    EXPECT_EQ(record_->f_max, 5.0);

    const ReadResult split = Read("f_max 6" + padding + " \n");
    ASSERT_FALSE(split.ok());
    EXPECT_EQ(split.refusal(), Refusal{(refused::MalformedLine{2, "\n", refused::LineFault::kBlankLine})})
        << "the line feed alone forms the next, blank line";

    // The cut after 1023 ones leaves "2" as a second sample line.
    const std::string samples = "begin_hakei_data\n" + std::string(1023, '1') + "2\nend\n";
    ASSERT_TRUE(Read(samples).ok());
    EXPECT_EQ(record_->sample_count, 2);
    EXPECT_EQ(record_->samples[1], 2.0);
}

TEST_F(ReaderTest, RefusesMoreElementBlocksThanTheRecordHolds) {
    std::string file;
    // Exactly MAX_ELEMENTS blocks fill the record and are still accepted.
    for (int i = 0; i < MAX_ELEMENTS; ++i) file += "begin\ntype 2\nR 1\nend\n";
    ASSERT_TRUE(Read(file).ok());
    EXPECT_EQ(record_->element_count, MAX_ELEMENTS);

    const auto before = std::make_unique<CircuitDescription>(*record_);
    // The f_max line before the extra block must not reach the record either: a refused file
    // stores nothing.
    const ReadResult result = Read(file + "f_max 1\nbegin\nend\n");
    ASSERT_FALSE(result.ok());
    // Four lines a block, then f_max, then the 1001st begin.
    EXPECT_EQ(result.refusal(), Refusal{(refused::TooManyElements{1000, 4 * MAX_ELEMENTS + 2})});
    EXPECT_TRUE(SameRecord(*record_, *before));
}

TEST_F(ReaderTest, RefusesMoreSamplesThanTheRecordHolds) {
    std::string block = "begin_hakei_data\n";
    for (int i = 0; i < MAX_SAMPLES; ++i) block += "1\n";
    ASSERT_TRUE(Read(block + "end\n").ok());
    EXPECT_EQ(record_->sample_count, MAX_SAMPLES);

    const auto before = std::make_unique<CircuitDescription>(*record_);
    // One sample more than fits, after a leading f_max that must also leave the record unchanged.
    const ReadResult result = Read("f_max 1\n" + block + "2\nend\n");
    ASSERT_FALSE(result.ok());
    // f_max, begin_hakei_data, the samples that fit, then the one too many.
    EXPECT_EQ(result.refusal(), Refusal{(refused::TooManySamples{100000, 2 + MAX_SAMPLES + 1})});
    EXPECT_TRUE(SameRecord(*record_, *before));
}

TEST_F(ReaderTest, PathsThatAreNoReadableFileGiveFileOpenError) {
    ASSERT_TRUE(Read(kExample).ok());
    const auto before = std::make_unique<CircuitDescription>(*record_);

    // A FIFO, the folder itself, a missing file, a dangling symbolic link and a file with no
    // permissions must all be refused as FileOpen.
    const std::string fifo = folder_.Path("fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(folder_.Path("missing"), folder_.Path("dangling"));
    const std::string unreadable = Write("f_max 1\n", "unreadable.txt");
    ::chmod(unreadable.c_str(), 0);
    // Checked once, because root can open a file whose mode grants nothing.
    const bool running_as_root = ::geteuid() == 0;

    for (const std::string& path : {folder_.Path("missing.txt").string(), folder_.path().string(), fifo,
                                    folder_.Path("dangling").string(), unreadable}) {
        if (path == unreadable && running_as_root) continue;  // root reads it all the same
        const ReadResult result = ReadCircuitFile(path, *record_);
        ASSERT_FALSE(result.ok()) << path;
        EXPECT_EQ(result.refusal(), Refusal{refused::FileOpen{}}) << path;
    }
    EXPECT_TRUE(SameRecord(*record_, *before));
}

// A character device is refused as FileOpen rather than read; the test skips where /dev/null is
// not one.
TEST_F(ReaderTest, DeviceGivesFileOpenError) {
    struct stat info {};
    if (::stat("/dev/null", &info) != 0 || !S_ISCHR(info.st_mode)) {
        GTEST_SKIP() << "/dev/null is not a character device on this machine";
    }
    const ReadResult result = ReadCircuitFile("/dev/null", *record_);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.refusal(), Refusal{refused::FileOpen{}});
}

// A regular file whose reading fails: the memory of this process read from
// address 0, which is never mapped, gives EIO.
TEST_F(ReaderTest, FailedReadGivesFileReadErrorAndLeavesTheRecordAlone) {
    constexpr const char* kUnreadable = "/proc/self/mem";
    struct stat info {};
    const int fd = ::open(kUnreadable, O_RDONLY | O_CLOEXEC);
    char byte = 0;
    // Probes the path first: it must open, be a regular file and fail on its first read, otherwise
    // the test below would check nothing and is skipped.
    const bool read_fails = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::read(fd, &byte, 1) < 0;
    // Closes only the probe descriptor; ReadCircuitFile opens the path on its own.
    if (fd >= 0) ::close(fd);
    if (!read_fails) GTEST_SKIP() << kUnreadable << " is not a regular file whose reading fails on this machine";

    ASSERT_TRUE(Read(kExample).ok());
    const auto before = std::make_unique<CircuitDescription>(*record_);
    const ReadResult result = ReadCircuitFile(kUnreadable, *record_);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.refusal(), Refusal{refused::ReadError{}});
    EXPECT_TRUE(SameRecord(*record_, *before));
}

}  // namespace
}  // namespace vesk
