#pragma once
// What the very first start saves, and the development switches: authored
// content, so a designer can change the starting coins or the shop without a build.
#include "state/DataStorySave.h"
#include "state/Data_Song.h"
#include "state/Data_User.h"
#include "state/ID_BG.h"
#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"

#include <vector>

struct FirstRunData {
    // The user record of a new player.
    Data_User m_dataUser;
    // The song-shop catalogue.
    std::vector<Data_Song> listDataSong;
    // Story progress of a new player, one entry per story.
    DataStorySave dataStorySave;
    // The player cannot lose and free play shows every song unlocked.
    bool cheat = false;
    // Forces the three test ids below.
    bool isTest = false;
    ID_MUSIC iD_MUSIC_Test = ID_MUSIC::None;
    ID_BG idBg_Test = ID_BG::None;
    ID_ENEMY idEnemy_Test = ID_ENEMY::None;
};

// Authored members of FirstRunData, in field order.
template <class Fields> void describe(Fields& f, FirstRunData& r) {
    f("m_dataUser", r.m_dataUser);
    f("listDataSong", r.listDataSong);
    f("dataStorySave", r.dataStorySave);
    f("cheat", r.cheat);
    f("isTest", r.isTest);
    f("iD_MUSIC_Test", r.iD_MUSIC_Test);
    f("idBg_Test", r.idBg_Test);
    f("idEnemy_Test", r.idEnemy_Test);
}
