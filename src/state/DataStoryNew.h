#pragma once
// The story table, in the order the story panel pages through stories and in
// which a finished story hands over to the next.
#include "state/FirstMatch.h"
#include "state/StoryNewEmpty.h"

#include <vector>

struct DataStoryNew {
    std::vector<StoryNewEmpty> listStory;

    // The entry of `idStory`, or nullptr.
    const StoryNewEmpty* find(ID_STORY idStory) const { return firstMatch(listStory, &StoryNewEmpty::idStory, idStory); }

    // Authored fields.
    static constexpr auto members() { return std::tuple{records::member("listStory", &DataStoryNew::listStory)}; }
};
