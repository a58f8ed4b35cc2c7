/*
 * Judges from the container's own length fields, without decoding, whether an audio file is whole.
 * The first four bytes choose the check: a RIFF file has its chunks walked from the front, an Ogg
 * file has just its tail read and its last page measured. A file that cannot be opened, is shorter
 * than four bytes or starts differently returns success.
 */
#include "AudioFileCheck.h"

#include "analysis/OfflineAnalysis.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {
// Builds the value byte by byte, so the host's byte order does not matter: hex 10 27 00 00 gives
// 10000.
std::uint32_t littleEndian32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

platform::Status cut(const std::string& path, const char* what) {
    return platform::Error{path + ": truncated (" + what + "); analyse the whole file"};
}

// The last page of a whole Ogg stream is complete and flagged end-of-stream.
platform::Status checkOgg(const std::string& path, const std::vector<unsigned char>& bytes) {
    constexpr std::string_view CAPTURE = "OggS";
    constexpr std::size_t HEADER = 27;
    constexpr unsigned char END_OF_STREAM = 0x04;
    // find_end yields the last match, or end() when there is none, which the next test rejects
    // before any header byte is read.
    const auto last = std::find_end(bytes.begin(), bytes.end(), CAPTURE.begin(), CAPTURE.end());
    const auto at = static_cast<std::size_t>(last - bytes.begin());
    if (last == bytes.end() || bytes.size() - at < HEADER)
        return cut(path, "the last Ogg page is cut");
    // A page is its 27-byte header, one length byte for each segment, then the segments. Two
    // segments of 255 and 10 bytes make 27 + 2 + 265 = 294. Each size test comes before the reads
    // that depend on it.
    const std::size_t segments = bytes[at + 26];
    if (bytes.size() - at < HEADER + segments)
        return cut(path, "the last Ogg page is cut");
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i)
        body += bytes[at + HEADER + i];
    if (bytes.size() - at < HEADER + segments + body)
        return cut(path, "the last Ogg page is cut");
    if (!(bytes[at + 5] & END_OF_STREAM))
        return cut(path, "the Ogg stream has no end");
    return {};
}

// A whole WAV file holds every byte its data chunk announces. Its length is
// known from the header, so an hour-long file is refused before it is read
// (the decoder would hold all of it in memory first).
platform::Status checkWav(const std::string& path, std::ifstream& file, std::uintmax_t size) {
    file.seekg(12);
    unsigned char chunk[8];
    std::uintmax_t offset = 12;
    std::uint32_t bytesPerSecond = 0;
    while (file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::uint32_t length = littleEndian32(chunk + 4);
        offset += sizeof chunk;
        const std::string_view id(reinterpret_cast<const char*>(chunk), 4);
        if (id == "fmt ") {
            unsigned char format[12];
            // The byte rate lies 8 bytes into the format chunk, so its first 12 bytes are enough.
            if (length >= sizeof format && file.read(reinterpret_cast<char*>(format), sizeof format))
                bytesPerSecond = littleEndian32(format + 8);
        } else if (id == "data") {
            // The first test also keeps a zero rate out of the division. At 192000 bytes per
            // second, a length of 19200000 is 100 s.
            if (bytesPerSecond > 0 && length / bytesPerSecond > OfflineAnalysis::MAX_SECONDS)
                return platform::Error{path + ": audio longer than an hour"};
            if (offset + length > size)
                return cut(path, "its audio data ends early");
            return {};
        }
        // Chunks are padded to an even size: a length of 5 moves on by 6.
        offset += length + (length & 1);
        file.seekg(static_cast<std::streamoff>(offset));
    }
    return {};
}
} // namespace

platform::Status checkComplete(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return {};
    // The file was opened at its end, so the position is its size.
    const auto size = static_cast<std::uintmax_t>(file.tellg());
    char magic[4] = {};
    file.seekg(0);
    if (!file.read(magic, sizeof magic))
        return {};
    const std::string_view kind(magic, sizeof magic);
    if (kind == "RIFF")
        return checkWav(path, file, size);
    if (kind != "OggS")
        return {};
    // The last page is at most 27 + 255 + 255 * 255 bytes long.
    constexpr std::uintmax_t TAIL = 65536 + 512;
    // The largest page is 65307 bytes and the tail 66048, so a page that ends the file also starts
    // inside the tail.
    file.seekg(static_cast<std::streamoff>(size > TAIL ? size - TAIL : 0));
    const std::vector<unsigned char> tail((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return checkOgg(path, tail);
}
