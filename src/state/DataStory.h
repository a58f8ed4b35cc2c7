#pragma once
// The older form of the story table; no operation reads it.
#include "state/StoryEmpty.h"

#include <vector>

struct DataStory {
    std::vector<StoryEmpty> listStory;

    // Authored fields.
    static constexpr auto members() { return std::tuple{records::member("listStory", &DataStory::listStory)}; }
};
