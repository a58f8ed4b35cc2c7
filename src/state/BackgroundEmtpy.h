#pragma once
// Mode, opponent and background of one playable song.
#include "state/ID_BG.h"
#include "state/ID_ENEMY.h"
#include "state/ID_MODE.h"
#include "state/ID_MUSIC.h"
#include "state/RecordMember.h"

struct BackgroundEmtpy {
    ID_MUSIC idMusic = ID_MUSIC::None;
    // Not read by the game.
    ID_MODE idMode = ID_MODE::Mode_1;
    ID_ENEMY idEnemy = ID_ENEMY::None;
    ID_BG idBG = ID_BG::None;

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("idMusic", &BackgroundEmtpy::idMusic), member("idMode", &BackgroundEmtpy::idMode),
                          member("idEnemy", &BackgroundEmtpy::idEnemy), member("idBG", &BackgroundEmtpy::idBG)};
    }
};
