#include "app/AutoPlayer.h"

#include <algorithm>

#include "chart/NoteListBuilder.h"
#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SongClock.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "scenes/GamePlaySceneKeys.h"
#include "ui/Popup_Conversation.h"

float AutoPlayer::holdSeconds(float sustainSeconds, float speed, float margin) {
    const ArrowMove::Shape shape = ArrowMove::shapeFor(sustainSeconds);
    if (!shape.hasTrail || speed <= 0.0f)
        return 0.0f;
    // The trail is drawn at the player arrows' scale.
    const float trail = shape.trailLength * ArrowMove::PLAYER_SCALE;
    return trail / speed + margin;
}

void AutoPlayer::Send(int lane, bool down, double at) {
    auto& engine = this->engine();
    const auto* clock = engine.findService<platform::SongClock>();
    // A song standing still (its first frame) has no instant for a time it has passed: now.
    const double stamp =
        clock != nullptr ? clock->stampAt(at).value_or(engine.time().frameStamp) : engine.time().frameStamp;
    lastStamp_ = std::max(lastStamp_, stamp);
    engine.input().simulateKey(GamePlaySceneKeys::laneKey(lane), down, lastStamp_);
}

void AutoPlayer::update() {
    auto* game = GameManger::THIS.get();
    if (game == nullptr)
        return;
    if (game_.get() != game) {
        // A new song: start from its first note.
        game_ = GameManger::THIS;
        next_ = 0;
        held_.clear();
    }
    // Dialogue lines are read to their end, then tapped on, as a player would.
    if (auto* dialogue = Popup_Conversation::THIS.get(); dialogue != nullptr && dialogue->isWaitingForTap()) {
        dialogue->NextConversationStart();
    }
    const auto* clock = engine().findService<platform::SongClock>();
    if (game->state_Game != State_Game::Playing || clock == nullptr || !clock->sampled())
        return;
    const double now = clock->songTime();

    for (auto it = held_.begin(); it != held_.end();) {
        if (it->releaseAt <= now) {
            const Held let = *it;
            it = held_.erase(it);
            Send(let.lane, false, let.releaseAt);
        } else {
            ++it;
        }
    }

    const float speed = game->travel().speedMoveArrow > 0.0f
                            ? game->travel().distanceTwoArrow / game->travel().speedMoveArrow
                            : 0.0f;
    const auto& notes = game->notes().unspawnNotes;
    while (next_ < notes.size()) {
        const Note& note = notes[next_];
        const double due = note.strumTime / game->notes().valueBeat;
        if (due > now)
            break;
        ++next_;
        if (!note.mustPress || !isPlayableLane(note.noteData))
            continue;
        // A lane still held from an earlier note is let go first, as a finger would.
        const int lane = note.noteData;
        const auto held =
            std::find_if(held_.begin(), held_.end(), [lane](const Held& h) { return h.lane == lane; });
        if (held != held_.end()) {
            held_.erase(held);
            Send(lane, false, due);
        }
        Send(lane, true, due);
        const float sustain = note.sustainLength / 1000.0f;
        // A tap is let go on the next frame; a long note once its trail has passed.
        held_.push_back({lane, static_cast<float>(due) + holdSeconds(sustain, speed, holdMarginSeconds)});
    }
}
