/*
 * Looks the player up again on each entry; playerController is empty if the object has none.
 */
#include "gameplay/PlayerBaseFMS.h"

#include "platform/scene/SceneObject.h"

void PlayerBaseFMS::onStateEnter(platform::Animator& animator) {
    playerController = platform::Ref<PlayerController>(animator.object().getComponent<PlayerController>());
}
