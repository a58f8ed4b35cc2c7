#include "platform/files/TextFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// An open file descriptor, closed with the object.
struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens path for reading without ever blocking (a FIFO with no writer would
// block a plain open for ever) and checks that it is a regular file of at
// most maxBytes.
Status openRegularFile(const std::string& path, std::size_t maxBytes, OpenFile& file) {
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0) {
        if (errno == ENOENT)
            return Error{path + ": file missing"};
        return Error{path + ": unreadable (" + std::strerror(errno) + ")"};
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return Error{path + ": unreadable (" + std::strerror(errno) + ")"};
    if (S_ISDIR(info.st_mode))
        return Error{path + ": unreadable (it is a folder)"};
    if (!S_ISREG(info.st_mode))
        return Error{path + ": unreadable (not a regular file)"};
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return Error{path + ": too large (more than " + std::to_string(maxBytes) + " bytes)"};
    return {};
}

} // namespace

Status checkReadableFile(const std::string& path, std::size_t maxBytes) {
    OpenFile file;
    return openRegularFile(path, maxBytes, file);
}

Result<std::string> readTextFile(const std::string& path, std::size_t maxBytes) {
    OpenFile file;
    if (Status status = openRegularFile(path, maxBytes, file); !status)
        return Error{status.error()};
    // The file may still grow while it is read: never past maxBytes + 1.
    std::string text;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Error{path + ": unreadable (" + std::strerror(errno) + ")"};
        }
        if (got == 0)
            break;
        if (text.size() + static_cast<std::size_t>(got) > maxBytes)
            return Error{path + ": too large (more than " + std::to_string(maxBytes) + " bytes)"};
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

} // namespace platform
