#include "Performance.h"

#include "Drums.h"
#include "ScoreError.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#ifndef SINGOFF_SOUNDFONT
#error "SINGOFF_SOUNDFONT must name the General MIDI sound font"
#endif

namespace compose {
namespace {

// General MIDI programs (0-based) of the score's patch names.
const std::map<std::string, int>& programs() {
    static const std::map<std::string, int> table{
        {"finger", 33}, {"pick", 34},   {"synth", 38}, {"sub", 39},   {"pad", 48},   {"epiano", 4},
        {"organ", 16},  {"guitar", 25}, {"dist", 30},  {"flute", 73}, {"brass", 61}, {"bell", 11}};
    return table;
}

// Drum kits: the sound font's drum bank presets.
const std::map<std::string, int>& kits() {
    static const std::map<std::string, int> table{
        {"acoustic", 0}, {"rock", 16}, {"electro", 24}, {"brush", 40}};
    return table;
}

// General MIDI drum keys.
int drumKey(const std::string& instrument) {
    static const std::map<std::string, int> keys{{"kick", 36}, {"snare", 38}, {"hat", 42}, {"open", 46},
                                                 {"clap", 39}, {"rim", 37},   {"tom", 45}, {"crash", 49}};
    auto it = keys.find(instrument);
    if (it == keys.end())
        throw ScoreError("unknown drum '" + instrument + "'");
    return it->second;
}

// The sound font plays about 14 dB below the synthesised voices; this brings it level with them, so
// the songs' mix balance holds whichever way a part is played.
constexpr double SAMPLED_GAIN = 2.5;

constexpr int DRUM_CHANNEL = 9;
constexpr int DRUM_BANK = 128;

int velocity(float v) {
    return std::clamp(static_cast<int>(std::lround(v * 127.0f)), 1, 127);
}

int midiPan(double pan) {
    return std::clamp(static_cast<int>(std::lround((pan + 1.0) * 63.5)), 0, 127);
}

template <typename T, void (*Free)(T*)> using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

} // namespace

Performance::Performance(std::size_t frames) : out_(frames) {}

bool Performance::sampled(const std::string& patchOrKit) {
    return programs().contains(patchOrKit) || kits().contains(patchOrKit);
}

void Performance::tone(const std::string& patch, const ToneEvent& note) {
    auto program = programs().find(patch);
    if (program == programs().end()) {
        renderTone(patch, note, out_);
        return;
    }
    // Each pan position is a channel of its own: a chord keeps its spread across the stereo.
    int pan = midiPan(note.pan);
    notes_.push_back(MidiNote{0, 0, program->second, static_cast<int>(std::lround(note.midi)),
                              velocity(note.velocity), note.frame, note.frame + note.heldFrames, pan});
}

void Performance::drum(const std::string& kit, const std::string& instrument, float v, std::int64_t frame) {
    auto preset = kits().find(kit);
    if (preset == kits().end()) {
        renderDrumHit(kit, instrument, v, out_, frame, seed_++);
        return;
    }
    notes_.push_back(MidiNote{DRUM_CHANNEL, DRUM_BANK, preset->second, drumKey(instrument), velocity(v),
                              frame, frame + SAMPLE_RATE / 4, 64});
}

StereoBuffer Performance::finish() {
    if (notes_.empty())
        return std::move(out_);
    // FluidSynth synths share state behind the scenes (the sound font's sample cache): parts rendered
    // side by side came out slightly different from run to run, so the sampled parts take turns.
    static std::mutex oneAtATime;
    std::lock_guard<std::mutex> turn(oneAtATime);
    // The sound font's own quirks are not the score's mistakes: only errors are worth reporting.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0); // the song's own reverb follows
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.polyphony", 128);
    fluid_settings_setnum(settings.get(), "synth.gain", SAMPLED_GAIN);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    Owned<fluid_synth_t, delete_fluid_synth> synth(new_fluid_synth(settings.get()));
    if (!synth)
        throw ScoreError("FluidSynth could not be started");
    int font = fluid_synth_sfload(synth.get(), SINGOFF_SOUNDFONT, 1);
    if (font == FLUID_FAILED)
        throw ScoreError(std::string("the sound font ") + SINGOFF_SOUNDFONT + " cannot be loaded");

    // One MIDI channel per (program, pan) pair; the drum channel stays the drum channel.
    std::map<std::pair<int, int>, int> channelOf;
    int nextChannel = 0;
    for (auto& note : notes_) {
        if (note.channel == DRUM_CHANNEL) {
            fluid_synth_bank_select(synth.get(), DRUM_CHANNEL, DRUM_BANK);
            fluid_synth_program_change(synth.get(), DRUM_CHANNEL, note.program);
            continue;
        }
        auto [it, added] = channelOf.try_emplace({note.program, note.pan}, nextChannel);
        if (added) {
            if (nextChannel > 15)
                throw ScoreError("a band part spreads over more than 15 instrument channels");
            fluid_synth_program_change(synth.get(), it->second, note.program);
            fluid_synth_cc(synth.get(), it->second, 10, note.pan);
            nextChannel += nextChannel + 1 == DRUM_CHANNEL ? 2 : 1;
        }
        note.channel = it->second;
    }

    struct Event {
        std::int64_t frame;
        bool on;
        const MidiNote* note;
    };
    std::vector<Event> events;
    for (const auto& note : notes_) {
        events.push_back({note.on, true, &note});
        events.push_back({note.off, false, &note});
    }
    // At one frame the releases come first, so a repeated key strikes again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    StereoBuffer sampled(out_.frames());
    std::int64_t at = 0;
    const auto total = static_cast<std::int64_t>(out_.frames());
    auto renderTo = [&](std::int64_t until) {
        until = std::clamp<std::int64_t>(until, at, total);
        while (at < until) {
            int n = static_cast<int>(std::min<std::int64_t>(until - at, 4096));
            fluid_synth_write_float(synth.get(), n, sampled.left.data() + at, 0, 1, sampled.right.data() + at,
                                    0, 1);
            at += n;
        }
    };
    for (const Event& e : events) {
        renderTo(e.frame);
        if (e.on)
            fluid_synth_noteon(synth.get(), e.note->channel, e.note->key, e.note->velocity);
        else
            fluid_synth_noteoff(synth.get(), e.note->channel, e.note->key);
    }
    renderTo(total);
    out_.mix(sampled, 1.0f);
    return std::move(out_);
}

} // namespace compose
