#pragma once
// One dialogue line.
#include "state/ID_ENEMY.h"
#include "state/IdCharacterTold.h"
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
};

// Authored members of Conversation, in field order.
template <class Fields> void describe(Fields& f, Conversation& r) {
    f("idTold", r.idTold);
    f("idCharacter", r.idCharacter);
    f("statusChar", r.statusChar);
    f("flip", r.flip);
    f("stringConversation", r.stringConversation);
}
