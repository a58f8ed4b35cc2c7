/*
 * Builds the effects in code, one buffer each: a builder picks a length in seconds, then the
 * singer, the instruments and the drums render into that buffer at frame positions counted from
 * its start. Levels inside a builder set the balance between its layers, because
 * renderSoundEffects brings each finished buffer to a chosen peak at the end.
 */
#include "SoundEffects.h"

#include "BeatGrid.h"
#include "Drums.h"
#include "Instrument.h"
#include "Master.h"
#include "Reverb.h"
#include "Singer.h"

#include <cmath>

namespace compose {
namespace {

std::size_t frames(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

// A sung countdown call over a chip blip: "three", "two", "one", "go".
StereoBuffer countdownCall(const std::string& word, double midi, double seconds) {
    StereoBuffer out(frames(seconds));
    // Multiplying before dividing matters, as 6 / 100 alone is zero in integer arithmetic.
    const std::int64_t onset = SAMPLE_RATE * 6 / 100; // room for the consonant before the vowel
    // The voice stops at 80% of the buffer, 0.44 s of a 0.55 s call. With the previous end at 0,
    // the consonant may reach back to the first frame.
    sing(timbreNamed("bright"),
         {SungSyllable{onset, static_cast<std::int64_t>(frames(seconds * 0.8)), 0, midi, word}}, 0.0, out);
    // The blip starts with the vowel, not the consonant, an octave above the sung note (67 gives
    // 79).
    renderTone("chiplead", ToneEvent{midi + 12, onset, static_cast<std::int64_t>(frames(0.06)), 0.35f, 0.0},
               out);
    return out;
}

StereoBuffer tapStart() {
    StereoBuffer out(frames(0.45));
    renderTone("bell", ToneEvent{84, 0, static_cast<std::int64_t>(frames(0.08)), 0.8f, -0.1}, out);
    // The second bell enters at 0.07 s, just before the first one's 0.08 s is up, so the two notes
    // join into one rising figure.
    renderTone("bell",
               ToneEvent{91, static_cast<std::int64_t>(frames(0.07)), static_cast<std::int64_t>(frames(0.12)),
                         0.8f, 0.1},
               out);
    return out;
}

StereoBuffer scrollTick() {
    StereoBuffer out(frames(0.07));
    renderDrumHit("acoustic", "rim", 1.0f, out, 0, 5);
    renderTone("chip", ToneEvent{96, 0, static_cast<std::int64_t>(frames(0.015)), 0.3f, 0.0}, out);
    return out;
}

StereoBuffer sourNote() {
    StereoBuffer out(frames(0.4));
    // A flat minor second against itself: the sound of a wrong note.
    renderTone("brass", ToneEvent{52, 0, static_cast<std::int64_t>(frames(0.22)), 0.8f, -0.1}, out);
    // Fractional note numbers are allowed: this puts the pair 1.3 semitones apart, on a pitch
    // between two keys.
    renderTone("brass", ToneEvent{53.3, 0, static_cast<std::int64_t>(frames(0.22)), 0.8f, 0.1}, out);
    return out;
}

// A microphone hitting the floor, then a falling "wah-wah" of defeat.
StereoBuffer micDrop() {
    StereoBuffer out(frames(1.6));
    renderDrumHit("rock", "kick", 1.0f, out, 0, 3);
    renderDrumHit("acoustic", "snare", 0.6f, out, 0, 4);
    renderDrumHit("acoustic", "tom", 0.7f, out, static_cast<std::int64_t>(frames(0.09)), 6);
    const double notes[] = {55, 54, 53, 50};
    for (int i = 0; i < 4; ++i) {
        // Notes start at 0.2, 0.48, 0.76 and 1.04 s. The longer last one ends at 1.49 s, inside
        // the 1.6 s buffer.
        double start = 0.2 + 0.28 * i;
        renderTone("brass",
                   ToneEvent{notes[i], static_cast<std::int64_t>(frames(start)),
                             static_cast<std::int64_t>(frames(i == 3 ? 0.45 : 0.22)), 0.7f, 0.0},
                   out);
    }
    return out;
}

// Two keys struck in a 0.3 s cycle; both have died away before the cycle repeats, so it loops cleanly.
StereoBuffer typing() {
    StereoBuffer out(frames(0.3));
    renderTone("chip", ToneEvent{88, 0, static_cast<std::int64_t>(frames(0.02)), 0.35f, -0.05}, out);
    renderDrumHit("acoustic", "rim", 0.6f, out, 0, 8);
    // Half a cycle after the first key, so the strokes stay evenly spaced across the loop seam
    // too.
    renderTone("chip",
               ToneEvent{91, static_cast<std::int64_t>(frames(0.15)), static_cast<std::int64_t>(frames(0.02)),
                         0.3f, 0.05},
               out);
    renderDrumHit("acoustic", "rim", 0.5f, out, static_cast<std::int64_t>(frames(0.15)), 9);
    return out;
}

} // namespace

std::vector<SoundEffect> renderSoundEffects() {
    std::vector<SoundEffect> effects{{"intro3", countdownCall("three", 67, 0.55)},
                                     {"intro2", countdownCall("two", 67, 0.55)},
                                     {"intro1", countdownCall("one", 67, 0.55)},
                                     {"introGo", countdownCall("go", 72, 0.6)},
                                     {"tap_start", tapStart()},
                                     {"scrollmenu", scrollTick()},
                                     {"missNote1", sourNote()},
                                     {"gameOver", micDrop()},
                                     {"typing", typing()}};
    // The quieter peak is chosen by name, so renaming either of these two effects also changes its
    // level.
    for (auto& effect : effects)
        normalisePeak(effect.sound, effect.name == "typing" || effect.name == "scrollmenu" ? -6.0 : -2.0);
    return effects;
}

} // namespace compose
