#pragma once
// One dialogue line.
#include "state/ID_ENEMY.h"
#include "state/IdCharacterTold.h"
#include "state/RecordMember.h"
#include "state/StatusChar.h"

#include <string>

struct Conversation {
    // Which side speaks.
    IdCharacterTold idTold = IdCharacterTold::NormalId;
    // The speaker; key into the character table.
    ID_ENEMY idCharacter = ID_ENEMY::None;
    // The speaker's expression.
    StatusChar statusChar = StatusChar::None;
    // Mirror the portrait horizontally.
    bool flip = false;
    // The text; rich-text tags are honoured.
    std::string stringConversation;

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("idTold", &Conversation::idTold), member("idCharacter", &Conversation::idCharacter),
                          member("statusChar", &Conversation::statusChar), member("flip", &Conversation::flip),
                          member("stringConversation", &Conversation::stringConversation)};
    }
};
