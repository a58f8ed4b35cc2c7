#pragma once
// The dialogue scripts of one story, by song.
#include "state/ConversationMuiscEmpty.h"
#include "state/FirstMatch.h"
#include "state/ID_STORY.h"

#include <vector>

struct ConversationEmpty {
    ID_STORY idZone = ID_STORY::None;
    std::vector<ConversationMuiscEmpty> listData;

    // The dialogues of `idMusic`, or nullptr.
    const ConversationMuiscEmpty* find(ID_MUSIC idMusic) const {
        return firstMatch(listData, &ConversationMuiscEmpty::idMusic, idMusic);
    }
};

// Authored members of ConversationEmpty, in field order.
template <class Fields> void describe(Fields& f, ConversationEmpty& r) {
    f("idZone", r.idZone);
    f("listData", r.listData);
}
