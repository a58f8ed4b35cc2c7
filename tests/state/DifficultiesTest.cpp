// The difficulty table: a name typed on the command line finds its value, and
// every value, also one outside the table, reads some chart file.
#include <gtest/gtest.h>

#include "state/Difficulties.h"

TEST(Difficulties, NamesFindTheirValueExactly) {
    struct Case {
        const char* name;
        std::optional<DIFFICULT> value;
    };
    const Case cases[] = {
        {"easy", DIFFICULT::easy}, {"normal", DIFFICULT::normal},
        {"hard", DIFFICULT::hard}, {"Hard", std::nullopt},
        {"", std::nullopt},        {"none", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(difficultyNamed(c.name), c.value) << c.name;
}

TEST(Difficulties, AValueOutsideTheTableReadsTheEasyChart) {
    struct Case {
        int value;
        const char* suffix;
    };
    const Case cases[] = {{1, "-easy"}, {2, "-normal"}, {3, "-hard"},
                          {0, "-easy"}, {-1, "-easy"},  {4, "-easy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(chartSuffix(static_cast<DIFFICULT>(c.value)), c.suffix) << c.value;
        EXPECT_EQ(findDifficulty(static_cast<DIFFICULT>(c.value)) != nullptr, c.value >= 1 && c.value <= 3)
            << c.value;
    }
}
