#pragma once
// A speaker's avatar picture, authored on the dialogue popup.
#include "platform/render/Picture.h"
#include "state/ID_ENEMY.h"

#include <memory>

struct AvaConversation {
    ID_ENEMY idEnemy = ID_ENEMY::None;
    std::shared_ptr<const platform::Picture> sprAva;
};
