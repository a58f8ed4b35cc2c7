#pragma once
// Small audio files for the decoder, stream and mixer tests, written through
// libsndfile's own encoders or byte by byte where a broken header is the point.
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace audio_fixtures {

// One format the game plays, as libsndfile writes it.
struct Format {
    const char* extension;
    int sndfileFormat;
};

inline const std::vector<Format>& allFormats() {
    static const std::vector<Format> formats = {
        {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},          {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},          {".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS},
        {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
    };
    return formats;
}

// Interleaved frames where channel c plays a sine of hz * (c + 1) at amplitude 0.5.
inline std::vector<float> sine(int rate, int channels, double seconds, double hz) {
    const long frames = std::lround(seconds * rate);
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (long f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(f * channels + c)] =
                0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * (c + 1) * f / rate));
    return samples;
}

// Signal-to-residual ratio in dB of channel 0 against the best-fitting sine of `hz`, over the middle half.
inline double sineSnr(const std::vector<float>& samples, int channels, double hz, int rate) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    double ss = 0, cc = 0, sc = 0, xs = 0, xc = 0;
    auto at = [&](std::size_t f) { return 2.0 * std::numbers::pi * hz * static_cast<double>(f) / rate; };
    for (std::size_t f = frames / 4; f < 3 * frames / 4; ++f) {
        const double s = std::sin(at(f)), c = std::cos(at(f)), x = samples[f * channels];
        ss += s * s, cc += c * c, sc += s * c, xs += x * s, xc += x * c;
    }
    const double det = ss * cc - sc * sc, a = (xs * cc - xc * sc) / det, b = (xc * ss - xs * sc) / det;
    double signal = 0, residual = 0;
    for (std::size_t f = frames / 4; f < 3 * frames / 4; ++f) {
        const double model = a * std::sin(at(f)) + b * std::cos(at(f));
        signal += model * model;
        residual += (samples[f * channels] - model) * (samples[f * channels] - model);
    }
    return 10.0 * std::log10(signal / residual);
}

// Writes `samples` to `path` in `format`; false when libsndfile refuses.
inline bool writeAudio(const std::string& path, int format, int rate, int channels,
                       const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    return written;
}

// A 16-bit PCM WAV in the extensible form, its speakers named by the channel mask `speakers` (bit 0
// front left, 1 front right, 2 front centre, 3 low frequency, 4 and 5 back left and right...). It
// is written byte by byte: libsndfile's own writer loses the centre from the mask.
inline std::string wavExtensibleBytes(std::uint32_t rate, std::uint16_t channels, std::uint32_t speakers,
                                      const std::vector<float>& samples) {
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    u32(60 + dataBytes);
    out += "WAVEfmt ";
    u32(40);
    u16(0xfffe);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    u16(22);
    u16(16);
    u32(speakers);
    // The PCM sub-format's GUID.
    out += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 16);
    out += "data";
    u32(dataBytes);
    for (float sample : samples)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767.0f))));
    return out;
}

// A 16-bit PCM WAV header claiming `dataBytes` of data, followed by `payload` bytes of silence.
inline std::string wavBytes(std::uint32_t rate, std::uint16_t channels, std::uint32_t dataBytes,
                            std::uint32_t payload) {
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    out.append(payload, '\0');
    return out;
}

} // namespace audio_fixtures
