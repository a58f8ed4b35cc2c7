#include "platform/audio/RealFft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

// The magnitudes by the definition of the transform, in double.
std::vector<double> directMagnitudes(const std::vector<float>& block, std::size_t bins) {
    const auto size = static_cast<double>(block.size());
    std::vector<double> out(bins);
    for (std::size_t k = 0; k < bins; ++k) {
        double re = 0.0, im = 0.0;
        for (std::size_t n = 0; n < block.size(); ++n) {
            const double angle = -2.0 * std::numbers::pi * static_cast<double>(k * n) / size;
            re += block[n] * std::cos(angle);
            im += block[n] * std::sin(angle);
        }
        out[k] = std::hypot(re, im);
    }
    return out;
}

struct FftCase {
    int size;
    // How many of the size / 2 + 1 bins are asked for.
    int bins;
    bool windowed;
};

class AudioRealFftTest : public ::testing::TestWithParam<FftCase> {};

// Sizes whose halves take only four-way passes (16, 1024 -> 256, 2048) and those that end on a
// two-way pass (4, 8, 32, 512), with and without a window, the top bin left out as the mixer's
// spectrum does; sizes that are no power of two (6, 1000) go to the fallback.
INSTANTIATE_TEST_SUITE_P(Sizes, AudioRealFftTest,
                         ::testing::Values(FftCase{4, 3, false}, FftCase{8, 5, true}, FftCase{16, 9, false},
                                           FftCase{32, 17, true}, FftCase{512, 257, false},
                                           FftCase{1024, 513, true}, FftCase{2048, 1024, true},
                                           FftCase{2048, 1025, false}, FftCase{6, 4, false},
                                           FftCase{1000, 501, true}),
                         [](const ::testing::TestParamInfo<FftCase>& info) {
                             const FftCase& c = info.param;
                             return "Size" + std::to_string(c.size) + "Bins" + std::to_string(c.bins) +
                                    (c.windowed ? "Windowed" : "");
                         });

TEST_P(AudioRealFftTest, MagnitudesMatchTheTransformsDefinition) {
    const FftCase c = GetParam();
    std::mt19937 random(static_cast<unsigned>(c.size));
    std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
    std::vector<float> block(static_cast<std::size_t>(c.size));
    for (float& s : block)
        s = sample(random);
    std::vector<float> window;
    if (c.windowed)
        for (int n = 0; n < c.size; ++n)
            window.push_back(static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / c.size)));
    std::vector<float> input = block;
    for (std::size_t n = 0; n < window.size(); ++n)
        input[n] = block[n] * window[n];

    RealFft fft(c.size, window);
    std::vector<float> out(static_cast<std::size_t>(c.bins), -1.0f);
    fft.magnitudes(block, out);

    const std::vector<double> expected = directMagnitudes(input, out.size());
    const double peak = *std::max_element(expected.begin(), expected.end());
    for (std::size_t k = 0; k < out.size(); ++k)
        EXPECT_NEAR(out[k], expected[k], 1e-5 * peak) << "bin " << k << " of a " << c.size << "-sample block";
}

} // namespace
} // namespace platform
