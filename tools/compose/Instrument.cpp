/*
 * Renders one pitched note straight into a stereo buffer. The patch name selects a row of fixed
 * settings, and each sample then passes through a wave shape, optional saturation and a low-pass
 * filter before envelope, velocity and gain set its level. Oscillator phases, filter memory, noise
 * and string all live inside the one call, so notes share nothing but the read-only patch table
 * and the buffer they are added to.
 */
#include "Instrument.h"

#include "BeatGrid.h"
#include "Biquad.h"
#include "Noise.h"
#include "Oscillator.h"
#include "ScoreError.h"
#include "Theory.h"

#include <cmath>
#include <map>
#include <vector>

namespace compose {
namespace {

constexpr double DT = 1.0 / SAMPLE_RATE;

enum class Wave { Saw, Square, Pulse, Triangle, Sine, DetunedSaw, EPiano, Organ, Pluck, Bell, Flute };

// The table rows fill these fields by position, so reordering or inserting a field shifts every
// value after it. Times are in seconds.
struct Patch {
    Wave wave = Wave::Saw;
    double attack = 0.005, decay = 0.3, sustain = 0.7, release = 0.08;
    double cutoff = 4000, cutoffEnv = 0, cutoffDecay = 0.2, q = 0.707; // low-pass, Hz
    double drive = 0;                                                  // tanh saturation amount
    double vibrato = 0;                                                // semitones
    double gain = 1.0;
};

const Patch& patchNamed(const std::string& name) {
    // Built on the first call and not changed afterwards, so the returned references stay valid.
    static const std::map<std::string, Patch> patches{
        {"finger", {Wave::Triangle, 0.004, 0.5, 0.5, 0.06, 700, 900, 0.08, 0.8, 0.6, 0, 1.3}},
        {"synth", {Wave::Saw, 0.003, 0.25, 0.6, 0.05, 350, 2200, 0.12, 2.5, 0.3, 0, 0.9}},
        {"sub", {Wave::Sine, 0.005, 0.6, 0.8, 0.06, 2000, 0, 0.2, 0.7, 1.2, 0, 1.3}},
        {"pick", {Wave::Saw, 0.002, 0.3, 0.6, 0.05, 900, 1400, 0.06, 1.0, 2.0, 0, 0.8}},
        {"square", {Wave::Pulse, 0.001, 0.2, 0.8, 0.02, 6000, 0, 0.2, 0.7, 0, 0, 0.6}},
        {"pad", {Wave::DetunedSaw, 0.12, 0.5, 0.8, 0.35, 1600, 600, 0.6, 0.8, 0, 0, 0.5}},
        {"epiano", {Wave::EPiano, 0.003, 1.2, 0.25, 0.25, 5000, 0, 0.2, 0.7, 0, 0, 0.9}},
        {"organ", {Wave::Organ, 0.01, 0.2, 0.9, 0.06, 3500, 0, 0.2, 0.7, 0.3, 0, 0.45}},
        {"guitar", {Wave::Pluck, 0.001, 1.5, 0.5, 0.08, 3500, 0, 0.2, 0.7, 0, 0, 1.0}},
        {"dist", {Wave::Pluck, 0.001, 2.0, 0.7, 0.06, 2600, 0, 0.2, 0.9, 5.0, 0, 0.5}},
        {"chip", {Wave::Square, 0.001, 0.15, 0.6, 0.02, 7000, 0, 0.2, 0.7, 0, 0, 0.35}},
        {"flute", {Wave::Flute, 0.04, 0.3, 0.85, 0.12, 3000, 0, 0.2, 0.7, 0, 0.12, 0.8}},
        {"brass", {Wave::Saw, 0.03, 0.3, 0.75, 0.1, 900, 1600, 0.15, 1.0, 0.4, 0.08, 0.6}},
        {"bell", {Wave::Bell, 0.002, 1.0, 0.2, 0.4, 8000, 0, 0.2, 0.7, 0, 0, 0.7}},
        {"chiplead", {Wave::Pulse, 0.002, 0.2, 0.8, 0.03, 8000, 0, 0.2, 0.7, 0, 0.2, 0.45}}};
    auto it = patches.find(name);
    if (it == patches.end())
        throw ScoreError("unknown instrument '" + name + "'");
    return it->second;
}

// Level at `t` seconds for a key held `held` seconds: a linear rise, then an exponential fall
// towards `sustain`. With attack 0.004, decay 0.5 and sustain 0.5, the level at 0.504 s is 0.5 +
// 0.5/e, about 0.68.
double envelope(const Patch& p, double t, double held) {
    auto level = [&](double at) {
        if (at < p.attack)
            return at / p.attack;
        return p.sustain + (1.0 - p.sustain) * std::exp(-(at - p.attack) / p.decay);
    };
    if (t < held)
        return level(t);
    // Release starts from the level actually reached, so a key let go during the attack does not
    // jump. The time constant is a third of `release`, which leaves about 5% at the end of the
    // tail.
    return level(held) * std::exp(-(t - held) / (p.release / 3.0));
}

// A plucked string (Karplus-Strong): a burst of noise circulating in a damped delay line.
class PluckedString {
    // 0.996 a pass at 44.1 kHz, kept the same in time at any rate
    static inline const double DAMPING = std::pow(0.996, 44100.0 / SAMPLE_RATE);

  public:
    // One trip round the line is one period, so its length sets the pitch: 441 Hz at 44100 samples
    // a second needs 100 samples. The minimum of 2 keeps the two averaged samples distinct.
    PluckedString(double hz, std::uint32_t seed)
        : line_(static_cast<std::size_t>(std::max(2.0, SAMPLE_RATE / hz))) {
        Noise noise(seed);
        for (auto& s : line_)
            s = noise.next();
    }
    double next() {
        std::size_t following = (index_ + 1) % line_.size();
        double out = line_[index_];
        // Averaging neighbours dulls high harmonics faster than low ones, as a real string does,
        // and the damping makes the whole tone die away.
        line_[index_] = DAMPING * 0.5 * (line_[index_] + line_[following]);
        index_ = following;
        return out;
    }

  private:
    std::vector<double> line_;
    std::size_t index_ = 0;
};

} // namespace

void renderTone(const std::string& patchName, const ToneEvent& note, StereoBuffer& out) {
    const Patch& p = patchNamed(patchName);
    const double hz = midiToHz(note.midi);
    const double held = note.heldFrames * DT;
    const double length = held + p.release;
    Biquad filter;
    // Both seeds derive from the start frame, so a note sounds the same on every render.
    Noise breath(static_cast<std::uint32_t>(note.frame) | 1u);
    PluckedString string(hz, static_cast<std::uint32_t>(note.frame * 7 + 3));
    // The offset starting phases keep the detuned saws from beginning in step.
    double phase = 0, phase2 = 0.37, phase3 = 0.71, modPhase = 0;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(length * SAMPLE_RATE); ++i) {
        double t = i * DT;
        // The filter is retuned every 32 samples to save work, and frame 0 is included so it is
        // set before its first use. For `synth` the cutoff starts at 350 + 2200 = 2550 Hz.
        if (i % 32 == 0)
            filter.lowPass(p.cutoff + p.cutoffEnv * std::exp(-t / p.cutoffDecay), p.q);
        // Vibrato swings 5.2 times a second and fades in over the first 0.3 s, so the note starts
        // on pitch.
        double vib = p.vibrato * std::sin(2 * std::numbers::pi * 5.2 * t) * std::min(1.0, t / 0.3);
        double f = hz * std::pow(2.0, vib / 12.0);
        double inc = f * DT;
        double value = 0;
        switch (p.wave) {
        case Wave::Saw:
            value = saw(phase, inc);
            break;
        case Wave::Square:
            value = pulse(phase, inc, 0.5);
            break;
        case Wave::Pulse:
            value = pulse(phase, inc, 0.25);
            break;
        case Wave::Triangle:
            value = triangle(phase) + 0.25 * saw(phase, inc);
            break;
        case Wave::Sine:
            value = sine(phase);
            break;
        case Wave::DetunedSaw:
            // The second saw runs 0.6% sharp, about 10 cents, for a slow beating; the third sounds
            // an octave lower. Each saw needs the same increment its phase is advanced by, since
            // that sets the width of the smoothed jump.
            value = 0.5 * (saw(phase, inc) + saw(phase2, inc * 1.006)) + 0.3 * saw(phase3, inc * 0.5);
            advance(phase2, inc * 1.006);
            advance(phase3, inc * 0.5);
            break;
        case Wave::EPiano: {
            // The modulation depth decays, so the strike is bright and the tone then mellows.
            double index = 1.2 * std::exp(-t / 0.4);
            value = std::sin(2 * std::numbers::pi * phase + index * sine(modPhase)) + 0.15 * sine(phase2);
            advance(modPhase, inc);
            advance(phase2, inc * 2.0);
            break;
        }
        case Wave::Organ:
            value = sine(phase) + 0.6 * sine(std::fmod(phase * 2, 1.0)) +
                    0.35 * sine(std::fmod(phase * 3, 1.0)) + 0.2 * sine(std::fmod(phase * 4, 1.0));
            break;
        case Wave::Pluck:
            // The string ignores `phase`, so vibrato has no effect on this wave.
            value = string.next();
            break;
        case Wave::Bell:
            value = std::sin(2 * std::numbers::pi * phase + 2.0 * std::exp(-t / 0.3) * sine(modPhase));
            // A modulator at 3.5 times the pitch gives partials off the harmonic series, hence the
            // metallic ring.
            advance(modPhase, inc * 3.5);
            break;
        case Wave::Flute:
            value = sine(phase) + 0.15 * triangle(phase2) + 0.06 * breath.next();
            advance(phase2, inc * 2.0);
            break;
        }
        advance(phase, inc);
        if (p.drive > 0)
            value = std::tanh(value * (1.0 + p.drive)) / std::tanh(1.0 + p.drive);
        value = filter.process(static_cast<float>(value));
        // The envelope comes after the saturation, so a fading note keeps its distortion instead
        // of cleaning up.
        out.add(note.frame + i, static_cast<float>(value * envelope(p, t, held) * note.velocity * p.gain),
                note.pan);
    }
}

} // namespace compose
