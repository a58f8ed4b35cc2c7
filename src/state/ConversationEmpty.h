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

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("idZone", &ConversationEmpty::idZone), member("listData", &ConversationEmpty::listData)};
    }
};
