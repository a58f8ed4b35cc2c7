#pragma once
// Tuning values of a song; copied by the song play controller at song start.
#include "state/FirstMatch.h"
#include "state/SpeedDifficult.h"

#include <vector>

struct DataConfig {
    // Health change per missed or skipped note (1 to 100).
    float numFail = 0;
    // Health change per hit note (1 to 100).
    float valueSlider_WhenTrue = 0;
    // Points per scored hit.
    float numScoreIncrease = 0;
    // Count of consecutive wrong presses (1 to 100).
    float numFailContinue = 0;
    // Highest allowed count of consecutive wrong presses.
    float maxFailContinue = 0;
    std::vector<SpeedDifficult> listSpeedDifficult;

    // The speed entry of `typeDifficult`, or nullptr.
    const SpeedDifficult* find(DIFFICULT typeDifficult) const {
        return firstMatch(listSpeedDifficult, &SpeedDifficult::typeDifficult, typeDifficult);
    }

    // Authored fields, in order.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("numFail", &DataConfig::numFail),
                          member("valueSlider_WhenTrue", &DataConfig::valueSlider_WhenTrue),
                          member("numScoreIncrease", &DataConfig::numScoreIncrease),
                          member("numFailContinue", &DataConfig::numFailContinue),
                          member("maxFailContinue", &DataConfig::maxFailContinue),
                          member("listSpeedDifficult", &DataConfig::listSpeedDifficult)};
    }
};
