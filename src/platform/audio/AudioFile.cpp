#include "platform/audio/AudioFile.h"

#include <sndfile.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr float MAX_SAMPLE = 8.0f;
// The largest Ogg page: a 27-byte header, 255 lacing values and 255 segments of 255 bytes.
constexpr std::size_t OGG_PAGE_MAX = 27 + 255 + 255 * 255;

// The read cursor of a file held in memory, for libsndfile's virtual I/O.
struct MemoryCursor {
    std::string_view bytes;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryCursor*>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<MemoryCursor*>(user);
    const sf_count_t size = static_cast<sf_count_t>(m->bytes.size());
    const sf_count_t base = whence == SEEK_CUR ? m->at : whence == SEEK_END ? size : 0;
    if (offset < -base || offset > size - base)
        return -1;
    m->at = base + offset;
    return m->at;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user) {
    auto* m = static_cast<MemoryCursor*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, static_cast<sf_count_t>(m->bytes.size()) - m->at);
    if (n > 0)
        std::memcpy(out, m->bytes.data() + m->at, static_cast<std::size_t>(n));
    m->at += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t memoryTell(void* user) {
    return static_cast<MemoryCursor*>(user)->at;
}

// The same cursor for the Vorbis decoder's callbacks.
std::size_t vorbisMemoryRead(void* out, std::size_t size, std::size_t count, void* user) {
    if (size == 0)
        return 0;
    return static_cast<std::size_t>(memoryRead(out, static_cast<sf_count_t>(size * count), user)) / size;
}
int vorbisMemorySeek(void* user, ogg_int64_t offset, int whence) {
    return memorySeek(offset, whence, user) < 0 ? -1 : 0;
}
long vorbisMemoryTell(void* user) {
    return static_cast<long>(memoryTell(user));
}

// A data chunk size a writer that could not seek back leaves in place of the real one (sox writes
// 0x7ffff000, most others 0xffffffff). No song the game plays comes near: an hour of 96 kHz 24-bit
// stereo is 0x7b98a000 bytes.
constexpr unsigned long long STREAMED_DATA_SIZE = 0x7ffff000ull;

// A WAV whose data chunk claims more bytes than the file holds was cut short;
// libsndfile plays what is there and only says so in its log. A WAV written
// to a pipe claims a placeholder size instead, and all it holds is the song.
bool wavCutShort(SNDFILE* file) {
    char log[4096] = {};
    sf_command(file, SFC_GET_LOG_INFO, log, sizeof log);
    for (const char* line = log; (line = std::strstr(line, "\ndata")) != nullptr; ++line) {
        const char* end = std::strchr(line + 1, '\n');
        const char* should = std::strstr(line, "(should be");
        if (!should || (end && should > end))
            continue;
        const char* colon = std::strchr(line, ':');
        const unsigned long long claimed =
            colon && colon < should ? std::strtoull(colon + 1, nullptr, 10) : 0;
        if (claimed < STREAMED_DATA_SIZE)
            return true;
    }
    return false;
}

// Where the samples of a WAV start whose recorder stopped before it wrote its sizes (a data chunk of
// 0 bytes, to which libsndfile gives no frames, with the song after it), and how to read them raw.
struct UnsizedWav {
    sf_count_t offset = 0;
    SF_INFO raw{};
    sf_count_t frames = 0;
};

// The first bytes of such a WAV the chunks before its samples are looked for in.
constexpr std::size_t WAV_HEAD_MAX = 4096;

// Reads such a WAV from `head`, the first bytes (at most WAV_HEAD_MAX) of a file of `size` bytes: nothing
// when it is none, an error when it is one whose frames cannot be read raw.
Result<std::optional<UnsizedWav>> unsizedWav(std::string_view head, std::uint64_t size,
                                             const std::string& name) {
    using Found = std::optional<UnsizedWav>;
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return Found{};
    const auto u16 = [&](std::uint64_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(head[at]) |
                                     static_cast<unsigned char>(head[at + 1]) << 8);
    };
    const auto u32 = [&](std::uint64_t at) {
        return u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    };
    int subtype = 0, channels = 0, rate = 0;
    unsigned blockAlign = 0, bits = 0;
    // 64-bit steps of at least 8 bytes through a head of at most WAV_HEAD_MAX: a chunk length near
    // 4 GiB ends the walk instead of wrapping back to where it was.
    for (std::uint64_t at = 12; at + 8 <= head.size();
         at += 8 + std::uint64_t{u32(at + 4)} + (u32(at + 4) & 1)) {
        const std::string_view id = head.substr(at, 4);
        if (id == "fmt " && at + 24 <= head.size()) {
            unsigned tag = u16(at + 8);
            if (tag == 0xFFFE && at + 34 <= head.size())
                tag = u16(at + 32); // the sub-format of the extensible form
            channels = static_cast<int>(u16(at + 10));
            rate = static_cast<int>(u32(at + 12));
            blockAlign = u16(at + 20);
            bits = u16(at + 22);
            subtype = 0;
            if (tag == 1)
                subtype = bits == 8    ? SF_FORMAT_PCM_U8
                          : bits == 16 ? SF_FORMAT_PCM_16
                          : bits == 24 ? SF_FORMAT_PCM_24
                          : bits == 32 ? SF_FORMAT_PCM_32
                                       : 0;
            if (tag == 3)
                subtype = bits == 32 ? SF_FORMAT_FLOAT : bits == 64 ? SF_FORMAT_DOUBLE : 0;
        } else if (id == "data") {
            if (u32(at + 4) != 0 || subtype == 0 || channels <= 0)
                return Found{};
            // The raw reader steps by whole samples; a header whose frame size says otherwise would read
            // every frame after the first from the wrong place.
            const unsigned frameBytes = static_cast<unsigned>(channels) * bits / 8;
            if (blockAlign != frameBytes)
                return Error{name + ": a WAV without its sizes whose header gives frames of " +
                             std::to_string(blockAlign) + " bytes, not the " + std::to_string(frameBytes) +
                             " bytes of " + std::to_string(channels) + " channels of " +
                             std::to_string(bits) + " bits, so its samples cannot be found"};
            UnsizedWav wav;
            wav.offset = static_cast<sf_count_t>(at + 8);
            wav.raw.samplerate = rate;
            wav.raw.channels = channels;
            // RIFF is little-endian whatever the CPU is.
            wav.raw.format = SF_FORMAT_RAW | subtype | SF_ENDIAN_LITTLE;
            wav.frames = static_cast<sf_count_t>((size - (at + 8)) / frameBytes);
            return Found{wav};
        }
    }
    return Found{};
}

// Where each channel of a layout wider than stereo is heard in the pair the
// mixer plays: the centre in both sides, surrounds at -3 dB on their side, the
// low-frequency channel left out (speakers without a subwoofer drop it too).
std::array<float, 2> stereoGain(int position) {
    constexpr float HALF_POWER = 0.70710678f;
    switch (position) {
    case SF_CHANNEL_MAP_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER:
        return {1.0f, 0.0f};
    case SF_CHANNEL_MAP_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER:
        return {0.0f, 1.0f};
    case SF_CHANNEL_MAP_MONO:
    case SF_CHANNEL_MAP_CENTER:
    case SF_CHANNEL_MAP_FRONT_CENTER:
    case SF_CHANNEL_MAP_AMBISONIC_B_W:
        return {HALF_POWER, HALF_POWER};
    case SF_CHANNEL_MAP_REAR_LEFT:
    case SF_CHANNEL_MAP_SIDE_LEFT:
    case SF_CHANNEL_MAP_TOP_FRONT_LEFT:
    case SF_CHANNEL_MAP_TOP_REAR_LEFT:
        return {HALF_POWER, 0.0f};
    case SF_CHANNEL_MAP_REAR_RIGHT:
    case SF_CHANNEL_MAP_SIDE_RIGHT:
    case SF_CHANNEL_MAP_TOP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_TOP_REAR_RIGHT:
        return {0.0f, HALF_POWER};
    case SF_CHANNEL_MAP_REAR_CENTER:
    case SF_CHANNEL_MAP_TOP_CENTER:
    case SF_CHANNEL_MAP_TOP_FRONT_CENTER:
    case SF_CHANNEL_MAP_TOP_REAR_CENTER:
        return {0.5f, 0.5f};
    default:
        return {0.0f, 0.0f};
    }
}

// The speaker of each channel. A WAV with a channel mask says; otherwise each
// format has its own order for 3 to 8 channels: Vorbis and Opus put the centre
// second, WAV and FLAC third.
std::vector<int> channelPositions(SNDFILE* file, const SF_INFO& info) {
    std::vector<int> map(static_cast<std::size_t>(info.channels), SF_CHANNEL_MAP_INVALID);
    if (file &&
        sf_command(file, SFC_GET_CHANNEL_MAP_INFO, map.data(), static_cast<int>(map.size() * sizeof(int))) ==
            SF_TRUE &&
        std::none_of(map.begin(), map.end(), [](int p) { return p == SF_CHANNEL_MAP_INVALID; }))
        return map;
    enum : int {
        L = SF_CHANNEL_MAP_FRONT_LEFT,
        R = SF_CHANNEL_MAP_FRONT_RIGHT,
        C = SF_CHANNEL_MAP_FRONT_CENTER,
        LFE = SF_CHANNEL_MAP_LFE,
        BL = SF_CHANNEL_MAP_REAR_LEFT,
        BR = SF_CHANNEL_MAP_REAR_RIGHT,
        BC = SF_CHANNEL_MAP_REAR_CENTER,
        SL = SF_CHANNEL_MAP_SIDE_LEFT,
        SR = SF_CHANNEL_MAP_SIDE_RIGHT,
    };
    static const std::vector<int> VORBIS[] = {{L, C, R},
                                              {L, R, BL, BR},
                                              {L, C, R, BL, BR},
                                              {L, C, R, BL, BR, LFE},
                                              {L, C, R, SL, SR, BC, LFE},
                                              {L, C, R, SL, SR, BL, BR, LFE}};
    static const std::vector<int> WAVE[] = {{L, R, C},
                                            {L, R, BL, BR},
                                            {L, R, C, BL, BR},
                                            {L, R, C, LFE, BL, BR},
                                            {L, R, C, LFE, BC, SL, SR},
                                            {L, R, C, LFE, BL, BR, SL, SR}};
    const bool ogg = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG;
    if (info.channels >= 3 && info.channels <= 8)
        return (ogg ? VORBIS : WAVE)[info.channels - 3];
    // A layout no format names: the first pair plays, as left and right.
    map.assign(map.size(), SF_CHANNEL_MAP_INVALID);
    map[0] = L;
    map[1] = R;
    return map;
}

// Each channel's share of the left and right sides, scaled so that no side
// can sum past full scale.
std::vector<std::array<float, 2>> downmixGains(SNDFILE* file, const SF_INFO& info) {
    std::vector<std::array<float, 2>> gains;
    float left = 0.0f, right = 0.0f;
    for (int position : channelPositions(file, info)) {
        gains.push_back(stereoGain(position));
        left += gains.back()[0];
        right += gains.back()[1];
    }
    const float scale = 1.0f / std::max({left, right, 1.0f});
    for (auto& gain : gains)
        gain = {gain[0] * scale, gain[1] * scale};
    return gains;
}

// The last bytes of a file (at most one Ogg page), or nothing when they cannot be read.
std::string tailOf(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size <= 0)
        return {};
    const std::streamoff start = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(count));
    std::string tail(static_cast<std::size_t>(size - start), '\0');
    in.seekg(start);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    return in ? tail : std::string{};
}

// The first bytes of a file, or fewer when it is shorter.
std::string headOf(const std::string& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string head(count, '\0');
    in.read(head.data(), static_cast<std::streamsize>(count));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// The stream serial number of the Ogg page starting at `at` in `bytes`, or -1 when there is none.
long long oggSerial(std::string_view bytes, std::size_t at) {
    if (at == std::string_view::npos || bytes.size() < at + 18 || bytes.substr(at, 4) != "OggS")
        return -1;
    long long serial = 0;
    for (int i = 3; i >= 0; --i)
        serial = serial << 8 | static_cast<unsigned char>(bytes[at + 14 + static_cast<std::size_t>(i)]);
    return serial;
}

// The checksum of an Ogg page (CRC-32, polynomial 0x04c11db7, not reflected), its own field read as zero.
std::uint32_t oggChecksum(std::string_view page) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const auto byte = i >= 22 && i < 26 ? 0u : static_cast<unsigned char>(page[i]);
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// An Ogg stream cut between two pages looks whole to the decoder (its length is read from the last page
// there is), so it would play as a shorter song. A whole stream ends with a page marked end-of-stream;
// the checksum tells a page from page data that happens to hold the capture pattern.
bool oggCutShort(std::string_view tail) {
    constexpr std::size_t HEADER = 27;
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(tail[i]); };
    for (std::size_t at = tail.rfind("OggS"); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : tail.rfind("OggS", at - 1)) {
        if (tail.size() - at < HEADER || byteAt(at + 4) != 0 || tail.size() - at < HEADER + byteAt(at + 26))
            continue;
        const std::size_t segments = byteAt(at + 26);
        std::size_t end = at + HEADER + segments;
        for (std::size_t s = 0; s < segments; ++s)
            end += byteAt(at + HEADER + s);
        if (end > tail.size())
            continue;
        const std::uint32_t stored = byteAt(at + 22) | byteAt(at + 23) << 8 | byteAt(at + 24) << 16 |
                                     static_cast<std::uint32_t>(byteAt(at + 25)) << 24;
        if (oggChecksum(tail.substr(at, end - at)) != stored)
            continue;
        return (byteAt(at + 5) & 0x04) == 0;
    }
    return true;
}

} // namespace

struct AudioFile::Handle {
    MemoryCursor memory;
    bool inMemory = false;
    SNDFILE* file = nullptr;
    SF_INFO info{};
    // Ogg Vorbis streams chained one after another (a radio recording, files joined end to end):
    // libsndfile reads only the first and cannot tell the length, the Vorbis decoder reads them all.
    std::unique_ptr<OggVorbis_File> chain;
    // Whole frames of a layout wider than stereo, before they are mixed to a pair, and each
    // channel's share of the pair.
    std::vector<float> wide;
    std::vector<std::array<float, 2>> downmix;
    ~Handle() {
        if (file)
            sf_close(file);
        if (chain)
            ov_clear(chain.get());
    }

    // The first `count` bytes of the file, from memory or from `path`; fewer when it is shorter.
    std::string headBytes(const std::string& path, std::size_t count) const {
        return inMemory ? std::string(memory.bytes.substr(0, count)) : headOf(path, count);
    }
    // The last bytes (at most one Ogg page), from memory or from `path`; nothing when they cannot be read.
    std::string tailBytes(const std::string& path) const {
        const std::string_view bytes = memory.bytes;
        return inMemory ? std::string(bytes.substr(bytes.size() - std::min(bytes.size(), OGG_PAGE_MAX)))
                        : tailOf(path, OGG_PAGE_MAX);
    }

    // A WAV to which libsndfile gives no frames may be one whose recorder never wrote its sizes: then
    // its samples are read raw, as many whole frames as the file holds. Nothing changes when it is not.
    Status openUnsizedWav(const std::string& name, const std::string& path) {
        if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV || info.frames != 0)
            return {};
        std::error_code error;
        const std::uint64_t size = inMemory ? memory.bytes.size() : fs::file_size(path, error);
        if (error)
            return {};
        Result<std::optional<UnsizedWav>> wav = unsizedWav(headBytes(path, WAV_HEAD_MAX), size, name);
        if (!wav)
            return Error{wav.error()};
        if (!*wav)
            return {};
        // One reader at a time: from memory, both would move the same cursor.
        sf_close(file);
        SF_INFO raw = (*wav)->raw;
        if (inMemory) {
            memory.at = 0;
            SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
            file = sf_open_virtual(&io, SFM_READ, &raw, &memory);
        } else {
            file = sf_open(path.c_str(), SFM_READ, &raw);
        }
        if (!file || sf_command(file, SFC_SET_RAW_START_OFFSET, &(*wav)->offset, sizeof(*wav)->offset) != 0)
            return Error{name + ": not a readable audio file (its samples after a header without sizes "
                                "cannot be read)"};
        info = raw;
        info.frames = (*wav)->frames;
        return {};
    }

    // Reads up to `count` interleaved frames of all the file's channels.
    long readFrames(float* out, long count) {
        if (!chain)
            return static_cast<long>(sf_readf_float(file, out, count));
        long got = 0;
        while (got < count) {
            float** pcm = nullptr;
            int link = 0;
            const long n =
                ov_read_float(chain.get(), &pcm, static_cast<int>(std::min(count - got, 4096L)), &link);
            if (n == OV_HOLE)
                continue;
            if (n <= 0)
                break;
            for (long f = 0; f < n; ++f)
                for (int c = 0; c < info.channels; ++c)
                    out[(got + f) * info.channels + c] = pcm[c][f];
            got += n;
        }
        return got;
    }
    bool seekTo(long frame) {
        if (!chain)
            return sf_seek(file, frame, SEEK_SET) == frame;
        return ov_pcm_seek(chain.get(), frame) == 0;
    }

    // Takes the file to the Vorbis decoder when libsndfile cannot tell its length: a chain of Ogg
    // Vorbis streams. Their rates and channels must agree, since the file plays as one song.
    // Nothing changes when it is no chain the decoder reads.
    Status openChain(const std::string& name, const std::string& path) {
        auto vorbis = std::make_unique<OggVorbis_File>();
        int opened = 0;
        if (inMemory) {
            memory.at = 0;
            const ov_callbacks io{vorbisMemoryRead, vorbisMemorySeek, nullptr, vorbisMemoryTell};
            opened = ov_open_callbacks(&memory, vorbis.get(), nullptr, 0, io);
        } else {
            opened = ov_fopen(path.c_str(), vorbis.get());
        }
        if (opened != 0)
            return {};
        const long links = ov_streams(vorbis.get());
        // One stream whose length libsndfile knows stays with libsndfile, as every other file.
        if (links == 1 && info.frames != SF_COUNT_MAX) {
            ov_clear(vorbis.get());
            return {};
        }
        const vorbis_info* first = ov_info(vorbis.get(), 0);
        for (long link = 1; first && link < links; ++link) {
            const vorbis_info* other = ov_info(vorbis.get(), static_cast<int>(link));
            if (!other || other->rate != first->rate || other->channels != first->channels) {
                ov_clear(vorbis.get());
                return Error{name + ": " + std::to_string(links) +
                             " Ogg songs chained one after another at different rates or channel counts, "
                             "which cannot play as one song"};
            }
        }
        const ogg_int64_t frames = ov_pcm_total(vorbis.get(), -1);
        if (!first || frames <= 0 || !ov_seekable(vorbis.get())) {
            ov_clear(vorbis.get());
            return {};
        }
        info.channels = first->channels;
        info.samplerate = static_cast<int>(first->rate);
        info.frames = frames;
        chain = std::move(vorbis);
        return {};
    }
};

AudioFile::AudioFile(std::unique_ptr<Handle> handle, std::string name)
    : handle_(std::move(handle)), name_(std::move(name)) {}

AudioFile::~AudioFile() = default;

Result<std::unique_ptr<AudioFile>> AudioFile::open(const std::string& path, int outputRate) {
    auto handle = std::make_unique<Handle>();
    handle->file = sf_open(path.c_str(), SFM_READ, &handle->info);
    if (!handle->file) {
        // The MP3 reader says a file that is not MP3 does not exist; the player should hear what it is.
        std::error_code error;
        const std::string reason = sf_strerror(nullptr);
        if (fs::is_regular_file(path, error) && reason.find("does not exist") != std::string::npos)
            return Error{path + ": not a readable audio file (" + std::string(NOT_AUDIO_DATA) + ")"};
        return Error{path + ": not a readable audio file (" + reason + ")"};
    }
    if (Status chained = chainedOgg(*handle, path, path); !chained)
        return Error{chained.error()};
    if (Status unsized = handle->openUnsizedWav(path, path); !unsized)
        return Error{unsized.error()};
    return checked(std::unique_ptr<AudioFile>(new AudioFile(std::move(handle), path)), outputRate);
}

Status AudioFile::chainedOgg(Handle& handle, const std::string& name, const std::string& path) {
    if ((handle.info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_OGG)
        return {};
    // libsndfile tells the first song's length, or none. A chain shows in its last page belonging
    // to another stream than its first.
    const std::string tail = handle.tailBytes(path);
    const std::string head = handle.headBytes(path, 18);
    if (handle.info.frames != SF_COUNT_MAX && oggSerial(head, 0) == oggSerial(tail, tail.rfind("OggS")))
        return {};
    return handle.openChain(name, path);
}

Result<std::unique_ptr<AudioFile>> AudioFile::openMemory(std::string_view bytes, const std::string& name,
                                                         int outputRate) {
    auto handle = std::make_unique<Handle>();
    handle->memory.bytes = bytes;
    handle->inMemory = true;
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    handle->file = sf_open_virtual(&io, SFM_READ, &handle->info, &handle->memory);
    if (!handle->file)
        return Error{name + ": not a readable audio file (" + sf_strerror(nullptr) + ")"};
    if (Status chained = chainedOgg(*handle, name, {}); !chained)
        return Error{chained.error()};
    if (Status unsized = handle->openUnsizedWav(name, {}); !unsized)
        return Error{unsized.error()};
    return checked(std::unique_ptr<AudioFile>(new AudioFile(std::move(handle), name)), outputRate);
}

Result<std::unique_ptr<AudioFile>> AudioFile::checked(std::unique_ptr<AudioFile> file, int outputRate) {
    const SF_INFO& info = file->handle_->info;
    const std::string& name = file->name_;
    if (info.channels < 1)
        return Error{name + ": audio without channels"};
    if (info.samplerate < MIN_RATE || info.samplerate > MAX_RATE)
        return Error{name + ": sample rate of " + std::to_string(info.samplerate) + " Hz (playable: " +
                     std::to_string(MIN_RATE) + " to " + std::to_string(MAX_RATE) + " Hz)"};
    // An Ogg stream whose last page is missing has no known length: it was cut short. So has one of
    // several streams the Vorbis decoder could not read (an Opus chain, streams side by side).
    if (info.frames == SF_COUNT_MAX)
        return Error{name + ": the audio ends early (its length is unknown), or it holds several Ogg streams "
                            "this game does not play one after another"};
    if (info.frames <= 0)
        return Error{name + ": holds no audio"};
    const long double seconds = static_cast<long double>(info.frames) / info.samplerate;
    if (seconds * outputRate > static_cast<long double>(MAX_SECONDS) * outputRate)
        return Error{name + ": audio longer than an hour"};
    file->sourceChannels_ = info.channels;
    file->channels_ = std::min(info.channels, 2);
    if (info.channels > 2)
        file->handle_->downmix = downmixGains(file->handle_->chain ? nullptr : file->handle_->file, info);
    file->rate_ = info.samplerate;
    file->frames_ = static_cast<long>(info.frames);
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && wavCutShort(file->handle_->file))
        return Error{name + ": the audio ends early (the file is shorter than its header says)"};
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) {
        if (oggCutShort(file->handle_->tailBytes(name)))
            return Error{name + ": the audio ends early (its last page is missing)"};
    }
    // A file cut short elsewhere fails to deliver its last frame.
    float last[2];
    Result<long> tail = Error{};
    if (file->seek(file->frames_ - 1))
        tail = file->read(last, 1);
    if (!tail || *tail != 1)
        return Error{name + ": the audio ends early (the file is shorter than its header says)"};
    if (Status rewound = file->seek(0); !rewound)
        return Error{rewound.error()};
    return file;
}

Result<long> AudioFile::read(float* out, long count) {
    count = std::clamp(count, 0L, frames_ - position_);
    if (count == 0)
        return 0L;
    long got = 0;
    if (sourceChannels_ == channels_) {
        got = handle_->readFrames(out, count);
    } else {
        std::vector<float>& wide = handle_->wide;
        wide.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(sourceChannels_));
        got = handle_->readFrames(wide.data(), count);
        const std::vector<std::array<float, 2>>& gains = handle_->downmix;
        for (long f = 0; f < got; ++f) {
            const float* in = wide.data() + static_cast<std::size_t>(f * sourceChannels_);
            float left = 0.0f, right = 0.0f;
            for (int c = 0; c < sourceChannels_; ++c) {
                left += gains[static_cast<std::size_t>(c)][0] * in[c];
                right += gains[static_cast<std::size_t>(c)][1] * in[c];
            }
            out[2 * f] = left;
            out[2 * f + 1] = right;
        }
    }
    position_ += std::max(got, 0L);
    // Float files can hold NaN, infinities or 1e38, which would silence or blow up the whole mix (and
    // overflow the resampler): NaN plays as silence, the rest is held within 18 dB above full scale.
    for (float* s = out; s < out + std::max(got, 0L) * channels_; ++s)
        *s = std::isnan(*s) ? 0.0f : std::clamp(*s, -MAX_SAMPLE, MAX_SAMPLE);
    if (got < count)
        return Error{name_ + ": the audio ends early or is corrupt at frame " + std::to_string(position_)};
    return got;
}

Status AudioFile::seek(long frame) {
    if (frame < 0 || frame > frames_)
        return Error{name_ + ": seek outside the audio"};
    if (!handle_->seekTo(frame))
        return Error{name_ + ": cannot seek in the audio"};
    position_ = frame;
    return {};
}

} // namespace platform
