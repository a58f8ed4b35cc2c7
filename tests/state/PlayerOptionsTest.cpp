/*
 * Takes the player's options through an in-memory store and onto an engine, then feeds load()
 * records that it has to refuse. load() gives usable options in each case tried here, falling back
 * to the defaults when there is no record or a bad one. Volumes and audio offset are applied by
 * one call and the screen margin by another.
 */
#include "state/PlayerOptions.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/SafeArea.h"

namespace {

TEST(PlayerOptions, SavedOptionsComeBackAndApplyToTheMixer) {
    auto prefs = platform::PreferenceStore::inMemory();
    EXPECT_EQ(PlayerOptions::load(*prefs).laneKeys[2], "J") << "no record: the defaults";

    PlayerOptions options;
    options.musicVolume = 0.5f;
    options.effectVolume = 0.25f;
    options.audioOffsetMs = 30;
    options.laneKeys = {"A", "S", "K", "L"};
    options.screenMarginPx = 48;
    options.save(*prefs);
    const PlayerOptions back = PlayerOptions::load(*prefs);
    EXPECT_FLOAT_EQ(back.musicVolume, 0.5f);
    // The voice volume was not changed before saving, so it must come back as its default.
    EXPECT_FLOAT_EQ(back.voiceVolume, 1.0f);
    EXPECT_EQ(back.audioOffsetMs, 30);
    EXPECT_EQ(back.laneKeys[0], "A");
    EXPECT_EQ(back.laneKeys[3], "L");
    EXPECT_EQ(back.screenMarginPx, 48);

    platform::Engine engine(platform::EngineConfig{});
    back.apply(engine);
    EXPECT_FLOAT_EQ(engine.audio().groupVolume(platform::AudioGroup::Music), 0.5f);
    EXPECT_FLOAT_EQ(engine.audio().groupVolume(platform::AudioGroup::Effect), 0.25f);
    // The song clock runs 30 ms behind the device.
    EXPECT_DOUBLE_EQ(engine.audio().userOffset(), -0.030);
    // The margin becomes the safe area along every edge, replacing one already set.
    engine.emplaceService<platform::SafeArea>(platform::SafeArea{132, 0, 48, 63});
    // The four different insets set above all become 48, so the margin replaces them and is
    // neither added nor combined by taking the larger.
    back.applyScreenMargin(engine);
    const auto* area = engine.findService<platform::SafeArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->left, 48.0f);
    EXPECT_EQ(area->top, 48.0f);
    EXPECT_EQ(area->right, 48.0f);
    EXPECT_EQ(area->bottom, 48.0f);
}

TEST(PlayerOptions, ARecordThatCannotBeUsedIsKeptAsideAndTheDefaultsApply) {
    for (const char* text :
         {R"({"musicVolume": "loud")", R"({"musicVolume": 2})", R"({"audioOffsetMs": 900})",
          R"({"laneKeys": ["D", "F", "J"]})", R"({"laneKeys": ["D", "F", "J", "Banana"]})",
          R"({"screenMarginPx": -12})", R"({"screenMarginPx": 241})"}) {
        // A fresh store for each text, so a backup left by the previous one cannot satisfy the
        // check below.
        auto prefs = platform::PreferenceStore::inMemory();
        prefs->setString(PlayerOptions::KEY, text);
        const PlayerOptions options = PlayerOptions::load(*prefs);
        // The same three defaults are checked whichever field was bad. The texts cover broken
        // JSON, numbers out of range (a margin of 241 is refused), a missing fourth lane key and
        // an unknown key name.
        EXPECT_FLOAT_EQ(options.musicVolume, 1.0f) << text;
        EXPECT_EQ(options.audioOffsetMs, 0) << text;
        EXPECT_EQ(options.laneKeys[0], "D") << text;
        EXPECT_EQ(prefs->getString("OPTIONS.corrupt"), text);
    }
}

} // namespace
