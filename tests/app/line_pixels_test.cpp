// Lines light exactly the pixels of the platform's LineTo: the exporter's
// line runs and every pixel of its PNG compared with a reference rasteriser
// written from the rule, for single lines in all directions, long polylines
// in and out of the surface, and the graphs of fixture files made by
// `vesk freq|wave FILE -o OUT.png`.
#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysed_graphs.h"
#include "app/export/line_raster.h"
#include "app/export/picture_export.h"
#include "app/export/picture_font.h"
#include "circuit/circuit_reader.h"
#include "plot/recording_canvas.h"
#include "process_runner.h"
#include "reference_raster.h"
#include "temporary_folder.h"

namespace vesk {
namespace {

using testing::Pixel;
using testing::ReferenceLinePixels;
using testing::ReferenceRaster;

// The pixels of the exporter's runs for one line, sorted.
std::vector<Pixel> RunPixels(int x0, int y0, int x1, int y1, int width, int height) {
    std::vector<Pixel> pixels;
    ForEachLineRun(x0, y0, x1, y1, width, height, [&](const PixelRun& run) {
        EXPECT_TRUE(run.width == 1 || run.height == 1) << "runs are one pixel across";
        for (int y = run.y; y < run.y + run.height; ++y) {
            for (int x = run.x; x < run.x + run.width; ++x) pixels.push_back({x, y});
        }
    });
    std::sort(pixels.begin(), pixels.end());
    return pixels;
}

// The pixels as a set, in reading order.
std::string Describe(std::vector<Pixel> pixels) {
    std::sort(pixels.begin(), pixels.end());
    std::ostringstream text;
    for (const Pixel& p : pixels) text << '(' << p.x << ", " << p.y << ") ";
    return text.str();
}

// The rule on small lines whose pixels can be counted by hand. A tie lights
// the upper pixel of a mostly horizontal line and the left one of a mostly
// vertical line, in whichever direction it runs.
struct KnownLine {
    const char* name;
    int x0, y0, x1, y1;
    int width, height;          // the clip
    std::vector<Pixel> pixels;  // sorted by x, then y
};

void PrintTo(const KnownLine& c, std::ostream* os) { *os << c.name; }

class LineRule : public ::testing::TestWithParam<KnownLine> {};

TEST_P(LineRule, LightsTheCountedPixels) {
    const KnownLine& c = GetParam();
    EXPECT_EQ(Describe(RunPixels(c.x0, c.y0, c.x1, c.y1, c.width, c.height)), Describe(c.pixels)) << "exporter";
    EXPECT_EQ(Describe(ReferenceLinePixels(c.x0, c.y0, c.x1, c.y1, c.width, c.height)), Describe(c.pixels))
        << "reference";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineRule,
    ::testing::Values(
        KnownLine{"zero_length", 2, 2, 2, 2, 8, 8, {}},
        KnownLine{"right", 0, 0, 3, 0, 8, 8, {{0, 0}, {1, 0}, {2, 0}}},
        KnownLine{"up", 0, 3, 0, 0, 8, 8, {{0, 1}, {0, 2}, {0, 3}}},
        KnownLine{"diagonal", 0, 0, 3, 3, 8, 8, {{0, 0}, {1, 1}, {2, 2}}},
        KnownLine{"diagonal_up_left", 3, 3, 0, 0, 8, 8, {{1, 1}, {2, 2}, {3, 3}}},
        KnownLine{"steep_no_tie", 0, 0, 1, 3, 8, 8, {{0, 0}, {0, 1}, {1, 2}}},
        KnownLine{"shallow_tie_down_right", 0, 0, 4, 2, 8, 8, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        KnownLine{"shallow_tie_up_left", 4, 2, 0, 0, 8, 8, {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        KnownLine{"shallow_tie_up_right", 0, 2, 4, 0, 8, 8, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
        KnownLine{"shallow_tie_down_left", 4, 0, 0, 2, 8, 8, {{1, 1}, {2, 1}, {3, 0}, {4, 0}}},
        KnownLine{"steep_tie_down_right", 0, 0, 2, 4, 8, 8, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        KnownLine{"steep_tie_up_left", 2, 4, 0, 0, 8, 8, {{0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        KnownLine{"steep_tie_up_right", 0, 4, 2, 0, 8, 8, {{0, 3}, {0, 4}, {1, 1}, {1, 2}}},
        KnownLine{"steep_tie_down_left", 2, 0, 0, 4, 8, 8, {{0, 3}, {1, 1}, {1, 2}, {2, 0}}},
        // Starts left of the surface: y = i/2 rounded, ties up, from x = -3.
        KnownLine{"enters_from_outside", -3, 0, 5, 4, 4, 4, {{0, 1}, {1, 2}, {2, 2}, {3, 3}}},
        KnownLine{"enters_on_a_tie", -1, 2, 3, 0, 4, 4, {{0, 1}, {1, 1}, {2, 0}}},
        KnownLine{"leaves_the_surface", 1, 1, 9, 5, 4, 4, {{1, 1}, {2, 1}, {3, 2}}},
        // The widest int lines: no overflow, and only the surface's rows cost.
        KnownLine{"from_int_min_to_int_max", 0, INT_MIN, 1, INT_MAX, 4, 4, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
        KnownLine{"corner_to_corner", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3, 3, {{0, 0}, {1, 1}, {2, 2}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Every line from the centre of a small surface, and from points outside it,
// to every point of a square that reaches beyond its edges.
TEST(LineRuns, AgreeWithTheReferenceInEveryDirection) {
    constexpr int kSize = 24;
    const Pixel starts[] = {{12, 12}, {-7, 5}, {30, -9}, {-20, 41}};
    for (const Pixel& from : starts) {
        for (int y = -20; y <= kSize + 20; ++y) {
            for (int x = -20; x <= kSize + 20; ++x) {
                ASSERT_EQ(Describe(RunPixels(from.x, from.y, x, y, kSize, kSize)),
                          Describe(ReferenceLinePixels(from.x, from.y, x, y, kSize, kSize)))
                    << "from (" << from.x << ", " << from.y << ") to (" << x << ", " << y << ")";
            }
        }
    }
}

class ExportedPixels : public ::testing::Test {
protected:
    // Fonts need a GUI application; the offscreen platform needs no display.
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() != nullptr) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "line_pixel_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
    }

    static ReferenceRaster Reference(const Picture& picture) {
        ReferenceRaster raster(picture.width, picture.height, [](std::string_view utf8) {
            const QFontMetrics metrics(PictureFont());
            const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
            return std::pair{metrics.horizontalAdvance(text), metrics.height()};
        });
        ReplayPicture(picture, raster);
        return raster;
    }

    // Every pixel of `image` outside the text cells is the reference's.
    static void ExpectReferencePixels(const QImage& image, const Picture& picture) {
        ASSERT_EQ(image.size(), QSize(picture.width, picture.height));
        const ReferenceRaster reference = Reference(picture);
        int compared = 0;
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const std::optional<Color> expected = reference.At(x, y);
                if (!expected) continue;
                ++compared;
                const QRgb pixel = image.pixel(x, y);
                const Color actual{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                                   static_cast<std::uint8_t>(qBlue(pixel))};
                if (actual == *expected) continue;
                if (++wrong <= 10) {
                    ADD_FAILURE() << "(" << x << ", " << y << ") is " << QColor(pixel).name().toStdString()
                                  << ", the reference has " << int{expected->r} << ' ' << int{expected->g} << ' '
                                  << int{expected->b};
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << compared << " pixels outside the text cells";
    }

    static QImage Png(const Picture& picture) {
        return QImage::fromData(RenderPng(picture), "PNG").convertToFormat(QImage::Format_RGB32);
    }
};

// One line on a 64 x 64 surface from its centre, or between any two points.
struct ExportedLine {
    const char* name;
    int x0, y0, x1, y1;
};

void PrintTo(const ExportedLine& c, std::ostream* os) { *os << c.name; }

class ExportedLines : public ExportedPixels, public ::testing::WithParamInterface<ExportedLine> {};

TEST_P(ExportedLines, PngLightsTheReferencePixels) {
    const ExportedLine& c = GetParam();
    RecordingCanvas canvas(64, 64);
    canvas.SelectPen(kBlack);
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);
    const Picture picture = canvas.TakePicture();
    const QImage image = Png(picture);
    ExpectReferencePixels(image, picture);
    const auto inside = [](int x, int y) { return x >= 0 && x < 64 && y >= 0 && y < 64; };
    if (inside(c.x0, c.y0) && (c.x0 != c.x1 || c.y0 != c.y1)) {
        EXPECT_EQ(image.pixel(c.x0, c.y0), qRgb(0, 0, 0)) << "the start is lit";
    }
    if (inside(c.x1, c.y1)) {
        EXPECT_EQ(image.pixel(c.x1, c.y1), qRgb(255, 255, 255)) << "the end is left out";
    }
}

INSTANTIATE_TEST_SUITE_P(Octants, ExportedLines,
                         ::testing::Values(ExportedLine{"shallow_right_down", 32, 32, 60, 43},
                                           ExportedLine{"steep_right_down", 32, 32, 43, 60},
                                           ExportedLine{"steep_left_down", 32, 32, 21, 60},
                                           ExportedLine{"shallow_left_down", 32, 32, 4, 43},
                                           ExportedLine{"shallow_left_up", 32, 32, 4, 21},
                                           ExportedLine{"steep_left_up", 32, 32, 21, 4},
                                           ExportedLine{"steep_right_up", 32, 32, 43, 4},
                                           ExportedLine{"shallow_right_up", 32, 32, 60, 21},
                                           ExportedLine{"steep_one_column", 32, 32, 33, 62},
                                           ExportedLine{"diagonal_right_down", 32, 32, 62, 62},
                                           ExportedLine{"diagonal_left_up", 32, 32, 2, 2},
                                           ExportedLine{"diagonal_right_up", 32, 32, 62, 2},
                                           ExportedLine{"vertical_up", 32, 32, 32, 2},
                                           ExportedLine{"horizontal_left", 32, 32, 2, 32},
                                           ExportedLine{"zero_length", 32, 32, 32, 32},
                                           ExportedLine{"ties_shallow", 32, 32, 62, 17},
                                           ExportedLine{"ties_steep", 32, 32, 17, 2},
                                           ExportedLine{"through_the_surface", -40, 70, 100, -9},
                                           ExportedLine{"far_outside", 32, 32, 33, 32767}),
                         [](const auto& test) { return std::string(test.param.name); });

// Many lines in one picture, in and out of the surface, in two pens, with a
// rectangle and a text cell drawn over them and lines over those.
TEST_F(ExportedPixels, LongPolylinesInAndOutOfTheSurface) {
    RecordingCanvas canvas(300, 200);
    canvas.SelectPen(kBlack);
    canvas.SelectBrush(kWhite);
    std::uint32_t state = 12345;
    auto next = [&](int low, int high) {
        state = state * 1664525u + 1013904223u;  // a fixed sequence on every machine
        return low + static_cast<int>((state >> 8) % static_cast<std::uint32_t>(high - low + 1));
    };
    canvas.MoveTo(150, 100);
    for (int i = 0; i < 3000; ++i) {
        if (i == 1000) canvas.SelectPen(kGrey);
        if (i == 1500) {
            canvas.SelectPen(kBlack);
            canvas.SelectBrush(kGrey);
            canvas.Rectangle(200, 20, 120, 90);
            canvas.TextOut(10, 150, "0.5");
        }
        if (i % 500 == 250) canvas.MoveTo(next(-50, 350), next(-50, 250));
        canvas.LineTo(next(-60, 360), next(-40, 240));
    }
    const Picture picture = canvas.TakePicture();
    ExpectReferencePixels(Png(picture), picture);
}

// The graphs of fixture files, drawn by the program itself: steep lines of
// waveforms and of a resonance, the pixels named by hand where the rule
// matters most, and every other pixel outside the text against the
// reference.
struct FixtureGraph {
    const char* name;
    const char* command;  // freq or wave
    const char* file;     // under tests/data/raster
    std::vector<std::pair<Pixel, QRgb>> pixels;
};

void PrintTo(const FixtureGraph& c, std::ostream* os) { *os << c.name; }

class FixtureGraphs : public ExportedPixels, public ::testing::WithParamInterface<FixtureGraph> {};

TEST_P(FixtureGraphs, PngOfTheProgramLightsTheReferencePixels) {
    const FixtureGraph& c = GetParam();
    const std::string path = std::string(VESK_TEST_DATA_DIR) + "/raster/" + c.file;
    const testing::TemporaryFolder folder;
    const std::string png = folder.Path("graph.png").string();
    const auto run = testing::RunVesk({c.command, path, "-o", png});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const QImage image = QImage(QString::fromStdString(png), "PNG").convertToFormat(QImage::Format_RGB32);

    for (const auto& [pixel, colour] : c.pixels) {
        EXPECT_EQ(QColor(image.pixel(pixel.x, pixel.y)).name().toStdString(), QColor(colour).name().toStdString())
            << "(" << pixel.x << ", " << pixel.y << ")";
    }

    auto record = std::make_unique<CircuitDescription>();
    ASSERT_TRUE(ReadCircuitFile(path, *record).ok());
    const testing::AnalysedGraph graph =
        std::string(c.command) == "freq" ? testing::FrequencyGraph(*record) : testing::WaveformGraph(*record);
    ASSERT_FALSE(graph.refusal);
    ExpectReferencePixels(image, graph.picture);
}

const QRgb kBlackRgb = qRgb(0, 0, 0);
const QRgb kWhiteRgb = qRgb(255, 255, 255);

INSTANTIATE_TEST_SUITE_P(
    Files, FixtureGraphs,
    ::testing::Values(
        // Samples 0 0 1 1 0 ...: the lines up to value 1 start on the row of
        // value 0, on a vertical grid line.
        FixtureGraph{"square_steps",
                     "wave",
                     "square_steps.txt",
                     {{{150, 190}, kBlackRgb}, {{550, 190}, kBlackRgb}, {{151, 189}, kBlackRgb}}},
        // 1.01 lies on row 48 of column 550, where the line to 2.0 starts.
        FixtureGraph{"rounded_down_sample",
                     "wave",
                     "rounded_down_sample.txt",
                     {{{550, 48}, kBlackRgb}, {{550, 47}, kWhiteRgb}}},
        // The curve falls from (565, 671) to its lowest point (566, 741) and
        // rises to (567, 732); halfway down, the tie at row 706 stays left.
        FixtureGraph{"series_resonance",
                     "freq",
                     "series_resonance.txt",
                     {{{566, 741}, kBlackRgb},
                      {{565, 741}, kWhiteRgb},
                      {{565, 742}, kWhiteRgb},
                      {{566, 742}, kWhiteRgb},
                      {{565, 706}, kBlackRgb},
                      {{566, 706}, kWhiteRgb},
                      {{566, 707}, kBlackRgb}}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vesk
