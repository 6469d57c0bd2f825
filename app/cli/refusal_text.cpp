/*
 * Turns refusals, warnings, write and edit refusals and output failures into the command line's
 * one-line English. Each public CommandLineText visits its variant and hands the alternative to
 * the Text or Reason overload chosen by the alternative's type. A Notice's alternatives go back
 * through CommandLineText. Texts about a line start with AtLine, texts about the file start with
 * AtFile, and text from the user passes through Quoted so that it stays on one line.
 */
#include "app/cli/refusal_text.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <variant>

#include "circuit/messages.h"
#include "circuit/number_text.h"

namespace vesk {
namespace {

std::string AtLine(const std::string& file, std::int64_t line_number) {
    return file + ':' + std::to_string(line_number) + ": ";
}

std::string AtFile(const std::string& file) { return file + ": "; }

// The text between `quote` characters, as UTF-8 (taken as code page 932
// when it is not), with the quote, backslashes and control characters
// escaped so that the message stays one line on a terminal.
std::string Quoted(std::string_view text, char quote) {
    std::string quoted(1, quote);
    // Escaping runs over the decoded text. Bytes of 0x80 and above, which include every byte of a
    // multi-byte UTF-8 character, pass through unchanged.
    for (const char c : messages::DecodeForDisplay(text)) {
        const auto byte = static_cast<unsigned char>(c);
        // A backslash goes before the quote and before a backslash, so the closing quote is the
        // only bare one.
        if (c == quote || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr std::string_view kHexDigits = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += kHexDigits[byte >> 4];
            quoted += kHexDigits[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + quote;
}

// The line between double quotes, without its line feed.
std::string QuotedLine(std::string_view line) {
    // A kept line feed would otherwise show as "\x0A" at the end of the quoted line.
    if (line.ends_with('\n')) line.remove_suffix(1);
    return Quoted(line, '"');
}

// "--from is -5" for an end the user gave, "the file's f_min is 0 (set
// --from)" for one taken from the file.
std::string SweepEndText(const refused::SweepEnd& end, const char* option, const char* setting) {
    const std::string hz = Shortest(end.hz);
    // from_record picks the wording: the file's own setting, with the option that would replace
    // it, or the option alone.
    if (end.from_record) return std::string("the file's ") + setting + " is " + hz + " (set " + option + ")";
    return std::string(option) + " is " + hz;
}

std::string Text(const std::string& file, const refused::FileOpen&) {
    return AtFile(file) + "cannot open the file (missing, unreadable or not a regular file)";
}

// What a section's block may hold, and a line outside any block.
constexpr std::string_view kSectionHolds = "a section holds type, R, L1, C1 and end";
constexpr std::string_view kTopLevelHolds =
    "outside a block a line holds f_min, f_max, Y_max, Y_memori, gain_hosei, sampling_period, begin, "
    "begin_hakei_data or a comment with # in its first column";

std::string MalformedReason(const refused::MalformedLine& r) {
    const std::string section = "section " + std::to_string(r.section);
    // Each case says what was wrong and, for most faults, what would have been accepted.
    switch (r.fault) {
        case refused::LineFault::kUnknownWord:
            return "unknown keyword in " + QuotedLine(r.text) + "; " + std::string(kTopLevelHolds);
        case refused::LineFault::kBlankLine:
            return "blank line outside a block; " + std::string(kTopLevelHolds);
        case refused::LineFault::kIndentedComment:
            return "'#' not in the first column in " + QuotedLine(r.text) + "; a comment starts the line";
        case refused::LineFault::kEndOutsideBlock:
            return "'end' outside a block; no section or waveform data block is open";
        case refused::LineFault::kUnknownField:
            return "unknown keyword in " + section + ": " + QuotedLine(r.text) + "; " + std::string(kSectionHolds);
        case refused::LineFault::kBlankInSection:
            return "blank line in " + section + "; " + std::string(kSectionHolds);
        case refused::LineFault::kCommentInSection:
            return "comment in " + section + ": " + QuotedLine(r.text) + "; comments stand outside blocks";
        case refused::LineFault::kBeginInSection:
            return "'begin' in " + section + ", which has no 'end' yet";
    }
    // Reached only when r.fault matches none of the cases above.
    return "malformed line: " + QuotedLine(r.text);
}

std::string Text(const std::string& file, const refused::MalformedLine& r) {
    return AtLine(file, r.line_number) + MalformedReason(r);
}

std::string AnnotationReason(const refused::BadAnnotation& r) {
    using refused::AnnotationFault;
    // Only some cases show the quoted word; kMissingNumber and kRepeated print r.word bare.
    const std::string word = Quoted(r.word, '"');
    switch (r.fault) {
        case AnnotationFault::kMissingNumber:
            // tol gets its own hint because its value is written as a percentage.
            return r.word == "tol" ? "tol needs a percentage after it, as in tol 5%"
                                   : r.word + " needs a number after it";
        case AnnotationFault::kNotANumber:
            return word + " is not a number (plain or with one of f p n u m k M G T, as in 10k)";
        case AnnotationFault::kQNotAboveZero:
            return "Q needs a number above 0 (inf for lossless), not " + word;
        case AnnotationFault::kAtNotAboveZero:
            return "at needs a finite number of hertz above 0, not " + word;
        case AnnotationFault::kTolNotPercent:
            return "tol needs a percentage ending in %, as in tol 5%, not " + word;
        case AnnotationFault::kTolOutOfRange:
            return "tol needs a percentage from 0% up to, not including, 100%, not " + word;
        case AnnotationFault::kQNotOnThisField:
            return "Q after " + r.keyword + ": only L1 and C1 have a Q";
        case AnnotationFault::kTolNotOnType:
            return "tol after type: only R, L1 and C1 have a tolerance";
        case AnnotationFault::kRepeated:
            return r.word + " is given twice on the line";
    }
    return "malformed annotation in " + QuotedLine(r.text);
}

std::string Text(const std::string& file, const refused::BadAnnotation& r) {
    return AtLine(file, r.line_number) + AnnotationReason(r);
}

// The read refusals and the write refusals both use this text, so they state the limit in the same
// words.
std::string TooManyElementsText(int limit) {
    return "too many element blocks: a circuit file may hold at most " + std::to_string(limit);
}

std::string TooManySamplesText(int limit) {
    return "too many samples: a waveform data block may hold at most " + std::to_string(limit);
}

std::string Text(const std::string& file, const refused::TooManyElements& r) {
    return AtLine(file, r.line_number) + TooManyElementsText(r.limit);
}

std::string Text(const std::string& file, const refused::TooManySamples& r) {
    return AtLine(file, r.line_number) + TooManySamplesText(r.limit);
}

std::string Text(const std::string& file, const refused::ReadError&) {
    return AtFile(file) + "read error: the file could not be read to its end";
}

std::string Text(const std::string& file, const refused::BadElementType& r) {
    // A line number of 0 or less falls back to the file alone. r.index counts from zero, so index
    // 0 prints as section 1.
    const std::string place = r.line_number > 0 ? AtLine(file, r.line_number) : AtFile(file);
    return place + "section " + std::to_string(r.index + 1) + ": type " + std::to_string(r.code) +
           " is not an element type (1 to 8)";
}

std::string Text(const std::string& file, const refused::NoWaveformData&) {
    return AtFile(file) + "no waveform data: the file holds no samples (begin_hakei_data ... end)";
}

std::string Text(const std::string& file, const refused::NoSamplingPeriod&) {
    return AtFile(file) + "no sampling period: sampling_period is missing or 0";
}

std::string Text(const std::string& file, const refused::BadVerticalAxis& r) {
    return AtFile(file) + "the level graph's vertical axis cannot be drawn with Y_max " + Shortest(r.Y_max) +
           " and Y_memori " + Shortest(r.Y_memori);
}

// There is no FILE prefix, because this refusal concerns --from and --to; RefusesAnOption marks it
// for a usage error.
std::string Text(const std::string&, const refused::LogSweepEnds& r) {
    std::string text = "vesk: --sweep log needs both ends of the sweep finite and above 0 Hz: ";
    if (r.start_bad) text += SweepEndText(r.start, "--from", "f_min");
    // " and " appears only when both ends are bad; with only the start bad, the text ends "--from
    // is 0".
    if (r.start_bad && r.stop_bad) text += " and ";
    if (r.stop_bad) text += SweepEndText(r.stop, "--to", "f_max");
    return text;
}

std::string Text(const std::string& file, const refused::NoTerminations& r) {
    std::string text = AtFile(file) +
                       "--terminations needs the first section a series R (type 2) and the last a shunt R (type 1)";
    // Below two sections there is no first and last to name. "section" stays singular only for 1,
    // so 0 reads "0 sections".
    if (r.sections < 2) return text + "; the file has " + std::to_string(r.sections) + " section" + (r.sections == 1 ? "" : "s");
    return text + "; here section 1 is type " + std::to_string(r.first_type) + " and section " +
           std::to_string(r.sections) + " type " + std::to_string(r.last_type);
}

std::string Text(const std::string& file, const warned::OddSampleCount& w) {
    return AtFile(file) + "warning: the waveform data hold an odd number of samples (" + std::to_string(w.count) +
           "); make it even";
}

std::string Text(const std::string& file, const warned::NumberWord& w) {
    const std::string value = Shortest(w.value);
    // An empty word means the keyword had no value, so the keyword is named instead of a quoted
    // word.
    if (w.word.empty()) return AtLine(file, w.line_number) + w.keyword + " has no value; it is read as " + value;
    return AtLine(file, w.line_number) + Quoted(w.word, '\'') + " is read as " + value;
}

std::string Text(const std::string& file, const warned::MoreNumberWords& w) {
    return AtFile(file) + "warning: " + std::to_string(w.count) + " more value words are read by their leading digits";
}

std::string Text(const std::string& file, const warned::NoFrequencyRange&) {
    return AtFile(file) + "warning: f_min and f_max are both 0; the frequency sweep is the single point 0 Hz";
}

// Write refusals carry no file or line; the place alone names the value.
std::string Text(const write_refused::NotANumber& r) {
    return "cannot write " + Describe(r.place) + ": it is not a number (NaN)";
}

std::string Text(const write_refused::TooManySections& r) { return TooManyElementsText(r.limit); }

std::string Text(const write_refused::TooManySamples& r) { return TooManySamplesText(r.limit); }

// What follows "cannot set PLACE" for each refused edit.
std::string Reason(const edit_refused::NotANumber&) { return ": the value is not a number (NaN)"; }

std::string Reason(const edit_refused::NotATypeCode&) { return ": a type is a whole number within the int range"; }

std::string Reason(const edit_refused::NoSuchSection& r) {
    return ": the file has " + std::to_string(r.count) + " sections";
}

std::string Reason(const edit_refused::Unreadable&) { return ": the reader refuses the text"; }

std::string Reason(const edit_refused::LineTooLong&) {
    // This reason starts with a space instead of a colon, so the line reads "cannot set PLACE in
    // place: ...".
    return " in place: a line near it is longer than the reader's 1023 characters";
}

}  // namespace

std::string CommandLineText(const WriteRefusal& refusal) {
    // std::visit picks each alternative's Text overload at compile time, so an alternative with no
    // overload fails to build.
    return std::visit([](const auto& kind) { return Text(kind); }, refusal);
}

std::string CommandLineText(const EditTarget& target, const EditRefusal& refusal) {
    // Each Reason brings its own separator, ": " or " in place", so it is joined with nothing
    // between.
    return "cannot set " + Describe(PlaceOf(target)) +
           std::visit([](const auto& kind) { return Reason(kind); }, refusal);
}

std::string CommandLineText(const std::string& file, const Refusal& refusal) {
    return std::visit([&](const auto& kind) { return Text(file, kind); }, refusal);
}

std::string CommandLineText(const std::string& file, const Warning& warning) {
    return std::visit([&](const auto& kind) { return Text(file, kind); }, warning);
}

std::string CommandLineText(const std::string& file, const Notice& notice) {
    // Each alternative of the Notice goes back to the CommandLineText overload for its own type.
    return std::visit([&](const auto& kind) { return CommandLineText(file, kind); }, notice);
}

std::string OutputFailureText(const OutputFailure& failure) {
    switch (failure.kind) {
        case OutputFailureKind::CannotCreate:
        case OutputFailureKind::CannotWrite:
        case OutputFailureKind::CannotRename: {
            // The three system kinds share one wording built from errno; the path "-" is named as
            // standard output.
            const std::string what = failure.path == "-" ? "to standard output" : failure.path;
            return "cannot write " + what + ": " + std::strerror(failure.error_number);
        }
        case OutputFailureKind::UnknownPictureFormat:
            return "cannot write " + failure.path + ": the picture must be a .png or .svg file";
        case OutputFailureKind::EncodingFailed:
            return "cannot write " + failure.path + ": the PNG encoder failed";
        case OutputFailureKind::NoExporter:
            // The loader's text is shown as it is, without a "cannot write" prefix.
            return failure.loader_error;
    }
    // Reached only when the kind matches no case above.
    return "cannot write " + failure.path;
}

// Only LogSweepEnds is counted as a refusal of options, which is also why its Text has no FILE
// prefix.
bool RefusesAnOption(const Refusal& refusal) { return std::holds_alternative<refused::LogSweepEnds>(refusal); }

}  // namespace vesk
