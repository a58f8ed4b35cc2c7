#include "platform/audio/AudioDecoder.h"
#include "platform/audio/WavWriter.h"

#include "AudioFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace audio_fixtures;

class AudioDecoderTest : public ::testing::Test {
  protected:
    fs::path dir =
        fs::temp_directory_path() /
        (std::string("singoff_audio_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string writeBytes(const std::string& name, const std::string& bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

// A WAV whose recorder never wrote its sizes (both 0), with its own format fields, the `frames` of
// `frame` after it and `between` (whole chunks) between its format and its samples.
std::string unsizedWavBytes(std::uint16_t tag, std::uint16_t channels, std::uint16_t bits,
                            std::uint16_t blockAlign, const std::string& frame, int frames,
                            const std::string& between = {}) {
    std::string out = "RIFF";
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    u32(0);
    out += "WAVEfmt ";
    u32(16);
    u16(tag);
    u16(channels);
    u32(48000);
    u32(48000u * blockAlign);
    u16(blockAlign);
    u16(bits);
    out += between + "data";
    u32(0);
    for (int f = 0; f < frames; ++f)
        out += frame;
    return out;
}

// Upward zero crossings of channel `c`: the pitch a listener hears.
int crossings(const AudioClip& clip, int c) {
    int n = 0;
    for (long f = 1; f < clip.frames(); ++f)
        if (clip.samples[(f - 1) * clip.channels + c] < 0 && clip.samples[f * clip.channels + c] >= 0)
            ++n;
    return n;
}

TEST_F(AudioDecoderTest, OggIsResampledToTheMixerRateKeepingItsLengthAndPitch) {
    auto clip = decodeAudioFile(SINGOFF_TEST_AUDIO, 48000);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ((*clip)->name, "sine440");
    EXPECT_EQ((*clip)->channels, 2);
    EXPECT_EQ((*clip)->sampleRate, 48000);
    EXPECT_NEAR((*clip)->length(), 0.5f, 0.002f);
    // 440 Hz at 48 kHz: one upward zero crossing every 109 frames.
    int crossings = 0;
    for (long f = 1; f < (*clip)->frames(); ++f)
        if ((*clip)->samples[(f - 1) * 2] < 0 && (*clip)->samples[f * 2] >= 0)
            ++crossings;
    EXPECT_NEAR(crossings, 220, 2);
}

TEST_F(AudioDecoderTest, WavIsConvertedToFloatAtTheRequestedRate) {
    const std::string path = (dir / "ramp.wav").string();
    WavWriter writer;
    ASSERT_TRUE(writer.open(path, 24000));
    std::vector<float> stereo(2 * 2400);
    for (std::size_t i = 0; i < stereo.size(); i += 2)
        stereo[i] = stereo[i + 1] = 0.5f;
    writer.write(stereo.data(), 2400);
    writer.close();

    auto clip = decodeAudioFile(path, 48000);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ((*clip)->frames(), 4800);
    EXPECT_NEAR((*clip)->samples[1000], 0.5f, 1e-3f);
}

TEST_F(AudioDecoderTest, EveryFormatDecodesAtAnyRateWithItsLengthAndPitch) {
    for (const Format& format : allFormats())
        // The Opus encoder takes only its own rates; every other format is written at the usual ones.
        for (int rate : std::string(format.extension) == ".opus" ? std::vector<int>{24000, 48000}
                                                                 : std::vector<int>{22050, 44100, 48000}) {
            const std::string path = (dir / ("sine" + std::to_string(rate) + format.extension)).string();
            ASSERT_TRUE(writeAudio(path, format.sndfileFormat, rate, 2, sine(rate, 2, 1.0, 440.0))) << path;
            auto clip = decodeAudioFile(path, 48000);
            ASSERT_TRUE(clip) << clip.error();
            EXPECT_EQ((*clip)->channels, 2) << path;
            EXPECT_NEAR((*clip)->length(), 1.0f, 0.03f) << path;
            EXPECT_NEAR(crossings(**clip, 0), 440, 8) << path;
            EXPECT_NEAR(crossings(**clip, 1), 880, 16) << path;
        }
}

TEST_F(AudioDecoderTest, EveryFormatReportsRisingProgressEndingAtAllItsFrames) {
    for (const Format& format : allFormats()) {
        // Eight seconds: some two dozen blocks, a report every few.
        const std::string path = (dir / (std::string("progress") + format.extension)).string();
        ASSERT_TRUE(writeAudio(path, format.sndfileFormat, 48000, 2, sine(48000, 2, 8.0, 440.0))) << path;
        std::vector<std::pair<long, long>> reports;
        auto clip =
            decodeAudioFile(path, 48000, [&](long done, long total) { reports.emplace_back(done, total); });
        ASSERT_TRUE(clip) << clip.error();
        ASSERT_GE(reports.size(), 4u) << path;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(reports[i].second), 8.0 * 48000, 48000 * 0.05) << path;
            EXPECT_EQ(reports[i].second, reports.front().second) << path;
            if (i > 0) {
                EXPECT_GT(reports[i].first, reports[i - 1].first) << path << " report " << i;
            }
        }
        EXPECT_EQ(reports.back().first, reports.back().second) << path;
    }
}

// Root mean square of channel `c` over the clip's middle half.
double rms(const AudioClip& clip, int c) {
    double sum = 0.0;
    const long from = clip.frames() / 4, to = 3 * clip.frames() / 4;
    for (long f = from; f < to; ++f)
        sum += static_cast<double>(clip.samples[f * clip.channels + c]) * clip.samples[f * clip.channels + c];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST_F(AudioDecoderTest, MonoStaysMonoAndStereoStaysAsItIs) {
    for (int channels : {1, 2}) {
        const std::string path = (dir / ("layout" + std::to_string(channels) + ".wav")).string();
        ASSERT_TRUE(writeAudio(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, channels,
                               sine(48000, channels, 0.25, 100.0)));
        auto clip = decodeAudioFile(path, 48000);
        ASSERT_TRUE(clip) << clip.error();
        ASSERT_EQ((*clip)->channels, channels);
        EXPECT_EQ((*clip)->frames(), 12000);
        for (int ch = 0; ch < channels; ++ch)
            EXPECT_NEAR(crossings(**clip, ch), 25 * (ch + 1), 1) << channels;
    }
}

TEST_F(AudioDecoderTest, AWiderLayoutIsMixedToStereoWithEachSpeakerWhereItsFormatPutsIt) {
    // One channel of the file sounds, the others are silent. Where it is heard: on the left (L), the
    // right (R), both sides alike (C), or not at all (-: the low-frequency channel). Vorbis and Opus
    // order their speakers otherwise than WAV and FLAC, so the same channel number is heard elsewhere;
    // a film's 5.1 puts the voice in the centre, which the front pair alone loses.
    const struct {
        const char* extension;
        int format;
        int channels;
        const char* heard; // per channel of the file
        // A WAV's channel mask, when it has one (the file is then written in the extensible form).
        std::uint32_t speakers = 0;
    } cases[] = {
        // Four channels are two front and two back pairs by default; a mask may say otherwise.
        {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 4, "LRLR"},
        {".wav", 0, 4, "LRC-", 0x0f},
        {".wav", 0, 6, "LRCCLR", 0x0707},
        {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, "LRC"},
        {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6, "LRC-LR"},
        {".wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 8, "LRC-LRLR"},
        {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 5, "LRCLR"},
        {".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 6, "LRC-LR"},
        {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 3, "LCR"},
        {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 6, "LCRLR-"},
        {".opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 6, "LCRLR-"},
    };
    for (const auto& c : cases) {
        for (int loud = 0; loud < c.channels; ++loud) {
            const std::string path =
                (dir / ("layout" + std::to_string(c.channels) + "-" + std::to_string(loud) + c.extension))
                    .string();
            std::vector<float> samples(static_cast<std::size_t>(48000 / 2 * c.channels));
            const std::vector<float> tone = sine(48000, 1, 0.5, 440.0);
            for (std::size_t f = 0; f < tone.size(); ++f)
                samples[f * static_cast<std::size_t>(c.channels) + static_cast<std::size_t>(loud)] = tone[f];
            if (c.speakers != 0)
                writeBytes(
                    fs::path(path).filename().string(),
                    wavExtensibleBytes(48000, static_cast<std::uint16_t>(c.channels), c.speakers, samples));
            else
                ASSERT_TRUE(writeAudio(path, c.format, 48000, c.channels, samples)) << path;
            auto clip = decodeAudioFile(path, 48000);
            ASSERT_TRUE(clip) << clip.error();
            ASSERT_EQ((*clip)->channels, 2) << path;
            const double left = rms(**clip, 0), right = rms(**clip, 1);
            // A lone sine of 0.5 is 0.354 RMS; a speaker mixed in at -3 dB or below and scaled so all of
            // them together cannot clip still gives a tenth of that.
            const char heard = c.heard[loud];
            const std::string where = path + " heard " + std::to_string(left) + " / " + std::to_string(right);
            if (heard == '-') {
                EXPECT_LT(std::max(left, right), 0.01) << where;
                continue;
            }
            EXPECT_GT(heard == 'R' ? right : left, 0.035) << where;
            if (heard == 'C')
                EXPECT_NEAR(left, right, 0.01 * left) << where;
            else
                EXPECT_LT(heard == 'L' ? right : left, 0.01) << where;
        }
    }
}

TEST_F(AudioDecoderTest, RatesOutsideThePlayableRangeAreRefusedBeforeAnythingIsAllocated) {
    // 300 KB at 1 Hz once asked the resampler for 14.4 G floats.
    const struct {
        std::uint32_t rate;
        bool plays;
    } cases[] = {{1, false}, {100, false}, {7999, false}, {8000, true}, {384000, true}, {384001, false}};
    for (const auto& c : cases) {
        const std::uint32_t bytes = 300000;
        const std::string path =
            writeBytes("rate" + std::to_string(c.rate) + ".wav", wavBytes(c.rate, 1, bytes, bytes));
        auto clip = decodeAudioFile(path, 48000);
        EXPECT_EQ(static_cast<bool>(clip), c.plays) << c.rate << " Hz: " << clip.error();
        if (!c.plays) {
            EXPECT_NE(clip.error().find("sample rate"), std::string::npos) << clip.error();
        }
    }
}

TEST_F(AudioDecoderTest, AudioLongerThanAnHourIsRefusedFromItsHeader) {
    // An hour and a second of FLAC silence is a small file with an honest header.
    const std::string path = (dir / "long.flac").string();
    ASSERT_TRUE(
        writeAudio(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 8000, 1, std::vector<float>(8000 * 3601)));
    auto clip = decodeAudioFile(path, 48000);
    ASSERT_FALSE(clip);
    EXPECT_NE(clip.error().find("longer than an hour"), std::string::npos) << clip.error();
}

TEST_F(AudioDecoderTest, FilesCutShortAreRefusedNotPlayedShorter) {
    for (const Format& format : allFormats()) {
        const std::string whole = (dir / (std::string("whole") + format.extension)).string();
        ASSERT_TRUE(writeAudio(whole, format.sndfileFormat, 48000, 2, sine(48000, 2, 4.0, 440.0)));
        std::ifstream in(whole, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Cut in the middle, and for Ogg at every page start: a stream cut between pages once
        // decoded cleanly to a shorter song.
        std::vector<std::size_t> cuts = {bytes.size() / 2};
        for (std::size_t page = bytes.find("OggS", 1); page != std::string::npos;
             page = bytes.find("OggS", page + 1))
            cuts.push_back(page);
        for (std::size_t cut : cuts) {
            const std::string name = "cut" + std::to_string(cut) + format.extension;
            auto clip = decodeAudioFile(writeBytes(name, bytes.substr(0, cut)), 48000);
            EXPECT_FALSE(clip) << name << " decoded to " << (clip ? (*clip)->length() : 0.0f) << " s";
            EXPECT_NE(clip.error().find(name), std::string::npos) << clip.error();
            EXPECT_FALSE(decodeAudioMemory(std::string_view(bytes).substr(0, cut), name, 48000)) << name;
        }
        EXPECT_TRUE(decodeAudioFile(whole, 48000)) << format.extension;
        EXPECT_TRUE(decodeAudioMemory(bytes, "whole", 48000)) << format.extension;
    }
}

TEST_F(AudioDecoderTest, AWavWrittenToAPipePlaysAllItHolds) {
    // A writer that cannot seek back to its header leaves a placeholder where the sizes go (a
    // recorder stopped before it wrote them leaves 0); the file then holds the whole song, unlike one
    // cut short, whose header tells a real size it lacks.
    const std::uint32_t placeholders[] = {0xffffffffu, 0x7fffffffu, 0x7ffff000u, 0u};
    for (std::uint32_t size : placeholders) {
        std::string bytes = wavBytes(48000, 1, size, 2 * 48000);
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = static_cast<char>((size >> (8 * i)) & 0xff);
        const std::string name = "piped" + std::to_string(size) + ".wav";
        auto clip = decodeAudioFile(writeBytes(name, bytes), 48000);
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_EQ((*clip)->frames(), 48000) << name;
        EXPECT_TRUE(openStreamedClip((dir / name).string(), 48000)) << name;
        auto fromMemory = decodeAudioMemory(bytes, name, 48000);
        ASSERT_TRUE(fromMemory) << fromMemory.error();
        EXPECT_EQ((*fromMemory)->frames(), 48000) << name;
    }
    // Claiming a real size just under the placeholders, with a second of audio, is a file cut short.
    auto cut = decodeAudioFile(writeBytes("cut.wav", wavBytes(48000, 1, 0x7fffe000u, 2 * 48000)), 48000);
    ASSERT_FALSE(cut);
    EXPECT_NE(cut.error().find("ends early"), std::string::npos) << cut.error();
}

TEST_F(AudioDecoderTest, AWavWhoseRecorderNeverWroteItsSizesPlaysItsSamplesFromAFileAndFromMemory) {
    // The samples are read raw after the header, little-endian as RIFF is, whatever the CPU.
    const struct {
        const char* name;
        std::uint16_t tag, channels, bits;
        std::string frame;
        float first;
    } cases[] = {
        {"pcm16.wav", 1, 1, 16, std::string("\x00\x40", 2), 0.5f},
        {"pcm24.wav", 1, 2, 24, std::string("\x00\x00\xc0\x00\x00\x40", 6), -0.5f},
        {"u8.wav", 1, 1, 8, "\xc0", 0.5f},
        {"float.wav", 3, 1, 32, std::string("\x00\x00\x80\x3e", 4), 0.25f},
    };
    for (const auto& c : cases) {
        const std::string bytes = unsizedWavBytes(
            c.tag, c.channels, c.bits, static_cast<std::uint16_t>(c.channels * c.bits / 8), c.frame, 4800);
        const std::pair<const char*, Result<std::shared_ptr<AudioClip>>> decoded[] = {
            {"file", decodeAudioFile(writeBytes(c.name, bytes), 48000)},
            {"memory", decodeAudioMemory(bytes, c.name, 48000)}};
        for (const auto& [from, clip] : decoded) {
            ASSERT_TRUE(clip) << c.name << " from " << from << ": " << clip.error();
            EXPECT_EQ((*clip)->frames(), 4800) << c.name << " from " << from;
            EXPECT_NEAR((*clip)->samples[static_cast<std::size_t>((*clip)->channels * 2400)], c.first, 1e-3f)
                << c.name << " from " << from;
        }
    }
    // A header whose frame size is not its channels' samples: read raw, every frame after the first
    // would come from the wrong place, so it is refused saying why, from a file as from memory.
    const std::string odd = unsizedWavBytes(1, 1, 16, 4, std::string("\x00\x40", 2), 4800);
    auto file = decodeAudioFile(writeBytes("odd.wav", odd), 48000);
    auto memory = decodeAudioMemory(odd, "odd.wav", 48000);
    for (const auto* refused : {&file, &memory}) {
        ASSERT_FALSE(*refused);
        EXPECT_NE(
            refused->error().find("odd.wav: a WAV without its sizes whose header gives frames of 4 bytes"),
            std::string::npos)
            << refused->error();
    }
}

TEST_F(AudioDecoderTest, ChainedOggSongsPlayOneAfterAnother) {
    // Ogg Vorbis files joined end to end (a radio recording, `cat a.ogg b.ogg`) are one file of
    // several streams: all of them play, in order, from a file and from memory; a chain whose songs
    // differ in rate cannot be one song and is refused by name.
    const auto vorbis = [&](const std::string& name, int rate, double seconds, double hz) {
        const std::string path = (dir / name).string();
        EXPECT_TRUE(writeAudio(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, rate, 1, sine(rate, 1, seconds, hz)));
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string chain = vorbis("a.ogg", 44100, 1.0, 440.0) + vorbis("b.ogg", 44100, 2.0, 880.0);
    const std::string path = writeBytes("chain.ogg", chain);
    const std::pair<const char*, Result<std::shared_ptr<AudioClip>>> decoded[] = {
        {"file", decodeAudioFile(path, 48000)}, {"memory", decodeAudioMemory(chain, "chain.ogg", 48000)}};
    for (const auto& [from, clip] : decoded) {
        ASSERT_TRUE(clip) << from << ": " << clip.error();
        EXPECT_NEAR((*clip)->length(), 3.0f, 0.01f) << from;
        // Upward crossings of each song on its own: 440 in the first second, 1760 in the next two.
        AudioClip first = **clip, second = **clip;
        first.samples.resize(48000);
        second.samples.erase(second.samples.begin(), second.samples.begin() + 48000);
        EXPECT_NEAR(crossings(first, 0), 440, 4) << from;
        EXPECT_NEAR(crossings(second, 0), 1760, 8) << from;
    }
    auto streamed = openStreamedClip(path, 48000);
    ASSERT_TRUE(streamed) << streamed.error();
    EXPECT_NEAR((*streamed)->length(), 3.0f, 0.01f);

    const std::string mixed =
        writeBytes("mixed.ogg", vorbis("c.ogg", 44100, 1.0, 440.0) + vorbis("d.ogg", 22050, 1.0, 440.0));
    auto refused = decodeAudioFile(mixed, 48000);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("mixed.ogg: 2 Ogg songs chained"), std::string::npos) << refused.error();
}

TEST_F(AudioDecoderTest, NonFiniteAndHugeFloatSamplesAreTamed) {
    // One NaN reaching the mixer would silence every voice mixed with it; 1e38 overflows the resampler.
    const float inf = std::numeric_limits<float>::infinity();
    const std::string path = (dir / "nan.wav").string();
    ASSERT_TRUE(writeAudio(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1,
                           {0.5f, std::numeric_limits<float>::quiet_NaN(), inf, -inf, -1e38f, -0.25f}));
    auto clip = decodeAudioFile(path, 48000);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_EQ((*clip)->samples, (std::vector<float>{0.5f, 0.0f, 8.0f, -8.0f, -8.0f, -0.25f}));
}

TEST_F(AudioDecoderTest, BrokenFilesAreFailedLoadsWithAReason) {
    const std::string cases[] = {
        writeBytes("garbage.ogg", std::string(3000, '\x5a')),
        writeBytes("truncated.ogg", "OggS\0\x02\0\0\0\0\0\0\0\0"),
        writeBytes("garbage.wav", "RIFF\x10\0\0\0WAVEfmt \x02\0\0\0zz"),
        writeBytes("empty.wav", ""),
        // A bare 44-byte header: no data at all (it once made the ASan build abort).
        writeBytes("header-only.wav", wavBytes(44100, 2, 0, 0)),
        writeBytes("no-rate.wav", wavBytes(0, 2, 4, 4)),
        writeBytes("no-channels.wav", wavBytes(44100, 0, 4, 4)),
        // A chunk length that wraps a 32-bit sum back to its own start (it could hang the header walk).
        writeBytes("wrapping-chunk.wav", unsizedWavBytes(1, 1, 16, 2, std::string(2, '\x10'), 100,
                                                         std::string("LIST\xf8\xff\xff\xff", 8))),
        writeBytes("wrapping-chunk-odd.wav", unsizedWavBytes(1, 1, 16, 2, std::string(2, '\x10'), 100,
                                                             std::string("LIST\xf7\xff\xff\xff", 8))),
        (dir / "missing.ogg").string(),
    };
    for (const std::string& path : cases) {
        auto clip = decodeAudioFile(path, 48000);
        EXPECT_FALSE(clip) << path;
        EXPECT_NE(clip.error().find(fs::path(path).filename().string()), std::string::npos) << clip.error();
    }
}

TEST_F(AudioDecoderTest, EmptyAndShortBuffersInMemoryAreFailedLoads) {
    const std::string wav = wavBytes(44100, 2, 400, 400);
    const std::string_view cases[] = {std::string_view(), std::string_view(wav.data(), 1),
                                      std::string_view(wav.data(), 43), std::string_view(wav.data(), 44)};
    for (std::string_view bytes : cases)
        EXPECT_FALSE(decodeAudioMemory(bytes, "buffer.wav", 48000)) << bytes.size();
    EXPECT_TRUE(decodeAudioMemory(wav, "buffer.wav", 48000));
}

} // namespace
} // namespace platform
