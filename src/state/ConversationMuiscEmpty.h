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
};

// Authored members of ConversationMuiscEmpty, in field order.
template <class Fields> void describe(Fields& f, ConversationMuiscEmpty& r) {
    f("idMusic", r.idMusic);
    f("listConversationStart", r.listConversationStart);
    f("listConversationEnd", r.listConversationEnd);
    f("listConversationBoss", r.listConversationBoss);
}
