// Why a file or a record cannot be worked on, as a kind with its values. Each
// front end words a refusal its own way (a message box, a line on standard
// error); nothing here is text for the user.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace vesk {
namespace refused {

// The file is not a readable regular file (missing, a folder, a FIFO, ...).
struct FileOpen {
    friend bool operator==(const FileOpen&, const FileOpen&) = default;
};

// Line numbers count from 1 as the reader splits the file (ReadCircuitFile);
// they are 64-bit, as a file of short lines may hold more than an int counts.

// What is wrong with a line whose first word is not allowed where it stands.
enum class LineFault {
    kUnknownWord,       // outside a block: no setting, comment, begin or begin_hakei_data
    kBlankLine,         // a blank line outside a block
    kIndentedComment,   // a '#' outside a block but not in the first column
    kEndOutsideBlock,   // an `end` with no block open
    kUnknownField,      // in a section: no type, R, L1, C1 or end
    kBlankInSection,    // a blank line in a section
    kCommentInSection,  // a '#' line in a section
    kBeginInSection,    // a `begin` before the open section's `end`
};

// A line whose first word is not allowed where it stands.
struct MalformedLine {
    std::int64_t line_number = 0;
    std::string text;  // the line as read: its own bytes, its line feed included
    LineFault fault = LineFault::kUnknownWord;
    int section = 0;  // the open section, counted from 1; 0 outside a block
    friend bool operator==(const MalformedLine&, const MalformedLine&) = default;
};

// What is wrong with the annotation words after a field's value (Q, at,
// tol); `word` in BadAnnotation is the word at fault.
enum class AnnotationFault {
    kMissingNumber,    // Q, at or tol with no word after it; `word` is that keyword
    kNotANumber,       // the word after Q, at or tol is no number
    kQNotAboveZero,    // Q takes a number above 0 or inf
    kAtNotAboveZero,   // at takes a finite number of hertz above 0
    kTolNotPercent,    // tol takes a percentage: the number ends in %
    kTolOutOfRange,    // tol takes 0% up to, not including, 100%
    kQNotOnThisField,  // Q after type or R: only L1 and C1 have a Q
    kTolNotOnType,     // tol after type: only R, L1 and C1 have a tolerance
    kRepeated,         // Q or tol a second time on the line
};

// A field line whose annotation words start with Q or tol but are malformed.
struct BadAnnotation {
    std::int64_t line_number = 0;
    std::string text;     // the line as read, its line feed included
    std::string keyword;  // the field's: type, R, L1 or C1
    AnnotationFault fault = AnnotationFault::kMissingNumber;
    std::string word;     // the word at fault, without a line's carriage return
    friend bool operator==(const BadAnnotation&, const BadAnnotation&) = default;
};

// The `begin` line of the block past the record's room for element blocks.
struct TooManyElements {
    int limit = 0;
    std::int64_t line_number = 0;
    friend bool operator==(const TooManyElements&, const TooManyElements&) = default;
};

// The sample line past the record's room for samples.
struct TooManySamples {
    int limit = 0;
    std::int64_t line_number = 0;
    friend bool operator==(const TooManySamples&, const TooManySamples&) = default;
};

// The file could not be read to its end.
struct ReadError {
    friend bool operator==(const ReadError&, const ReadError&) = default;
};

// A ladder row whose type code is no element type.
struct BadElementType {
    int index = 0;  // the row, counted from 0
    int code = 0;
    std::int64_t line_number = 0;  // where the file sets it; 0 when not known
    friend bool operator==(const BadElementType&, const BadElementType&) = default;
};

// The waveform response needs samples and a sampling period other than 0.
struct NoWaveformData {
    friend bool operator==(const NoWaveformData&, const NoWaveformData&) = default;
};
struct NoSamplingPeriod {
    friend bool operator==(const NoSamplingPeriod&, const NoSamplingPeriod&) = default;
};

// Vertical axis settings with which the level graph's grid would not end or
// whose scale is not finite.
struct BadVerticalAxis {
    double Y_max = 0.0;
    double Y_memori = 0.0;
    friend bool operator==(const BadVerticalAxis&, const BadVerticalAxis&) = default;
};

// One end of a frequency sweep as the analysis took it.
struct SweepEnd {
    double hz = 0.0;
    bool from_record = false;  // the record's f_min or f_max: the user set no end
    friend bool operator==(const SweepEnd&, const SweepEnd&) = default;
};

// A logarithmic sweep with an end at or below 0 Hz, or not finite.
struct LogSweepEnds {
    bool start_bad = false;
    bool stop_bad = false;
    SweepEnd start;
    SweepEnd stop;
    friend bool operator==(const LogSweepEnds&, const LogSweepEnds&) = default;
};

// --terminations needs the first section a series resistor (type 2) and
// the last a shunt resistor (type 1): the type codes they have instead.
struct NoTerminations {
    int first_type = 0;  // of section 1
    int last_type = 0;   // of the last section
    int sections = 0;
    friend bool operator==(const NoTerminations&, const NoTerminations&) = default;
};

}  // namespace refused

using Refusal = std::variant<refused::FileOpen, refused::MalformedLine, refused::BadAnnotation, refused::TooManyElements,
                             refused::TooManySamples, refused::ReadError, refused::BadElementType,
                             refused::NoWaveformData, refused::NoSamplingPeriod, refused::BadVerticalAxis,
                             refused::LogSweepEnds, refused::NoTerminations>;

// Something the user is told while the command goes on.
namespace warned {

// An odd number of samples: the waveform response expects an even one.
struct OddSampleCount {
    int count = 0;
    friend bool operator==(const OddSampleCount&, const OddSampleCount&) = default;
};

// A value word the reader reads by its leading digits (`10n` as 10, `abc`
// as 0), or a keyword with no value (read as 0): the value is kept, the user
// is told.
struct NumberWord {
    std::int64_t line_number = 0;
    std::string keyword;  // the line's keyword; empty on a sample line
    std::string word;     // the value word without a line's carriage return; empty when none
    double value = 0.0;   // as read
    friend bool operator==(const NumberWord&, const NumberWord&) = default;
};

// The words of that kind past the ones told one by one.
struct MoreNumberWords {
    std::int64_t count = 0;
    friend bool operator==(const MoreNumberWords&, const MoreNumberWords&) = default;
};

// f_min and f_max both 0: the frequency sweep is the single point 0 Hz.
struct NoFrequencyRange {
    friend bool operator==(const NoFrequencyRange&, const NoFrequencyRange&) = default;
};

}  // namespace warned

using Warning =
    std::variant<warned::OddSampleCount, warned::NumberWord, warned::MoreNumberWords, warned::NoFrequencyRange>;

}  // namespace vesk
