/*
 * Moves an active marker by the manager's shared speed each frame and deactivates it on touching
 * the player, after which Init can place it again.
 */
#include "analysis/Node.h"

#include "analysis/GamePlayManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/SceneObject.h"

void Node::Init(platform::Vec3 position) {
    object().setPosition(position);
    object().setActive(true);
}

void Node::ReturnToPool() {
    object().setActive(false);
}

void Node::update() {
    const GamePlayManager* manager = GamePlayManager::instance.get();
    if (!move || !manager)
        return;
    // A fixed step per frame, as the demo was tuned at 60 frames per second.
    const platform::Vec3 at = object().position();
    // With dir -1 and a speed of 0.1, y drops by 0.1 per frame; z is forced to 0.
    object().setPosition({at.x, at.y + manager->speed * static_cast<float>(dir), 0.0f});
}

void Node::onTriggerEnter(platform::BoxCollider2D& other) {
    if (other.object().tag == "player")
        ReturnToPool();
}
