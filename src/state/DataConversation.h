#pragma once
// The dialogue table: scripts by story.
#include "state/ConversationEmpty.h"
#include "state/FirstMatch.h"

#include <vector>

struct DataConversation {
    std::vector<ConversationEmpty> listData;

    // The scripts of story `idZone`, or nullptr.
    const ConversationEmpty* find(ID_STORY idZone) const {
        return firstMatch(listData, &ConversationEmpty::idZone, idZone);
    }
};

// Authored members of DataConversation, in field order.
template <class Fields> void describe(Fields& f, DataConversation& r) {
    f("listData", r.listData);
}
