#include "gameplay/TargetArrow.h"

#include <algorithm>
#include <cmath>

#include "gameplay/ArrowMove.h"
#include "gameplay/BaseEnemy.h"
#include "gameplay/ComboText.h"
#include "gameplay/GameManger.h"
#include "gameplay/StatusObject.h"
#include "gameplay/Type_EffectText.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float PULSE_SECONDS = 0.1f;
constexpr std::size_t QUEUE_ROOM = 32;
constexpr std::size_t FLASHES_AHEAD = 6;
constexpr float NOT_PRESS_SCALE = 1.05f;
constexpr float HIGHLIGHT_SCALE = 2.0f;
// The combo counter sits this far under its judgement word.
constexpr platform::Vec3 COMBO_OFFSET{0.0f, -0.5f, 0.0f};

bool holds(const std::vector<platform::Ref<ArrowMove>>& list, std::int32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& ref) {
        const auto* arrow = ref.get();
        return arrow != nullptr && arrow->idNote == id;
    });
}

} // namespace

void TargetArrow::awake() {
    // Room for the densest stream, so arrows coming in never grow the queues.
    listNote.reserve(QUEUE_ROOM);
    listNoteNotPress.reserve(QUEUE_ROOM);
    // The scene hands over the animator of the receptor's visual; only a
    // receptor drawn on its own object animates itself.
    if (!anim)
        anim = platform::Ref<platform::Animator>(object().getComponent<platform::Animator>());
    if (!visual)
        visual = platform::Ref<platform::SceneObject>(&object());
}

void TargetArrow::start() {
    if (auto* picture = visual.get())
        visualScale_ = picture->localScale();
    // Flashes made before the song, hidden, as many as a dense stream shows
    // within a flash's time: a hit then only shows one.
    if (EffectTrue.build && flashes_.empty())
        for (std::size_t i = 0; i < FLASHES_AHEAD; ++i)
            flashes_.push_back(engine().instantiate(EffectTrue, object().position()));
}

void TargetArrow::SetCollision(ArrowMove& arrow) {
    objCollision = platform::Ref<ArrowMove>(&arrow);
    idObjCur = arrow.idNote;
    if (arrow.dataNote.sustainLength / 1000.0f <= ArrowMove::SHORT_NOTE_SECONDS)
        idObjOld = arrow.idNote;
    isCollision = true;
    dataNote = arrow.dataNote;

    if (!arrow.dataNote.mustPress) {
        if (!holds(listNoteNotPress, arrow.idNote))
            listNoteNotPress.emplace_back(&arrow);
        AnimNotPress();
        const auto* game = GameManger::THIS.get();
        if (auto* enemy = game != nullptr ? game->hud().baseEnemy.get() : nullptr) {
            enemy->SetAnim(singingStatusForLane(arrow.dataNote.noteData),
                           arrow.dataNote.sustainLength / 1000.0f);
        }
        return;
    }
    if (!holds(listNote, arrow.idNote))
        listNote.emplace_back(&arrow);
}

void TargetArrow::ExitCollision(const ArrowMove& arrow) {
    isCollision = false;
    idObjOld = idObjCur;
    auto* game = GameManger::THIS.get();

    // Both sides share the lane, so an opponent arrow leaving must not settle
    // a player arrow that has only just come in: that would count a miss the
    // player had no chance to avoid.
    if (arrow.dataNote.mustPress && !listNote.empty()) {
        const auto* oldest = listNote.front().get();
        const bool hit = oldest != nullptr && oldest->isPressed;
        listNote.erase(listNote.begin());
        if (game != nullptr) {
            if (hit) {
                game->IncrseScore();
            } else {
                game->IncreaseFail();
                game->CheckFailGame(true);
            }
        }
    }
    if (!arrow.dataNote.mustPress && !listNoteNotPress.empty()) {
        if (listNoteNotPress.size() == 1 && game != nullptr) {
            if (auto* enemy = game->hud().baseEnemy.get())
                enemy->ChangeAnimUp();
        }
        listNoteNotPress.erase(listNoteNotPress.begin());
    }
    objCollision.reset();
}

bool TargetArrow::HoldReachedEnd(const ArrowMove& arrow) const {
    // Arrows rise, so the trail's end is below the receptor until it has passed.
    return object().position().y - arrow.trailEndY() < GOOD_DISTANCE;
}

bool TargetArrow::GetPress() const {
    return std::any_of(listNote.begin(), listNote.end(), [](const auto& ref) {
        const auto* arrow = ref.get();
        return arrow != nullptr && !arrow->isPressed;
    });
}

void TargetArrow::DestroyObjCollision() {
    const auto* game = GameManger::THIS.get();
    DestroyObjCollision(game != nullptr ? game->SongTime() : 0.0);
}

void TargetArrow::DestroyObjCollision(double pressSongTime) {
    // The press goes to the arrow nearest its time, the oldest one not hit yet:
    // in a fast stream the next arrow is already inside the box, and judging
    // that one would turn an on-time press into a poor hit plus a miss.
    const auto next = std::find_if(listNote.begin(), listNote.end(), [](const auto& ref) {
        const auto* inside = ref.get();
        return inside != nullptr && !inside->isPressed;
    });
    if (next == listNote.end())
        return;
    auto* arrow = next->get();
    if (auto* head = arrow->m_Sprite.get())
        head->setEnabled(false);
    arrow->isPressed = true;

    // The distance is the one at the moment of the press, on the music's
    // clock: not where the arrow was drawn on the frame that read the press.
    const platform::Vec3 here = object().position();
    const platform::Vec3 there = arrow->object().position();
    const float distance = std::hypot(there.x - here.x, arrow->heightAt(pressSongTime) - here.y);
    arrow->distancePress = distance;
    if (auto* game = GameManger::THIS.get())
        game->score().countHitError(static_cast<float>((pressSongTime - arrow->noteSeconds()) * 1000.0));

    ShowFlash(here);
    GetEffectPressTrue(distance);
    AnimHighlight();
}

void TargetArrow::ShowFlash(platform::Vec3 at) {
    if (!EffectTrue.build)
        return;
    platform::Ref<platform::SceneObject> effect;
    for (const auto& made : flashes_) {
        if (const auto* flash = made.get(); flash != nullptr && !flash->activeSelf()) {
            effect = made;
            break;
        }
    }
    if (!effect) {
        std::erase_if(flashes_, [](const auto& made) { return !made; });
        effect = engine().instantiate(EffectTrue, at);
        flashes_.push_back(effect);
    }
    if (auto* flash = effect.get()) {
        flash->setPosition(at);
        flash->setActive(true);
        // Hidden on the frame a fresh copy would have been removed.
        engine().deactivate(effect, EFFECT_SECONDS);
    }
}

void TargetArrow::GetEffectPressTrue(float distance) {
    auto* game = GameManger::THIS.get();
    if (game == nullptr)
        return;
    const Type_EffectText judgement = judgementForDistance(distance);
    game->score().countJudgement(judgement);

    const platform::Vec3 at = posEffectText ? posEffectText->position() : object().position();
    // Every lane's word shows at one spot: the newest replaces the one there,
    // so a stream of hits never piles words and counters up over a character.
    auto& shown = game->hud().judgementShown;
    if (auto* old = shown.get())
        old->setActive(false);
    const auto text = game->ShowJudgement(judgement, at);
    shown = text;

    if (judgement == Type_EffectText::Bad || judgement == Type_EffectText::Shit) {
        game->ReSetCombo();
        return;
    }
    game->IncrseCombo();
    if (!game->CheckInsCombo() || !text)
        return;
    const auto counter = game->TmpCombo();
    auto* holder = counter.get();
    if (holder == nullptr)
        return;
    holder->setParent(text, false);
    holder->setLocalPosition(COMBO_OFFSET);
    holder->setActive(true);
    if (auto* combo = holder->getComponent<ComboText>())
        combo->SetCombo(game->GetComboValue());
}

void TargetArrow::Pulse(float scale) {
    auto* picture = visual.get();
    if (picture == nullptr)
        return;
    const platform::Vec3 to = visualScale_ * scale;
    for (const auto& pulse : pulses_) {
        if (!pulse->isActive()) {
            pulse->setEnd(to);
            engine().tweens().replay(*pulse);
            return;
        }
    }
    const platform::Ref<platform::SceneObject> holder = visual;
    const platform::Ref<TargetArrow> self(this);
    auto& pulse = platform::scaleTo(*picture, to, PULSE_SECONDS).onComplete([holder, self] {
        auto* pulsed = holder.get();
        const auto* receptor = self.get();
        if (pulsed != nullptr && receptor != nullptr)
            pulsed->setLocalScale(receptor->visualScale_);
    });
    pulses_.push_back(platform::TweenSystem::keep(pulse));
}

void TargetArrow::AnimNotPress() {
    Pulse(NOT_PRESS_SCALE);
}

void TargetArrow::AnimHighlight() {
    if (idObjCur == idObjOldPress)
        return;
    idObjOldPress = idObjCur;
    Pulse(HIGHLIGHT_SCALE);
}

void TargetArrow::Button_Down() {
    if (auto* animator = anim.get())
        animator->setBool(m_HashPressedPara, true);
}

void TargetArrow::Button_Down_Up() {
    if (auto* animator = anim.get())
        animator->setBool(m_HashPressedPara, false);
}
