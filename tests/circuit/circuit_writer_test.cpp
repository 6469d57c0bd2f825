/*
 * Tests WriteCircuitText in both forms: from a whole record, and from separate settings, sections
 * and samples. The exact text is pinned for a small case, and round trips check that what the
 * reader then stores matches the written values bit for bit, including signed zero, subnormals,
 * infinities, extreme integers and thousands of random bit patterns. A patterned record on the
 * reading side shows that the text alone defines every value within the counts. The last cases
 * check that a NaN or too many sections or samples is refused, with the refusal naming the first
 * bad place or the limit.
 */
#include "circuit/circuit_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "read_text.h"
#include "records.h"

namespace vesk {
namespace {

using testing::PatternedRecord;
using testing::ReadText;
using testing::SameRecord;
using Limits = std::numeric_limits<double>;

// The values whose texts are hardest to get right.
const std::vector<double> kHardValues{
    0.0,         -0.0,          1.0,           -1.0,           0.1,          1.0 / 3.0,
    1e-6,        1e15,          1e16,          123456789012345678.0,         -2.5e-7,
    1e-308,      Limits::min(), Limits::denorm_min(),          -Limits::denorm_min(),
    Limits::max(), Limits::lowest(), Limits::infinity(),       -Limits::infinity(),
    Limits::epsilon(), 9007199254740993.0, 6.283185307178,
};

// Every double but NaN, drawn from its bits.
std::vector<double> RandomValues(std::size_t count, std::uint64_t seed) {
    // A fixed seed makes every run draw the same values, so a failure can be reproduced.
    std::mt19937_64 bits(seed);
    std::vector<double> values;
    while (values.size() < count) {
        // Reinterpreting 64 random bits reaches every exponent, subnormals and infinities
        // included; NaNs are dropped because the writer refuses them.
        const double value = std::bit_cast<double>(bits());
        if (!std::isnan(value)) values.push_back(value);
    }
    return values;
}

// The record that reading `text` into a fresh one gives.
std::unique_ptr<CircuitDescription> Read(const std::string& text) {
    auto record = testing::MakeRecord();
    const ReadResult result = ReadText(text, *record);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(result.ok());
    return record;
}

// Writes the record, reads the text into a patterned record, and checks that
// everything the record holds came back bit for bit: the file alone defines
// every value, whatever the reader held before.
void ExpectRoundTrip(const CircuitDescription& record) {
    const WriteResult written = WriteCircuitText(record);
    ASSERT_TRUE(written.ok());
    auto reread = PatternedRecord();
    const ReadResult result = ReadText(written.text(), *reread);
    ASSERT_TRUE(result.ok());
    // Only what lies past the counts may still hold the pattern.
    auto expected = PatternedRecord();
    expected->f_min = record.f_min;
    expected->f_max = record.f_max;
    expected->Y_max = record.Y_max;
    expected->Y_memori = record.Y_memori;
    expected->gain_hosei = record.gain_hosei;
    expected->sampling_period = record.sampling_period;
    // Only rows and samples within the counts are copied; the rest of expected keeps the pattern,
    // as the reread record should.
    std::copy_n(record.elements.begin(), record.element_count, expected->elements.begin());
    std::copy_n(record.samples.begin(), record.sample_count, expected->samples.begin());
    expected->element_count = record.element_count;
    expected->sample_count = record.sample_count;
    EXPECT_TRUE(SameRecord(*expected, *reread));
}

TEST(CircuitWriterTest, WritesSettingsEveryFieldOfEverySectionAndTheSamples) {
    // Values in the order the text shows them: f_min, f_max, Y_max, Y_memori, gain_hosei,
    // sampling_period.
    const CircuitSettings settings{10.0, 20000.0, 60.0, 10.0, -0.5, 12.5};
    const std::vector<CircuitElement> sections{{4, 0.0, 0.001, 0.0}, {3, 50.0, 0.0, 1e-6}};
    const std::vector<double> samples{0.0, 1.0, -0.0, Limits::infinity()};
    const WriteResult written = WriteCircuitText(settings, sections, samples);
    ASSERT_TRUE(written.ok());
    // Every field of every section is written even when zero, negative zero keeps its sign as
    // "-0", 1e-6 comes out as "1e-06", and infinity is written as 1e999.
    EXPECT_EQ(written.text(),
              "f_min 10\nf_max 20000\nY_max 60\nY_memori 10\ngain_hosei -0.5\nsampling_period 12.5\n"
              "begin\ntype 4\nR 0\nL1 0.001\nC1 0\nend\n"
              "begin\ntype 3\nR 50\nL1 0\nC1 1e-06\nend\n"
              "begin_hakei_data\n0\n1\n-0\n1e999\nend\n");
}

TEST(CircuitWriterTest, WritesNoSampleBlockWithoutSamples) {
    // With no samples the sample block is left out entirely, and with no sections no begin/end
    // lines appear; the six settings are always written.
    const WriteResult written = WriteCircuitText(CircuitSettings{}, {}, {});
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.text(), "f_min 0\nf_max 0\nY_max 0\nY_memori 0\ngain_hosei 0\nsampling_period 0\n");
}

TEST(CircuitWriterTest, TheReaderTakesTheInfiniteTextsAsInfinities) {
    const std::vector<double> samples{Limits::infinity(), -Limits::infinity()};
    const WriteResult written = WriteCircuitText(CircuitSettings{}, {}, samples);
    ASSERT_TRUE(written.ok());
    // 1e999 is too large for a double, so the reader turns it into an infinity of the matching
    // sign.
    EXPECT_NE(written.text().find("\n1e999\n-1e999\n"), std::string::npos);
    const auto record = Read(written.text());
    ASSERT_EQ(record->sample_count, 2);
    EXPECT_EQ(record->samples[0], Limits::infinity());
    EXPECT_EQ(record->samples[1], -Limits::infinity());
}

// The circuit files among the examples (.txt; the scripts beside them are no
// circuit files).
TEST(CircuitWriterTest, RoundTripsTheExampleFiles) {
    for (const auto& entry : std::filesystem::directory_iterator(VESK_SOURCE_DIR "/examples")) {
        // Skips every file whose extension is not .txt.
        if (entry.path().extension() != ".txt") continue;  // the limit files beside them
        SCOPED_TRACE(entry.path().string());
        auto record = testing::MakeRecord();
        ASSERT_TRUE(ReadCircuitFile(entry.path().string(), *record).ok());
        ExpectRoundTrip(*record);
    }
}

TEST(CircuitWriterTest, RoundTripsHardAndRandomValuesBitForBit) {
    std::vector<double> values = kHardValues;
    // 22 hard values plus 3000 random ones give 3022; the samples take all of them in order.
    const std::vector<double> random = RandomValues(3000, 20261214);
    values.insert(values.end(), random.begin(), random.end());

    auto record = testing::MakeRecord();
    // Types include the int extremes, so the integer field also has to round-trip at its limits.
    const std::vector<int> types{1, 8, 0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    std::size_t next = 0;
    // Cycles through the values, wrapping with the modulo; 600 sections use 1800 of them after the
    // six settings.
    const auto take = [&] { return values[next++ % values.size()]; };
    record->f_min = take();
    record->f_max = take();
    record->Y_max = take();
    record->Y_memori = take();
    record->gain_hosei = take();
    record->sampling_period = take();
    for (std::size_t i = 0; i < 600; ++i) {
        record->elements[i] = {types[i % types.size()], take(), take(), take()};
    }
    record->element_count = 600;
    for (std::size_t i = 0; i < values.size(); ++i) record->samples[i] = values[i];
    record->sample_count = static_cast<int>(values.size());
    ExpectRoundTrip(*record);
}

TEST(CircuitWriterTest, RoundTripsEachHardValueInEveryPlace) {
    for (const double value : kHardValues) {
        SCOPED_TRACE(value);
        auto record = testing::MakeRecord();
        // The same value in every setting, field and sample, so each place's formatting is checked
        // on its own.
        record->f_min = record->f_max = record->Y_max = record->Y_memori = record->gain_hosei =
            record->sampling_period = value;
        record->elements[0] = {2, value, value, value};
        record->element_count = 1;
        record->samples[0] = value;
        record->sample_count = 1;
        ExpectRoundTrip(*record);
    }
}

TEST(CircuitWriterTest, RoundTripsTheLargestFileTheReaderTakes) {
    auto record = testing::MakeRecord();
    record->element_count = MAX_ELEMENTS;
    record->sample_count = MAX_SAMPLES;
    const std::vector<double> random = RandomValues(MAX_SAMPLES, 7);
    std::copy(random.begin(), random.end(), record->samples.begin());
    for (std::size_t i = 0; i < record->elements.size(); ++i) {
        // Fields come three at a time from the random samples, which requires MAX_SAMPLES to be at
        // least three times the size of the elements array; types run from 1 to 8.
        record->elements[i] = {static_cast<int>(i % 8) + 1, random[3 * i], random[3 * i + 1], random[3 * i + 2]};
    }
    ExpectRoundTrip(*record);
}

// One input to the three-part WriteCircuitText and the refusal it must give.
struct RefusalCase {
    const char* name;
    CircuitSettings settings;
    std::vector<CircuitElement> sections;
    std::vector<double> samples;
    WriteRefusal refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class WriterRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

constexpr double kNaN = Limits::quiet_NaN();

// -kNaN is still NaN, so the first NaN sample is index 2; in NaNField, L1 comes before C1 in
// section 1 (counted from 0); with NaNs everywhere, f_min is named because settings are checked
// first; the size refusals carry the limit rather than the size given.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriterRefusalTest,
    ::testing::Values(
        RefusalCase{"NaNSetting", {1.0, 2.0, 3.0, 4.0, 5.0, kNaN}, {}, {},
                    write_refused::NotANumber{Setting::sampling_period}},
        RefusalCase{"NaNField", {}, {{1, 1.0, 1.0, 1.0}, {5, 1.0, kNaN, kNaN}}, {},
                    write_refused::NotANumber{SectionField{1, Field::L1}}},
        RefusalCase{"NaNSample", {}, {{1, 1.0, 1.0, 1.0}}, {0.0, 1.0, -kNaN, kNaN},
                    write_refused::NotANumber{SampleAt{2}}},
        RefusalCase{"FirstNaNNamed", {kNaN}, {{1, kNaN, 0.0, 0.0}}, {kNaN}, write_refused::NotANumber{Setting::f_min}},
        RefusalCase{"TooManySections", {}, std::vector<CircuitElement>(MAX_ELEMENTS + 1), {},
                    write_refused::TooManySections{MAX_ELEMENTS}},
        RefusalCase{"TooManySamples", {}, {}, std::vector<double>(MAX_SAMPLES + 1),
                    write_refused::TooManySamples{MAX_SAMPLES}}),
    [](const auto& test) { return std::string(test.param.name); });

// A refused write gives no text, only the refusal, which must match exactly.
TEST_P(WriterRefusalTest, RefusesWithNoText) {
    const RefusalCase& c = GetParam();
    const WriteResult written = WriteCircuitText(c.settings, c.sections, c.samples);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.refusal(), c.refusal);
}

}  // namespace
}  // namespace vesk
