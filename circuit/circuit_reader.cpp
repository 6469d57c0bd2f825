#include "circuit/circuit_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "circuit/decimal_number.h"
#include "circuit/extract_token.h"
#include "circuit/line_source.h"
#include "circuit/messages.h"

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

double* SettingNamed(std::string_view word, CircuitDescription& r) {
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
    explicit Parser(CircuitDescription& draft) : draft_(draft) {}

    // Handles one line; returns a failure, or Read to go on.
    ReadResult Line(std::string_view line) {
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

    void Finish() {
        draft_.sample_count = sample_count_;
        draft_.element_count = element_index_ + 1;
    }

private:
    static ReadResult Malformed(std::string_view line) {
        return {ReadStatus::Malformed, messages::MalformedLine(line)};
    }

    ReadResult TopLevelLine(std::string_view line, const Token& first) {
        if (!line.empty() && line.front() == '#') return {};
        if (double* setting = SettingNamed(first.word, draft_)) {
            *setting = ParseDecimal(ExtractToken(line, first.end).word);
            return {};
        }
        if (first.word == "begin") {
            if (element_index_ + 1 >= MAX_ELEMENTS) {
                return {ReadStatus::TooManyElements, messages::TooManyElements(MAX_ELEMENTS)};
            }
            ++element_index_;
            region_ = Region::ElementBlock;
            return {};
        }
        if (first.word == "begin_hakei_data") {
            sample_count_ = 0;
            region_ = Region::SampleBlock;
            return {};
        }
        return Malformed(line);
    }

    ReadResult ElementLine(std::string_view line, const Token& first) {
        CircuitElement& element = draft_.elements[static_cast<std::size_t>(element_index_)];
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
            return {ReadStatus::TooManySamples, messages::TooManySamples(MAX_SAMPLES)};
        }
        draft_.samples[static_cast<std::size_t>(sample_count_++)] = ParseDecimal(first.word);
        return {};
    }

    CircuitDescription& draft_;
    Region region_ = Region::TopLevel;
    int element_index_ = -1;
    int sample_count_ = 0;
};

}  // namespace

ReadResult ReadCircuitFile(const std::string& path, CircuitDescription& record) {
    FilePtr file = OpenRegularFile(path);
    if (!file) return {ReadStatus::OpenError, std::string(messages::kFileOpenError)};

    // Read into a copy and commit only a complete read, so that a refused
    // file never leaves the record half-updated.
    auto draft = std::make_unique<CircuitDescription>(record);
    Parser parser(*draft);
    SkipByteOrderMark(file.get());
    LineSource lines(file.get());
    std::string_view line;
    while (lines.Next(line)) {
        ReadResult result = parser.Line(line);
        if (!result.ok()) return result;
    }
    if (lines.failed()) return {ReadStatus::ReadError, messages::FileReadError()};
    parser.Finish();
    record = *draft;
    return {};
}

}  // namespace vesk
