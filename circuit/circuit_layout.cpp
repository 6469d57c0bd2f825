#include "circuit/circuit_layout.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "circuit/circuit_grammar.h"
#include "circuit/line_source.h"

namespace vesk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct StreamCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Notes where each value the grammar finds stands in the text.
class PositionNoter {
public:
    PositionNoter(CircuitLayout& layout, std::size_t text_size) : layout_(layout), text_size_(text_size) {}

    // The next line, which begins at `begin` in the text and whose next line
    // begins at `next`.
    void NextLine(std::string_view line, std::size_t begin, std::size_t next) {
        ++lines_;
        line_ = line;
        begin_ = begin;
        next_ = next;
    }

    void Comment() {
        if (++comments_ == lines_) layout_.after_leading_comments = next_;
    }
    void SettingLine(Setting setting, const KeyedValue& value) {
        layout_.settings[static_cast<std::size_t>(setting)] = Noted(value);
    }
    // Until its "end" line, the block ends with the text.
    void SectionBegin(std::int64_t /*line_number*/) { layout_.sections.push_back({{}, text_size_}); }
    void FieldLine(Field field, const KeyedValue& value) {
        layout_.sections.back().fields[static_cast<std::size_t>(field)] = Noted(value);
    }
    void SectionEnd() { layout_.sections.back().end_line = begin_; }
    void SamplesBegin() { layout_.samples.clear(); }
    void Sample(int, double value) { layout_.samples.push_back(value); }

private:
    ValueLine Noted(const KeyedValue& value) const {
        const auto word_begin = begin_ + static_cast<std::size_t>(value.word.data() - line_.data());
        return {begin_ + value.keyword_end, word_begin, word_begin + value.word.size(), value.value, lines_};
    }

    CircuitLayout& layout_;
    const std::size_t text_size_;
    std::string_view line_;
    std::size_t begin_ = 0;
    std::size_t next_ = 0;
    std::int64_t lines_ = 0;
    std::int64_t comments_ = 0;  // while every line so far was one, they open the file
};

}  // namespace

ScanResult ScanCircuitText(std::string_view text) {
    ScanResult result;
    CircuitLayout& layout = result.layout;
    layout.lines_begin = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    layout.after_leading_comments = layout.lines_begin;
    const std::string_view body = text.substr(layout.lines_begin);
    if (body.empty()) return result;

    // The reader's own line rules, run over the text as a read-only stream;
    // the stream's position gives each line's extent in the text.
    const std::unique_ptr<std::FILE, StreamCloser> stream(
        ::fmemopen(const_cast<char*>(body.data()), body.size(), "r"));
    if (!stream) return {refused::ReadError{}, {}};
    LineSource lines(stream.get());
    PositionNoter noter(layout, text.size());
    CircuitGrammar grammar(noter);
    std::size_t begin = layout.lines_begin;
    std::string_view line;
    while (lines.Next(line)) {
        const std::size_t next = layout.lines_begin + static_cast<std::size_t>(std::ftell(stream.get()));
        noter.NextLine(line, begin, next);
        if (!grammar.Take(line)) return {grammar.refusal(), {}};
        begin = next;
    }
    return result;
}

const std::optional<ValueLine>& LineOf(const CircuitLayout& layout, Setting setting) {
    return layout.settings[static_cast<std::size_t>(setting)];
}

const std::optional<ValueLine>& LineOf(const SectionLines& section, Field field) {
    return section.fields[static_cast<std::size_t>(field)];
}

}  // namespace vesk
