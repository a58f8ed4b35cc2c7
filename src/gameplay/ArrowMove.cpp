#include "gameplay/ArrowMove.h"

#include <algorithm>
#include <string>

#include "gameplay/GameManger.h"
#include "gameplay/TargetArrow.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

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

void ArrowMove::Move(float TimeMove, float _timeTrail, std::int32_t idArrow, const Note& note, bool endPhaseFlag,
                     float lateness) {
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

    const auto* game = GameManger::THIS.get();
    const float distance = game != nullptr ? game->distanceTwoArrow : 0.0f;
    const float overshoot = game != nullptr ? game->distanceTwoArrowOffset : 0.0f;
    speedMove = distance / TimeMove;
    platform::Log::line("_timeTrail = " + std::to_string(shape.hasTrail ? _timeTrail - TRAIL_START_SECONDS : 0.0f));

    const float scale = isPlayer ? PLAYER_SCALE : OPPONENT_SCALE;
    object().setLocalScale({scale, scale, scale});
    if (auto* trail = sprTrail.get()) trail->sortingOrder = isPlayer ? PLAYER_TRAIL_ORDER : OPPONENT_TRAIL_ORDER;
    if (auto* head = m_Sprite.get()) head->sortingOrder = isPlayer ? PLAYER_HEAD_ORDER : OPPONENT_HEAD_ORDER;

    const float travel = distance + shape.trailLength + (isPlayer ? overshoot : 0.0f);
    platform::Vec3 position = object().position();
    const float destination = position.y + travel;
    // A late arrow starts where its note time puts it, so streams and chords
    // still arrive together and on the beat.
    const float ahead = std::clamp(lateness, 0.0f, travel / speedMove);
    position.y += speedMove * ahead;
    object().setPosition(position);
    const float duration = travel / speedMove - ahead;

    const platform::Ref<platform::SceneObject> holder(&object());
    auto& engine = this->engine();
    platform::moveY(object(), destination, duration)
        .setEase(platform::Ease::Linear)
        .onComplete([holder, &engine] { engine.destroy(holder); });
}

void ArrowMove::onTriggerEnter(platform::BoxCollider2D& other) {
    if (other.object().tag != laneTag_) return;
    auto* receptor = other.object().getComponent<TargetArrow>();
    if (receptor == nullptr) return;
    isCollision = true;
    receptor->SetCollision(*this);
}

void ArrowMove::onTriggerExit(platform::BoxCollider2D& other) {
    if (other.object().tag != laneTag_) return;
    auto* receptor = other.object().getComponent<TargetArrow>();
    if (receptor == nullptr) return;
    isCollision = false;
    receptor->ExitCollision(*this);
}
