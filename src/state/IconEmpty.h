#pragma once
// Health-bar icons of one character (picture paths).
#include "state/ID_ENEMY.h"
#include "state/RecordMember.h"

#include <string>

struct IconEmpty {
    ID_ENEMY idEnemy = ID_ENEMY::None;
    std::string sprIcon;
    // Shown while that side is losing.
    std::string sprIcon_Lose;

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("idEnemy", &IconEmpty::idEnemy), member("sprIcon", &IconEmpty::sprIcon),
                          member("sprIcon_Lose", &IconEmpty::sprIcon_Lose)};
    }
};
