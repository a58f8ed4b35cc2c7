#pragma once
// A real small file system for the tests of a full disk: a tmpfs of a few
// hundred KiB mounted over a temporary folder, unmounted with the object.
// Mounting needs root; any other user enters a user namespace of its own
// first (the process and its children then see the mount). Where neither
// works `mounted()` is false and the test says it was skipped.
#include "platform/TempFolder.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
  public:
    explicit SmallDisk(int kibibytes = 512) {
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        auto mountHere = [&] {
            return ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
        };
        mounted_ = mountHere() || (errno == EPERM && enterUserNamespace() && mountHere());
        if (!mounted_)
            why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(folder_.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return folder_.path(); }

    // Writes filler files until the disk refuses another byte.
    void fill() {
        const std::string block(4096, 'x');
        for (int n = 0;; ++n) {
            std::ofstream filler(folder_.path() / ("filler-" + std::to_string(n)), std::ios::binary);
            filler << block;
            filler.flush();
            if (!filler)
                break;
            for (int i = 0; i < 1024 && filler; ++i)
                filler << block << std::flush;
            if (!filler)
                break;
        }
    }
    // Removes every filler file.
    void free() {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            if (entry.path().filename().string().starts_with("filler-"))
                std::filesystem::remove(entry.path());
    }

    // Makes the folder read-only (and back), as a read-only file system would.
    bool remount(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return mounted_ && ::mount("tmpfs", folder_.path().c_str(), "tmpfs", flags, nullptr) == 0;
    }

  private:
    // Becomes root of a new user and mount namespace, mapped to the caller.
    static bool enterUserNamespace() {
        const auto uid = ::geteuid();
        const auto gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        auto put = [](const char* file, const std::string& text) {
            std::ofstream out(file);
            out << text;
            return static_cast<bool>(out.flush());
        };
        return put("/proc/self/setgroups", "deny") &&
               put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
               put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1") &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    TempFolder folder_;
    bool mounted_ = false;
    std::string why_;
};
