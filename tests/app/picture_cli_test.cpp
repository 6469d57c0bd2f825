// vesk freq|wave FILE -o OUT.png|OUT.svg run as separate processes: the
// pictures, their refusals, and no file left behind on any error.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "process_runner.h"
#include "temporary_folder.h"
#include "text_files.h"

namespace vesk {
namespace {

using testing::ReadFile;
using testing::RunVesk;
namespace fs = std::filesystem;

// The example circuit from the source tree, drawn by most of the tests below and compared against
// another example in the --compare test.
const std::string kExample = VESK_SOURCE_DIR "/examples/two_section_lowpass.txt";

// A circuit with two 50-ohm resistors and the given vertical axis settings.
std::string DividerCircuit(const std::string& axis) {
    // The axis text sits between f_max and sampling_period; an empty axis gives neither Y_max nor
    // Y_memori, which the refusal reports as 0 and 0. The two-sample waveform 0, 1 lets the
    // circuit also pass a wave run.
    return "f_min 100\nf_max 10000\n" + axis +
           "sampling_period 1\n"
           "begin\ntype 2\nR 50\nend\nbegin\ntype 1\nR 50\nend\n"
           "begin_hakei_data\n0\n1\nend\n";
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
    // Reads four bytes from at, most significant first; the caller must make sure at + 4 does not
    // pass the end.
    std::uint32_t value = 0;
    // The cast to unsigned char keeps a byte above 127 from sign-extending into the high bits; for
    // example, the bytes 00 00 04 4C give 0x44C, which is 1100.
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Width and height from the PNG header, if the bytes are a PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const std::string& bytes) {
    // Checking for 24 bytes first keeps both BigEndian32 reads, ending at byte 23, inside the
    // string; after the 8-byte signature and a 4-byte chunk length, the IHDR chunk type sits at
    // offset 12.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    // IHDR's data begins with the width at offset 16 and the height at offset 20.
    return std::pair{BigEndian32(bytes, 16), BigEndian32(bytes, 20)};
}

// Each test gets its own empty folder, so the files a test counts are only those it or vesk made
// there.
class PictureCommand : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return folder_.Path(name); }

    std::string WriteCircuit(const std::string& name, const std::string& text) const {
        return folder_.Write(name, text);
    }

    // Names of the files in the folder other than the circuit files.
    std::vector<std::string> Outputs() const {
        std::vector<std::string> names;
        // Circuits are always written as .txt files, so any other name is a picture, CSV or
        // temporary file that vesk made or left.
        for (const std::string& name : folder_.Names()) {
            if (fs::path(name).extension() != ".txt") names.push_back(name);
        }
        return names;
    }

    testing::TemporaryFolder folder_;
};

// Both commands give the same 1100 by 830 canvas in both formats. The PNG size comes from its
// header, and the SVG size from its viewBox.
TEST_F(PictureCommand, DrawsBothGraphsOfTheExampleAsPngAndSvg) {
    for (const char* command : {"freq", "wave"}) {
        const std::string png = Path(std::string(command) + ".png").string();
        const std::string svg = Path(std::string(command) + ".svg").string();
        for (const std::string& out : {png, svg}) {
            const auto r = RunVesk({command, kExample, "-o", out});
            EXPECT_EQ(r.exit_status, 0) << command << ' ' << out << ": " << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "");
        }
        const auto size = PngSize(ReadFile(png));
        ASSERT_TRUE(size.has_value()) << png;
        EXPECT_EQ(*size, std::pair(std::uint32_t{1100}, std::uint32_t{830}));
        const std::string document = ReadFile(svg);
        EXPECT_TRUE(document.starts_with("<?xml")) << svg;
        EXPECT_NE(document.find("viewBox=\"0 0 1100 830\""), std::string::npos) << svg;
        EXPECT_NE(document.find("</svg>"), std::string::npos) << svg;
    }
    EXPECT_NE(ReadFile(Path("freq.svg")).find("20000.000000[Hz]"), std::string::npos);
    EXPECT_NE(ReadFile(Path("wave.svg")).find("40.000000["), std::string::npos);  // mu is a text run of its own
}

// Neither a display nor QT_QPA_PLATFORM is needed.
TEST_F(PictureCommand, NeedsNoDisplay) {
    // The values are saved so that they can be put back. unsetenv changes this test process's
    // environment, which later tests and their child processes inherit.
    const std::optional<std::string> platform =
        getenv("QT_QPA_PLATFORM") ? std::optional<std::string>(getenv("QT_QPA_PLATFORM")) : std::nullopt;
    const std::optional<std::string> display =
        getenv("DISPLAY") ? std::optional<std::string>(getenv("DISPLAY")) : std::nullopt;
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("DISPLAY");
    // The variables are put back right after the run, before any check, so no check's outcome can
    // affect the environment.
    const auto r = RunVesk({"wave", kExample, "-o", Path("wave.png").string()});
    if (platform) setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    if (display) setenv("DISPLAY", display->c_str(), 1);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(PngSize(ReadFile(Path("wave.png"))).has_value());
}

TEST_F(PictureCommand, CombinesWithTheCsv) {
    const auto r = RunVesk({"freq", kExample, "--csv", "-", "-o", Path("freq.png").string()});
    EXPECT_EQ(r.exit_status, 0) << r.err;
    // With --csv -, the CSV goes to standard output while the picture still goes to its file.
    EXPECT_TRUE(r.out.starts_with("frequency_hz,level_db\n10,"));
    EXPECT_TRUE(PngSize(ReadFile(Path("freq.png"))).has_value());

    const auto w = RunVesk({"wave", kExample, "--csv", Path("wave.csv").string(), "-o", Path("wave.svg").string()});
    EXPECT_EQ(w.exit_status, 0) << w.err;
    EXPECT_TRUE(ReadFile(Path("wave.csv")).starts_with("time_us,input,output\n0,0,"));
    EXPECT_TRUE(ReadFile(Path("wave.svg")).starts_with("<?xml"));
}

// Axis settings with which the grid would not end refuse the picture and
// write nothing at all, the CSV included; the CSV alone does not need them.
TEST_F(PictureCommand, RefusesBadVerticalAxisSettingsAndWritesNothing) {
    const struct {
        std::string axis;
        std::string values;  // as the message gives them
    } cases[] = {
        {"", "Y_max 0 and Y_memori 0"},  // neither given
        {"Y_max 100\nY_memori 0\n", "Y_max 100 and Y_memori 0"},
        {"Y_max 100\nY_memori -10\n", "Y_max 100 and Y_memori -10"},
        {"Y_max 100\nY_memori 0.01\n", "Y_max 100 and Y_memori 0.01"},  // 10000 grid lines
    };
    // Each case rewrites circuit.txt over the previous one, so the single circuit name also keeps
    // Outputs free of leftovers from earlier cases.
    for (const auto& [axis, values] : cases) {
        const std::string circuit = WriteCircuit("circuit.txt", DividerCircuit(axis));
        const std::string refusal = circuit + ": the level graph's vertical axis cannot be drawn with " + values + "\n";
        const auto r = RunVesk({"freq", circuit, "-o", Path("freq.png").string()});
        EXPECT_EQ(r.exit_status, 1) << axis;
        EXPECT_EQ(r.err, refusal) << axis;
        // Standard output must stay empty: the axis refusal comes before any CSV line is written,
        // even though the CSV goes to standard output.
        const auto with_csv = RunVesk({"freq", circuit, "--csv", "-", "-o", Path("freq.svg").string()});
        EXPECT_EQ(with_csv.exit_status, 1) << axis;
        EXPECT_EQ(with_csv.out, "") << axis;
        EXPECT_EQ(with_csv.err, refusal) << axis;
        // Neither freq.png nor freq.svg, nor any temporary file, may exist after either refused
        // run.
        EXPECT_EQ(Outputs(), std::vector<std::string>{}) << axis;

        // The same circuit succeeds without -o, since only drawing needs the axis settings.
        const auto csv_only = RunVesk({"freq", circuit, "--csv", "-"});
        EXPECT_EQ(csv_only.exit_status, 0) << axis;
        EXPECT_TRUE(csv_only.out.starts_with("frequency_hz,level_db\n")) << axis;
    }
}

TEST_F(PictureCommand, RefusedInputLeavesAnEarlierPictureAsItWas) {
    // type 9 is on the sixth line of this text, which is where the expected ":6:" in the refusal
    // comes from.
    const std::string bad_type = WriteCircuit("bad.txt", "f_max 10\nY_max 60\nY_memori 10\nsampling_period 1\n"
                                                         "begin\ntype 9\nend\nbegin_hakei_data\n0\n1\nend\n");
    // This text has waveform data but no sampling_period line, so wave refuses it.
    const std::string no_period = WriteCircuit("noperiod.txt", "begin_hakei_data\n0\n1\nend\n");
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"freq", bad_type}, bad_type + ":6: section 1: type 9 is not an element type (1 to 8)\n"},
        {{"wave", bad_type}, bad_type + ":6: section 1: type 9 is not an element type (1 to 8)\n"},
        {{"wave", no_period}, no_period + ": no sampling period: sampling_period is missing or 0\n"},
        {{"freq", Path("missing.txt").string()},
         Path("missing.txt").string() + ": cannot open the file (missing, unreadable or not a regular file)\n"},
    };
    for (const auto& c : cases) {
        // Rewriting the placeholder on every pass means each case starts from the same earlier
        // file, whatever the previous case did.
        folder_.Write("earlier.png", "earlier");
        std::vector<std::string> arguments = c.arguments;
        // -o is appended after each case's own arguments and names the existing file, so a refused
        // run must leave those bytes untouched.
        arguments.insert(arguments.end(), {"-o", Path("earlier.png").string()});
        const auto r = RunVesk(arguments);
        EXPECT_EQ(r.exit_status, 1) << c.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(ReadFile(Path("earlier.png")), "earlier") << c.err;
        // Only the earlier file may remain, which shows that no temporary file is left behind
        // either.
        EXPECT_EQ(Outputs(), std::vector<std::string>{"earlier.png"}) << c.err;
    }
}

// --compare draws the other files into the same picture, the legend naming
// each; a refused other file writes no picture, and its refusal names it.
TEST_F(PictureCommand, ComparesOtherFilesInOnePicture) {
    const std::string other = VESK_SOURCE_DIR "/examples/butterworth_lowpass.txt";
    // Here type 9 is on the third line, which gives the ":3:" in the refusal below.
    const std::string bad_type = WriteCircuit("bad.txt", "sampling_period 1\nbegin\ntype 9\nend\nbegin_hakei_data\n0\n1\nend\n");
    for (const char* command : {"freq", "wave"}) {
        const std::string svg = Path(std::string(command) + ".svg").string();
        const auto r = RunVesk({command, kExample, "--compare", other, "-o", svg});
        EXPECT_EQ(r.exit_status, 0) << command << ": " << r.err;
        EXPECT_EQ(r.err, "");
        const std::string document = ReadFile(svg);
        // Both circuit file names must appear in the drawing, as legend text.
        EXPECT_NE(document.find("two_section_lowpass.txt"), std::string::npos) << command;
        EXPECT_NE(document.find("butterworth_lowpass.txt"), std::string::npos) << command;

        folder_.Write("earlier.png", "earlier");
        // The first --compare file is fine and the second is refused, so the refusal must name the
        // second one and keep the earlier picture.
        const auto refused = RunVesk({command, kExample, "--compare", other, "--compare", bad_type, "-o",
                                      Path("earlier.png").string()});
        EXPECT_EQ(refused.exit_status, 1) << command;
        EXPECT_EQ(refused.err, bad_type + ":3: section 1: type 9 is not an element type (1 to 8)\n") << command;
        EXPECT_EQ(ReadFile(Path("earlier.png")), "earlier") << command;
    }
}

TEST_F(PictureCommand, AnOddSampleCountIsWarnedAboutAndDrawn) {
    // Three samples, 0, 1 and 0, make an odd count; vesk warns on standard error but still exits 0
    // and draws the picture.
    const std::string odd = WriteCircuit("odd.txt", "sampling_period 2\nbegin_hakei_data\n0\n1\n0\nend\n");
    const auto r = RunVesk({"wave", odd, "-o", Path("wave.png").string()});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.err, odd + ": warning: the waveform data hold an odd number of samples (3); make it even\n");
    EXPECT_TRUE(PngSize(ReadFile(Path("wave.png"))).has_value());
}

TEST_F(PictureCommand, OutputProblems) {
    const auto jpeg = RunVesk({"freq", kExample, "-o", Path("graph.jpg").string()});
    // An unsupported extension exits with status 2, unlike the status 1 of the other refusals in
    // this file.
    EXPECT_EQ(jpeg.exit_status, 2);
    EXPECT_NE(jpeg.err.find("-o needs a file name ending in .png or .svg"), std::string::npos) << jpeg.err;

    // The folder missing does not exist, so writing the picture fails after the input has been
    // read. The message names the path, and no file may remain.
    const std::string unreachable = Path("missing/graph.png").string();
    const auto missing = RunVesk({"wave", kExample, "-o", unreachable});
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_TRUE(missing.err.starts_with("cannot write " + unreachable + ": ")) << missing.err;
    EXPECT_EQ(Outputs(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vesk
