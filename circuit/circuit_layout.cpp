#include "circuit/circuit_layout.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "circuit/decimal_number.h"
#include "circuit/extract_token.h"
#include "circuit/line_source.h"

namespace vesk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct StreamCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::optional<Setting> SettingNamed(std::string_view word) {
    for (const Setting setting : kSettings) {
        if (word == Keyword(setting)) return setting;
    }
    return std::nullopt;
}

std::optional<Field> FieldNamed(std::string_view word) {
    for (const Field field : kFields) {
        if (word == Keyword(field)) return field;
    }
    return std::nullopt;
}

enum class Region { TopLevel, ElementBlock, SampleBlock };

// The reader's state machine, noting positions instead of storing values.
class Scanner {
public:
    Scanner(ScanResult& result, std::size_t text_size)
        : result_(result), layout_(result.layout), text_size_(text_size) {}

    // One line as the reader sees it, which begins at `begin` in the text and
    // whose next line begins at `next`. False once the text is refused.
    bool Line(std::string_view line, std::size_t begin, std::size_t next) {
        ++line_number_;
        line_ = line;
        begin_ = begin;
        const Token first = ExtractToken(line, 0);
        switch (region_) {
            case Region::TopLevel: return TopLevelLine(first, next);
            case Region::ElementBlock: return ElementLine(first);
            case Region::SampleBlock: return SampleLine(first);
        }
        return true;
    }

private:
    bool Refuse(Refusal refusal) {
        result_.refusal = std::move(refusal);
        return false;
    }

    ValueLine Value(const Token& keyword, bool integer) const {
        const Token word = ExtractToken(line_, keyword.end);
        const auto word_begin = begin_ + static_cast<std::size_t>(word.word.data() - line_.data());
        const double value = integer ? static_cast<double>(ParseInteger(word.word)) : ParseDecimal(word.word);
        return {begin_ + keyword.end, word_begin, word_begin + word.word.size(), value};
    }

    bool TopLevelLine(const Token& first, std::size_t next) {
        const bool comment = !line_.empty() && line_.front() == '#';
        if (comment && leading_comments_) layout_.after_leading_comments = next;
        leading_comments_ = leading_comments_ && comment;
        if (comment) return true;
        if (const auto setting = SettingNamed(first.word)) {
            layout_.settings[static_cast<std::size_t>(*setting)] = Value(first, false);
            return true;
        }
        if (first.word == "begin") {
            if (layout_.sections.size() >= static_cast<std::size_t>(MAX_ELEMENTS)) {
                return Refuse(refused::TooManyElements{MAX_ELEMENTS, line_number_});
            }
            // Until its "end" line, the block ends with the text.
            layout_.sections.push_back({{}, text_size_});
            region_ = Region::ElementBlock;
            return true;
        }
        if (first.word == "begin_hakei_data") {
            layout_.samples.clear();
            region_ = Region::SampleBlock;
            return true;
        }
        return Refuse(refused::MalformedLine{line_number_, std::string(line_)});
    }

    bool ElementLine(const Token& first) {
        SectionLines& section = layout_.sections.back();
        if (const auto field = FieldNamed(first.word)) {
            section.fields[static_cast<std::size_t>(*field)] = Value(first, *field == Field::type);
        } else if (first.word == "end") {
            section.end_line = begin_;
            region_ = Region::TopLevel;
        } else {
            return Refuse(refused::MalformedLine{line_number_, std::string(line_)});
        }
        return true;
    }

    bool SampleLine(const Token& first) {
        if (first.word == "end") {
            region_ = Region::TopLevel;
            return true;
        }
        if (layout_.samples.size() >= static_cast<std::size_t>(MAX_SAMPLES)) {
            return Refuse(refused::TooManySamples{MAX_SAMPLES, line_number_});
        }
        layout_.samples.push_back(ParseDecimal(first.word));
        return true;
    }

    ScanResult& result_;
    CircuitLayout& layout_;
    const std::size_t text_size_;
    Region region_ = Region::TopLevel;
    bool leading_comments_ = true;
    std::string_view line_;
    std::size_t begin_ = 0;
    std::int64_t line_number_ = 0;  // counted from 1, as the reader counts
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
    Scanner scanner(result, text.size());
    std::size_t begin = layout.lines_begin;
    std::string_view line;
    while (lines.Next(line)) {
        const std::size_t next = layout.lines_begin + static_cast<std::size_t>(std::ftell(stream.get()));
        if (!scanner.Line(line, begin, next)) {
            result.layout = {};
            return result;
        }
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
