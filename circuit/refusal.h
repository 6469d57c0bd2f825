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

// A line whose first word is not allowed where it stands.
struct MalformedLine {
    std::int64_t line_number = 0;
    std::string text;  // the line as read: its own bytes, its line feed included
    friend bool operator==(const MalformedLine&, const MalformedLine&) = default;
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

}  // namespace refused

using Refusal = std::variant<refused::FileOpen, refused::MalformedLine, refused::TooManyElements,
                             refused::TooManySamples, refused::ReadError, refused::BadElementType,
                             refused::NoWaveformData, refused::NoSamplingPeriod, refused::BadVerticalAxis,
                             refused::LogSweepEnds>;

// Something the user is told while the command goes on.
namespace warned {

// An odd number of samples: the waveform response expects an even one.
struct OddSampleCount {
    int count = 0;
    friend bool operator==(const OddSampleCount&, const OddSampleCount&) = default;
};

}  // namespace warned

using Warning = std::variant<warned::OddSampleCount>;

}  // namespace vesk
