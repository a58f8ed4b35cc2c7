#pragma once
// A dialogue speaker: name and portraits.
#include "state/FirstMatch.h"
#include "state/ID_ENEMY.h"
#include "state/StatusCharacter.h"

#include <string>
#include <vector>

struct EnemyEmtpyInfor {
    ID_ENEMY idEnemy = ID_ENEMY::None;
    std::string strName;
    // One portrait per expression.
    std::vector<StatusCharacter> listStatus;

    // The portrait for `statusChar`, or nullptr.
    const StatusCharacter* find(StatusChar statusChar) const {
        return firstMatch(listStatus, &StatusCharacter::statusChar, statusChar);
    }
};

// Authored members of EnemyEmtpyInfor, in field order.
template <class Fields> void describe(Fields& f, EnemyEmtpyInfor& r) {
    f("idEnemy", r.idEnemy);
    f("strName", r.strName);
    f("listStatus", r.listStatus);
}
