#pragma once
// The older form of the story table; no operation reads it.
#include "state/StoryEmpty.h"

#include <vector>

struct DataStory {
    std::vector<StoryEmpty> listStory;
};

// Authored members of DataStory, in field order.
template <class Fields> void describe(Fields& f, DataStory& r) {
    f("listStory", r.listStory);
}
