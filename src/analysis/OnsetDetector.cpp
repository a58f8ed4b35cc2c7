#include "analysis/OnsetDetector.h"

#include "analysis/TempoEstimator.h"

#include "platform/audio/RealFft.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <numeric>

namespace {

// Two windows share the work: a long one on the clip brought down to about
// 12 kHz for the bands below the treble (their bins are as fine as a 2048-point
// window's at 48 kHz, for a sixteenth of the cost), and a short one at the
// clip's own rate for the treble.
struct Layout {
    int rate = 0;
    int decimation = 1;
    double lowRate = 0.0;
    int window = 0;
    int shortWindow = 0;
    // Clip samples between frames.
    double hop = 0.0;
    int frames = 0;
    // Band b is made of the bins [first[b], last[b]) of the long window's spectrum below
    // `shortFrom`, of the short window's from there on.
    std::vector<int> first, last;
    int bands = 0;
    int shortFrom = 0;
};

// The power of two nearest to `samples` (an FFT of that size is the fastest there is).
int powerOfTwoNear(double samples, int least) {
    return std::max(least, 1 << static_cast<int>(std::lround(std::log2(std::max(samples, 1.0)))));
}

// Every how many samples the long window's signal keeps one: it runs at about 12 kHz.
int decimationFor(int rate) {
    return std::max(1, static_cast<int>(std::lround(rate / 12000.0)));
}

Layout layoutFor(const platform::AudioClip& clip, const OnsetSettings& settings) {
    Layout layout;
    layout.rate = clip.sampleRate;
    layout.decimation = decimationFor(clip.sampleRate);
    layout.lowRate = static_cast<double>(clip.sampleRate) / layout.decimation;
    // Windows of about the same length in seconds at any rate.
    layout.window = powerOfTwoNear(settings.window * layout.lowRate / 48000.0, 64);
    layout.shortWindow = powerOfTwoNear(settings.shortWindow * clip.sampleRate / 48000.0, 16);
    layout.hop = clip.sampleRate / settings.framesPerSecond;
    // Frames stop where the long window would run past the end: a sound cut off there splatters
    // over every band and would read as an attack. (Before the start the window reads silence, so
    // a sound that starts at once has its onset.)
    const double lastCentre =
        static_cast<double>(clip.frames()) - 0.5 * layout.window * static_cast<double>(layout.decimation);
    layout.frames = lastCentre < 0.0 ? 0 : static_cast<int>(std::floor(lastCentre / layout.hop)) + 1;
    // The treble starts at the first band edge above shortFromHz.
    const double bandsPerOctave = settings.bandsPerOctave;
    const double treble =
        settings.lowHz *
        std::exp2(std::ceil(bandsPerOctave * std::log2(settings.shortFromHz / settings.lowHz)) /
                  bandsPerOctave);
    const auto addBins = [&](int window, double binHz, double fromHz, double toHz) {
        int lastRaw = -1;
        for (int k = 1; k <= window / 2; ++k) {
            const double hz = k * binHz;
            if (hz < fromHz || hz >= toHz || hz > settings.highHz)
                continue;
            // Low bands narrower than one bin collapse into the bin's own band.
            const int raw = static_cast<int>(std::floor(bandsPerOctave * std::log2(hz / settings.lowHz)));
            if (raw != lastRaw) {
                lastRaw = raw;
                layout.first.push_back(k);
                layout.last.push_back(k + 1);
            } else {
                layout.last.back() = k + 1;
            }
        }
    };
    addBins(layout.window, layout.lowRate / layout.window, settings.lowHz, treble);
    layout.shortFrom = static_cast<int>(layout.first.size());
    addBins(layout.shortWindow, static_cast<double>(clip.sampleRate) / layout.shortWindow, treble, 1e12);
    layout.bands = static_cast<int>(layout.first.size());
    return layout;
}

// Four floats, or their bits, that the compiler keeps in one vector register.
using Floats = float __attribute__((vector_size(16)));
using Bits = std::uint32_t __attribute__((vector_size(16)));
using Whole = std::int32_t __attribute__((vector_size(16)));

std::vector<float> monoOf(const platform::AudioClip& clip) {
    const long total = clip.frames();
    const int channels = clip.channels;
    std::vector<float> mono(static_cast<std::size_t>(total));
    const float scale = 1.0f / static_cast<float>(std::max(channels, 1));
    long f = 0;
    if (channels == 2) {
        // The common case four frames at a time, in vector registers (the same sums).
        Floats first, second;
        for (; f + 4 <= total; f += 4) {
            std::memcpy(&first, &clip.samples[static_cast<std::size_t>(2 * f)], sizeof first);
            std::memcpy(&second, &clip.samples[static_cast<std::size_t>(2 * f + 4)], sizeof second);
            const Floats sum = __builtin_shufflevector(first, second, 0, 2, 4, 6) +
                               __builtin_shufflevector(first, second, 1, 3, 5, 7);
            const Floats frames = sum * scale;
            std::memcpy(&mono[static_cast<std::size_t>(f)], &frames, sizeof frames);
        }
    }
    for (; f < total; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += clip.samples[static_cast<std::size_t>(f * channels + c)];
        mono[static_cast<std::size_t>(f)] = sum * scale;
    }
    return mono;
}

// A Hann window of `size` samples.
std::vector<float> hannOf(int size) {
    std::vector<float> hann(static_cast<std::size_t>(size));
    for (int n = 0; n < size; ++n)
        hann[static_cast<std::size_t>(n)] =
            static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / size));
    return hann;
}

// The `size` samples centred on `centre`: read where they lie, or copied into
// `block` with silence beyond either end.
const float* blockAt(const std::vector<float>& samples, long centre, long size, std::vector<float>& block) {
    const auto total = static_cast<long>(samples.size());
    const long start = centre - size / 2;
    if (start >= 0 && start + size <= total)
        return &samples[static_cast<std::size_t>(start)];
    for (long n = 0; n < size; ++n) {
        const long at = start + n;
        block[static_cast<std::size_t>(n)] =
            at >= 0 && at < total ? samples[static_cast<std::size_t>(at)] : 0.0f;
    }
    return block.data();
}

// log(1 + x) for x >= 0: within 1e-7 below x = 1 (where 1 + x rounds), within
// a float's last place or two above. The library's log1pf, one value at a time,
// cost as much as the transforms do.
Floats logOnePlus(Floats x) {
    const Floats y = 1.0f + x;
    const auto bits = std::bit_cast<Bits>(y);
    // y = 2^exponent * m, m in [sqrt(1/2), sqrt(2)): all ones where m is halved.
    const Bits mantissa = bits & 0x007fffffu;
    const auto high = std::bit_cast<Bits>(mantissa > 0x3504f3u);
    const Bits exponentBits = (bits >> 23) - 127u - high;
    const Floats exponent = __builtin_convertvector(std::bit_cast<Whole>(exponentBits), Floats);
    const Bits mBits = mantissa | (0x3f800000u - (high & 0x00800000u));
    const Floats f = std::bit_cast<Floats>(mBits) - 1.0f, z = f * f;
    // log(1 + f) on that range, a polynomial of the Cephes library's logf.
    Floats p = f * 7.0376836292e-2f - 1.1514610310e-1f;
    p = p * f + 1.1676998740e-1f;
    p = p * f - 1.2420140846e-1f;
    p = p * f + 1.4249322787e-1f;
    p = p * f - 1.6668057665e-1f;
    p = p * f + 2.0000714765e-1f;
    p = p * f - 2.4999993993e-1f;
    p = p * f + 3.3333331174e-1f;
    const Floats tail = p * f * z - 2.12194440e-4f * exponent - 0.5f * z;
    return f + tail + 0.693359375f * exponent;
}

// The same in place over `count` values.
void logOnePlus(float* values, std::size_t count) {
    constexpr std::size_t LANES = sizeof(Floats) / sizeof(float);
    Floats lanes;
    std::size_t i = 0;
    for (; i + LANES <= count; i += LANES) {
        std::memcpy(&lanes, values + i, sizeof lanes);
        lanes = logOnePlus(lanes);
        std::memcpy(values + i, &lanes, sizeof lanes);
    }
    if (i < count) {
        lanes = Floats{};
        std::memcpy(&lanes, values + i, (count - i) * sizeof(float));
        lanes = logOnePlus(lanes);
        std::memcpy(values + i, &lanes, (count - i) * sizeof(float));
    }
}

// The clip brought down to the long window's rate: every `decimation`-th
// sample through a low-pass filter, a Kaiser-windowed sinc cut off at the new
// rate's half. It passes the long window's bands (up to the treble) flat and
// keeps what lies above them from folding down into them: at 44.1 and 32 kHz
// the new rate (11025 and 10667 Hz) leaves little room above the top band, and
// a hat's 7 kHz would fold onto its 4 kHz. 20 taps per kept sample at beta 6
// hold that over 60 dB down (12 at beta 5 let it through at -39 and -38 dB).
// It costs a fraction of a general resampler, which also keeps the treble the
// long window never uses.
std::vector<float> decimated(const std::vector<float>& mono, int step) {
    if (step == 1)
        return mono;
    const int half = 10 * step - 1;
    const int taps = 2 * half + 1;
    const int padded = (taps + 3) / 4 * 4;
    std::vector<float> kernel(static_cast<std::size_t>(padded), 0.0f);
    constexpr double BETA = 6.0;
    const auto bessel = [](double x) {
        double sum = 1.0, term = 1.0;
        for (int k = 1; k < 30; ++k) {
            term *= (x / (2.0 * k)) * (x / (2.0 * k));
            sum += term;
        }
        return sum;
    };
    const double cutoff = 0.5 / step;
    double total = 0.0;
    std::vector<double> exact(static_cast<std::size_t>(taps));
    for (int k = 0; k < taps; ++k) {
        const double t = k - half, r = t / half;
        const double sinc =
            t == 0.0 ? 1.0
                     : std::sin(2.0 * std::numbers::pi * cutoff * t) / (2.0 * std::numbers::pi * cutoff * t);
        exact[static_cast<std::size_t>(k)] =
            sinc * bessel(BETA * std::sqrt(std::max(0.0, 1.0 - r * r))) / bessel(BETA);
        total += exact[static_cast<std::size_t>(k)];
    }
    for (int k = 0; k < taps; ++k)
        kernel[static_cast<std::size_t>(k)] = static_cast<float>(exact[static_cast<std::size_t>(k)] / total);
    const auto length = static_cast<long>(mono.size());
    const long outputs = (length + step - 1) / step;
    std::vector<float> low(static_cast<std::size_t>(outputs));
    for (long j = 0; j < outputs; ++j) {
        const long from = j * step - half;
        if (from >= 0 && from + padded <= length) {
            const float* x = &mono[static_cast<std::size_t>(from)];
            Floats sum{}, in, h;
            for (int k = 0; k < padded; k += 4) {
                std::memcpy(&in, x + k, sizeof in);
                std::memcpy(&h, &kernel[static_cast<std::size_t>(k)], sizeof h);
                sum += in * h;
            }
            low[static_cast<std::size_t>(j)] = (sum[0] + sum[1]) + (sum[2] + sum[3]);
        } else {
            float sum = 0.0f;
            for (int k = 0; k < taps; ++k)
                if (from + k >= 0 && from + k < length)
                    sum += mono[static_cast<std::size_t>(from + k)] * kernel[static_cast<std::size_t>(k)];
            low[static_cast<std::size_t>(j)] = sum;
        }
    }
    return low;
}

// Frames of the spectrum between progress reports: a few seconds of the song.
constexpr int FRAMES_PER_REPORT = 256;

// Log-compressed band magnitudes of every frame, frame-major.
std::vector<float> bandSpectrogram(const std::vector<float>& mono, const OnsetSettings& settings,
                                   const Layout& layout, const OnsetProgress& progress = {}) {
    const std::vector<float> low = decimated(mono, layout.decimation);
    // The transforms apply the windows as they read each block, so a block is read in place.
    platform::RealFft fft(layout.window, hannOf(layout.window)),
        shortFft(layout.shortWindow, hannOf(layout.shortWindow));
    std::vector<float> block(static_cast<std::size_t>(layout.window)),
        shortBlock(static_cast<std::size_t>(layout.shortWindow));
    // Only the bins the bands are made of.
    const auto binsUpTo = [&](int from, int to) {
        int top = 1;
        for (int b = from; b < to; ++b)
            top = std::max(top, layout.last[static_cast<std::size_t>(b)]);
        return static_cast<std::size_t>(top);
    };
    std::vector<float> magnitudes(binsUpTo(0, layout.shortFrom)),
        shortMagnitudes(binsUpTo(layout.shortFrom, layout.bands));
    // Magnitudes grow with the window's length in samples: both are brought to the level of a long
    // window at the clip's own rate, so the compression works alike at any rate.
    const auto longGain = static_cast<float>(layout.decimation);
    const float shortGain =
        static_cast<float>(layout.window * layout.decimation) / static_cast<float>(layout.shortWindow);
    const auto bands = static_cast<std::size_t>(layout.bands);
    std::vector<float> out(static_cast<std::size_t>(layout.frames) * bands);
    const double lowHop = layout.hop / layout.decimation;
    for (int frame = 0; frame < layout.frames; ++frame) {
        // Each frame is centred on its time.
        fft.magnitudes({blockAt(low, std::lround(frame * lowHop), layout.window, block), block.size()},
                       magnitudes);
        shortFft.magnitudes({blockAt(mono, std::lround(frame * layout.hop), layout.shortWindow, shortBlock),
                             shortBlock.size()},
                            shortMagnitudes);
        float* values = &out[static_cast<std::size_t>(frame) * bands];
        for (std::size_t b = 0; b < bands; ++b) {
            const bool treble = static_cast<int>(b) >= layout.shortFrom;
            const std::vector<float>& from = treble ? shortMagnitudes : magnitudes;
            float sum = 0.0f;
            for (int k = layout.first[b]; k < layout.last[b]; ++k)
                sum += from[static_cast<std::size_t>(k)];
            values[b] = settings.compression * sum * (treble ? shortGain : longGain);
        }
        logOnePlus(values, bands);
        if (progress && (frame + 1) % FRAMES_PER_REPORT == 0)
            progress(frame + 1, layout.frames);
    }
    if (progress)
        progress(layout.frames, layout.frames);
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

// The highest frame of the curve within `reach` frames of `frame`.
int highestNear(const std::vector<float>& flux, int frame, int reach) {
    const int lo = std::max(1, frame - reach);
    const int hi = std::min(static_cast<int>(flux.size()) - 2, frame + reach);
    int best = -1;
    for (int n = lo; n <= hi; ++n)
        if (best < 0 || flux[static_cast<std::size_t>(n)] > flux[static_cast<std::size_t>(best)])
            best = n;
    return best;
}

// The second look along the beat grid. In music played on a grid, the onset
// curve between the sixteenths holds only the noise of what rings on; a soft
// attack on a sixteenth that the first pass left (a hat under a loud beat)
// still stands well above that noise, while a song that leaves its sixteenths
// empty shows nothing there that the noise between them does not show too.
template <typename OnsetAt>
void addGridOnsets(OnsetAnalysis& analysis, const Tempo& tempo, const OnsetAt& onsetAt,
                   const OnsetSettings& settings) {
    // Only music that keeps to its grid gets the second look: most of what the first pass found
    // must lie on a sixteenth.
    const double sixteenth = tempo.beatSeconds() / 4.0;
    int onGrid = 0;
    for (const Onset& onset : analysis.onsets) {
        const auto step = static_cast<long>(std::floor((onset.time - tempo.firstBeat) / sixteenth));
        for (long s = step - 1; s <= step + 2; ++s)
            if (std::abs(onset.time - tempo.stepTime(s)) <= settings.gridFit) {
                ++onGrid;
                break;
            }
    }
    if (analysis.onsets.size() < static_cast<std::size_t>(settings.gridLeastOnsets) ||
        onGrid < settings.gridShare * static_cast<double>(analysis.onsets.size()))
        return;
    const std::vector<float>& flux = analysis.flux;
    const double fps = settings.framesPerSecond;
    const auto frames = static_cast<int>(flux.size());
    const double end = static_cast<double>(frames) / fps;
    const auto frameAt = [&](double seconds) { return static_cast<int>(std::lround(seconds * fps)); };
    const int reach = std::max(1, static_cast<int>(std::lround(settings.gridReach * fps)));
    const int averageBefore = static_cast<int>(std::lround(settings.averageBefore * fps));
    const int averageAfter = static_cast<int>(std::lround(settings.averageAfter * fps));
    std::vector<double> prefix(flux.size() + 1, 0.0);
    for (std::size_t i = 0; i < flux.size(); ++i)
        prefix[i + 1] = prefix[i] + flux[i];
    // The curve's top midway between each pair of sixteenths.
    std::vector<float> between;
    long steps = 0;
    for (; tempo.stepTime(steps + 1) < end; ++steps) {
        const int at =
            highestNear(flux, frameAt(0.5 * (tempo.stepTime(steps) + tempo.stepTime(steps + 1))), 1);
        between.push_back(at < 0 ? 0.0f : flux[static_cast<std::size_t>(at)]);
    }
    // The curve's top on each sixteenth.
    std::vector<float> onStep;
    onStep.reserve(static_cast<std::size_t>(steps));
    for (long step = 0; step < steps; ++step) {
        const int at = highestNear(flux, frameAt(tempo.stepTime(step)), reach);
        onStep.push_back(at < 0 ? 0.0f : flux[static_cast<std::size_t>(at)]);
    }
    std::vector<float> peers;
    const std::vector<Onset>& onsets = analysis.onsets;
    std::vector<Onset> found;
    std::size_t next = 0;
    constexpr long SPAN_STEPS = 16;
    std::vector<float> near;
    for (long step = 0; step < steps; ++step) {
        const double at = tempo.stepTime(step);
        while (next < onsets.size() && onsets[next].time < at - settings.minGap)
            ++next;
        if (next < onsets.size() && onsets[next].time <= at + settings.minGap)
            continue;
        const int best = highestNear(flux, frameAt(at), reach);
        if (best < 0)
            continue;
        const float value = flux[static_cast<std::size_t>(best)];
        if (value < flux[static_cast<std::size_t>(best - 1)] ||
            value < flux[static_cast<std::size_t>(best + 1)])
            continue;
        // The noise over about a bar around the step: the median of the curve between its sixteenths.
        near.assign(between.begin() + std::max(0L, step - SPAN_STEPS),
                    between.begin() + std::min(steps, step + SPAN_STEPS));
        std::nth_element(near.begin(), near.begin() + static_cast<long>(near.size() / 2), near.end());
        const int lo = std::max(0, best - averageBefore), hi = std::min(frames - 1, best + averageAfter);
        const double average =
            (prefix[static_cast<std::size_t>(hi + 1)] - prefix[static_cast<std::size_t>(lo)]) /
            static_cast<double>(hi - lo + 1);
        const float noise = near[near.size() / 2];
        if (value < settings.gridContrast * noise || value - average < settings.gridMinRise)
            continue;
        if (value < settings.gridStrongContrast * noise) {
            peers.clear();
            for (long beat = -settings.gridPeerBeats; beat <= settings.gridPeerBeats; ++beat) {
                const long peer = step + 4 * beat;
                if (beat != 0 && peer >= 0 && peer < steps)
                    peers.push_back(onStep[static_cast<std::size_t>(peer)]);
            }
            if (!peers.empty()) {
                std::nth_element(peers.begin(), peers.begin() + static_cast<long>(peers.size() / 2),
                                 peers.end());
                if (peers[peers.size() / 2] < settings.gridPeerContrast * noise)
                    continue;
            }
        }
        found.push_back(onsetAt(best));
    }
    if (found.empty())
        return;
    std::vector<Onset>& all = analysis.onsets;
    all.insert(all.end(), found.begin(), found.end());
    std::sort(all.begin(), all.end(), [](const Onset& a, const Onset& b) { return a.time < b.time; });
}

// A sung syllable often begins with a hiss or a hum (an s, a sh, an m) that
// leads into its vowel: the curve rises twice, first in the treble alone, then
// lower down as the voice sounds. The syllable's note is the vowel's, so the
// lead-in is no onset of its own. A hiss may well be louder than its vowel, so
// strength alone does not tell them apart; but a treble attack followed at once
// by a rise in the bass alone is a hat over a bass note that swells more
// slowly, and the hat is the attack. A hat struck on its own sixteenth stays:
// at any tempo under about 165 bpm a sixteenth is longer than a lead-in.
bool leadsInto(const Onset& earlier, const Onset& later, const OnsetSettings& settings) {
    return settings.leadIn > 0.0 && later.time - earlier.time < settings.leadIn &&
           earlier.pitch >= settings.leadInPitch && later.pitch < earlier.pitch &&
           (later.strength > earlier.strength || later.pitch >= settings.leadIntoPitch);
}

void dropLeadIns(std::vector<Onset>& onsets, const OnsetSettings& settings) {
    if (settings.leadIn <= 0.0 || onsets.size() < 2)
        return;
    std::vector<Onset> kept;
    kept.reserve(onsets.size());
    for (std::size_t i = 0; i < onsets.size(); ++i)
        if (i + 1 >= onsets.size() || !leadsInto(onsets[i], onsets[i + 1], settings))
            kept.push_back(onsets[i]);
    onsets = std::move(kept);
}

bool usable(const platform::AudioClip& clip) {
    return clip.frames() > 0 && clip.channels >= 1 && clip.sampleRate >= 1;
}

} // namespace

std::vector<float> OnsetDetector::LowRateSignal(const std::vector<float>& mono, int rate) {
    return decimated(mono, decimationFor(rate));
}

int OnsetDetector::LowRateStep(int rate) {
    return decimationFor(rate);
}

std::vector<float> OnsetDetector::Flux(const platform::AudioClip& clip, const OnsetSettings& settings) {
    if (!usable(clip))
        return {};
    return fluxOfMono(monoOf(clip), clip, settings);
}

std::vector<Onset> OnsetDetector::Detect(const platform::AudioClip& clip, const OnsetSettings& settings) {
    return Analyse(clip, settings).onsets;
}

OnsetAnalysis OnsetDetector::Analyse(const platform::AudioClip& clip, const OnsetSettings& settings,
                                     const OnsetProgress& progress) {
    OnsetAnalysis analysis;
    if (!usable(clip))
        return analysis;
    // A mono clip is read where it lies: copying a song's samples costs more than most of a pass.
    std::vector<float> mixed;
    if (clip.channels != 1)
        mixed = monoOf(clip);
    const std::vector<float>& mono = clip.channels == 1 ? clip.samples : mixed;
    const Layout layout = layoutFor(clip, settings);
    const std::vector<float> spectrogram = bandSpectrogram(mono, settings, layout, progress);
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
        // Two peaks closer than the gap are one attack: the stronger one times it, unless the first
        // is the second's lead-in.
        if (onset.time - last < settings.minGap) {
            if (onset.strength > onsets.back().strength || leadsInto(onsets.back(), onset, settings))
                onsets.back() = onset;
            last = onsets.back().time;
            continue;
        }
        onsets.push_back(onset);
        last = onset.time;
    }
    dropLeadIns(onsets, settings);
    if (settings.gridPass && !onsets.empty()) {
        analysis.similarity = TempoEstimator::Similarity(flux, fps);
        analysis.estimate = TempoEstimator::Estimate(analysis.similarity);
        Tempo tempo = analysis.estimate;
        TempoEstimator::AlignToOnsets(tempo, onsets);
        if (tempo.bpm > 0.0)
            addGridOnsets(
                analysis, tempo, [&](int frame) { return onsetAt(frame, averageAt(frame)); }, settings);
    }
    return analysis;
}
