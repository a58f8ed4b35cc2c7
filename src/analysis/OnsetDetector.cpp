#include "analysis/OnsetDetector.h"

#include "platform/audio/RealFft.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

struct Layout {
    int window = 0;
    double hop = 0.0;
    int frames = 0;
    // Bins [first[b], first[b + 1]) make up band b; the bands are contiguous.
    std::vector<int> first;
    int bands = 0;
    // The short window, and the first band taken from it.
    int shortWindow = 0;
    int shortFrom = 0;
};

Layout layoutFor(const platform::AudioClip& clip, const OnsetSettings& settings) {
    Layout layout;
    const double rate = clip.sampleRate;
    // An even window of about the same length in seconds at any rate.
    layout.window = std::max(64, static_cast<int>(std::lround(settings.window * rate / 48000.0 / 2.0)) * 2);
    layout.hop = rate / settings.framesPerSecond;
    // Frames stop where the window would run past the end: a sound cut off there splatters over
    // every band and would read as an attack. (Before the start the window reads silence, so a
    // sound that starts at once has its onset.)
    const double lastCentre = static_cast<double>(clip.frames() - layout.window / 2);
    layout.frames = lastCentre < 0.0 ? 0 : static_cast<int>(std::floor(lastCentre / layout.hop)) + 1;
    const int bins = layout.window / 2 + 1;
    int band = -1;
    int lastRaw = -1;
    for (int k = 1; k < bins; ++k) {
        const double hz = k * rate / layout.window;
        if (hz < settings.lowHz || hz > settings.highHz)
            continue;
        // Low bands narrower than one bin collapse into the bin's own band.
        const int raw =
            static_cast<int>(std::floor(settings.bandsPerOctave * std::log2(hz / settings.lowHz)));
        // The bank's bins are contiguous, so each band ends where the next begins.
        if (raw != lastRaw) {
            ++band;
            lastRaw = raw;
            if (layout.first.empty())
                layout.first.push_back(k);
            layout.first.push_back(k + 1);
        } else {
            layout.first.back() = k + 1;
        }
    }
    layout.bands = band + 1;
    layout.shortWindow =
        std::max(16, static_cast<int>(std::lround(settings.shortWindow * rate / 48000.0 / 2.0)) * 2);
    layout.shortFrom = layout.bands;
    for (int b = 0; b < layout.bands; ++b)
        if (layout.first[static_cast<std::size_t>(b)] * rate / layout.window >= settings.shortFromHz) {
            layout.shortFrom = b;
            break;
        }
    return layout;
}

std::vector<float> monoOf(const platform::AudioClip& clip) {
    const long total = clip.frames();
    const int channels = clip.channels;
    std::vector<float> mono(static_cast<std::size_t>(total));
    const float scale = 1.0f / static_cast<float>(std::max(channels, 1));
    for (long f = 0; f < total; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += clip.samples[static_cast<std::size_t>(f * channels + c)];
        mono[static_cast<std::size_t>(f)] = sum * scale;
    }
    return mono;
}

// Log-compressed band magnitudes of every frame, frame-major.
std::vector<float> bandSpectrogram(const std::vector<float>& mono, const OnsetSettings& settings,
                                   const Layout& layout) {
    const auto total = static_cast<long>(mono.size());

    const int window = layout.window;
    std::vector<float> hann(static_cast<std::size_t>(window));
    for (int n = 0; n < window; ++n)
        hann[static_cast<std::size_t>(n)] =
            static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / window));
    platform::RealFft fft(window);
    std::vector<float> block(static_cast<std::size_t>(window));
    std::vector<float> magnitudes(static_cast<std::size_t>(window / 2 + 1));
    std::vector<float> out(static_cast<std::size_t>(layout.frames) * static_cast<std::size_t>(layout.bands));
    // The treble bands come from a short window as well: a hat's tick rises within a few
    // milliseconds over the tail of the last one, which the long window smears into the noise.
    const int shortWindow = layout.shortWindow;
    platform::RealFft shortFft(shortWindow);
    std::vector<float> shortHann(static_cast<std::size_t>(shortWindow));
    for (int n = 0; n < shortWindow; ++n)
        shortHann[static_cast<std::size_t>(n)] =
            static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / shortWindow));
    std::vector<float> shortBlock(static_cast<std::size_t>(shortWindow));
    std::vector<float> shortMagnitudes(static_cast<std::size_t>(shortWindow / 2 + 1));
    // Magnitudes grow with the window's length; the short window's are brought level with the long one's.
    const float shortGain = static_cast<float>(window) / static_cast<float>(shortWindow);
    std::vector<int> shortFirst(layout.first.size());
    for (std::size_t b = 0; b < layout.first.size(); ++b)
        shortFirst[b] =
            static_cast<int>(std::lround(static_cast<double>(layout.first[b]) * shortWindow / window));
    const int shortFrom = layout.shortFrom;
    for (int frame = 0; frame < layout.frames; ++frame) {
        // The frame is centred on its time.
        const long centre = std::lround(frame * layout.hop);
        const long start = centre - window / 2;
        if (start >= 0 && start + window <= total) {
            const float* samples = &mono[static_cast<std::size_t>(start)];
            for (int n = 0; n < window; ++n)
                block[static_cast<std::size_t>(n)] = samples[n] * hann[static_cast<std::size_t>(n)];
        } else {
            for (int n = 0; n < window; ++n) {
                const long at = start + n;
                block[static_cast<std::size_t>(n)] =
                    at >= 0 && at < total
                        ? mono[static_cast<std::size_t>(at)] * hann[static_cast<std::size_t>(n)]
                        : 0.0f;
            }
        }
        fft.magnitudes(block, magnitudes);
        float* bands = &out[static_cast<std::size_t>(frame) * static_cast<std::size_t>(layout.bands)];
        for (int b = 0; b < layout.bands; ++b) {
            float sum = 0.0f;
            for (int k = layout.first[static_cast<std::size_t>(b)];
                 k < layout.first[static_cast<std::size_t>(b) + 1]; ++k)
                sum += magnitudes[static_cast<std::size_t>(k)];
            bands[b] = std::log1p(settings.compression * sum);
        }
        if (shortFrom < layout.bands) {
            const long shortStart = centre - shortWindow / 2;
            for (int n = 0; n < shortWindow; ++n) {
                const long at = shortStart + n;
                shortBlock[static_cast<std::size_t>(n)] =
                    at >= 0 && at < total
                        ? mono[static_cast<std::size_t>(at)] * shortHann[static_cast<std::size_t>(n)]
                        : 0.0f;
            }
            shortFft.magnitudes(shortBlock, shortMagnitudes);
            for (int b = shortFrom; b < layout.bands; ++b) {
                float sum = 0.0f;
                for (int k = shortFirst[static_cast<std::size_t>(b)];
                     k < shortFirst[static_cast<std::size_t>(b) + 1]; ++k)
                    sum += shortMagnitudes[static_cast<std::size_t>(k)];
                bands[b] = std::log1p(settings.compression * sum * shortGain);
            }
        }
    }
    return out;
}

std::vector<float> fluxOf(const std::vector<float>& spectrogram, const OnsetSettings& settings,
                          const Layout& layout) {
    std::vector<float> flux(static_cast<std::size_t>(layout.frames), 0.0f);
    const int bands = layout.bands;
    const int reach = settings.maxFilterBands / 2;
    for (int frame = settings.lag; frame < layout.frames; ++frame) {
        const float* now = &spectrogram[static_cast<std::size_t>(frame) * static_cast<std::size_t>(bands)];
        const float* before =
            &spectrogram[static_cast<std::size_t>(frame - settings.lag) * static_cast<std::size_t>(bands)];
        float sum = 0.0f;
        for (int b = 0; b < bands; ++b) {
            float reference = before[b];
            for (int n = std::max(0, b - reach); n <= std::min(bands - 1, b + reach); ++n)
                reference = std::max(reference, before[n]);
            sum += std::max(0.0f, now[b] - reference);
        }
        flux[static_cast<std::size_t>(frame)] = sum;
    }
    return flux;
}

// The attack near `time`: where the waveform's energy, in millisecond blocks,
// rises fastest. The flux frame only says which 5 ms the attack fell in, and a
// long window smears it earlier.
double attackNear(const std::vector<float>& mono, int rate, double time, const OnsetSettings& settings) {
    const int block = std::max(1, rate / 1000);
    const long first = std::lround((time - settings.refineBefore) * rate) / block;
    const long last = std::lround((time + settings.refineAfter) * rate) / block;
    constexpr int RISE_BLOCKS = 3;
    std::vector<double> energy;
    for (long b = first - RISE_BLOCKS; b <= last; ++b) {
        double sum = 0.0;
        for (long n = b * block; n < (b + 1) * block; ++n)
            if (n >= 0 && n < static_cast<long>(mono.size()))
                sum += static_cast<double>(mono[static_cast<std::size_t>(n)]) *
                       mono[static_cast<std::size_t>(n)];
        energy.push_back(std::log(1e-10 + sum / block));
    }
    double best = 0.0;
    long at = -1;
    for (std::size_t i = RISE_BLOCKS; i < energy.size(); ++i) {
        const double rise = energy[i] - energy[i - RISE_BLOCKS];
        if (rise > best) {
            best = rise;
            at = first + static_cast<long>(i) - RISE_BLOCKS;
        }
    }
    return at < 0 ? time : static_cast<double>(at * block) / rate;
}

std::vector<float> fluxOfMono(const std::vector<float>& mono, const platform::AudioClip& clip,
                              const OnsetSettings& settings) {
    const Layout layout = layoutFor(clip, settings);
    return fluxOf(bandSpectrogram(mono, settings, layout), settings, layout);
}

// Where in the spectrum the attack of a frame rose: the centre of its bands'
// rises, 0 for the lowest band, 1 for the highest.
float pitchOf(const std::vector<float>& spectrogram, const Layout& layout, int frame, int lag) {
    if (frame < lag || layout.bands < 2)
        return 0.5f;
    const auto bands = static_cast<std::size_t>(layout.bands);
    const float* now = &spectrogram[static_cast<std::size_t>(frame) * bands];
    const float* before = &spectrogram[static_cast<std::size_t>(frame - lag) * bands];
    double weight = 0.0, sum = 0.0;
    for (std::size_t b = 0; b < bands; ++b) {
        const double rise = std::max(0.0f, now[b] - before[b]);
        weight += rise;
        sum += rise * static_cast<double>(b);
    }
    return weight > 0.0 ? static_cast<float>(sum / weight / static_cast<double>(bands - 1)) : 0.5f;
}

bool usable(const platform::AudioClip& clip) {
    return clip.frames() > 0 && clip.channels >= 1 && clip.sampleRate >= 1;
}

} // namespace

std::vector<float> OnsetDetector::Flux(const platform::AudioClip& clip, const OnsetSettings& settings) {
    if (!usable(clip))
        return {};
    return fluxOfMono(monoOf(clip), clip, settings);
}

std::vector<Onset> OnsetDetector::Detect(const platform::AudioClip& clip, const OnsetSettings& settings) {
    return Analyse(clip, settings).onsets;
}

OnsetAnalysis OnsetDetector::Analyse(const platform::AudioClip& clip, const OnsetSettings& settings) {
    OnsetAnalysis analysis;
    if (!usable(clip))
        return analysis;
    const std::vector<float> mono = monoOf(clip);
    const Layout layout = layoutFor(clip, settings);
    const std::vector<float> spectrogram = bandSpectrogram(mono, settings, layout);
    analysis.flux = fluxOf(spectrogram, settings, layout);
    const std::vector<float>& flux = analysis.flux;
    std::vector<Onset>& onsets = analysis.onsets;
    if (flux.empty())
        return analysis;
    const double fps = settings.framesPerSecond;
    const double mean = std::accumulate(flux.begin(), flux.end(), 0.0) / static_cast<double>(flux.size());
    // Silence (or digital silence with a little dither) has no attacks at all.
    if (mean <= 1e-6)
        return analysis;
    const auto frames = static_cast<int>(flux.size());
    const int maxBefore = static_cast<int>(std::lround(settings.maxBefore * fps));
    const int maxAfter = static_cast<int>(std::lround(settings.maxAfter * fps));
    const int averageBefore = static_cast<int>(std::lround(settings.averageBefore * fps));
    const int averageAfter = static_cast<int>(std::lround(settings.averageAfter * fps));
    const double threshold = settings.delta * mean;
    // Running sums make the moving average one subtraction per frame.
    std::vector<double> prefix(flux.size() + 1, 0.0);
    for (std::size_t i = 0; i < flux.size(); ++i)
        prefix[i + 1] = prefix[i] + flux[i];
    const auto averageAt = [&](int frame) {
        const int lo = std::max(0, frame - averageBefore), hi = std::min(frames - 1, frame + averageAfter);
        return (prefix[static_cast<std::size_t>(hi + 1)] - prefix[static_cast<std::size_t>(lo)]) /
               static_cast<double>(hi - lo + 1);
    };
    const auto onsetAt = [&](int frame, double average) {
        const double value = flux[static_cast<std::size_t>(frame)];
        // The peak's top between frames, from the parabola through it and its neighbours.
        const double left = flux[static_cast<std::size_t>(frame - 1)],
                     right = flux[static_cast<std::size_t>(frame + 1)];
        const double curve = left - 2.0 * value + right;
        const double shift = curve < 0.0 ? std::clamp(0.5 * (left - right) / curve, -0.5, 0.5) : 0.0;
        double time = std::max(0.0, (frame + shift) / fps - settings.latency);
        if (settings.refine)
            time = attackNear(mono, clip.sampleRate, time, settings);
        return Onset{time, static_cast<float>((value - average) / mean),
                     pitchOf(spectrogram, layout, frame, settings.lag)};
    };
    double last = -1e9;
    for (int frame = 1; frame + 1 < frames; ++frame) {
        const float value = flux[static_cast<std::size_t>(frame)];
        const int lo = std::max(0, frame - maxBefore), hi = std::min(frames - 1, frame + maxAfter);
        bool isMax = true;
        for (int n = lo; n <= hi && isMax; ++n)
            isMax = flux[static_cast<std::size_t>(n)] < value ||
                    (n >= frame && flux[static_cast<std::size_t>(n)] <= value);
        if (!isMax)
            continue;
        const double average = averageAt(frame);
        if (value < average + threshold || value - average < settings.minRise)
            continue;
        const Onset onset = onsetAt(frame, average);
        // Two peaks closer than the gap are one attack: the stronger one times it.
        if (onset.time - last < settings.minGap) {
            if (onset.strength > onsets.back().strength)
                onsets.back() = onset;
            last = onsets.back().time;
            continue;
        }
        onsets.push_back(onset);
        last = onset.time;
    }
    return analysis;
}
