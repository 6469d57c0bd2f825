// The recorded pictures replayed with Qt: PNG pixels where the layout puts
// the grid and the curves, SVG that parses and shows the same, files written
// whole or not at all.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "app/export/picture_export.h"
#include "app/export/picture_painter.h"
#include "app/export/picture_font.h"
#include "circuit/circuit_description.h"
#include "network/element_type.h"
#include "network/transform_workspace.h"
#include "analysed_graphs.h"
#include "plot/recording_canvas.h"
#include "records.h"
#include "temporary_folder.h"

namespace vesk {
namespace {

// The three colours the PNG checks compare against: white is the background, grey the grid and
// black the curve, as the pixel cases below expect.
const QRgb kWhiteRgb = qRgb(255, 255, 255);
const QRgb kGreyRgb = qRgb(192, 192, 192);
const QRgb kBlackRgb = qRgb(0, 0, 0);

// The fixture only makes the one Qt application that every test in the suite shares.
class PictureExport : public ::testing::Test {
protected:
    // Fonts need a GUI application; the offscreen platform needs no display.
    static void SetUpTestSuite() {
        // Qt allows one application object per process, so an existing one, made by another suite,
        // is reused.
        if (QCoreApplication::instance() != nullptr) return;
        // A platform the caller chose through QT_QPA_PLATFORM is kept; offscreen is only the
        // default.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt keeps references to argc and argv for the application's whole life, so both are
        // static, and the application itself is a function-local static that lives until the
        // program exits.
        static int argc = 1;
        static char name[] = "picture_export_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
    }
};

// Two 50-ohm resistors: a flat curve at y = 110; Y_max 70 in steps of 10
// puts the horizontal grid on the rows 50, 150, ..., 650 and 750.
Picture FlatFrequencyPicture() {
    // With f_min 100 and f_max 10000, the caption must show 100.000000[Hz] and 10000.000000[Hz],
    // as the SVG test checks.
    auto record = testing::MakeRecord({{SeriesResistor, 50, 0, 0}, {ShuntResistor, 50, 0, 0}});
    record->f_min = 100;
    record->f_max = 10000;
    // Seven steps of 10 over the 700 rows from 50 to 750 give 10 rows per unit. Row 650 is then
    // the 60 line, and the flat curve at row 110 lies 6 units below the top line.
    record->Y_max = 70;
    record->Y_memori = 10;
    const testing::AnalysedGraph graph = testing::FrequencyGraph(*record);
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void. A refusal is reported here, and the picture's pixel checks then fail as well.
    EXPECT_FALSE(graph.refusal);
    return graph.picture;
}

// Three input samples 1, 0, -1 at x = 50, 383, 716 and rows 50, 190, 330.
Picture ThreeSampleWaveformPicture() {
    // Rows follow 190 - 140 * value: 1 gives 50, 0 gives 190 and -1 gives 330.
    auto record = testing::RecordWithSamples({1, 0, -1});
    record->sampling_period = 1;
    const testing::AnalysedGraph graph = testing::WaveformGraph(*record);
    EXPECT_FALSE(graph.refusal);
    return graph.picture;
}

// Converting to RGB32 lets pixel() give plain RGB whether the PNG holds a palette or not. If the
// data does not decode, the image is null and the callers' size checks fail.
QImage DecodePng(const QByteArray& png) {
    QImage image = QImage::fromData(png, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

// One expected pixel, with the reason printed when it differs.
struct PixelCase {
    int x;
    int y;
    QRgb expected;
    const char* why;
};

void ExpectPixels(const QImage& image, std::initializer_list<PixelCase> cases) {
    for (const PixelCase& c : cases) {
        // Colours are compared as #rrggbb names so that a failure shows readable colours instead
        // of raw integers.
        EXPECT_EQ(QColor(image.pixel(c.x, c.y)).name().toStdString(), QColor(c.expected).name().toStdString())
            << "(" << c.x << ", " << c.y << "): " << c.why;
    }
}

// Number of pixels in the rectangle that are not white.
int InkIn(const QImage& image, const QRect& area) {
    int ink = 0;
    // QRect's bottom() and right() are inclusive, so QRect(460, 790, 250, 16) scans rows 790 to
    // 805 and columns 460 to 709: 4000 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ink += image.pixel(x, y) != kWhiteRgb;
    }
    return ink;
}

TEST_F(PictureExport, PngHasTheGridAndTheCurveOnTheLayoutsPixels) {
    const QImage image = DecodePng(RenderPng(FlatFrequencyPicture()));
    // The grid spans columns 50 to 1050 and rows 50 to 750; the margins around it hold the labels
    // and the caption.
    ASSERT_EQ(image.size(), QSize(1100, 830));
    // Lines follow the platform's LineTo rule: the start point is drawn but the end point is not.
    // Vertical lines stand every 100 columns from 50 to 1050 and stop above row 750, and the
    // closing line on row 750 stops before column 1050.
    ExpectPixels(image, {
        {150, 400, kGreyRgb, "vertical grid line"},
        {150, 49, kWhiteRgb, "above the grid"},
        {50, 50, kGreyRgb, "top-left corner of the grid"},
        {300, 650, kGreyRgb, "horizontal grid line of 60 dB"},
        {300, 651, kWhiteRgb, "lines are one pixel wide"},
        {150, 750, kGreyRgb, "the closing line under a vertical line's left-out end"},
        {1050, 749, kGreyRgb, "last pixel of the last vertical line"},
        {1049, 750, kGreyRgb, "last pixel of the closing line"},
        {1050, 750, kWhiteRgb, "both lines leave out their end point"},
        {50, 110, kBlackRgb, "curve start"},
        {600, 110, kBlackRgb, "curve"},
        {1049, 110, kBlackRgb, "curve, last pixel"},
        {1050, 110, kGreyRgb, "the curve's end point is left out: the grid shows"},
        {600, 109, kWhiteRgb, "the curve is one pixel high"},
        {600, 111, kWhiteRgb, "the curve is one pixel high"},
        {1099, 829, kWhiteRgb, "the whole surface is white"},
    });
    // Glyph shapes depend on the font, so text is checked only as a lower bound of ink inside the
    // box where the layout puts it.
    EXPECT_GT(InkIn(image, QRect(460, 790, 250, 16)), 50) << "caption";
    EXPECT_GT(InkIn(image, QRect(40, 770, 20, 14)), 10) << "axis label 0.0";
    EXPECT_GT(InkIn(image, QRect(0, 744, 40, 14)), 10) << "scale label 70.0";
}

TEST_F(PictureExport, PngWaveformCurveGoesThroughItsSamples) {
    const QImage image = DecodePng(RenderPng(ThreeSampleWaveformPicture()));
    ASSERT_EQ(image.size(), QSize(1100, 830));
    // The upper panel runs from row 50 for value 1 to row 330 for value -1. The lower panel's grid
    // starts only below a white gap, which is checked at row 400; its grid is checked at row 470.
    ExpectPixels(image, {
        {50, 50, kBlackRgb, "sample 0 at value 1"},
        {383, 190, kBlackRgb, "sample 1 at value 0"},
        {716, 330, kGreyRgb, "the last line leaves out sample 2: the grid shows"},
        {250, 400, kWhiteRgb, "between the panels' grid lines"},
        {50, 400, kWhiteRgb, "the gap between the panels"},
        {50, 470, kGreyRgb, "lower panel's grid"},
    });
}

// Text paints its whole cell with the background colour, so it covers what was drawn before it
// instead of only adding ink.
TEST_F(PictureExport, TextCellsAreFilledWithTheBackground) {
    RecordingCanvas canvas;
    canvas.SelectPen(kBlack);
    canvas.SetBkColor(kWhite);
    canvas.MoveTo(0, 50);
    canvas.LineTo(100, 50);
    // The cell starts at row 44, and the font is at least 12 pixels high, so the cell covers row
    // 50 of the line underneath.
    canvas.TextOut(0, 44, " ");  // a blank: its cell only
    const QImage image = DecodePng(RenderPng(canvas.TakePicture()));
    ExpectPixels(image, {
        {1, 50, kWhiteRgb, "under the blank's cell"},
        {60, 50, kBlackRgb, "the line beyond the cell"},
    });
}

TEST_F(PictureExport, TheFontHasTheCaptionsCharacters) {
    const QFontMetrics metrics(PictureFont());
    // One character each from ASCII, the fullwidth forms, Greek and CJK, all of which the captions
    // need.
    for (const char32_t c : {U'0', U'[', U'\uFF5E', U'\u03BC', U'\u7E26'}) {
        // Printed in hex so that a failure names the missing code point.
        EXPECT_TRUE(metrics.inFontUcs4(c)) << std::hex << static_cast<unsigned>(c);
    }
    // Bounds on the font's line height in pixels, from 12 to 18 inclusive.
    EXPECT_GE(metrics.height(), 12);
    EXPECT_LE(metrics.height(), 18);
}

// Graphs have few colours: the PNG is a palette image, with exactly the
// pixels that painting the picture gives.
TEST_F(PictureExport, PngIsAPaletteImageOfThePaintedPixels) {
    // For each picture the reference is Qt's own painting through PaintPicture onto a white RGB32
    // image of the picture's size. The decoded PNG must equal it pixel for pixel.
    for (const Picture& picture : {FlatFrequencyPicture(), ThreeSampleWaveformPicture()}) {
        QImage painted(picture.width, picture.height, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            // The painter is destroyed at the closing brace, which ends painting before the image
            // is compared.
            QPainter painter(&painted);
            PaintPicture(painter, picture);
        }
        const QImage png = QImage::fromData(RenderPng(picture), "PNG");
        // Indexed8 after decoding means the file was written with a palette.
        EXPECT_EQ(png.format(), QImage::Format_Indexed8);
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), painted);
    }
}

// A narrow picture (rows not a whole number of 32-bit words as palette
// indices) with one short line per colour: 256 colours still make a palette
// image, 257 a 32-bit one; either way the pixels are the painted ones.
TEST_F(PictureExport, PngKeepsThePaintedPixelsWithAndWithoutAPalette) {
    // An 8-bit palette index holds at most 256 entries, so 256 colours still fit and 257 force
    // 32-bit pixels.
    for (const int colours : {256, 257}) {
        SCOPED_TRACE(colours);
        RecordingCanvas canvas;
        // Pens (c, c/2, 7) differ in their red byte, and none is white because blue is 7, so the
        // pens together with the white background make exactly `colours` distinct colours.
        for (int c = 1; c < colours; ++c) {  // white, the background, is one of them
            canvas.SelectPen({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c / 2), 7});
            // Segment c starts at column c % 37 on row c / 37. The highest c, 256, lands at column
            // 34 of row 6, so every segment starts inside the 37 by 11 surface.
            DrawSegment(canvas, c % 37, c / 37, c % 37 + 1, c / 37);
        }
        Picture picture = canvas.TakePicture();
        // The size is set after TakePicture and replaces whatever the canvas gave the picture.
        picture.width = 37;
        picture.height = 11;
        QImage painted(picture.width, picture.height, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            QPainter painter(&painted);
            PaintPicture(painter, picture);
        }
        const QImage png = QImage::fromData(RenderPng(picture), "PNG");
        // Only the format depends on the colour count; the pixels must match in both cases.
        EXPECT_EQ(png.format(), colours <= 256 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), painted);
    }
}

TEST_F(PictureExport, SvgIsWellFormedAndHoldsTheLinesAndTexts) {
    const QByteArray svg = RenderSvg(FlatFrequencyPicture());
    QXmlStreamReader reader(svg);
    QString root;
    // The reader runs to the end so that an XML error anywhere sets hasError. Only the first start
    // element, the root, is checked for its viewBox.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && root.isEmpty()) {
            root = reader.name().toString();
            // A viewBox of the PNG's size makes one SVG unit one pixel of the PNG.
            EXPECT_EQ(reader.attributes().value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 1100 830"));
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(root, QStringLiteral("svg"));
    // Lines lie on pixel centres, so a one-pixel stroke covers whole pixels.
    EXPECT_TRUE(svg.contains("points=\"50.5,50.5 50.5,750.5 \"")) << "first vertical grid line";
    // The curve's polyline repeats its first point and then steps one column at a time along row
    // 110.
    EXPECT_TRUE(svg.contains("points=\"50.5,110.5 50.5,110.5 51.5,110.5 52.5,110.5 ")) << "curve";
    // The caption's frequencies are written with six decimals, in the style of printf's %f.
    EXPECT_TRUE(svg.contains("100.000000[Hz]")) << "caption";
    EXPECT_TRUE(svg.contains("10000.000000[Hz]")) << "caption";
    // The font list ends in the generic sans-serif family, so a viewer without the picture's font
    // still draws the text.
    EXPECT_TRUE(svg.contains("sans-serif")) << "fallback faces";
}

// Qt's own SVG renderer draws antialiased, so grey levels are compared in
// ranges: the grid exact, the long curve at least dark.
TEST_F(PictureExport, SvgShowsWhatThePngShows) {
    QSvgRenderer renderer(RenderSvg(FlatFrequencyPicture()));
    ASSERT_TRUE(renderer.isValid());
    QImage image(1100, 830, QImage::Format_RGB32);
    // Red is not grey, so any pixel the SVG leaves unpainted fails the channel check below. The
    // SVG therefore has to paint its own white background.
    image.fill(Qt::red);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    const struct {
        int x;
        int y;
        int min_grey;
        int max_grey;
        const char* why;
    } cases[] = {
        {150, 400, 192, 192, "vertical grid line"},
        {300, 650, 192, 192, "horizontal grid line"},
        {300, 651, 255, 255, "one pixel wide"},
        {600, 110, 0, 100, "curve"},
        {600, 109, 255, 255, "the curve is one pixel high"},
        {600, 300, 255, 255, "background"},
        {1099, 829, 255, 255, "background to the corner"},
    };
    for (const auto& c : cases) {
        const QRgb pixel = image.pixel(c.x, c.y);
        // Every case must be a neutral grey, with red, green and blue equal; for such pixels qGray
        // equals that channel.
        EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << c.why;
        EXPECT_GE(qGray(pixel), c.min_grey) << "(" << c.x << ", " << c.y << "): " << c.why;
        EXPECT_LE(qGray(pixel), c.max_grey) << "(" << c.x << ", " << c.y << "): " << c.why;
    }
    EXPECT_GT(InkIn(image, QRect(460, 790, 250, 16)), 50) << "caption";
}

TEST_F(PictureExport, WritesTheFormatItsExtensionNames) {
    const testing::TemporaryFolder folder;
    const Picture picture = FlatFrequencyPicture();
    const struct {
        const char* name;
        QByteArray start;
    } cases[] = {
        {"graph.png", QByteArray("\x89PNG\r\n\x1a\n")},
        {"GRAPH.PNG", QByteArray("\x89PNG\r\n\x1a\n")},
        {"graph.svg", QByteArray("<?xml")},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromStdString(folder.Path(c.name).string());
        // The format is chosen from the file name's extension alone.
        EXPECT_TRUE(ExportPicture(picture, path.toStdString()).ok()) << c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.name;
    }
}

TEST_F(PictureExport, RefusesWithoutLeavingAFile) {
    const testing::TemporaryFolder folder;
    const Picture picture = FlatFrequencyPicture();
    // An extension other than .png or .svg is refused with the path it was given.
    const std::string jpeg = folder.Path("graph.jpg").string();
    const OutputResult unknown = ExportPicture(picture, jpeg);
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.failure().kind, OutputFailureKind::UnknownPictureFormat);
    EXPECT_EQ(unknown.failure().path, jpeg);
    // A missing directory makes the file impossible to create.
    const std::string missing = folder.Path("missing/graph.png").string();
    const OutputResult uncreated = ExportPicture(picture, missing);
    ASSERT_FALSE(uncreated.ok());
    EXPECT_EQ(uncreated.failure().kind, OutputFailureKind::CannotCreate);
    EXPECT_EQ(uncreated.failure().path, missing);
    // Neither refusal leaves a file, partial or temporary, in the folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

TEST_F(PictureExport, ReplacesAnExistingFileWhole) {
    const testing::TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.Path("graph.png").string());
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // 1 << 20 is 1048576 bytes.
        old.write(QByteArray(1 << 20, 'x'));  // longer than the picture
    }
    ASSERT_TRUE(ExportPicture(FlatFrequencyPicture(), path.toStdString()).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file decodes as the full picture after replacing the larger old content.
    EXPECT_EQ(DecodePng(file.readAll()).size(), QSize(1100, 830));
    // Only graph.png remains, with no temporary file beside it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"graph.png"});
}

}  // namespace
}  // namespace vesk
