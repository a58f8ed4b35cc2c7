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
};

// Authored members of DataConfig, in field order.
template <class Fields> void describe(Fields& f, DataConfig& r) {
    f("numFail", r.numFail);
    f("valueSlider_WhenTrue", r.valueSlider_WhenTrue);
    f("numScoreIncrease", r.numScoreIncrease);
    f("numFailContinue", r.numFailContinue);
    f("maxFailContinue", r.maxFailContinue);
    f("listSpeedDifficult", r.listSpeedDifficult);
}
