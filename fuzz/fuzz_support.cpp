/*
 * Gives the fuzz targets a shared toolkit: texts become anonymous in-memory files that the circuit
 * reader opens by path, records are filled with a distinct pattern and compared bit for bit, UTF-8
 * is checked through iconv, and every failed check aborts. ReadText wraps the text in a MemoryFile
 * that lives only for the read, so the file closes as soon as ReadCircuitFile returns.
 */
#include "fuzz/fuzz_support.h"

#include <iconv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace vesk::fuzz {
namespace {

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameBits(const std::optional<double>& a, const std::optional<double>& b) {
    // Two empty optionals match, one empty and one set do not, and set values must match bit for
    // bit.
    return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}

bool SameBits(const Annotation& a, const Annotation& b) {
    return SameBits(a.q, b.q) && SameBits(a.q_at_hz, b.q_at_hz) && SameBits(a.tol, b.tol);
}

bool SameBits(const CircuitElement& a, const CircuitElement& b) {
    return a.type == b.type && SameBits(a.R, b.R) && SameBits(a.L1, b.L1) && SameBits(a.C1, b.C1) &&
           SameBits(a.R_note, b.R_note) && SameBits(a.L1_note, b.L1_note) && SameBits(a.C1_note, b.C1_note);
}

}  // namespace

MemoryFile::MemoryFile(const std::uint8_t* data, std::size_t size) {
    fd_ = ::memfd_create("circuit", MFD_CLOEXEC);
    if (fd_ < 0) Fail("memfd_create failed");
    // write may take fewer bytes than asked, so the loop resumes at `done` until all are written;
    // an empty input writes nothing and leaves an empty file.
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd_, data + done, size - done);
        if (n <= 0) Fail("writing the memory file failed");
        done += static_cast<std::size_t>(n);
    }
    // Opening this path reopens the memory file, so the reader starts at the first byte even
    // though this descriptor's offset sits at the end.
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { ::close(fd_); }

ReadResult ReadText(const std::string& text, CircuitDescription& record) {
    const MemoryFile file(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return ReadCircuitFile(file.path(), record);
}

bool SameBits(const CircuitDescription& a, const CircuitDescription& b) {
    if (!SameBits(a.f_min, b.f_min) || !SameBits(a.f_max, b.f_max) || !SameBits(a.Y_max, b.Y_max) ||
        !SameBits(a.Y_memori, b.Y_memori) || !SameBits(a.gain_hosei, b.gain_hosei) ||
        !SameBits(a.sampling_period, b.sampling_period)) {
        return false;
    }
    // Equal counts are not enough: the loops below still cover every element and sample slot, so
    // slots past the counts must match too.
    if (a.element_count != b.element_count || a.sample_count != b.sample_count) return false;
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
        if (!SameBits(a.elements[i], b.elements[i])) return false;
    }
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
        if (!SameBits(a.samples[i], b.samples[i])) return false;
    }
    return true;
}

void FillWithPattern(CircuitDescription& record) {
    record.f_min = 1.25;
    record.f_max = 2.5;
    record.Y_max = 3.75;
    record.Y_memori = 5.0;
    record.gain_hosei = 6.25;
    record.sampling_period = 7.5;
    for (std::size_t i = 0; i < record.elements.size(); ++i) {
        // Element i gets base 100 + 4i and values base+1 to base+3, so for i = 9 the type code is
        // 2 and the values are 137, 138 and 139. Samples are negative (-0.5, -1.5, ...), which
        // keeps every filled value apart from the others.
        const double base = 100.0 + 4.0 * static_cast<double>(i);
        record.elements[i] = {static_cast<int>(i % 8) + 1, base + 1.0, base + 2.0, base + 3.0};
    }
    for (std::size_t i = 0; i < record.samples.size(); ++i) record.samples[i] = -static_cast<double>(i) - 0.5;
    record.element_count = 3;
    record.sample_count = 4;
}

const CircuitDescription& PatternedRecord() {
    // Built once, on the first call, on the heap because the record is large.
    static const auto record = [] {
        auto filled = std::make_unique<CircuitDescription>();
        FillWithPattern(*filled);
        return filled;
    }();
    return *record;
}

bool IsValidUtf8(std::string_view text) {
    // The C library's converter as an oracle independent of the program's
    // own check: it refuses every ill-formed UTF-8 sequence.
    iconv_t cd = ::iconv_open("UTF-32LE", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) Fail("no UTF-8 converter");
    char* in = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    bool valid = true;
    while (in_left > 0 && valid) {
        char chunk[1024];
        char* out = chunk;
        std::size_t out_left = sizeof chunk;
        // E2BIG only means the output chunk filled, so conversion continues; any other error, such
        // as an invalid or truncated sequence, marks the text invalid.
        if (::iconv(cd, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1)) valid = errno == E2BIG;
    }
    ::iconv_close(cd);
    return valid;
}

void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "fuzz check failed: %s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace vesk::fuzz
