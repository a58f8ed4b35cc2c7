#include "platform/files/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace platform {
namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
} // namespace

Result<std::string> readTextFile(const std::string& path, std::size_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return Error{path + ": file missing"};
    if (ec)
        return Error{path + ": unreadable (" + ec.message() + ")"};
    if (status.type() == fs::file_type::directory)
        return Error{path + ": unreadable (it is a folder)"};

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return Error{path + ": unreadable (" + std::strerror(errno) + ")"};

    std::string text;
    char buffer[64 * 1024];
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        if (got > 0) {
            if (text.size() + got > maxBytes) {
                return Error{path + ": too large (more than " + std::to_string(maxBytes) + " bytes)"};
            }
            text.append(buffer, got);
        }
        if (got < sizeof buffer) {
            if (std::ferror(file.get()))
                return Error{path + ": unreadable (read error)"};
            break;
        }
    }
    return text;
}

} // namespace platform
