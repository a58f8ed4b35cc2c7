#pragma once
// The dialogue speakers.
#include "state/EnemyEmtpyInfor.h"
#include "state/FirstMatch.h"

#include <vector>

struct DataEnemyInfor {
    std::vector<EnemyEmtpyInfor> listEnemy;

    // The speaker `idEnemy`, or nullptr.
    const EnemyEmtpyInfor* find(ID_ENEMY idEnemy) const {
        return firstMatch(listEnemy, &EnemyEmtpyInfor::idEnemy, idEnemy);
    }
};

// Authored members of DataEnemyInfor, in field order.
template <class Fields> void describe(Fields& f, DataEnemyInfor& r) {
    f("listEnemy", r.listEnemy);
}
