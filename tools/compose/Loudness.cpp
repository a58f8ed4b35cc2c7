/*
 * Feeds a track to libebur128 in interleaved chunks, then reads loudness and true peak from the
 * accumulated state. Without a state or any frames, the defaults of `Loudness` are returned.
 */
#include "Loudness.h"

#include "BeatGrid.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace compose {

Loudness measureLoudness(const StereoBuffer& track) {
    std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
        ebur128_init(2, SAMPLE_RATE, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* s) { ebur128_destroy(&s); });
    Loudness out;
    if (!state || track.frames() == 0)
        return out;
    constexpr std::size_t CHUNK = 8192;
    std::vector<float> interleaved(2 * CHUNK);
    for (std::size_t at = 0; at < track.frames(); at += CHUNK) {
        std::size_t n = std::min(CHUNK, track.frames() - at);
        for (std::size_t i = 0; i < n; ++i) {
            interleaved[2 * i] = track.left[at + i];
            interleaved[2 * i + 1] = track.right[at + i];
        }
        ebur128_add_frames_float(state.get(), interleaved.data(), n);
    }
    double lufs = 0;
    // Silence measures as minus infinity, which is not finite, so the default of -70 stays.
    if (ebur128_loudness_global(state.get(), &lufs) == EBUR128_SUCCESS && std::isfinite(lufs))
        out.lufs = lufs;
    double peak = 0;
    for (unsigned channel = 0; channel < 2; ++channel) {
        double p = 0;
        if (ebur128_true_peak(state.get(), channel, &p) == EBUR128_SUCCESS)
            peak = std::max(peak, p);
    }
    // The library gives the peak as a linear amplitude; the floor of 1e-9 turns silence into -180
    // dB instead of minus infinity.
    out.truePeakDb = 20.0 * std::log10(std::max(peak, 1e-9));
    return out;
}

} // namespace compose
