#pragma once
// The dialogue table: scripts by story.
#include "state/ConversationEmpty.h"
#include "state/FirstMatch.h"

#include <vector>

struct DataConversation {
    std::vector<ConversationEmpty> listData;

    // The scripts of story `idZone`, or nullptr.
    const ConversationEmpty* find(ID_STORY idZone) const { return firstMatch(listData, &ConversationEmpty::idZone, idZone); }

    // Authored fields.
    static constexpr auto members() { return std::tuple{records::member("listData", &DataConversation::listData)}; }
};
