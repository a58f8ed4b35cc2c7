/*
 * Renders the whole set of sound effects once, then checks each clip's peak level and compares the
 * names and lengths with a table of allowed seconds.
 */
#include "SoundEffects.h"
#include "BeatGrid.h"
#include "Master.h"

#include <gtest/gtest.h>

#include <map>

namespace compose {
namespace {

// The game asks for these clips by name; each must exist, be audible, never clip and keep to its length.
TEST(SoundEffects, EveryClipTheGameNamesIsAudibleAndShort) {
    // Lengths are inclusive ranges in seconds. "typing" has equal ends, so it must last 0.3 s
    // exactly, apart from the tiny rounding tolerance used below.
    const std::map<std::string, std::pair<double, double>> expected{
        {"intro3", {0.3, 0.6}},    {"intro2", {0.3, 0.6}},    {"intro1", {0.3, 0.6}},
        {"introGo", {0.3, 0.6}},   {"tap_start", {0.1, 0.6}}, {"scrollmenu", {0.02, 0.15}},
        {"missNote1", {0.1, 0.6}}, {"gameOver", {1.2, 1.8}},  {"typing", {0.3, 0.3}}};
    auto effects = renderSoundEffects();
    std::map<std::string, double> seconds;
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.name);
        seconds[effect.name] = static_cast<double>(effect.sound.frames()) / SAMPLE_RATE;
        EXPECT_LT(peakDb(effect.sound), -1.0);
        EXPECT_GT(peakDb(effect.sound), -12.0);
    }
    // Equal counts, together with every expected name being found, also rule out a clip that is
    // not in the table.
    ASSERT_EQ(seconds.size(), expected.size());
    for (const auto& [name, range] : expected) {
        ASSERT_TRUE(seconds.contains(name)) << name;
        EXPECT_GE(seconds[name], range.first - 1e-9) << name;
        EXPECT_LE(seconds[name], range.second + 1e-9) << name;
    }
}

} // namespace
} // namespace compose
