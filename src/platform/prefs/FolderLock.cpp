/*
 * Holds an exclusive flock for as long as the descriptor in fd_ stays open; -1 means nothing is
 * held.
 */
#include "platform/prefs/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

Result<FolderLock> FolderLock::acquire(const std::string& folder) {
    const std::string file = folder + "/instance.lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left in a folder that became read-only still locks.
    if (fd < 0)
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FolderLock(-1);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return FolderLock(fd);
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    // Only this error means the lock is taken; other failures yield an empty lock.
    if (error == EWOULDBLOCK)
        return Error{"another copy of the game is already running on the data folder " + folder};
    return FolderLock(-1);
}

// The source keeps -1, so its destructor does not close the moved descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // Closing releases the lock held until now.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace platform
