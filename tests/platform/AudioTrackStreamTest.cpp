#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/TrackStream.h"

#include "AudioFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace audio_fixtures;

// A file, its clip decoded whole and the same clip streamed.
struct Track {
    std::shared_ptr<AudioClip> whole;
    std::shared_ptr<AudioClip> streamed;
};

Track makeTrack(const TempFolder& folder, const std::string& name, int format, int rate, double seconds) {
    const std::string path = (folder.path() / name).string();
    // Two tones per channel, so a frame off anywhere shows.
    std::vector<float> samples = sine(rate, 2, seconds, 330.0);
    const std::vector<float> high = sine(rate, 2, seconds, 1250.0);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.6f * samples[i] + 0.3f * high[i];
    EXPECT_TRUE(writeAudio(path, format, rate, 2, samples)) << path;
    auto whole = decodeAudioFile(path, 48000);
    auto streamed = openStreamedClip(path, 48000);
    EXPECT_TRUE(whole) << whole.error();
    EXPECT_TRUE(streamed) << streamed.error();
    return {*whole, *streamed};
}

TEST(AudioTrackStreamTest, LongClipsStreamAndShortOnesAreDecodedWhole) {
    TempFolder folder;
    const struct {
        double seconds;
        bool streamed;
    } cases[] = {{0.5, false}, {STREAM_AFTER_SECONDS - 0.1, false}, {STREAM_AFTER_SECONDS + 0.1, true}};
    for (const auto& c : cases) {
        const std::string path = (folder.path() / (std::to_string(c.seconds) + ".flac")).string();
        ASSERT_TRUE(writeAudio(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1,
                               std::vector<float>(std::lround(44100 * c.seconds))));
        auto clip = loadAudioClipFile(path, 48000);
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_EQ((*clip)->streamed(), c.streamed) << c.seconds;
        EXPECT_EQ((*clip)->samples.empty(), c.streamed) << c.seconds;
        EXPECT_NEAR((*clip)->length(), c.seconds, 1e-4) << c.seconds;
    }
}

TEST(AudioTrackStreamTest, AStreamFromAnyStartGivesTheSamplesOfTheWholeDecode) {
    TempFolder folder;
    // Same-rate files are bit-exact; a resampled one matches to the resampler's float rounding, and
    // the players' own Opus and MP3 files (whose decoders restart a little before a seek) to a rounding step.
    const struct {
        const char* name;
        int format;
        int rate;
        float tolerance;
    } files[] = {{"float48.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 0.0f},
                 {"pcm48.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 0.0f},
                 {"pcm44.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 44100, 1e-4f},
                 {"vorbis44.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1e-4f},
                 {"opus48.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1e-6f},
                 {"mp3-44.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1e-6f}};
    for (const auto& file : files) {
        const Track track = makeTrack(folder, file.name, file.format, file.rate, 1.0);
        const AudioClip& whole = *track.whole;
        ASSERT_EQ(track.streamed->frames(), whole.frames()) << file.name;
        // The last start reads across the end into the first frames again, as a loop plays them.
        for (long start : {0L, 7777L, 30001L, whole.frames() - 3000}) {
            TrackStream stream(*track.streamed, start, false);
            constexpr long COUNT = 9000;
            ASSERT_TRUE(stream.waitFor(COUNT, 20.0)) << file.name;
            std::vector<float> got(2 * COUNT);
            ASSERT_EQ(stream.read(got.data(), COUNT), COUNT) << stream.failure();
            float worst = 0.0f;
            long worstAt = 0;
            for (long f = 0; f < COUNT; ++f)
                for (int c = 0; c < 2; ++c) {
                    const float expected =
                        whole.samples[static_cast<std::size_t>((start + f) % whole.frames() * 2 + c)];
                    const float error = std::abs(got[static_cast<std::size_t>(2 * f + c)] - expected);
                    if (error > worst)
                        worst = error, worstAt = f;
                }
            EXPECT_LE(worst, file.tolerance) << file.name << " from " << start << ", frame " << worstAt;
        }
    }
}

// Drives a streamed and a whole-decoded clip through the same script on two recording mixers.
TEST(AudioTrackStreamTest, PlaySeekPauseAndLoopSoundAndReadTheSameStreamedOrWhole) {
    TempFolder folder;
    const Track track = makeTrack(folder, "song.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1.5);
    const std::string paths[] = {(folder.path() / "whole.wav").string(),
                                 (folder.path() / "streamed.wav").string()};
    std::vector<std::vector<double>> times(2);
    std::vector<std::vector<float>> spectra(2);
    for (int which = 0; which < 2; ++which) {
        AudioMixer mixer(AudioBackend::Record, paths[which]);
        const int voice = mixer.createVoice();
        auto frames = [&](int count) {
            std::array<float, 1024> spectrum;
            for (int i = 0; i < count; ++i) {
                mixer.beginFrame(1.0 / 60.0);
                times[which].push_back(mixer.voiceTime(voice));
                mixer.voiceSpectrum(voice, spectrum);
                spectra[which].insert(spectra[which].end(), spectrum.begin(), spectrum.begin() + 200);
            }
        };
        mixer.playVoice(voice, which ? track.streamed : track.whole, 0.25, false, 0.8f);
        frames(20);
        mixer.seekVoice(voice, 1.1);
        frames(5);
        mixer.pauseVoice(voice, true);
        frames(5);
        mixer.pauseVoice(voice, false);
        mixer.setVoiceLoop(voice, true);
        frames(40);
        mixer.seekVoice(voice, 0.0);
        frames(10);
        mixer.stopVoice(voice);
        mixer.playVoice(voice, which ? track.streamed : track.whole, 0.5, false, 1.0f);
        frames(10);
        EXPECT_EQ(mixer.underruns(), 0);
    }
    EXPECT_EQ(times[0], times[1]);
    ASSERT_EQ(spectra[0].size(), spectra[1].size());
    for (std::size_t i = 0; i < spectra[0].size(); ++i)
        ASSERT_EQ(spectra[0][i], spectra[1][i]) << "frame " << i / 200 << ", bin " << i % 200;
    std::ifstream whole(paths[0], std::ios::binary), streamed(paths[1], std::ios::binary);
    const std::string a((std::istreambuf_iterator<char>(whole)), {}),
        b((std::istreambuf_iterator<char>(streamed)), {});
    EXPECT_GT(a.size(), 48000u * 4u);
    EXPECT_TRUE(a == b) << "the recordings differ";
}

TEST(AudioTrackStreamTest, TheDeviceMixNeverWaitsForADecoderThatIsBehind) {
    TempFolder folder;
    const Track track = makeTrack(folder, "slow.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 0.5);
    // Between the load and the play the file becomes a pipe nobody writes yet: the decoder waits in
    // its open, delivering nothing, until the test lets it go.
    const std::filesystem::path path = folder.path() / "slow.wav";
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    {
        AudioMixer mixer(AudioBackend::Null);
        const int voice = mixer.createVoice();
        mixer.playVoice(voice, track.streamed, 0.0, false, 1.0f);
        std::vector<float> out(2 * 256, 1.0f);
        for (int block = 0; block < 5; ++block) {
            mixer.mix(out.data(), 256);
            EXPECT_EQ(out[100], 0.0f);
        }
        EXPECT_EQ(mixer.underruns(), 5);
        // The position waits for the frames that were never played.
        mixer.beginFrame(0.0);
        EXPECT_EQ(mixer.voiceTime(voice), 0.0);
        // An empty write end lets the decoder's open finish (and fail), so the stream can end.
        const int writer = open(path.c_str(), O_WRONLY);
        ASSERT_GE(writer, 0);
        close(writer);
    }
}

TEST(AudioTrackStreamTest, AStreamedTrackHasItsFirstBlockReadyWhenItsPlayOrSeekReturns) {
    // The device mix never waits: a decoder still opening its file at the next callback once made the
    // opening block silent and left the track a block behind another started with it.
    TempFolder folder;
    // Resampled, so a start past the beginning first decodes the frames the filter needs.
    const Track track = makeTrack(folder, "song.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 44100, 6.0);
    const AudioClip& whole = *track.whole;
    AudioMixer mixer(AudioBackend::Null);
    const int voice = mixer.createVoice();
    const struct {
        const char* action;
        double seconds;
    } steps[] = {{"play", 0.0}, {"seek", 4.2}, {"play", 2.5}, {"seek", 0.0}};
    for (const auto& step : steps) {
        if (std::string(step.action) == "play")
            mixer.playVoice(voice, track.streamed, step.seconds, false, 1.0f);
        else
            mixer.seekVoice(voice, step.seconds);
        std::vector<float> out(2 * 512);
        mixer.mix(out.data(), 512);
        EXPECT_EQ(mixer.underruns(), 0) << step.action << " at " << step.seconds;
        const long start = std::lround(step.seconds * 48000);
        float worst = 0.0f;
        for (std::size_t i = 0; i < out.size(); ++i)
            worst =
                std::max(worst, std::abs(out[i] - whole.samples[static_cast<std::size_t>(2 * start) + i]));
        EXPECT_LE(worst, 1e-4f) << step.action << " at " << step.seconds;
    }
}

TEST(AudioTrackStreamTest, ATrackWhoseFileFailsMidSongPlaysOnAsSilenceAndEndsOnTime) {
    TempFolder folder;
    const Track track = makeTrack(folder, "gone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 0.5);
    std::filesystem::remove(folder.path() / "gone.wav");
    AudioMixer mixer(AudioBackend::Null);
    const int voice = mixer.createVoice();
    mixer.playVoice(voice, track.streamed, 0.0, false, 1.0f);
    for (int frame = 0; frame < 20; ++frame)
        mixer.beginFrame(1.0 / 60.0);
    EXPECT_NEAR(mixer.voiceTime(voice), 20.0 / 60.0, 1e-3);
    EXPECT_TRUE(mixer.voicePlaying(voice));
    for (int frame = 0; frame < 20; ++frame)
        mixer.beginFrame(1.0 / 60.0);
    EXPECT_FALSE(mixer.voicePlaying(voice));
    EXPECT_EQ(mixer.underruns(), 0);
}

} // namespace
} // namespace platform
