/*
 * Checks the tempo arithmetic: beat and step lengths from a bpm, and the map of tempo changes
 * built from a song's sections. Conductor keeps its values in static state, so what one test sets
 * is still there for the next one in the same process. The tests therefore set a tempo or build a
 * map before they read it. Only the initial-value test reads without setting, and the fields it
 * reads are not written by the other tests here.
 */
#include "chart/Conductor.h"
#include "chart/Song.h"

#include <gtest/gtest.h>

namespace {
SwagSection section(std::int32_t steps, bool change = false, std::int32_t bpm = 0) {
    SwagSection s;
    s.lengthInSteps = steps;
    s.changeBPM = change;
    s.bpm = bpm;
    return s;
}
SwagSong swag(std::int32_t bpm, std::vector<SwagSection> notes) {
    SwagSong s;
    s.bpm = bpm;
    s.notes = std::move(notes);
    return s;
}
} // namespace

TEST(Conductor, InitialValues) {
    EXPECT_EQ(Conductor::safeFrames, 10);
    // Ten frames at 60 per second last 10 / 60 * 1000 = 166.67 ms.
    EXPECT_NEAR(Conductor::safeZoneOffset, 166.67f, 0.01f);
    EXPECT_EQ(Conductor::songPosition, 0.0f);
    EXPECT_EQ(Conductor::offset, 0.0f);
}

TEST(Conductor, ChangeBPMSetsBeatAndStep) {
    // One beat lasts 60000 / 150 = 400 ms, and a step is a quarter of it, 100 ms.
    Conductor::changeBPM(150);
    EXPECT_EQ(Conductor::bpm, 150);
    EXPECT_FLOAT_EQ(Conductor::crochet, 400);
    EXPECT_FLOAT_EQ(Conductor::stepCrochet, 100);
    Conductor::changeBPM(0); // no beat length: ignored
    Conductor::changeBPM(-5);
    EXPECT_EQ(Conductor::bpm, 150);
    EXPECT_FLOAT_EQ(Conductor::crochet, 400);
    Conductor::changeBPM(100);
    EXPECT_FLOAT_EQ(Conductor::crochet, 600);
    EXPECT_FLOAT_EQ(Conductor::stepCrochet, 150);
}

TEST(Conductor, MapBPMChanges) {
    struct Case {
        const char* name;
        SwagSong song;
        std::vector<BPMChangeEvent> map;
    };
    // Each expected event holds step, time in ms and new bpm. At 120 bpm a step lasts 125 ms, so
    // two 16-step sections put the change at step 32 and 32 * 125 = 4000 ms. In the last case 24
    // steps at 60 bpm take 24 * 250 = 6000 ms, then 4 steps at 240 bpm add 4 * 62.5 = 250 ms,
    // giving 6250. A change to the tempo already running adds no event.
    const Case cases[] = {
        {"third section changes",
         swag(120, {section(16), section(16), section(16, true, 150)}),
         {BPMChangeEvent(32, 4000, 150)}},
        {"repeating tempo", swag(120, {section(16, true, 120), section(16), section(16, true, 120)}), {}},
        {"no sections", swag(120, {}), {}},
        {"bpm without changeBPM", swag(120, {section(16, false, 90)}), {}},
        {"new tempo counts from its own section",
         swag(120, {section(16, true, 60), section(8), section(4, true, 240), section(4, true, 120)}),
         {BPMChangeEvent(0, 0, 60), BPMChangeEvent(24, 6000, 240), BPMChangeEvent(28, 6250, 120)}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Conductor::MapBPMChanges(c.song).ok()) << c.name;
        EXPECT_EQ(Conductor::tempoMap(), c.map) << c.name;
    }
}

TEST(Conductor, TempoZeroLeavesAnEmptyMapAndAReason) {
    struct Case {
        SwagSong song;
        const char* reason;
    };
    // The song's own bpm is checked even when there are no sections, and section numbers in the
    // messages count from 0. The last case adds one step to the largest 32-bit signed value, so
    // the running step count must be refused instead of wrapping.
    const Case cases[] = {
        {swag(0, {section(16)}), "the song's bpm is 0"},
        {swag(-3, {}), "the song's bpm is -3"},
        {swag(120, {section(16), section(16, true, 0)}), "section 1 changes the bpm to 0"},
        {swag(120, {section(-16)}), "section 0 has a negative length"},
        {swag(120, {section(2147483647), section(1)}), "longer than 2^31 steps"},
    };
    for (const Case& c : cases) {
        // A valid map is built first, so finding it empty afterwards proves that the failed call
        // cleared it and left no tempo from the song before.
        ASSERT_TRUE(Conductor::MapBPMChanges(swag(120, {section(16), section(16, true, 150)})).ok());
        const platform::Status status = Conductor::MapBPMChanges(c.song);
        ASSERT_FALSE(status.ok()) << c.reason;
        EXPECT_NE(status.error().find(c.reason), std::string::npos) << status.error();
        EXPECT_TRUE(Conductor::tempoMap().empty()) << c.reason;
    }
}

TEST(Conductor, MapFromParsedOlderRecord) {
    // In this older form the song's members stand at the top level, and "song" is just the title.
    // Sections without changeBPM count as unchanged.
    const auto song = Song::ParseJSONshit(R"({"song": "Old", "bpm": 120, "speed": 1.5, "notes": [
        {"lengthInSteps": 16}, {"lengthInSteps": 16}, {"lengthInSteps": 16, "changeBPM": true, "bpm": 150}]})");
    ASSERT_TRUE(song.ok()) << song.error();
    EXPECT_TRUE(song->validScore);
    EXPECT_EQ(song->speed, 1.5f);
    ASSERT_TRUE(Conductor::MapBPMChanges(*song).ok());
    EXPECT_EQ(Conductor::tempoMap(), (std::vector<BPMChangeEvent>{BPMChangeEvent(32, 4000, 150)}));
}
