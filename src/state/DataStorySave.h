#pragma once
// Story progress, saved under "DATA_STORY": one entry per story.
#include "state/FirstMatch.h"
#include "state/StoryEmptySave.h"

#include <vector>

struct DataStorySave {
    std::vector<StoryEmptySave> listStorySave;

    // The progress of `idStory`, or nullptr.
    StoryEmptySave* find(ID_STORY idStory) {
        return firstMatch(listStorySave, &StoryEmptySave::idStory, idStory);
    }
    const StoryEmptySave* find(ID_STORY idStory) const {
        return firstMatch(listStorySave, &StoryEmptySave::idStory, idStory);
    }
};

// Saved members of DataStorySave, in field order.
template <class Fields> void describe(Fields& f, DataStorySave& r) {
    f("listStorySave", r.listStorySave);
}
