/*
 * Writes an output whole or not at all. The constructor opens a hidden temporary file beside the
 * path, or takes standard output for "-". Room, Advance and Append fill one buffer, which
 * WriteBuffer sends to the file once it holds kChunk bytes or more. Commit closes the temporary
 * and renames it over the path. Fail keeps only the first failure, and every write after it is
 * skipped. The destructor unlinks the temporary unless Commit cleared its name after the rename,
 * so an output that fails or is never committed leaves no file.
 */
#include "app/cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>

namespace vesk {
namespace {

// write may take fewer bytes than it was given, so this loops over the rest; an interrupted call
// (EINTR) is retried, and any other error returns false.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

OutputFile::OutputFile(std::string path)
    : path_(std::move(path)), buffer_(std::make_unique_for_overwrite<char[]>(kChunk + kLargestRoom)) {
    if (path_ == "-") {
        fd_ = STDOUT_FILENO;
        return;
    }
    const std::size_t slash = path_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    // "out/a.png" gives "out/.a.png.XXXXXX" and "a.png" gives "./.a.png.XXXXXX": a hidden name in
    // the path's own folder, so the later rename stays within one file system.
    temporary_ = folder + (slash == std::string::npos ? "/." : ".") + name + ".XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail(OutputFailureKind::CannotCreate);
        temporary_.clear();
        return;
    }
    // Give the file the permissions an ordinary create would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd_, 0666 & ~mask) != 0) Fail(OutputFailureKind::CannotCreate);
}

OutputFile::~OutputFile() {
    if (temporary_.empty()) return;
    if (fd_ >= 0) ::close(fd_);
    ::unlink(temporary_.c_str());
}

// Keeps the first failure only: what follows it is its consequence.
void OutputFile::Fail(OutputFailureKind kind) {
    const int error_number = errno;
    if (!failure_) failure_ = OutputFailure{kind, path_, error_number, {}};
}

void OutputFile::WriteOut(std::string_view bytes) {
    if (!failure_ && !WriteAll(fd_, bytes)) Fail(OutputFailureKind::CannotWrite);
}

void OutputFile::WriteBuffer() {
    WriteOut(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

char* OutputFile::Room([[maybe_unused]] std::size_t bytes) {
    assert(bytes <= kLargestRoom);
    if (used_ >= kChunk) WriteBuffer();  // below kChunk, kLargestRoom more always fit
    return buffer_.get() + used_;
}

void OutputFile::Append(std::string_view text) {
    // Buffered bytes go out first, so order is kept, then text longer than any Room goes straight
    // to the file.
    if (text.size() > kLargestRoom) {
        WriteBuffer();
        WriteOut(text);
        return;
    }
    char* room = Room(text.size());
    Advance(std::copy(text.begin(), text.end(), room));
}

OutputResult OutputFile::Commit() {
    WriteBuffer();
    // Standard output is neither closed nor renamed, and a held failure leaves the temporary for
    // the destructor to remove.
    if (path_ != "-" && !failure_) {
        if (::close(fd_) != 0) Fail(OutputFailureKind::CannotWrite);
        fd_ = -1;
        if (!failure_ && ::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(OutputFailureKind::CannotRename);
        if (!failure_) temporary_.clear();  // in place: nothing to remove
    }
    if (failure_) return *failure_;
    return {};
}

OutputResult WriteOutputFile(const std::string& path, std::string_view content) {
    OutputFile file(path);
    file.Append(content);
    return file.Commit();
}

}  // namespace vesk
