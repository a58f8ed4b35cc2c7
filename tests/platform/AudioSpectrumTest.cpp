/*
 * Feeds the spectrum one block of a sine and one of silence, and checks where the peak falls, how
 * high it is and that quiet bins stay at or near zero.
 */
#include "platform/audio/Spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

TEST(AudioSpectrumTest, OneKilohertzAtFortyEightKilohertzPeaksInItsBin) {
    std::array<float, Spectrum::SIZE> block{};
    for (int n = 0; n < Spectrum::SIZE; ++n)
        block[n] = 0.8f * std::sin(2.0 * std::numbers::pi * 1000.0 * n / 48000.0);
    std::array<float, Spectrum::BINS> bins{};
    Spectrum spectrum;
    spectrum.compute(block, bins);

    // 1000 Hz * 2048 / 48000 Hz = bin 42.67.
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    EXPECT_EQ(peak, 43);
    // The tone lies a third of a bin below bin 43, so the peak may read somewhat under its
    // amplitude of 0.8.
    EXPECT_NEAR(bins[43], 0.8f, 0.2f);
    // The window keeps the energy near the tone: far bins are tiny.
    EXPECT_LT(bins[100], 1e-3f);
    EXPECT_LT(bins[10], 1e-3f);
}

TEST(AudioSpectrumTest, SilenceGivesZeros) {
    std::array<float, Spectrum::SIZE> block{};
    std::array<float, Spectrum::BINS> bins;
    // Ones beforehand make the test fail on a bin that compute leaves unwritten.
    bins.fill(1.0f);
    Spectrum spectrum;
    spectrum.compute(block, bins);
    EXPECT_TRUE(std::all_of(bins.begin(), bins.end(), [](float v) { return v == 0.0f; }));
}

} // namespace
} // namespace platform
