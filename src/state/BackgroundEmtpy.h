#pragma once
// Mode, opponent and background of one playable song.
#include "state/ID_BG.h"
#include "state/ID_ENEMY.h"
#include "state/ID_MODE.h"
#include "state/ID_MUSIC.h"

struct BackgroundEmtpy {
    ID_MUSIC idMusic = ID_MUSIC::None;
    // Not read by the game.
    ID_MODE idMode = ID_MODE::Mode_1;
    ID_ENEMY idEnemy = ID_ENEMY::None;
    ID_BG idBG = ID_BG::None;
};

// Authored members of BackgroundEmtpy, in field order.
template <class Fields> void describe(Fields& f, BackgroundEmtpy& r) {
    f("idMusic", r.idMusic);
    f("idMode", r.idMode);
    f("idEnemy", r.idEnemy);
    f("idBG", r.idBG);
}
