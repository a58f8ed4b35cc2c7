#include "app/AutoPlayer.h"

#include <algorithm>

#include "chart/NoteListBuilder.h"
#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "ui/Popup_Conversation.h"

float AutoPlayer::holdSeconds(float sustainSeconds, float speed) {
    const ArrowMove::Shape shape = ArrowMove::shapeFor(sustainSeconds);
    if (!shape.hasTrail || speed <= 0.0f)
        return 0.0f;
    // The trail is drawn at the player arrows' scale.
    const float trail = shape.trailLength * ArrowMove::PLAYER_SCALE;
    return trail / speed + HOLD_MARGIN_SECONDS;
}

void AutoPlayer::Press(GameManger& game, int lane) {
    // A lane still held from an earlier note is let go first, as a finger would.
    const auto held =
        std::find_if(held_.begin(), held_.end(), [lane](const Held& h) { return h.lane == lane; });
    if (held != held_.end()) {
        held_.erase(held);
        game.ReleaseLane(lane);
    }
    game.PressLane(lane);
}

void AutoPlayer::Release(GameManger& game, int lane) {
    game.ReleaseLane(lane);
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
    if (game->state_Game != State_Game::Playing || !game->audioSourceMain)
        return;

    const float now = game->audioSourceMain->time();
    // A press lands on the frame nearest to the note's time.
    const float pressUpTo = now + engine().time().deltaTime * 0.5f;

    for (auto it = held_.begin(); it != held_.end();) {
        if (it->releaseAt <= now) {
            const int lane = it->lane;
            it = held_.erase(it);
            Release(*game, lane);
        } else {
            ++it;
        }
    }

    const float speed = game->speedMoveArrow > 0.0f ? game->distanceTwoArrow / game->speedMoveArrow : 0.0f;
    const auto& notes = game->unspawnNotes;
    while (next_ < notes.size()) {
        const Note& note = notes[next_];
        const float due = note.strumTime / game->valueBeat;
        if (due > pressUpTo)
            break;
        ++next_;
        if (!note.mustPress || !isPlayableLane(note.noteData))
            continue;
        Press(*game, note.noteData);
        const float sustain = note.sustainLength / 1000.0f;
        // A tap is let go on the next frame; a long note once its trail has passed.
        held_.push_back({note.noteData, due + holdSeconds(sustain, speed)});
    }
}
