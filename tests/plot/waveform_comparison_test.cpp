// Waveform responses compared in one picture, asserted on the recorded
// picture: the engineering frame over a time axis, each file's input and
// output curves in its colour on axes over every file, and the legend.
#include "plot/waveform_comparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plot/legend.h"
#include "plot/recording_canvas.h"

namespace vesk {
namespace {

using ::testing::Contains;

std::string PenLine(Color c) {
    return "pen " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// The curves' moves and lines after each selection of `pen`, up to the next
// pen, before the legend's box.
std::vector<std::string> DrawnWith(const std::vector<std::string>& lines, const std::string& pen) {
    std::vector<std::string> drawn;
    bool in = false;
    const auto box = std::find(lines.rbegin(), lines.rend(), "brush 255 255 255").base();
    for (auto at = lines.begin(); at != box; ++at) {
        const std::string& line = *at;
        if (line.starts_with("pen ")) in = line == pen;
        else if (in && (line.starts_with("move ") || line.starts_with("line "))) drawn.push_back(line);
    }
    return drawn;
}

TEST(WaveformComparison, DrawsEachFilesInputAndOutputInItsColourWithALegend) {
    // The first file: 4 samples 10 µs apart, input 0..1; the second: 2
    // samples 20 µs apart, its output reaching -3, below every other value.
    const std::vector<double> first_input{0.0, 1.0, 1.0, 0.0}, first_output{0.0, 0.5, 0.75, 0.5};
    const std::vector<double> second_input{1.0, 1.0}, second_output{-3.0, 1.0};
    const WaveformCurves files[] = {{"first.txt", 10.0, first_input, first_output},
                                    {"second.txt", 20.0, second_input, second_output}};
    const auto lines = ListPicture(RecordPicture([&](Canvas& c) { DrawWaveformComparison(files, c); }));

    EXPECT_THAT(lines, Contains("text 80 8 \"first.txt \xE2\x80\x94 4 samples every 10 \xCE\xBCs\""));
    EXPECT_THAT(lines, Contains("text 80 32 \"input\""));
    EXPECT_THAT(lines, Contains("text 80 412 \"output\""));
    EXPECT_THAT(lines, Contains(::testing::HasSubstr("\"time [s]\"")));

    // The time axis spans the first file's 40 µs over x 80..1079: its
    // samples at 0, 10, 20 and 30 µs; the second's at 0 and 20 µs, x 80
    // and 580 (a curve ends one pixel past its last point, which lights
    // it), once in the upper and once in the lower panel (y 56..380 and
    // 436..760).
    const auto columns = [](const std::vector<std::string>& drawn) {
        std::vector<int> xs;
        for (const std::string& line : drawn) xs.push_back(std::stoi(line.substr(line.find(' ') + 1)));
        return xs;
    };
    const auto second = DrawnWith(lines, PenLine(kCurveColors[1]));
    ASSERT_FALSE(second.empty());
    EXPECT_THAT(columns(second), ::testing::Each(::testing::AnyOf(80, 580, 581)));
    // The lower axis reaches down to the second file's -3: its lowest point
    // lies near the lower panel's bottom, the first file's output well above.
    int lowest_row = 0;
    for (const std::string& line : second) lowest_row = std::max(lowest_row, std::stoi(line.substr(line.rfind(' ') + 1)));
    EXPECT_NEAR(lowest_row, 760 - 324 * 0.05 / 1.1, 1.0);

    // The legend names the files, the first beside a black line.
    const auto named = [&](const std::string& name) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with("text ") && line.ends_with(" \"" + name + "\"");
        });
    };
    const auto first_name = named("first.txt");
    const auto second_name = named("second.txt");
    ASSERT_NE(first_name, lines.end());
    ASSERT_NE(second_name, lines.end());
    EXPECT_EQ(*(first_name - 5), PenLine(kCurveColors[0]));
    EXPECT_EQ(*(second_name - 5), PenLine(kCurveColors[1]));
}

}  // namespace
}  // namespace vesk
