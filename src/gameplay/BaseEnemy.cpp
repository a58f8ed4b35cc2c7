#include "gameplay/BaseEnemy.h"

#include "gameplay/GameManger.h"
#include "platform/audio/SongClock.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

void BaseEnemy::ChangeAnim() {
    auto* animator = anim.get();
    if (animator == nullptr)
        return;
    if (statusCur == StatusObject::Singing_Fail) {
        animator->setTrigger(m_HashisFailPara);
        clearLanes(*animator);
    } else if (const int hash = laneHash(statusCur); hash != 0) {
        animator->setBool(hash, true);
    }
}

void BaseEnemy::ChangeAnimUp() {
    auto* animator = anim.get();
    if (animator == nullptr)
        return;
    if (statusCur == StatusObject::Singing_Fail) {
        ChangeAnim();
    } else if (const int hash = laneHash(statusCur); hash != 0) {
        animator->setBool(hash, false);
    }
}

float BaseEnemy::releaseSeconds(float timeLoop, float distanceTwoArrow, float speedMoveArrow) {
    const float hold = timeLoop == 0.0f ? 5.0f : timeLoop * 10.0f;
    return hold / (distanceTwoArrow / speedMoveArrow);
}

void BaseEnemy::SetAnim(StatusObject statusObject, float timeLoop) {
    if (!anim)
        return;
    ChangeAnimUp();
    statusCur = statusObject;
    ChangeAnim();
    stopSequence(releaseTimer);
    releaseTimer = startSequence(DelayFinish(timeLoop));
}

platform::Sequence BaseEnemy::DelayFinish(float timeLoop) {
    const auto* game = GameManger::THIS.get();
    // Outside a song (a character on its own) the hold is not scaled.
    const float seconds = game != nullptr ? releaseSeconds(timeLoop, game->travel().distanceTwoArrow,
                                                           game->travel().speedMoveArrow)
                                          : releaseSeconds(timeLoop, 1.0f, 1.0f);
    // In a song the hold follows the music: a note sung for a second lasts a
    // second of the song, and a stall or a pause holds it too.
    const auto* clock = engine().findService<platform::SongClock>();
    const bool onMusic = game != nullptr && clock != nullptr && clock->sampled();
    co_await platform::waitSeconds(seconds, onMusic ? platform::TimeClock::Music : platform::TimeClock::Game);
    ChangeAnimUp();
}
