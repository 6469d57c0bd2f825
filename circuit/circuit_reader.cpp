#include "circuit/circuit_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "circuit/decimal_number.h"
#include "circuit/extract_token.h"
#include "circuit/line_source.h"

namespace vesk {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a regular file for reading. Folders, FIFOs and devices are refused
// without blocking on them.
FilePtr OpenRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) ::close(fd);
    return FilePtr(file);
}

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
    explicit ReadDraft(const CircuitDescription& record)
        : record(record),
          f_min(record.f_min),
          f_max(record.f_max),
          Y_max(record.Y_max),
          Y_memori(record.Y_memori),
          gain_hosei(record.gain_hosei),
          sampling_period(record.sampling_period) {}

    void CommitTo(CircuitDescription& r) const {
        r.f_min = f_min;
        r.f_max = f_max;
        r.Y_max = Y_max;
        r.Y_memori = Y_memori;
        r.gain_hosei = gain_hosei;
        r.sampling_period = sampling_period;
        std::copy(elements.begin(), elements.end(), r.elements.begin());
        r.element_count = static_cast<int>(elements.size());
        std::copy(samples.begin(), samples.end(), r.samples.begin());
        r.sample_count = sample_count;
    }

    const CircuitDescription& record;
    double f_min, f_max, Y_max, Y_memori, gain_hosei, sampling_period;
    std::vector<CircuitElement> elements;
    std::vector<double> samples;  // every entry written, the longest block's length
    int sample_count = 0;
};

double* SettingNamed(std::string_view word, ReadDraft& r) {
    if (word == "gain_hosei") return &r.gain_hosei;
    if (word == "f_max") return &r.f_max;
    if (word == "f_min") return &r.f_min;
    if (word == "Y_max") return &r.Y_max;
    if (word == "Y_memori") return &r.Y_memori;
    if (word == "sampling_period") return &r.sampling_period;
    return nullptr;
}

double* FieldNamed(std::string_view word, CircuitElement& e) {
    if (word == "R") return &e.R;
    if (word == "L1") return &e.L1;
    if (word == "C1") return &e.C1;
    return nullptr;
}

enum class Region { TopLevel, ElementBlock, SampleBlock };

// The reader's state machine over one file, writing into `draft`.
class Parser {
public:
    explicit Parser(ReadDraft& draft) : draft_(draft) {}

    // Handles the line numbered `line_number`; returns a refusal, or a
    // read to go on.
    ReadResult Line(std::string_view line, std::int64_t line_number) {
        line_number_ = line_number;
        const Token first = ExtractToken(line, 0);
        switch (region_) {
            case Region::TopLevel:
                return TopLevelLine(line, first);
            case Region::ElementBlock:
                return ElementLine(line, first);
            case Region::SampleBlock:
                return SampleLine(first);
        }
        return {};
    }

    void Finish() { draft_.sample_count = sample_count_; }

private:
    ReadResult Malformed(std::string_view line) const {
        return Refusal{refused::MalformedLine{line_number_, std::string(line)}};
    }

    ReadResult TopLevelLine(std::string_view line, const Token& first) {
        if (!line.empty() && line.front() == '#') return {};
        if (double* setting = SettingNamed(first.word, draft_)) {
            *setting = ParseDecimal(ExtractToken(line, first.end).word);
            return {};
        }
        if (first.word == "begin") {
            if (element_index_ + 1 >= MAX_ELEMENTS) {
                return Refusal{refused::TooManyElements{MAX_ELEMENTS, line_number_}};
            }
            ++element_index_;
            draft_.elements.push_back(draft_.record.elements[static_cast<std::size_t>(element_index_)]);
            region_ = Region::ElementBlock;
            return {};
        }
        if (first.word == "begin_hakei_data") {
            sample_count_ = 0;
            // Address space only: pages are touched as samples arrive, and
            // the vector never moves.
            draft_.samples.reserve(MAX_SAMPLES);
            region_ = Region::SampleBlock;
            return {};
        }
        return Malformed(line);
    }

    ReadResult ElementLine(std::string_view line, const Token& first) {
        CircuitElement& element = draft_.elements.back();
        if (first.word == "type") {
            element.type = ParseInteger(ExtractToken(line, first.end).word);
        } else if (double* field = FieldNamed(first.word, element)) {
            *field = ParseDecimal(ExtractToken(line, first.end).word);
        } else if (first.word == "end") {
            region_ = Region::TopLevel;
        } else {
            return Malformed(line);
        }
        return {};
    }

    ReadResult SampleLine(const Token& first) {
        if (first.word == "end") {
            region_ = Region::TopLevel;
            return {};
        }
        if (sample_count_ >= MAX_SAMPLES) {
            return Refusal{refused::TooManySamples{MAX_SAMPLES, line_number_}};
        }
        const double value = ParseDecimal(first.word);
        const auto n = static_cast<std::size_t>(sample_count_++);
        if (n < draft_.samples.size()) {
            draft_.samples[n] = value;
        } else {
            draft_.samples.push_back(value);
        }
        return {};
    }

    ReadDraft& draft_;
    Region region_ = Region::TopLevel;
    int element_index_ = -1;
    int sample_count_ = 0;
    std::int64_t line_number_ = 0;
};

}  // namespace

ReadResult ReadCircuitFile(const std::string& path, CircuitDescription& record) {
    FilePtr file = OpenRegularFile(path);
    if (!file) return Refusal{refused::FileOpen{}};

    // Read into a draft and commit only a complete read, so that a refused
    // file never leaves the record half-updated.
    ReadDraft draft(record);
    Parser parser(draft);
    SkipByteOrderMark(file.get());
    LineSource lines(file.get());
    std::string_view line;
    for (std::int64_t line_number = 1; lines.Next(line); ++line_number) {
        ReadResult result = parser.Line(line, line_number);
        if (!result.ok()) return result;
    }
    if (lines.failed()) return Refusal{refused::ReadError{}};
    parser.Finish();
    draft.CommitTo(record);
    return {};
}

}  // namespace vesk
