#pragma once
// Saved progress of one story.
#include "state/ID_STORY.h"
#include "state/RecordMember.h"

struct StoryEmptySave {
    ID_STORY idStory = ID_STORY::None;
    // Whether the story can be started.
    bool isUnlock = false;
    // Best total score of a completed run of the story.
    float highScore = 0;

    // Saved fields, in order.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("idStory", &StoryEmptySave::idStory), member("isUnlock", &StoryEmptySave::isUnlock),
                          member("highScore", &StoryEmptySave::highScore)};
    }
};
