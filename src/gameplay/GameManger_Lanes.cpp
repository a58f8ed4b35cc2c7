// The lane buttons: a press hits the receptor's oldest unhit player arrow or
// is a miss; letting go of a long note before its trail's end is a miss too.
#include <string>

#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "gameplay/PlayerController.h"
#include "gameplay/StatusObject.h"
#include "gameplay/TargetArrow.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteMask.h"
#include "platform/scene/SceneObject.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"

namespace {

constexpr const char* PRESS_NAMES[] = {"Button_Left", "Button_Down", "Button_Up", "Button_Right"};

void playMissSound() {
    if (ISoundManager* sound = ObjectPooling::sounds())
        sound->PlaySoundFX("missNote1", false);
}

// When the press being handled happened, in song time: the instant of its
// input event (a key, a touch, a scripted or autoplay press), or this frame
// when it comes from no event.
double pressSongTime(const GameManger& game) {
    const auto* input = game.engine().findService<platform::Input>();
    if (input != nullptr && input->delivering())
        return game.SongTimeAt(input->eventStamp());
    return game.SongTime();
}

} // namespace

void GameManger::PressLane(int lane) {
    // While paused, and while the count before going on runs, the song stands still: nothing to hit.
    if (!progress_.isStart || state_Game == State_Game::Pause || resuming_ || lane < 0 || lane > 3)
        return;
    const SongLane& at = hud_.lanes[static_cast<std::size_t>(lane)];
    if (auto* button = at.button.get())
        button->setLocalScale({hud_.valueScaleButton, hud_.valueScaleButton, hud_.valueScaleButton});
    platform::Log::line(PRESS_NAMES[lane]);
    auto* receptor = at.receptor.get();
    if (receptor == nullptr)
        return;
    receptor->Button_Down();
    if (receptor->GetPress()) {
        if (auto* mask = at.mask.get())
            mask->object().setActive(true);
        receptor->DestroyObjCollision(pressSongTime(*this));
        if (auto* player = hud_.playerController.get())
            player->SetAnim(singingStatusForLane(lane));
        return;
    }
    playMissSound();
    IncreaseFail();
    CheckFailGame(true);
}

void GameManger::ReleaseLane(int lane) {
    if (!progress_.isStart || lane < 0 || lane > 3)
        return;
    const SongLane& at = hud_.lanes[static_cast<std::size_t>(lane)];
    if (auto* button = at.button.get())
        button->setLocalScale({1.0f, 1.0f, 1.0f});
    if (lane == 3)
        platform::Log::line("Button_Right_Up");
    if (auto* mask = at.mask.get())
        mask->object().setActive(false);
    auto* receptor = at.receptor.get();
    if (receptor == nullptr)
        return;
    receptor->Button_Down_Up();
    if (!receptor->listNote.empty()) {
        const auto* newest = receptor->listNote.back().get();
        // Only a long note being held can be let go too early; the next
        // arrow of a stream, already in the box but not pressed, cannot. A
        // hold let go as its trail's end reaches the receptor is complete:
        // its box stays inside a little longer, and a player who follows the
        // trail lets go where it ends.
        if (newest != nullptr && newest->isPressed && newest->idNote != receptor->idObjOld &&
            !receptor->HoldReachedEnd(*newest)) {
            playMissSound();
            IncreaseFail();
            CheckFailGame(true);
        }
    }
    if (auto* player = hud_.playerController.get())
        player->SetAnimUp(singingStatusForLane(lane));
}

void GameManger::Button_Left() {
    PressLane(0);
}
void GameManger::Button_Down() {
    PressLane(1);
}
void GameManger::Button_Up() {
    PressLane(2);
}
void GameManger::Button_Right() {
    PressLane(3);
}
void GameManger::Button_Left_Up() {
    ReleaseLane(0);
}
void GameManger::Button_Down_Up() {
    ReleaseLane(1);
}
void GameManger::Button_Up_Up() {
    ReleaseLane(2);
}
void GameManger::Button_Right_Up() {
    ReleaseLane(3);
}
