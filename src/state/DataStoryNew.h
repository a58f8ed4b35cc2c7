#pragma once
// The story table, in the order the story panel pages through stories and in
// which a finished story hands over to the next.
#include "state/FirstMatch.h"
#include "state/StoryNewEmpty.h"

#include <vector>

struct DataStoryNew {
    std::vector<StoryNewEmpty> listStory;

    // The entry of `idStory`, or nullptr.
    const StoryNewEmpty* find(ID_STORY idStory) const {
        return firstMatch(listStory, &StoryNewEmpty::idStory, idStory);
    }
};

// Authored members of DataStoryNew, in field order.
template <class Fields> void describe(Fields& f, DataStoryNew& r) {
    f("listStory", r.listStory);
}
