#include "circuit/circuit_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "circuit/circuit_grammar.h"
#include "circuit/circuit_keys.h"
#include "circuit/line_source.h"
#include "circuit/regular_file.h"

namespace vesk {
namespace {

// Files saved by Windows editors may begin with a UTF-8 byte-order mark.
void SkipByteOrderMark(std::FILE* file) {
    static constexpr unsigned char kMark[3] = {0xEF, 0xBB, 0xBF};
    unsigned char head[3] = {};
    if (std::fread(head, 1, 3, file) == 3 && std::memcmp(head, kMark, 3) == 0) return;
    std::rewind(file);
}

// What one read changes, kept apart from the record until the whole file was
// read: the settings (starting from the record's), the rows of the element
// blocks read (each starting from the record's row) and the samples written
// (a later block overwrites from the start, as in the record). Committing
// writes exactly these into the record, so a read touches no more of the
// record than the file names.
struct ReadDraft {
    explicit ReadDraft(const CircuitDescription& source) : record(source), settings(SettingsOf(source)) {}

    void CommitTo(CircuitDescription& r) const {
        r.f_min = settings.f_min;
        r.f_max = settings.f_max;
        r.Y_max = settings.Y_max;
        r.Y_memori = settings.Y_memori;
        r.gain_hosei = settings.gain_hosei;
        r.sampling_period = settings.sampling_period;
        std::copy(elements.begin(), elements.end(), r.elements.begin());
        r.element_count = static_cast<int>(elements.size());
        std::copy(samples.begin(), samples.end(), r.samples.begin());
        r.sample_count = sample_count;
    }

    const CircuitDescription& record;
    CircuitSettings settings;
    std::vector<CircuitElement> elements;
    std::vector<double> samples;  // every entry written, the longest block's length
    int sample_count = 0;
};

// Stores what the file's lines name into the draft.
class DraftWriter {
public:
    explicit DraftWriter(ReadDraft& draft) : draft_(draft) {}

    void Comment() {}
    void SettingLine(Setting setting, const KeyedValue& value) { StoreSetting(draft_.settings, setting, value.value); }
    void SectionBegin(std::int64_t line_number) {
        draft_.elements.push_back(draft_.record.elements[draft_.elements.size()]);
        draft_.elements.back().type_line = line_number;
    }
    void FieldLine(Field field, const KeyedValue& value) {
        CircuitElement& element = draft_.elements.back();
        StoreField(element, field, value.value);
        if (field == Field::type) element.type_line = value.line_number;
        if (Annotation* note = NoteOf(element, field)) *note = value.note;
    }
    void SectionEnd() {}
    void SamplesBegin() {
        // Address space only: pages are touched as samples arrive, and the
        // vector never moves.
        draft_.samples.reserve(MAX_SAMPLES);
    }
    void Sample(int index, double value) {
        const auto n = static_cast<std::size_t>(index);
        if (n < draft_.samples.size()) {
            draft_.samples[n] = value;
        } else {
            draft_.samples.push_back(value);
        }
    }

private:
    ReadDraft& draft_;
};

}  // namespace

namespace {

// Reads an open file from its current position to its end.
ReadResult ReadOpenFile(std::FILE* file, CircuitDescription& record) {
    // Read into a draft and commit only a complete read, so that a refused
    // file never leaves the record half-updated.
    ReadDraft draft(record);
    DraftWriter writer(draft);
    CircuitGrammar grammar(writer);
    LineSource lines(file);
    std::string_view line;
    while (lines.Next(line)) {
        if (!grammar.Take(line)) return grammar.refusal();
    }
    if (lines.failed()) return Refusal{refused::ReadError{}};
    draft.sample_count = grammar.samples_in_last_block();
    draft.CommitTo(record);
    std::vector<Warning> warnings;
    grammar.number_notes().AppendTo(warnings);
    return ReadResult(std::move(warnings));
}

}  // namespace

ReadResult ReadCircuitFile(const std::string& path, CircuitDescription& record) {
    FilePtr file = OpenRegularFile(path);
    if (!file) return Refusal{refused::FileOpen{}};
    SkipByteOrderMark(file.get());
    return ReadOpenFile(file.get(), record);
}

ReadResult ReadCircuitText(std::string_view text, CircuitDescription& record) {
    // An empty buffer is not a valid fmemopen size; it reads as no lines.
    static constexpr char kNothing[1] = {};
    const bool empty = text.empty();
    FilePtr file(::fmemopen(const_cast<char*>(empty ? kNothing : text.data()), empty ? 1 : text.size(), "rb"));
    if (!file) return Refusal{refused::ReadError{}};
    if (empty) std::fgetc(file.get());
    return ReadOpenFile(file.get(), record);
}

}  // namespace vesk
