/*
 * Turns the text of a limit file into a LimitFile, line by line, or into the first problem it
 * meets. ParseLimitFile cuts the text at line feeds. WordsOf drops each line's comment and splits
 * the rest on whitespace. LimitLineOf checks the seven words and builds a LimitLine, or returns a
 * message at the first bad word; the parser then adds the line number to either result.
 * ReadLimitFile loads the bytes at a path for ParseLimitFile, and LimitFileProblemText puts the
 * path and, when known, the line number before a problem.
 */
#include "circuit/limit_file_reader.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "circuit/messages.h"
#include "circuit/number_text.h"
#include "circuit/si_number.h"

namespace vesk {
namespace {

// Carriage return counts as a space, so the last word of a CR LF line carries no '\r'.
constexpr std::string_view kSpaces = " \t\r\v\f";
constexpr std::size_t kWordsPerLine = 7;  // QUANTITY BOUND VALUE from HZ to HZ

std::string Quoted(std::string_view word) { return "\"" + messages::DecodeForDisplay(word) + "\""; }

// The words of a line up to its comment.
std::vector<std::string_view> WordsOf(std::string_view line) {
    // The comment is cut off before splitting, so "level max 3 # from 0 to 1" yields three words;
    // with no '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words;
    while (true) {
        const std::size_t start = line.find_first_not_of(kSpaces);
        if (start == std::string_view::npos) return words;
        line.remove_prefix(start);
        // At the line's last word find_first_of gives npos; min clamps it to the size, so the word
        // takes the rest and the next find on the empty view ends the loop.
        const std::size_t end = std::min(line.find_first_of(kSpaces), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
}

std::string QuantityList() {
    std::string text;
    for (std::size_t i = 0; i < kLimitQuantityWords.size(); ++i) {
        // For the six rows this gives "level, ripple, delay, delay_variation, return_loss or
        // vswr".
        if (i > 0) text += i + 1 == kLimitQuantityWords.size() ? " or " : ", ";
        text += kLimitQuantityWords[i].word;
    }
    return text;
}

// One limit line from its words, or what is wrong with them.
std::variant<LimitLine, std::string> LimitLineOf(const std::vector<std::string_view>& words) {
    // The count and the two fixed words are checked before any other word, so a six-word line gets
    // this shape message.
    if (words.size() != kWordsPerLine || words[3] != "from" || words[5] != "to") {
        return std::string("expected QUANTITY max|min VALUE from HZ to HZ");
    }
    LimitLine line;
    const auto quantity = LimitQuantityNamed(words[0]);
    if (!quantity) return "unknown quantity " + Quoted(words[0]) + ", expected " + QuantityList();
    line.quantity = *quantity;
    if (words[1] != "max" && words[1] != "min") return "unknown bound " + Quoted(words[1]) + ", expected max or min";
    line.bound = words[1] == "max" ? LimitBound::kMax : LimitBound::kMin;
    const auto limit = ParseSiNumber(words[2]);
    // ParseSiNumber can give an infinity (from "inf" or from overflow); isfinite refuses it, as it
    // does below for both band ends.
    if (!limit || !std::isfinite(*limit)) return "the limit " + Quoted(words[2]) + " is not a finite number";
    line.limit = *limit;
    const auto from = ParseSiNumber(words[4]);
    const auto to = ParseSiNumber(words[6]);
    if (!from || !std::isfinite(*from)) return "the band's from " + Quoted(words[4]) + " is not a finite number";
    if (!to || !std::isfinite(*to)) return "the band's to " + Quoted(words[6]) + " is not a finite number";
    if (*from < 0.0) return "the band's from (" + Shortest(*from) + " Hz) is below 0";
    if (*from > *to) {
        return "the band's from (" + Shortest(*from) + " Hz) is above its to (" + Shortest(*to) + " Hz)";
    }
    // "-0" reads as -0.0 and passes the check against 0; adding 0.0 turns it into +0.0.
    line.from_hz = *from + 0.0;  // no band starts at -0
    line.to_hz = *to;
    return line;
}

}  // namespace

LimitFileReading ParseLimitFile(std::string_view text) {
    LimitFile limit_file;
    std::int64_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A text ending in a line feed leaves an empty view here, so no empty last line is
        // counted.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::vector<std::string_view> words = WordsOf(line);
        // Blank and comment-only lines still advance `number`, keeping later line numbers true to
        // the file.
        if (words.empty()) continue;
        auto limit_line = LimitLineOf(words);
        // The first bad line ends parsing; later lines are never looked at.
        if (auto* what = std::get_if<std::string>(&limit_line)) return LimitFileProblem{number, std::move(*what)};
        std::get<LimitLine>(limit_line).line = number;
        limit_file.lines.push_back(std::get<LimitLine>(limit_line));
    }
    if (limit_file.lines.empty()) return LimitFileProblem{0, "holds no limit line"};
    return limit_file;
}

LimitFileReading ReadLimitFile(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw; a path it cannot stat counts as no folder, and
    // opening it then fails below.
    if (std::filesystem::is_directory(path, error)) return LimitFileProblem{0, "is a folder, not a file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return LimitFileProblem{0, std::string("cannot be opened: ") + std::strerror(errno)};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return LimitFileProblem{0, "cannot be read"};
    return ParseLimitFile(text.str());
}

std::string LimitFileProblemText(const std::string& path, const LimitFileProblem& problem) {
    std::string text = path + ":";
    // For example "limits.txt:4: unknown bound ..." for a line and "limits.txt: holds no limit
    // line" for the file.
    if (problem.line > 0) text += std::to_string(problem.line) + ":";
    return text + " " + problem.what;
}

}  // namespace vesk
