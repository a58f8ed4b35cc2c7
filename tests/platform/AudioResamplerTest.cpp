#include "platform/audio/Resampler.h"

#include "AudioFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Signal-to-residual ratio in dB of channel 0 against the best-fitting sine of `hz`, over the middle half.
double sineSnr(const std::vector<float>& samples, int channels, double hz, int rate) {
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
