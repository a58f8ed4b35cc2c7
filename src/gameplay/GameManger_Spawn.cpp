// The note list's spawn rule, the making of arrows and the lane measurements.
#include <cmath>
#include <string>

#include "chart/NoteListBuilder.h"
#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "gameplay/ScreenFit.h"
#include "gameplay/TargetArrow.h"
#include "platform/audio/SongClock.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"

// The leading :: is needed. Without it the name would find this member first and the call would
// recurse without end.
std::int32_t GameManger::sortByShit(const Note& a, const Note& b) {
    return ::sortByShit(a, b);
}

// Until the clock has been sampled, the answer is preRollSongTime_, which StartCountIn sets to the
// start of the count-in.
double GameManger::SongTime() const {
    const auto* clock = engine().findService<platform::SongClock>();
    if (clock != nullptr && clock->sampled())
        return clock->songTime();
    return preRollSongTime_;
}

double GameManger::SongTimeAt(double stamp) const {
    const auto* clock = engine().findService<platform::SongClock>();
    if (clock != nullptr && clock->sampled())
        return clock->songTimeAt(stamp);
    // Before the music, a press is taken at this frame's time.
    return SongTime();
}

// Takes at most one note per call and tells whether it did. Callers pass the song time plus the
// arrow's lead: with a lead of 2, a note at 10 s is taken at 8 s. Only the note at lastId is
// looked at, so the list must be in time order, and two notes due together come out on successive
// calls.
bool GameManger::GetArrowByTime(float time) {
    if (notes_.lastId >= notes_.countNote)
        return false;
    if (time < notes_.seconds(notes_.lastId))
        return false;
    // The arrow is made before lastId moves on, because CheckEndPhase reads lastId for the current
    // note.
    GetArrow(notes_.lastId);
    ++notes_.lastId;
    return true;
}

void GameManger::GetArrow(std::int32_t index) {
    if (index < 0 || index >= notes_.countNote)
        return;
    const Note& note = notes_.unspawnNotes[static_cast<std::size_t>(index)];
    if (platform::Log::listening())
        platform::Log::line("unspawnNotes[lastId].noteData = " + std::to_string(note.noteData));
    // A note of a lane that does not exist spends its arrow id but shows nothing.
    const SongLane* lane =
        isPlayableLane(note.noteData) ? &hud_.lanes[static_cast<std::size_t>(note.noteData)] : nullptr;
    if (lane != nullptr && lane->arrow.build && lane->button) {
        const auto made = engine().instantiate(lane->arrow, lane->button->position());
        if (auto* holder = made.get()) {
            holder->setLocalRotationZ(0.0f);
            // The arrow gets its hold length divided by 1000, so a sustainLength of 500 arrives as
            // 0.5.
            if (auto* arrow = holder->getComponent<ArrowMove>())
                arrow->Move(travel_.speedMoveArrow, note.sustainLength / 1000.0f, notes_.idArrow, note,
                            CheckEndPhase(index));
        }
    }
    ++notes_.idArrow;
}

// True for the last note of the list, or when the player's note is followed by one that is not the
// player's. The position comes from lastId, not from the argument, so the answer holds only while
// GetArrowByTime has not yet stepped on.
bool GameManger::CheckEndPhase(std::int32_t /*index*/) const {
    const auto next = static_cast<std::size_t>(notes_.lastId) + 1;
    if (next >= notes_.unspawnNotes.size())
        return true;
    if (!notes_.unspawnNotes[static_cast<std::size_t>(notes_.lastId)].mustPress)
        return false;
    return !notes_.unspawnNotes[next].mustPress;
}

void GameManger::CaculateDistance() {
    startSequence(MeasureDistance());
}

// Waits a frame before measuring, so distanceTwoArrow still has its old value when
// CaculateDistance returns. Without a receptor or button in the first lane, that value stays.
platform::Sequence GameManger::MeasureDistance() {
    co_await platform::nextFrame();
    const SongLane& left = hud_.lanes[0];
    if (!left.receptor || !left.button)
        co_return;
    const platform::Vec3 receptor = left.receptor->object().position();
    const platform::Vec3 spawn = left.button->position();
    // The straight distance in x and y, with z left out: offsets of 3 and 4 give 5.
    travel_.distanceTwoArrow = std::hypot(receptor.x - spawn.x, receptor.y - spawn.y);
    platform::Log::line(" targetArrow_Left.transform.position.y = " + std::to_string(receptor.y));
    platform::Log::line("posLeft.position.y = " + std::to_string(spawn.y));
    platform::Log::line("distanceTwoArrow = " + std::to_string(travel_.distanceTwoArrow));
}

void GameManger::UpdateResolution() {
    auto* camera = platform::Camera::main(engine());
    auto* scaler = hud_.objCanvas ? hud_.objCanvas->getComponent<platform::CanvasScaler>() : nullptr;
    if (camera != nullptr && scaler != nullptr)
        fitCameraToCanvas(*camera, *scaler);
    // Measured after the camera fit, and also when there was no camera or scaler to fit.
    CaculateDistance();
}

float GameManger::GetTimeBornArrow() const {
    return speedArrow() - travel_.timeUserTouch;
}

float GameManger::GetLengthNote(float length) const {
    const float rest = length - travel_.minDistanceNote;
    return rest <= 0.2f ? 0.0f : rest;
}
