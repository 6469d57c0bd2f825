/*
 * Opens a path as a stdio stream only after fstat shows a regular file; ReadRegularFile reads all
 * of it in 64 KiB chunks.
 */
#include "circuit/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk {

FilePtr OpenRegularFile(const std::string& path) {
    // O_NONBLOCK keeps open from waiting for a writer on a FIFO; it is cleared after the check, so
    // reads block as usual.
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
    // When fdopen fails, no stream owns the descriptor, so it is closed here.
    if (file == nullptr) ::close(fd);
    return FilePtr(file);
}

FileText ReadRegularFile(const std::string& path) {
    const FilePtr file = OpenRegularFile(path);
    if (!file) return {{}, refused::FileOpen{}};
    FileText read;
    char buffer[64 * 1024];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) read.text.append(buffer, n);
    if (std::ferror(file.get())) return {{}, refused::ReadError{}};
    return read;
}

}  // namespace vesk
