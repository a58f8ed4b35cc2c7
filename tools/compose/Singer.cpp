/*
 * Sings syllables by shaping a buzzing wave and noise with four band-pass filters that follow the
 * vowel, and by laying noise bursts around it for consonants. sing hands each syllable to singOne,
 * which places the consonants before the onset so that the vowel itself starts on the beat.
 * Everything is added into the caller's buffer, so overlapping sounds mix. A Timbre from
 * timbreNamed sets the voice's colour, and fixed seeds drive the noise.
 */
#include "Singer.h"

#include "BeatGrid.h"
#include "Biquad.h"
#include "Noise.h"
#include "Oscillator.h"
#include "ScoreError.h"
#include "Syllable.h"
#include "Theory.h"

#include <array>
#include <cmath>
#include <map>

namespace compose {
namespace {

// Seconds per frame; multiplying a frequency by it gives the oscillator's phase step.
constexpr double DT = 1.0 / SAMPLE_RATE;
constexpr int FORMANTS = 4;
// Seconds in which the vowel rises in a straight line to its full level.
constexpr double ATTACK = 0.012;
// Seconds of fade-out, timed to reach zero at the syllable's end.
constexpr double RELEASE = 0.04;
// How long a hiss runs on into the vowel (5 ms).
constexpr std::int64_t HISS_TAIL = SAMPLE_RATE / 200;

using Formants = std::array<double, FORMANTS>;

// Formant frequencies (Hz) of an adult voice singing each vowel.
Formants formantsOf(Vowel v) {
    switch (v) {
    case Vowel::A:
        return {750, 1150, 2600, 3400};
    case Vowel::E:
        return {500, 1850, 2550, 3500};
    case Vowel::I:
        return {300, 2250, 3000, 3700};
    case Vowel::O:
        return {520, 850, 2500, 3300};
    case Vowel::U:
        return {330, 800, 2300, 3200};
    case Vowel::Uh:
        return {580, 1250, 2450, 3350};
    case Vowel::Ae:
        return {680, 1650, 2450, 3450};
    }
    // Reached just for a value outside the vowels listed above.
    return {600, 1200, 2500, 3400};
}

// A nasal or liquid consonant: low first formant, damped upper ones.
constexpr Formants MURMUR{280, 1150, 2400, 3300};
// Weights of the four filters when their outputs are summed, the lowest formant being the loudest.
constexpr std::array<double, FORMANTS> FORMANT_GAIN{1.0, 0.55, 0.3, 0.15};
// Bandwidths in Hz. A filter's Q is its centre divided by this, for instance 750 / 90, about 8.3.
constexpr std::array<double, FORMANTS> FORMANT_WIDTH{90, 110, 160, 220};

// Moves each formant in a straight line: t = 0 gives `a`, t = 1 gives `b`.
Formants mix(const Formants& a, const Formants& b, double t) {
    Formants out;
    for (int i = 0; i < FORMANTS; ++i)
        out[static_cast<std::size_t>(i)] =
            a[static_cast<std::size_t>(i)] +
            (b[static_cast<std::size_t>(i)] - a[static_cast<std::size_t>(i)]) * t;
    return out;
}

// An S-curve held at 0 below and 1 above its range, so callers can write (x - start) / length
// without limiting it themselves.
double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// Noise shaped like a consonant, added before or after the vowel.
void noiseBurst(StereoBuffer& out, std::int64_t from, std::int64_t to, double hz, double q, double level,
                double pan, std::uint32_t seed) {
    Noise noise(seed);
    Biquad band, high;
    band.bandPass(hz, q);
    high.highPass(hz * 0.5);
    // The minimum of 1 avoids a division by zero; when `to` is not after `from`, the loop adds
    // nothing.
    double length = static_cast<double>(std::max<std::int64_t>(1, to - from));
    for (std::int64_t f = from; f < to; ++f) {
        double x = (f - from) / length;
        double env =
            std::sin(std::numbers::pi * std::min(1.0, x * 1.3)) * (x > 0.77 ? 1.0 - (x - 0.77) / 0.23 : 1.0);
        out.add(f, static_cast<float>(level * env * high.process(band.process(noise.next()))), pan);
    }
}

void singOne(const Timbre& timbre, const SungSyllable& note, double pan, StereoBuffer& out,
             std::uint32_t seed) {
    const Syllable shape = parseSyllable(note.text);
    // Frames between the end of the previous syllable and this onset, the space a leading
    // consonant may use.
    const std::int64_t room = note.onsetFrame - note.previousEndFrame;
    // Turns seconds into frames, capped at two thirds of the gap so a consonant leaves part of it
    // free: with a gap of 900 frames no lead exceeds 600. With no gap the lead is 0.
    auto lead = [&](double seconds) {
        return std::min<std::int64_t>(static_cast<std::int64_t>(seconds * SAMPLE_RATE), room * 2 / 3);
    };
    // Scales the formants and most noise bands together, as for a smaller or larger voice: at 1.2
    // a formant of 750 Hz moves to 900 Hz.
    const double s = timbre.formantScale;
    switch (shape.onset) {
    case Onset::Sibilant:
        noiseBurst(out, note.onsetFrame - lead(0.075), note.onsetFrame + HISS_TAIL, 6500 * s, 1.2, 0.28, pan,
                   seed);
        break;
    case Onset::Hush:
        noiseBurst(out, note.onsetFrame - lead(0.085), note.onsetFrame + HISS_TAIL, 2800 * s, 1.4, 0.3, pan,
                   seed);
        break;
    case Onset::Soft:
        noiseBurst(out, note.onsetFrame - lead(0.06), note.onsetFrame + HISS_TAIL, 1800 * s, 0.4, 0.14, pan,
                   seed);
        break;
    case Onset::Plosive:
        // The burst stops about 4 ms ahead of the vowel if the gap allows, leaving a tiny silence
        // between them.
        noiseBurst(out, note.onsetFrame - lead(0.022), note.onsetFrame - lead(0.004), shape.burstHz * s, 0.9,
                   0.25, pan, seed);
        break;
    // Breath has no burst here; the loop below makes it from noise sent through the vowel's own
    // filters.
    case Onset::Breath:
    case Onset::None:
        break;
    }
    // A hiss can carry a burst as well, laid over its last stretch before the vowel.
    if (shape.onset == Onset::Sibilant && shape.burstHz > 0)
        noiseBurst(out, note.onsetFrame - lead(0.02), note.onsetFrame - lead(0.005), shape.burstHz, 0.9, 0.3,
                   pan, seed + 1);

    // The voiced part: an optional murmur or breath before the onset, then the vowel from the onset on.
    const std::int64_t murmurFrames = shape.murmur || shape.onset == Onset::Breath ? lead(0.06) : 0;
    // Without a murmur or breath this is the onset itself, so the lead-in branch, which divides by
    // murmurFrames, is not entered.
    const std::int64_t begin = note.onsetFrame - murmurFrames;
    // At least one frame is sung, which keeps vowelSeconds above zero.
    const std::int64_t end = std::max(note.onsetFrame + 1, note.endFrame);
    const double vowelSeconds = static_cast<double>(end - note.onsetFrame) * DT;
    const Formants vowel = formantsOf(shape.vowel);
    // Without a glide both ends are the same vowel, and the mixing below changes nothing.
    const Formants glide = shape.glide ? formantsOf(*shape.glide) : vowel;
    const Formants coda = shape.coda == Coda::Nasal ? MURMUR : glide;
    std::array<Biquad, FORMANTS> filters;
    Biquad tilt;
    tilt.lowPass(timbre.brightness, 0.6);
    Noise aspiration(seed * 31 + 7);
    const double hz = midiToHz(note.midi);
    // The phases carry over from lead-in to vowel, so the wave does not jump at the onset.
    double phase = 0, subPhase = 0;
    for (std::int64_t f = begin; f < end; ++f) {
        const double t = static_cast<double>(f - note.onsetFrame) * DT; // negative before the vowel
        const double release = vowelSeconds - t;
        double amplitude;
        Formants formants;
        bool breathOnly = false;
        if (t < 0) {
            double x = 1.0 + t / (murmurFrames * DT); // 0 .. 1 across the lead-in
            // Doubling x brings the lead-in to full level halfway through: in 60 ms, after 30 ms.
            amplitude = (shape.onset == Onset::Breath ? 0.5 : 0.3) * smooth(x * 2.0);
            formants = shape.onset == Onset::Breath ? vowel : MURMUR;
            breathOnly = shape.onset == Onset::Breath;
        } else {
            double rise = std::min(1.0, t / ATTACK);
            // After a murmur the vowel starts from 0.3, the murmur's own level, to avoid a dip at
            // the onset. The release factor is 0.5 when 20 ms remain.
            amplitude = (murmurFrames > 0 ? 0.3 + 0.7 * rise : rise) * smooth(release / RELEASE);
            double through = vowelSeconds > 0 ? t / vowelSeconds : 0.0;
            // The glide runs from 45% to 90% of the vowel; in a vowel of one second it is half
            // done at 0.675 s. A nasal ending then takes over from 80% to 95%.
            formants = mix(vowel, glide, smooth((through - 0.45) / 0.45));
            if (shape.coda == Coda::Nasal)
                formants = mix(formants, coda, smooth((through - 0.8) / 0.15));
        }
        // Formants move slowly enough to refresh the filters every 32 frames. The first refresh
        // falls on `begin`, so they are set before they process any sound.
        if ((f - begin) % 32 == 0)
            for (int i = 0; i < FORMANTS; ++i) {
                double fHz = formants[static_cast<std::size_t>(i)] * s;
                filters[static_cast<std::size_t>(i)].bandPass(
                    fHz, fHz / (FORMANT_WIDTH[static_cast<std::size_t>(i)] * s));
            }
        // Vibrato grows in after the note has settled, as a trained singer's does.
        double vibrato = timbre.vibratoDepth * std::sin(2 * std::numbers::pi * timbre.vibratoHz * t) *
                         smooth((t - 0.15) / 0.25);
        // Legato syllables slide in from the previous pitch; detached ones scoop up from just below.
        double scoop = note.glideFrom > 0 ? (note.glideFrom - note.midi) * std::exp(-std::max(0.0, t) / 0.025)
                                          : -0.4 * std::exp(-std::max(0.0, t) / 0.03);
        // Offsets are in semitones, 12 doubling the pitch. A detached note starts at -0.4, about
        // 2.3% flat. Before the onset the scoop stays at its full value, so a murmur holds the
        // starting pitch.
        double f0 = hz * std::pow(2.0, (vibrato + scoop) / 12.0);
        double inc = f0 * DT;
        double source = timbre.pulseSource ? pulse(phase, inc, 0.3) : saw(phase, inc);
        // Modulating the level at half the pitch makes alternate cycles differ in strength, which
        // is heard as a growl.
        if (timbre.roughness > 0) {
            source *= 1.0 + timbre.roughness * sine(subPhase);
            advance(subPhase, inc * 0.5);
        }
        advance(phase, inc);
        // In the vowel the noise pulses with the voice: full in the first half of each cycle,
        // halved in the second. A breath onset uses the noise alone, at full strength.
        double breath = aspiration.next() * (breathOnly ? 1.0 : timbre.breath * (0.5 + 0.5 * (phase < 0.5)));
        double excitation = tilt.process(static_cast<float>(breathOnly ? breath : source + breath));
        double voiced = 0;
        // The filters work side by side on the same input, and their weighted outputs are summed.
        for (int i = 0; i < FORMANTS; ++i)
            voiced += FORMANT_GAIN[static_cast<std::size_t>(i)] *
                      filters[static_cast<std::size_t>(i)].process(static_cast<float>(excitation));
        out.add(f, static_cast<float>(voiced * amplitude * timbre.gain), pan);
    }
    // A closing hiss starts 10 ms before the end to overlap the fading vowel; a stop's burst
    // starts at the end and lasts about 14 ms.
    if (shape.coda == Coda::Sibilant)
        noiseBurst(out, end - SAMPLE_RATE / 100, end + lead(0.06), 6500 * s, 1.2, 0.2, pan, seed + 2);
    else if (shape.coda == Coda::Stop)
        noiseBurst(out, end, end + SAMPLE_RATE / 70, 3000 * s, 0.9, 0.25, pan, seed + 3);
}

} // namespace

Timbre timbreNamed(const std::string& name) {
    // Entries are filled by position, so they must follow the field order of Timbre.
    static const std::map<std::string, Timbre> timbres{
        {"deep", {0.88, 1900, 0.02, 5.0, 0.25, 0.0, false, 1.1}},
        {"tenor", {1.0, 2600, 0.03, 5.6, 0.3, 0.0, false, 1.0}},
        {"bright", {1.08, 3400, 0.05, 6.0, 0.35, 0.0, false, 0.95}},
        {"soprano", {1.2, 4200, 0.08, 6.2, 0.4, 0.0, false, 0.9}},
        {"operatic", {0.95, 3000, 0.02, 5.3, 0.75, 0.0, false, 1.0}},
        {"growl", {0.84, 1500, 0.1, 4.5, 0.2, 0.6, false, 1.1}},
        {"robot", {1.0, 5000, 0.0, 8.0, 0.1, 0.0, true, 0.6}}};
    auto it = timbres.find(name);
    if (it == timbres.end())
        throw ScoreError("unknown voice timbre '" + name + "'");
    return it->second;
}

void sing(const Timbre& timbre, const std::vector<SungSyllable>& syllables, double pan, StereoBuffer& out) {
    // Advanced by 3 before each syllable, giving 20, 23, 26 and so on, so neighbouring syllables
    // start from different seeds while every run repeats the same ones.
    std::uint32_t seed = 17;
    for (const auto& syllable : syllables)
        singOne(timbre, syllable, pan, out, seed += 3);
}

} // namespace compose
