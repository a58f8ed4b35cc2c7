/*
 * Turns touches into sideways movement. A press stores the gap between object and finger, and each
 * drag adds it back, so the object doesn't jump to the finger.
 */
#include "gameplay/Player.h"

#include "platform/core/Ref.h"
#include "platform/input/WorldTouchTarget.h"
#include "platform/scene/SceneObject.h"

void Player::awake() {
    auto* target = object().getComponent<platform::WorldTouchTarget>();
    if (target == nullptr)
        return;
    // The callbacks hold a Ref and test it on each call, so an empty one makes them do nothing.
    const platform::Ref<Player> self(this);
    target->onPress = [self](platform::Vec3 touch) {
        if (auto* player = self.get())
            player->OnMouseDown(touch);
    };
    target->onDrag = [self](platform::Vec3 touch) {
        if (auto* player = self.get())
            player->OnMouseDrag(touch);
    };
}

void Player::OnMouseDown(platform::Vec3 touch) {
    offset = object().position() - touch;
}

void Player::OnMouseDrag(platform::Vec3 touch) {
    // Pressed at x 5 with the object at 7, the offset is 2, so a drag to 6 gives 8. Height is
    // kept, while z is forced to 0.
    object().setPosition({touch.x + offset.x, object().position().y, 0.0f});
}
