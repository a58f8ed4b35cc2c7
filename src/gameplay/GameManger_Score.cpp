// Score, misses, combo and the health bar with its icons.
#include <string>

#include "gameplay/GameManger.h"
#include "gameplay/PlayerController.h"
#include "platform/assets/AssetLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Picture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/ObjectPooling.h"

namespace {

// The cast cuts the fraction toward zero, so 349.9 shows as 349. Passing the float straight to
// std::to_string would print six decimals.
std::string wholeNumber(float value) {
    return std::to_string(static_cast<long long>(value));
}

} // namespace

void GameManger::ShowScore() {
    if (auto* label = hud_.txtScore.get())
        label->text = "Score: " + wholeNumber(score_.m_Score);
}

// A hit moves the bar down by 1.0f and CheckFailGame moves it up by the same step, so a low bar is
// good for the player.
void GameManger::IncrseScore() {
    score_.scoreHit();
    if (auto* bar = hud_.sliderScore.get())
        bar->setValue(bar->value() - 1.0f);
    // The icons are picked from the bar's value, so this has to follow the bar's step.
    ChangeIconOnSlice();
    ShowScore();
}

// Only the count and its label change here. The bar and the test for a lost song belong to
// CheckFailGame.
void GameManger::IncreaseFail() {
    score_.countMissed();
    if (auto* label = hud_.txtMiss.get())
        label->text = "Miss: " + wholeNumber(score_.countMiss);
}

void GameManger::CheckFailGame(bool isPlayAnim) {
    score_.breakRun();
    auto* bar = hud_.sliderScore.get();
    if (bar != nullptr)
        bar->setValue(bar->value() + 1.0f);
    ChangeIconOnSlice();
    // With no pool there is no cheat flag to read, and the song can be failed as usual.
    const bool cheat = ObjectPooling::THIS && ObjectPooling::THIS->cheat;
    // The test is for equality: the song fails when the bar reads exactly its maxValue after the
    // step. Without a bar it cannot fail here.
    if (!cheat && bar != nullptr && bar->value() == bar->maxValue)
        Fail_Game();
    if (isPlayAnim) {
        if (auto* player = hud_.playerController.get())
            player->SetAnim(StatusObject::Singing_Fail);
    }
}

void GameManger::ReSetCombo() {
    score_.combo = 0;
}

void GameManger::IncrseCombo() {
    score_.addCombo();
}

std::int32_t GameManger::GetComboValue() const {
    return score_.combo;
}

// A single hit is not yet a combo: 1 gives false, 2 gives true.
bool GameManger::CheckInsCombo() const {
    return score_.combo > 1;
}

// One counter object is kept and reused. It comes back hidden, without a parent and at this
// object's position, so the caller has to show it. A prefab without a build function gives an
// empty reference.
platform::Ref<platform::SceneObject> GameManger::TmpCombo() {
    if (!hud_.objcombo.build)
        return {};
    if (auto* counter = hud_.comboCounter.get()) {
        counter->setActive(false);
        counter->setParent({}, false);
        // Placed after the parent is cleared, so the final position does not depend on what the
        // old parent did to it.
        counter->setPosition(object().position());
        return hud_.comboCounter;
    }
    hud_.comboCounter = engine().instantiate(hud_.objcombo, object().position());
    return hud_.comboCounter;
}

platform::Ref<platform::SceneObject> GameManger::ShowJudgement(Type_EffectText judgement, platform::Vec3 at) {
    const std::size_t kinds = hud_.judgementWords.size();
    // The judgement's distance from Sick is its slot: Sick gives 0 and the next value 1. A
    // negative or too large distance falls to kinds - 1, which needs at least one slot to exist.
    const int kind = static_cast<int>(judgement) - static_cast<int>(Type_EffectText::Sick);
    // Any other judgement shows the last word, as its template does.
    const std::size_t slot =
        kind >= 0 && static_cast<std::size_t>(kind) < kinds ? static_cast<std::size_t>(kind) : kinds - 1;
    auto& word = hud_.judgementWords[slot];
    if (auto* shown = word.get()) {
        // Hidden first, so showing it replays its pop from the start.
        shown->setActive(false);
        shown->setPosition(at);
    } else {
        // The template is used only while the slot holds no live object; later calls move the same
        // word again.
        word = engine().instantiate(EffectTemplate(judgement), at);
    }
    if (auto* shown = word.get())
        shown->setActive(true);
    return word;
}

void GameManger::ChangeIconOnSlice() {
    const auto* pool = ObjectPooling::THIS.get();
    const auto* bar = hud_.sliderScore.get();
    if (pool == nullptr || bar == nullptr)
        return;
    // Both pointers may stay null. A face without an entry keeps the picture it has, while the
    // other is still updated.
    const IconEmpty* enemy = nullptr;
    const IconEmpty* main = pool->characterTraits.playerIcons(pool->dataIcon, pool->iD_MUSIC);
    for (const auto& entry : pool->dataIcon.listIcons) {
        const int id = static_cast<int>(entry.idEnemy);
        if (enemy == nullptr && id == static_cast<int>(pool->idEnemy))
            enemy = &entry;
    }
    // When the partner plays the opponent its id may have no icons of its
    // own: the partner's icons stand in, as at the start of the song.
    if (enemy == nullptr) {
        for (const auto& entry : pool->dataIcon.listIcons) {
            if (entry.idEnemy == ID_ENEMY::GirlPixel) {
                enemy = &entry;
                break;
            }
        }
    }
    // Exactly half does not count as ahead: with a maximum of 10, a value of 4 is ahead and 5 is
    // not. The two faces are then chosen opposite to each other.
    const bool playerAhead = bar->value() < bar->maxValue / 2.0f;
    if (auto* image = hud_.imgEnemy.get(); image != nullptr && enemy != nullptr) {
        image->picture = engine().assets().picture(playerAhead ? enemy->sprIcon_Lose : enemy->sprIcon);
    }
    if (auto* image = hud_.imgMain.get(); image != nullptr && main != nullptr) {
        image->picture = engine().assets().picture(playerAhead ? main->sprIcon : main->sprIcon_Lose);
    }
}

const platform::Prefab& GameManger::EffectTemplate(Type_EffectText judgement) const {
    switch (judgement) {
    case Type_EffectText::Sick:
        return hud_.objSick;
    case Type_EffectText::Good:
        return hud_.objGood;
    case Type_EffectText::Bad:
        return hud_.objBad;
    default:
        return hud_.objShit;
    }
}
