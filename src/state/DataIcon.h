#pragma once
// Health-bar and story-panel icons; the player's are the entry of character 27.
#include "state/FirstMatch.h"
#include "state/IconEmpty.h"

#include <vector>

struct DataIcon {
    std::vector<IconEmpty> listIcons;

    // The icons of `idEnemy`, or nullptr.
    const IconEmpty* find(ID_ENEMY idEnemy) const {
        return firstMatch(listIcons, &IconEmpty::idEnemy, idEnemy);
    }
};

// Authored members of DataIcon, in field order.
template <class Fields> void describe(Fields& f, DataIcon& r) {
    f("listIcons", r.listIcons);
}
