// The band parts that have a General MIDI instrument are played from the sound font, the chiptune
// ones stay synthesised, and a sampled note sounds from its frame until shortly after its release.
#include "Performance.h"
#include "BeatGrid.h"
#include "Drums.h"
#include "Master.h"
#include "ScoreError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace compose {
namespace {

// Gives the RMS level of one time window by copying both channels into a slice. The window must
// lie inside the track, because the iterators are advanced without a bounds check.
double levelDb(const StereoBuffer& track, double fromSeconds, double toSeconds) {
    StereoBuffer slice;
    auto from = static_cast<std::ptrdiff_t>(fromSeconds * SAMPLE_RATE);
    auto to = static_cast<std::ptrdiff_t>(toSeconds * SAMPLE_RATE);
    slice.left.assign(track.left.begin() + from, track.left.begin() + to);
    slice.right.assign(track.right.begin() + from, track.right.begin() + to);
    return rmsDb(slice);
}

// Each sound starts half a second into a three-second part, which leaves silence to measure before
// it and room for its release to die away after it.
TEST(Performance, SampledNotesSoundFromTheirFrameUntilTheirRelease) {
    struct Case {
        const char* what;
        std::function<void(Performance&)> play;
    };
    const std::vector<Case> cases{
        {"finger bass",
         [](Performance& p) {
             p.tone("finger", ToneEvent{40, SAMPLE_RATE / 2, SAMPLE_RATE / 2, 0.8f, 0});
         }},
        {"string pad",
         [](Performance& p) {
             p.tone("pad", ToneEvent{60, SAMPLE_RATE / 2, SAMPLE_RATE / 2, 0.8f, -0.3});
         }},
        {"acoustic kick", [](Performance& p) { p.drum("acoustic", "kick", 1.0f, SAMPLE_RATE / 2); }},
        {"brush snare", [](Performance& p) { p.drum("brush", "snare", 1.0f, SAMPLE_RATE / 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Performance part(3 * SAMPLE_RATE);
        c.play(part);
        StereoBuffer out = part.finish();
        // The window closes 10 ms before the start at 0.5 s, so a sound placed too early shows up
        // here.
        EXPECT_LT(levelDb(out, 0.0, 0.49), -90.0);
        EXPECT_GT(levelDb(out, 0.5, 0.8), -45.0);
        // The tail is judged relative to the sound's own level, since the cases differ in
        // loudness: a note at -20 dB must have fallen below -50 dB by the last half second.
        EXPECT_LT(levelDb(out, 2.5, 3.0), levelDb(out, 0.5, 0.8) - 30.0);
    }
}

// The expected buffer is built by calling the synthesiser directly with the same tone and drum hit
// in the same order. The samples must match exactly, so any sampled sound mixed into the part
// would break the equality.
TEST(Performance, ChiptunePatchesStaySynthesised) {
    EXPECT_TRUE(Performance::sampled("epiano"));
    EXPECT_TRUE(Performance::sampled("rock"));
    Performance part(SAMPLE_RATE);
    part.tone("chip", ToneEvent{72, 0, SAMPLE_RATE / 4, 0.8f, 0});
    part.drum("chip", "snare", 1.0f, SAMPLE_RATE / 2);
    StereoBuffer out = part.finish();
    StereoBuffer synth(SAMPLE_RATE);
    renderTone("chip", ToneEvent{72, 0, SAMPLE_RATE / 4, 0.8f, 0}, synth);
    renderDrumHit("chip", "snare", 1.0f, synth, SAMPLE_RATE / 2, 1);
    EXPECT_FALSE(Performance::sampled("chip"));
    EXPECT_EQ(out.left, synth.left);
}

// A drum name that the kit does not have must throw instead of passing as a silent hit.
TEST(Performance, AnUnknownDrumIsAScoreError) {
    Performance part(SAMPLE_RATE);
    EXPECT_THROW(part.drum("acoustic", "cowbell", 1.0f, 0), ScoreError);
}

} // namespace
} // namespace compose
