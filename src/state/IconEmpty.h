#pragma once
// Health-bar icons of one character (picture paths).
#include "state/ID_ENEMY.h"

#include <string>

struct IconEmpty {
    ID_ENEMY idEnemy = ID_ENEMY::None;
    std::string sprIcon;
    // Shown while that side is losing.
    std::string sprIcon_Lose;
};

// Authored members of IconEmpty, in field order.
template <class Fields> void describe(Fields& f, IconEmpty& r) {
    f("idEnemy", r.idEnemy);
    f("sprIcon", r.sprIcon);
    f("sprIcon_Lose", r.sprIcon_Lose);
}
