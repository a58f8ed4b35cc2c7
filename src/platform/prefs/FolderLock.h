#pragma once
// Keeps a second copy of the game off a data folder while one is running.
// Saves write whole records, so two copies on one folder would each write
// over the other's progress; the lock lets only the first one in.
#include "platform/core/Result.h"

#include <string>

namespace platform {

class FolderLock {
  public:
    // Takes the lock of folder (its file "instance.lock"). Fails, naming the
    // folder, only when another process holds it. A folder where no lock file
    // can be made (read-only, missing) yields a lock that holds nothing: no
    // copy can save there anyway.
    static Result<FolderLock> acquire(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Releases the lock.
    ~FolderLock();

    // True when the lock is actually held.
    bool held() const { return fd_ >= 0; }

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace platform
