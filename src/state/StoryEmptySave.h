#pragma once
// Saved progress of one story.
#include "state/ID_STORY.h"

struct StoryEmptySave {
    ID_STORY idStory = ID_STORY::None;
    // Whether the story can be started.
    bool isUnlock = false;
    // Best total score of a completed run of the story.
    float highScore = 0;
};

// Saved members of StoryEmptySave, in field order.
template <class Fields> void describe(Fields& f, StoryEmptySave& r) {
    f("idStory", r.idStory);
    f("isUnlock", r.isUnlock);
    f("highScore", r.highScore);
}
