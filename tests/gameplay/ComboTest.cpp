/*
 * Plays judged hits and direct SetCombo calls and checks which digits show and how many counters
 * and words are up. Hits go through a receptor's GetEffectPressTrue, which takes a distance,
 * judges it and updates the score's combo; the other tests make a counter from comboTemplate,
 * activate it and set its number themselves. Digits are kept lowest first, so slot 0 holds the
 * ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameplayStage.h"
#include "gameplay/ComboText.h"
#include "gameplay/EffectText.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GamePlaySceneParts.h"

namespace {

TEST(ComboTest, CounterShowsFromTheSecondConsecutiveGoodHit) {
    GameplayStage stage;
    auto& receptor = stage.receptor(0);
    auto counters = [&] { return stage.engine().findObjectsOfType<ComboText>().size(); };

    // Distances 0, 0.15 and 0.25 give Sick, Good and Bad, so the combo runs 1, 2, 0. The Bad hit
    // leaves the counter already on show in place, and maxCombo keeps the 2.
    receptor.GetEffectPressTrue(0.0f);
    EXPECT_EQ(stage.game().score().combo, 1);
    EXPECT_EQ(counters(), 0u);
    receptor.GetEffectPressTrue(0.15f);
    EXPECT_EQ(stage.game().score().combo, 2);
    EXPECT_EQ(counters(), 1u);
    receptor.GetEffectPressTrue(0.25f);
    EXPECT_EQ(stage.game().score().combo, 0);
    EXPECT_EQ(counters(), 1u);
    EXPECT_EQ(stage.game().score().tally.maxCombo, 2);
}

TEST(ComboTest, ShowsOnlyTheLowestFourDigits) {
    GameplayStage stage;
    auto pictures = std::make_shared<GamePlayScenePictures>();
    for (std::size_t d = 0; d < pictures->digit.size(); ++d) {
        auto digit = std::make_shared<platform::Picture>();
        // The picture's name carries its digit, so the check below can tell which one a slot
        // shows.
        digit->name = std::to_string(d);
        pictures->digit[d] = digit;
    }
    const auto made = stage.engine().instantiate(comboTemplate(pictures), platform::Vec3{0.0f, 0.0f, 0.0f});
    made->setActive(true);
    auto& combo = *made->getComponent<ComboText>();
    combo.SetCombo(12345);

    ASSERT_EQ(combo.list_spr.size(), 4u);
    // 12345 loses its leading 1: from the lowest digit up, the slots read 5, 4, 3, 2.
    const char* shown[] = {"5", "4", "3", "2"};
    for (std::size_t slot = 0; slot < 4; ++slot) {
        ASSERT_TRUE(combo.list_spr[slot]->enabled());
        EXPECT_EQ(combo.list_spr[slot]->picture->name, shown[slot]);
    }
}

TEST(ComboTest, ShortComboHidesTheUnusedSlots) {
    GameplayStage stage;
    const auto made = stage.engine().instantiate(comboTemplate(std::make_shared<GamePlayScenePictures>()),
                                                 platform::Vec3{0.0f, 0.0f, 0.0f});
    made->setActive(true);
    auto& combo = *made->getComponent<ComboText>();
    combo.SetCombo(37);
    // 37 fills slot 0 with 7 and slot 1 with 3.
    EXPECT_TRUE(combo.list_spr[0]->enabled());
    EXPECT_TRUE(combo.list_spr[1]->enabled());
    EXPECT_FALSE(combo.list_spr[2]->enabled());
    EXPECT_FALSE(combo.list_spr[3]->enabled());
}

// The song shows one counter again and again: each showing starts from a
// fresh counter's look, not from where the last one's drop and fade ended.
TEST(ComboTest, ACounterShownAgainLooksFresh) {
    GameplayStage stage;
    const auto made = stage.engine().instantiate(comboTemplate(std::make_shared<GamePlayScenePictures>()),
                                                 platform::Vec3{0.0f, 0.0f, 0.0f});
    made->setActive(true);
    auto& combo = *made->getComponent<ComboText>();
    // Four digits first, so that slots 2 and 3 must be switched off again when 56 follows.
    combo.SetCombo(1234);
    stage.frames(120); // dropped, faded and hidden
    EXPECT_FALSE(made->activeSelf());
    made->setActive(true);
    combo.SetCombo(56);
    EXPECT_EQ(combo.list_combo, (std::vector<std::int32_t>{6, 5}));
    EXPECT_TRUE(combo.list_spr[1]->enabled());
    EXPECT_FALSE(combo.list_spr[2]->enabled());
    std::vector<float> jumped;
    // The hidden slots are checked too, since a later, longer number would show whatever fade they
    // had kept.
    for (const auto& slot : combo.list_spr) {
        EXPECT_EQ(slot->color.a, 1.0f);
        // Heights are taken right after SetCombo, so the six frames below measure only the new
        // showing's drop.
        jumped.push_back(slot->object().localPosition().y);
    }
    stage.frames(6);
    for (std::size_t i = 0; i < combo.list_spr.size(); ++i)
        EXPECT_LT(combo.list_spr[i]->object().localPosition().y, jumped[i]) << "slot " << i << " drops again";
}

// Hits in a quick stream, across the lanes: one word and one counter show at
// a time, the newest, instead of a pile of them over the character.
TEST(ComboTest, TheNewestJudgementReplacesTheOneOnShow) {
    GameplayStage stage;
    auto shown = [&] {
        return std::pair{stage.engine().findObjectsOfType<EffectText>().size(),
                         stage.engine().findObjectsOfType<ComboText>().size()};
    };
    for (int hit = 0; hit < 12; ++hit) {
        stage.receptor(hit % 4).GetEffectPressTrue(0.0f);
        // A hit every 50 ms, far quicker than a word takes to fade.
        stage.frames(3);
        const auto [words, counters] = shown();
        EXPECT_EQ(words, 1u) << "hit " << hit;
        // Hit 0 makes a combo of 1, which shows no counter; from hit 1 on the combo is 2 or more.
        EXPECT_EQ(counters, hit == 0 ? 0u : 1u) << "hit " << hit;
    }
    const auto* word = stage.engine().findObjectsOfType<EffectText>().front();
    EXPECT_EQ(&word->object(), stage.game().hud().judgementShown.get());
}

} // namespace
