/*
 * Streams float stereo samples into a WAV file as 16-bit PCM. The sizes in the header are unknown
 * until the end, so open() writes it for zero bytes of samples, write() counts the bytes it
 * appends, and close() writes the header again with that count.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

void put32(std::FILE* f, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void put16(std::FILE* f, std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void writeHeader(std::FILE* f, int rate, std::uint32_t dataBytes) {
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out the first 8 of the header's 44 bytes: 192000 bytes of samples, one
    // second at 48000 Hz, give 192036.
    put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);
    put16(f, 2);
    put32(f, static_cast<std::uint32_t>(rate));
    put32(f, static_cast<std::uint32_t>(rate) * 4);
    put16(f, 4);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
}

} // namespace

WavWriter::~WavWriter() {
    close();
}

Status WavWriter::open(const std::string& path, int sampleRate) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_)
        return Error{"cannot write audio recording " + path};
    dataBytes_ = 0;
    writeHeader(file_, sampleRate, 0);
    rate_ = sampleRate;
    return {};
}

void WavWriter::write(const float* stereo, int frames) {
    if (!file_)
        return;
    // The buffer is kept between calls: the recorder writes every mix block, and a frame must not allocate.
    pcm_.resize(static_cast<std::size_t>(frames) * 2);
    // Scaling by 32767 keeps both ends within 16 bits: 1.0 becomes 32767 and -1.0 becomes -32767.
    for (std::size_t i = 0; i < pcm_.size(); ++i)
        pcm_[i] = static_cast<std::int16_t>(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f));
    // WAV is little-endian, like every machine we build for.
    std::fwrite(pcm_.data(), sizeof(std::int16_t), pcm_.size(), file_);
    dataBytes_ += static_cast<long>(pcm_.size() * sizeof(std::int16_t));
}

void WavWriter::close() {
    if (!file_)
        return;
    // The header has the same length both times, so the samples behind it stay untouched.
    std::fseek(file_, 0, SEEK_SET);
    writeHeader(file_, rate_, static_cast<std::uint32_t>(dataBytes_));
    std::fclose(file_);
    file_ = nullptr;
}

} // namespace platform
