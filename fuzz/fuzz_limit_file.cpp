// The limit file reader on arbitrary bytes. Whatever the bytes, it either
// reads limit lines or refuses with a line from 0 (the whole file) to the
// number of lines, and a message that is well-formed UTF-8. Every line it
// reads has a known quantity and bound, a finite limit and a band with
// 0 <= from <= to, both finite, and line numbers that rise. Reading the same
// bytes again gives the same answer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "circuit/limit_file_reader.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace vesk;

std::int64_t LineCount(std::string_view text) {
    std::int64_t count = 1;
    for (const char c : text) count += c == '\n' ? 1 : 0;
    return count;
}

void CheckLines(const LimitFile& limit_file, std::int64_t line_count) {
    if (limit_file.lines.empty()) fuzz::Fail("a limit file without lines was read");
    std::int64_t previous = 0;
    for (const LimitLine& line : limit_file.lines) {
        if (line.line <= previous || line.line > line_count) fuzz::Fail("line numbers out of order or range");
        previous = line.line;
        if (!LimitQuantityNamed(WordOf(line.quantity).word)) fuzz::Fail("an unknown quantity was read");
        if (WordOf(line.bound) != "max" && WordOf(line.bound) != "min") fuzz::Fail("an unknown bound was read");
        if (!std::isfinite(line.limit)) fuzz::Fail("a limit that is not finite");
        if (!std::isfinite(line.from_hz) || !std::isfinite(line.to_hz)) fuzz::Fail("a band end that is not finite");
        if (!(line.from_hz >= 0.0) || !(line.from_hz <= line.to_hz)) fuzz::Fail("a band outside 0 <= from <= to");
        if (std::signbit(line.from_hz)) fuzz::Fail("a band from -0");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LimitFileReading first = ParseLimitFile(text);
    if (const auto* problem = std::get_if<LimitFileProblem>(&first)) {
        if (problem->line < 0 || problem->line > LineCount(text)) fuzz::Fail("a refusal about a line not in the file");
        const std::string message = LimitFileProblemText("SPEC", *problem);
        if (!fuzz::IsValidUtf8(message)) fuzz::Fail("a message that is not UTF-8", message);
    } else {
        CheckLines(std::get<LimitFile>(first), LineCount(text));
    }
    if (ParseLimitFile(text) != first) fuzz::Fail("the second read answered differently");
    return 0;
}
