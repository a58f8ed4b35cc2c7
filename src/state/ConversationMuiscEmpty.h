#pragma once
// The dialogues of one song: before it, after it is won, and in its middle.
#include "state/Conversation.h"
#include "state/ID_MUSIC.h"

#include <vector>

struct ConversationMuiscEmpty {
    ID_MUSIC idMusic = ID_MUSIC::None;
    // Each in speaking order.
    std::vector<Conversation> listConversationStart;
    std::vector<Conversation> listConversationEnd;
    std::vector<Conversation> listConversationBoss;

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("idMusic", &ConversationMuiscEmpty::idMusic),
                          member("listConversationStart", &ConversationMuiscEmpty::listConversationStart),
                          member("listConversationEnd", &ConversationMuiscEmpty::listConversationEnd),
                          member("listConversationBoss", &ConversationMuiscEmpty::listConversationBoss)};
    }
};
