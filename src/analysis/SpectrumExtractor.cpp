#include "analysis/SpectrumExtractor.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {
// The table was laid out for 512 bins over 44.1 kHz; it is kept as it stands
// so that stored assets keep their meaning.
constexpr double BIN_WIDTH_HZ = 44100.0 / 512.0;
} // namespace

std::array<int, SpectrumExtractor::NUM_BANDS + 1> SpectrumExtractor::BandTable() {
    std::array<int, NUM_BANDS + 1> table{};
    table[0] = 0;
    for (int k = 1; k <= NUM_BANDS; ++k) {
        const double frequency = std::pow(2.0, k + 4);
        const int edge = static_cast<int>(std::ceil(frequency / BIN_WIDTH_HZ));
        table[static_cast<std::size_t>(k)] =
            std::clamp(edge, table[static_cast<std::size_t>(k - 1)], NUM_SAMPLES - 1);
    }
    table[NUM_BANDS] = NUM_SAMPLES - 1;
    return table;
}

void SpectrumExtractor::Init(platform::Ref<platform::AudioSource> player) {
    Init([player](std::span<float, NUM_SAMPLES> out) {
        if (platform::AudioSource* source = player.get())
            source->getSpectrumData(out);
        else
            std::fill(out.begin(), out.end(), 0.0f);
    });
}

void SpectrumExtractor::Init(SpectrumQuery query) {
    audio = std::move(query);
    if (init)
        return;
    binMax = BandTable();
    init = true;
}

bool SpectrumExtractor::sample() {
    if (!init || !audio) {
        platform::Log::line("SpectrumExtractor: the audio player must be assigned first (Init)");
        return false;
    }
    audio(samples);
    return true;
}

float SpectrumExtractor::weightedSum(int lo, int hi) const {
    // Eight running sums, so that the additions of a wide band do not each wait for the one before.
    // The order differs from one running sum in the last bits only, and the live recorder and the
    // offline analyser share this code, so they still agree exactly.
    std::array<float, 8> lanes{};
    int k = lo;
    for (; k + 8 <= hi + 1; k += 8) {
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j)
            lanes[static_cast<std::size_t>(j)] +=
                samples[static_cast<std::size_t>(k + j)] * static_cast<float>(k + j + 1);
    }
    float sum = 0.0f;
    for (; k <= hi; ++k)
        sum += samples[static_cast<std::size_t>(k)] * static_cast<float>(k + 1);
    return sum + (((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) +
                  ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7])));
}

void SpectrumExtractor::bandsOfSamples() {
    for (int b = 0; b < NUM_BANDS; ++b) {
        const int lo = binMax[static_cast<std::size_t>(b)];
        const int hi = binMax[static_cast<std::size_t>(b + 1)];
        const int n = hi - lo + 1;
        if (n < 1) {
            bands[static_cast<std::size_t>(b)] = 0.0f;
            continue;
        }
        bands[static_cast<std::size_t>(b)] =
            std::clamp(weightedSum(lo, hi) / static_cast<float>(n), 0.0f, 1.0f);
    }
}

const std::array<float, SpectrumExtractor::NUM_BANDS>& SpectrumExtractor::SampleCurrentBands() {
    if (sample())
        bandsOfSamples();
    return bands;
}

const std::array<float, SpectrumExtractor::NUM_SAMPLES>& SpectrumExtractor::SampleCurrentRaw() {
    sample();
    return samples;
}
