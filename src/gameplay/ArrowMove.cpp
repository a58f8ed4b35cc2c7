#include "gameplay/ArrowMove.h"

#include <algorithm>
#include <string>

#include "chart/NoteListBuilder.h"
#include "gameplay/GameManger.h"
#include "gameplay/TargetArrow.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

// Drawing orders: opponent arrows sit behind the player's.
constexpr int PLAYER_TRAIL_ORDER = -1;
constexpr int PLAYER_HEAD_ORDER = 0;
constexpr int OPPONENT_TRAIL_ORDER = -5;
constexpr int OPPONENT_HEAD_ORDER = -3;

// The trail begins this long into a sustain, and each second of it is ten
// units of trail in the arrow's own units.
constexpr float TRAIL_START_SECONDS = 0.22f;
constexpr float TRAIL_UNITS_PER_SECOND = 10.0f;

} // namespace

ArrowMove::ArrowMove(Type_Arrow lane, std::string laneTag) : type_Arrow(lane), laneTag_(std::move(laneTag)) {}

void ArrowMove::awake() {
    rb2D = platform::Ref<platform::Rigidbody2D>(object().getComponent<platform::Rigidbody2D>());
    box2D = platform::Ref<platform::BoxCollider2D>(object().getComponent<platform::BoxCollider2D>());
    m_Sprite = platform::Ref<platform::SpriteRenderer>(object().getComponent<platform::SpriteRenderer>());
    OnAwake();
}

ArrowMove::Shape ArrowMove::shapeFor(float timeTrail) {
    const float t = timeTrail - TRAIL_START_SECONDS;
    Shape shape;
    if (t <= TRAIL_START_SECONDS) {
        shape.boxSize = {1.8f, 3.0f};
        shape.boxOffset = {0.0f, 0.0f};
        return shape;
    }
    const float length = t * TRAIL_UNITS_PER_SECOND;
    shape.hasTrail = true;
    shape.trailLength = length;
    // From one unit ahead of the head's centre back to the end of the trail.
    shape.boxSize = {1.0f, length + 1.0f};
    shape.boxOffset = {0.0f, 0.5f - 0.5f * length};
    shape.trailSize = {0.5f, length};
    return shape;
}

void ArrowMove::Move(float TimeMove, float _timeTrail, std::int32_t idArrow, const Note& note,
                     bool endPhaseFlag) {
    dataNote = note;
    endPhase = endPhaseFlag;
    const bool isPlayer = note.mustPress;
    if (auto* head = m_Sprite.get()) {
        head->picture = isPlayer ? sprCanPress : sprCanNotPress;
        head->setEnabled(true);
    }
    isPressed = false;
    idNote = idArrow;

    const Shape shape = shapeFor(_timeTrail);
    trailLength_ = shape.trailLength;
    if (auto* box = box2D.get()) {
        box->size = shape.boxSize;
        box->offset = shape.boxOffset;
    }
    if (auto* trail = sprTrail.get()) {
        trail->setEnabled(shape.hasTrail);
        if (shape.hasTrail) {
            trail->size = shape.trailSize;
            trail->picture = isPlayer ? sprTailHold : sprTailNotClick;
            // The trail hangs below the head, which leads the way up.
            trail->object().setLocalPosition({0.0f, -0.5f * shape.trailLength, 0.0f});
        }
    }

    auto* game = GameManger::THIS.get();
    const float distance = game != nullptr ? game->travel().distanceTwoArrow : 0.0f;
    const float overshoot = game != nullptr ? game->travel().distanceTwoArrowOffset : 0.0f;
    speedMove = TimeMove > 0.0f ? distance / TimeMove : 0.0f;
    if (platform::Log::listening())
        platform::Log::line("_timeTrail = " +
                            std::to_string(shape.hasTrail ? _timeTrail - TRAIL_START_SECONDS : 0.0f));

    const float scale = isPlayer ? PLAYER_SCALE : OPPONENT_SCALE;
    object().setLocalScale({scale, scale, scale});
    if (auto* trail = sprTrail.get())
        trail->sortingOrder = isPlayer ? PLAYER_TRAIL_ORDER : OPPONENT_TRAIL_ORDER;
    if (auto* head = m_Sprite.get())
        head->sortingOrder = isPlayer ? PLAYER_HEAD_ORDER : OPPONENT_HEAD_ORDER;

    // Both sides run past the receptor by the trail and the overshoot, so an
    // opponent arrow, too, leaves the receptor's box and is settled there.
    const float valueBeat =
        game != nullptr && game->notes().valueBeat > 0.0f ? game->notes().valueBeat : 1000.0f;
    noteSeconds_ = note.strumTime / valueBeat;
    // The receptor is `distance` above the spawn point, in its lane.
    receptorY_ = object().position().y + distance;
    if (const auto* lane =
            game != nullptr && isPlayableLane(note.noteData) ? &game->lane(note.noteData) : nullptr;
        lane != nullptr && lane->receptor)
        receptorY_ = lane->receptor->object().position().y;
    const float beyond = shape.trailLength + overshoot;
    endSeconds_ = noteSeconds_ + (speedMove > 0.0f ? beyond / speedMove : 0.0);
    shownOnReceptor_ = false;
    running_ = true;
    Place(game != nullptr ? game->SongTime() : noteSeconds_ - TimeMove);
}

void ArrowMove::update() {
    if (!running_)
        return;
    const auto* game = GameManger::THIS.get();
    if (game == nullptr)
        return;
    Place(game->SongTime());
}

void ArrowMove::Place(double songTime) {
    if (songTime >= endSeconds_) {
        running_ = false;
        engine().destroy(platform::Ref<platform::SceneObject>(&object()));
        return;
    }
    float height = heightAt(songTime);
    if (!dataNote.mustPress && songTime >= noteSeconds_) {
        if (!shownOnReceptor_) {
            // The frame that reaches the note's time shows it on the receptor.
            shownOnReceptor_ = true;
            height = receptorY_;
        } else if (auto* head = m_Sprite.get()) {
            head->setEnabled(false);
        }
    }
    platform::Vec3 position = object().position();
    position.y = height;
    object().setPosition(position);
    ClipTrail();
}

void ArrowMove::ClipTrail() {
    auto* trail = sprTrail.get();
    // A sung note's trail (held by the player, or the opponent's) is taken in
    // at the receptor: nothing of it shows beyond. A missed one runs on past.
    if (trail == nullptr || trailLength_ <= 0.0f || (dataNote.mustPress && !isPressed))
        return;
    const float scale = object().localScale().y;
    const float past = scale > 0.0f ? (object().position().y - receptorY_) / scale : 0.0f;
    const float cut = std::clamp(past, 0.0f, trailLength_);
    const float shown = trailLength_ - cut;
    trail->setEnabled(shown > 0.0f);
    trail->size.y = shown;
    trail->object().setLocalPosition({0.0f, -cut - 0.5f * shown, 0.0f});
}

float ArrowMove::trailEndY() const {
    // The trail hangs below the head, scaled with the arrow.
    return object().position().y - trailLength_ * object().localScale().y;
}

float ArrowMove::trailTopY() const {
    const auto* trail = sprTrail.get();
    if (trail == nullptr || !trail->enabled())
        return trailEndY();
    const float scale = object().localScale().y;
    return object().position().y + (trail->object().localPosition().y + 0.5f * trail->size.y) * scale;
}

void ArrowMove::onTriggerEnter(platform::BoxCollider2D& other) {
    if (other.object().tag != laneTag_)
        return;
    auto* receptor = other.object().getComponent<TargetArrow>();
    if (receptor == nullptr)
        return;
    isCollision = true;
    receptor->SetCollision(*this);
}

void ArrowMove::onTriggerExit(platform::BoxCollider2D& other) {
    if (other.object().tag != laneTag_)
        return;
    auto* receptor = other.object().getComponent<TargetArrow>();
    if (receptor == nullptr)
        return;
    isCollision = false;
    receptor->ExitCollision(*this);
}
