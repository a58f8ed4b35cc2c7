/*
 * Synthesises drum hits sample by sample and schedules them from the score's patterns. playDrums
 * goes through the bars, turns pattern characters into velocities and hands each hit to the
 * Performer with its start sample; renderDrumHit picks the voice for an instrument name and adds
 * it to a StereoBuffer. The voices shape oscillators, seeded noise or both with decaying
 * exponentials. Phases, noise and filters are local to a hit, so no state carries over from one
 * hit to the next.
 */
#include "Drums.h"

#include "Biquad.h"
#include "Noise.h"
#include "Oscillator.h"

#include <cmath>

namespace compose {
namespace {

constexpr double DT = 1.0 / SAMPLE_RATE;

// Chiptune noise: a held random level that changes `rate` times a second, like an 8-bit noise channel.
class SteppedNoise {
  public:
    SteppedNoise(std::uint32_t seed, double rate) : noise_(seed), rate_(rate) {}
    float next() {
        phase_ += rate_ * DT;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
            level_ = noise_.next() > 0 ? 1.0f : -1.0f;
        }
        return level_;
    }

  private:
    Noise noise_;
    // phase_ starts at a full cycle so that the first call draws a level at once; from 0 the
    // output would stay at 0 until a whole period had passed.
    double rate_, phase_ = 1.0;
    float level_ = 0.0f;
};

void kick(const std::string& kit, float v, StereoBuffer& out, std::int64_t at) {
    bool deep = kit == "electro";
    bool chip = kit == "chip";
    double length = deep ? 0.7 : 0.4, base = deep ? 44 : 52, sweep = chip ? 300 : 120;
    double phase = 0;
    for (int i = 0; i < length * SAMPLE_RATE; ++i) {
        double t = i * DT;
        // The pitch falls from base + sweep towards base: an acoustic kick starts at 52 + 120 =
        // 172 Hz and is near 96 Hz after 35 ms. Because the frequency changes with each sample,
        // the phase has to be accumulated rather than computed from t.
        double hz = base + sweep * std::exp(-t / (chip ? 0.02 : 0.035));
        double body = chip ? pulse(phase, hz * DT, 0.5) * 0.6 : sine(phase);
        advance(phase, hz * DT);
        // The 2 ms ramp lets the body rise from silence instead of starting with a jump. The click
        // is added outside this envelope and follows its own, much shorter decay.
        double env = std::exp(-t / (deep ? 0.28 : 0.16)) * std::min(1.0, t / 0.002);
        double click = kit == "rock" ? std::exp(-t / 0.004) * 0.5 : std::exp(-t / 0.003) * 0.25;
        out.add(at + i, static_cast<float>(v * (body * env + click * sine(t * 3000))), 0.0);
    }
}

void snare(const std::string& kit, float v, StereoBuffer& out, std::int64_t at, std::uint32_t seed) {
    Noise noise(seed);
    SteppedNoise chipNoise(seed, 12000);
    Biquad band, high;
    bool brush = kit == "brush";
    band.bandPass(brush ? 3500 : 2000, brush ? 0.5 : 0.7);
    high.highPass(900);
    double decay = brush ? 0.09 : (kit == "rock" ? 0.16 : 0.12), phase = 0;
    for (int i = 0; i < 0.35 * SAMPLE_RATE; ++i) {
        double t = i * DT;
        double n = kit == "chip" ? chipNoise.next() * 0.5 : high.process(band.process(noise.next())) * 1.0;
        // The tone has its own 50 ms decay outside env, so the kit's noise decay does not change
        // its length. For the brush it drops to a fifth of the usual level, leaving mostly noise.
        double tone = sine(phase) * std::exp(-t / 0.05) * (brush ? 0.1 : 0.5);
        advance(phase, (185 + 60 * std::exp(-t / 0.01)) * DT);
        double env = std::exp(-t / decay) * std::min(1.0, t / 0.001);
        out.add(at + i, static_cast<float>(v * 0.8 * (n * env + tone)), 0.05);
    }
}

void hat(const std::string& kit, float v, StereoBuffer& out, std::int64_t at, std::uint32_t seed, bool open) {
    Noise noise(seed);
    SteppedNoise chipNoise(seed, 30000);
    Biquad high, band;
    high.highPass(kit == "brush" ? 5000 : 7000);
    band.bandPass(10000, 0.8);
    // Open and closed hats share source, filters and level; only this decay and the rendered
    // length tell them apart.
    double decay = open ? 0.22 : 0.035;
    for (int i = 0; i < (open ? 0.5 : 0.12) * SAMPLE_RATE; ++i) {
        double t = i * DT;
        double n = kit == "chip" ? chipNoise.next() * 0.3 : band.process(high.process(noise.next())) * 1.6;
        out.add(at + i, static_cast<float>(v * 0.22 * n * std::exp(-t / decay)), 0.3);
    }
}

void clap(float v, StereoBuffer& out, std::int64_t at, std::uint32_t seed) {
    Noise noise(seed);
    Biquad band;
    band.bandPass(1300, 1.2);
    // The envelope jumps back to 1 at 10 and 20 ms, having dropped to about 0.04 each time, and
    // once more at 30 ms, where the 90 ms tail begins.
    for (int i = 0; i < 0.3 * SAMPLE_RATE; ++i) {
        double t = i * DT;
        // Three quick slaps, then the room: the shape of hands clapping together.
        double slaps = t < 0.03 ? std::exp(-std::fmod(t, 0.01) / 0.003) : std::exp(-(t - 0.03) / 0.09);
        out.add(at + i, static_cast<float>(v * 2.4 * band.process(noise.next()) * slaps), -0.1);
    }
}

void rim(float v, StereoBuffer& out, std::int64_t at, std::uint32_t seed) {
    Noise noise(seed);
    Biquad band;
    band.bandPass(2500, 2.0);
    double phase = 0;
    for (int i = 0; i < 0.08 * SAMPLE_RATE; ++i) {
        double t = i * DT;
        double value = (sine(phase) * 0.6 + band.process(noise.next()) * 1.5) * std::exp(-t / 0.012);
        advance(phase, 820 * DT);
        out.add(at + i, static_cast<float>(v * 0.6 * value), -0.25);
    }
}

// A pure falling tone from about 170 Hz towards 110 Hz; it uses no noise and so needs no seed.
void tom(float v, StereoBuffer& out, std::int64_t at) {
    double phase = 0;
    for (int i = 0; i < 0.4 * SAMPLE_RATE; ++i) {
        double t = i * DT;
        advance(phase, (110 + 60 * std::exp(-t / 0.05)) * DT);
        out.add(at + i, static_cast<float>(v * 0.7 * sine(phase) * std::exp(-t / 0.15)), -0.3);
    }
}

void crash(float v, StereoBuffer& out, std::int64_t at, std::uint32_t seed) {
    Noise noise(seed);
    Biquad high, band;
    high.highPass(4500);
    band.bandPass(6500, 0.4);
    for (int i = 0; i < 1.8 * SAMPLE_RATE; ++i) {
        double t = i * DT;
        double n = band.process(high.process(noise.next()));
        out.add(at + i, static_cast<float>(v * 0.5 * n * std::exp(-t / 0.6) * std::min(1.0, t / 0.002)),
                0.35);
    }
}

// Zero doubles as the mark for no hit: playDrums skips it, so rests and unknown characters
// schedule nothing.
float velocityOf(char c) {
    switch (c) {
    case 'X':
        return 1.0f;
    case 'x':
        return 0.75f;
    case 'o':
        return 0.4f;
    default:
        return 0.0f;
    }
}

} // namespace

// An unknown instrument name adds nothing and reports no error. The kit shapes only the kick,
// snare and hats; the other voices sound the same in every kit.
void renderDrumHit(const std::string& kit, const std::string& instrument, float velocity, StereoBuffer& out,
                   std::int64_t frame, std::uint32_t seed) {
    if (instrument == "kick")
        kick(kit, velocity, out, frame);
    else if (instrument == "snare")
        snare(kit, velocity, out, frame, seed);
    else if (instrument == "hat" || instrument == "open")
        hat(kit, velocity, out, frame, seed, instrument == "open");
    else if (instrument == "clap")
        clap(velocity, out, frame, seed);
    else if (instrument == "rim")
        rim(velocity, out, frame, seed);
    else if (instrument == "tom")
        tom(velocity, out, frame);
    else if (instrument == "crash")
        crash(velocity, out, frame, seed);
}

void playDrums(const Arrangement& song, Performer& out) {
    const Score& score = *song.score;
    for (std::size_t b = 0; b < song.bars.size(); ++b) {
        const Bar& bar = song.bars[b];
        const std::string& name = bar.drumPattern();
        int barStep = static_cast<int>(b) * 16;
        if (bar.barInPart == 0 && b > 0 && !bar.part->drums.empty() && score.sound.kit != "chip")
            out.drum(score.sound.kit, "crash", 0.7f, song.grid.sample(barStep));
        // A bar without a pattern has to be skipped before the lookup below. The crash is handled
        // first, so it does not depend on this bar's pattern.
        if (name.empty())
            continue;
        for (const auto& [instrument, hits] : score.drums.at(name)) {
            // A pattern may span several bars and repeats within the part: with 32 characters, bar
            // 3 starts at 48 % 32 = 16, the second half. Its length must be a non-zero multiple of
            // 16, because offset + s is not wrapped again.
            int offset = (bar.barInPart * 16) % static_cast<int>(hits.size());
            for (int s = 0; s < 16; ++s) {
                float v = velocityOf(hits[static_cast<std::size_t>(offset + s)]);
                if (v > 0)
                    out.drum(score.sound.kit, instrument, v, song.grid.sample(barStep + s));
            }
        }
    }
}

} // namespace compose
