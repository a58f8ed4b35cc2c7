// Score, misses, combo and the health bar with its icons.
#include <algorithm>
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

std::string wholeNumber(float value) {
    return std::to_string(static_cast<long long>(value));
}

} // namespace

void GameManger::ShowScore() {
    if (auto* label = txtScore.get())
        label->text = "Score: " + wholeNumber(m_Score);
}

void GameManger::IncrseScore() {
    m_Score += numScore;
    if (auto* bar = sliderScore.get())
        bar->setValue(bar->value() - 1.0f);
    ChangeIconOnSlice();
    countMissContinue = 0;
    ShowScore();
}

void GameManger::IncreaseFail() {
    countMiss += 1.0f;
    if (auto* label = txtMiss.get())
        label->text = "Miss: " + wholeNumber(countMiss);
}

void GameManger::CheckFailGame(bool isPlayAnim) {
    combo = 0;
    countMissContinue += 1;
    auto* bar = sliderScore.get();
    if (bar != nullptr)
        bar->setValue(bar->value() + 1.0f);
    ChangeIconOnSlice();
    const bool cheat = ObjectPooling::THIS && ObjectPooling::THIS->cheat;
    if (!cheat && bar != nullptr && bar->value() == bar->maxValue)
        Fail_Game();
    if (isPlayAnim) {
        if (auto* player = playerController.get())
            player->SetAnim(StatusObject::Singing_Fail);
    }
}

void GameManger::ReSetCombo() {
    combo = 0;
}

void GameManger::IncrseCombo() {
    ++combo;
    tally.maxCombo = std::max(tally.maxCombo, combo);
}

std::int32_t GameManger::GetComboValue() const {
    return combo;
}

bool GameManger::CheckInsCombo() const {
    return combo > 1;
}

platform::Ref<platform::SceneObject> GameManger::TmpCombo() {
    if (!objcombo.build)
        return {};
    return engine().instantiate(objcombo, object().position());
}

void GameManger::ChangeIconOnSlice() {
    const auto* pool = ObjectPooling::THIS.get();
    const auto* bar = sliderScore.get();
    if (pool == nullptr || bar == nullptr)
        return;
    const IconEmpty* enemy = nullptr;
    const IconEmpty* main = nullptr;
    for (const auto& entry : pool->dataIcon.listIcons) {
        const int id = static_cast<int>(entry.idEnemy);
        if (enemy == nullptr && id == static_cast<int>(pool->idEnemy))
            enemy = &entry;
        if (main == nullptr && entry.idEnemy == ID_ENEMY::Player)
            main = &entry;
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
    const bool playerAhead = bar->value() < bar->maxValue / 2.0f;
    if (auto* image = imgEnemy.get(); image != nullptr && enemy != nullptr) {
        image->picture = IconPicture(playerAhead ? enemy->sprIcon_Lose : enemy->sprIcon);
    }
    if (auto* image = imgMain.get(); image != nullptr && main != nullptr) {
        image->picture = IconPicture(playerAhead ? main->sprIcon : main->sprIcon_Lose);
    }
}

std::shared_ptr<const platform::Picture> GameManger::IconPicture(const std::string& path) {
    return engine().assets().picture(path);
}

void GameManger::ShowIcon(const platform::Ref<platform::Image>& image, int idEnemy) {
    const auto* pool = ObjectPooling::THIS.get();
    auto* shown = image.get();
    if (pool == nullptr || shown == nullptr)
        return;
    for (const auto& entry : pool->dataIcon.listIcons) {
        if (static_cast<int>(entry.idEnemy) != idEnemy)
            continue;
        shown->picture = IconPicture(entry.sprIcon);
        return;
    }
}

void GameManger::CountJudgement(Type_EffectText judgement) {
    tally.count(judgement);
}

void GameManger::CountHitError(float errorMs) {
    tally.hitErrorsMs.push_back(errorMs);
}

const platform::Prefab& GameManger::EffectTemplate(Type_EffectText judgement) const {
    switch (judgement) {
    case Type_EffectText::Sick:
        return objSick;
    case Type_EffectText::Good:
        return objGood;
    case Type_EffectText::Bad:
        return objBad;
    default:
        return objShit;
    }
}
