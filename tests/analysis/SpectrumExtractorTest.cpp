/*
 * Checks how a spectrum is reduced to twelve band values. Init takes a callback that fills a
 * buffer with the current spectrum; sampling calls it and averages weighted bins between
 * neighbouring entries of binMax. The tests feed fixed spectra through extractorOf and compare the
 * bands, then cover sampling without a source and a second Init.
 */
#include "analysis/SpectrumExtractor.h"
#include "LogLines.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// An extractor reading a fixed spectrum.
SpectrumExtractor extractorOf(const std::array<float, SpectrumExtractor::NUM_SAMPLES>& spectrum) {
    SpectrumExtractor extractor;
    // The spectrum is captured by value because the returned extractor outlives the argument,
    // which is often a temporary.
    extractor.Init([spectrum](std::span<float, SpectrumExtractor::NUM_SAMPLES> out) {
        std::copy(spectrum.begin(), spectrum.end(), out.begin());
    });
    return extractor;
}
} // namespace

TEST(SpectrumExtractor, BandTableSharesEdgeBinsAndEndsAtTheLastBin) {
    // Thirteen edges bound twelve bands. Band b runs from entry b to entry b + 1 with both ends
    // included, so neighbours share a bin.
    const std::array<int, 13> expected{0, 1, 1, 2, 3, 6, 12, 24, 48, 96, 191, 381, 1023};
    EXPECT_EQ(SpectrumExtractor::BandTable(), expected);
    EXPECT_EQ(extractorOf({}).binMax, expected);
}

TEST(SpectrumExtractor, WeightsEachBinByItsPosition) {
    std::array<float, SpectrumExtractor::NUM_SAMPLES> ones;
    ones.fill(1.0f);
    // Bin i is weighted by i + 1, so band 0 would average (1 + 2) / 2 = 1.5; the exact 1 shows
    // that bands are capped.
    SpectrumExtractor allOnes = extractorOf(ones);
    for (float band : allOnes.SampleCurrentBands())
        EXPECT_EQ(band, 1.0f);

    std::array<float, SpectrumExtractor::NUM_SAMPLES> bin0{};
    bin0[0] = 0.5f;
    std::array<float, 12> expected{};
    // Bin 0 has weight 1 and band 0 spans two bins: 0.5 / 2.
    expected[0] = 0.25f;
    EXPECT_EQ(extractorOf(bin0).SampleCurrentBands(), expected);

    // Bin 1 belongs to bands 0, 1 and 2: (0.1 * 2) over 2, 1 and 2 bins.
    std::array<float, SpectrumExtractor::NUM_SAMPLES> bin1{};
    bin1[1] = 0.1f;
    const auto bands = extractorOf(bin1).SampleCurrentBands();
    EXPECT_FLOAT_EQ(bands[0], 0.1f);
    EXPECT_FLOAT_EQ(bands[1], 0.2f);
    EXPECT_FLOAT_EQ(bands[2], 0.1f);
    EXPECT_EQ(bands[3], 0.0f);
}

TEST(SpectrumExtractor, SamplingBeforeInitWarnsAndKeepsTheBands) {
    LogLines log;
    SpectrumExtractor extractor;
    // A marker value: without a source, the bands must come back as they were.
    extractor.bands[3] = 0.7f;
    const auto& bands = extractor.SampleCurrentBands();
    EXPECT_EQ(bands[3], 0.7f);
    ASSERT_EQ(LogLines::lines().size(), 1u);
    EXPECT_NE(LogLines::lines()[0].find("audio player must be assigned first"), std::string::npos);
}

TEST(SpectrumExtractor, LaterInitOnlySwapsTheSource) {
    std::array<float, SpectrumExtractor::NUM_SAMPLES> ones;
    ones.fill(1.0f);
    SpectrumExtractor extractor = extractorOf({});
    extractor.binMax[12] = 500; // a rebuilt table would restore 1023
    extractor.Init([&](std::span<float, SpectrumExtractor::NUM_SAMPLES> out) {
        std::copy(ones.begin(), ones.end(), out.begin());
    });
    EXPECT_EQ(extractor.binMax[12], 500);
    // The first source gave zeros, so a 1 here must come from the second.
    EXPECT_EQ(extractor.SampleCurrentRaw()[1023], 1.0f);
}
