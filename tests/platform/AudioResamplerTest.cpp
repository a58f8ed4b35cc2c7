/*
 * Runs sines through the resampler and judges the result by its length, its fit to a pure sine or
 * its equality with a reference. Each input is generated at the source rate, and the fit is
 * measured at the target rate on channel 0.
 */
#include "platform/audio/Resampler.h"

#include "AudioFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using namespace audio_fixtures;

// process and finish add to the same vector, with finish called once after the last input.
std::vector<float> resampleWhole(const std::vector<float>& in, int channels, int from, int to) {
    Resampler resampler(channels, from, to);
    std::vector<float> out;
    resampler.process(in.data(), static_cast<long>(in.size() / channels), out);
    resampler.finish(out);
    return out;
}

TEST(AudioResamplerTest, HighTonesComeThroughCleanAtCommonRatios) {
    // Interpolating between neighbours left a 15 kHz tone at 44.1 -> 48 kHz only 11 dB above its aliases.
    const struct {
        int from, to;
        double hz;
    } cases[] = {{44100, 48000, 15000},
                 {44100, 48000, 1000},
                 {48000, 44100, 19000},
                 {22050, 48000, 9000},
                 {96000, 48000, 20000}};
    for (const auto& c : cases) {
        const std::vector<float> out =
            resampleWhole(audio_fixtures::sine(c.from, 2, 0.5, c.hz), 2, c.from, c.to);
        // Half a second must stay half a second: 22050 frames at 44.1 kHz become about 24000 at 48
        // kHz.
        EXPECT_NEAR(static_cast<double>(out.size() / 2), 0.5 * c.to, 2.0) << c.from << "->" << c.to;
        EXPECT_GT(sineSnr(out, 2, c.hz, c.to), 90.0) << c.from << "->" << c.to << " at " << c.hz << " Hz";
    }
}

TEST(AudioResamplerTest, BlockByBlockGivesTheSameSamplesAsOneCall) {
    const std::vector<float> in = audio_fixtures::sine(44100, 2, 0.5, 3000);
    const std::vector<float> whole = resampleWhole(in, 2, 44100, 48000);
    Resampler resampler(2, 44100, 48000);
    std::vector<float> pieces;
    const long frames = static_cast<long>(in.size() / 2);
    // Block lengths run 1, 4, 13, 40, 121, 364, 1093, 1281 and on, staying between 1 and 1999.
    // `at` moves by the old length before the next is worked out, and the last block is cut to
    // what remains.
    for (long at = 0, block = 1; at < frames; at += block, block = block * 3 % 1999 + 1)
        resampler.process(in.data() + 2 * at, std::min(block, frames - at), pieces);
    resampler.finish(pieces);
    ASSERT_EQ(pieces.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i)
        ASSERT_FLOAT_EQ(pieces[i], whole[i]) << i;
}

TEST(AudioResamplerTest, EqualRatesPassSamplesThroughUntouched) {
    const std::vector<float> in = audio_fixtures::sine(48000, 1, 0.1, 440);
    EXPECT_EQ(resampleWhole(in, 1, 48000, 48000), in);
}

} // namespace
} // namespace platform
