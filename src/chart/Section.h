#pragma once
// The class form of a section of the older record.
#include "chart/NoteEntry.h"

#include <cstdint>
#include <vector>

class Section {
  public:
    // Read by nothing; kept because the record has it.
    static constexpr std::int32_t COPYCAT = 0;

    std::vector<NoteEntry> sectionNotes;
    std::int32_t lengthInSteps = 16;
    std::int32_t typeOfSection = 0;
    bool mustHitSection = true;

    explicit Section(std::int32_t lengthInSteps = 16) : lengthInSteps(lengthInSteps) {}
};
