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

    // Authored fields.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("m_dataUser", &FirstRunData::m_dataUser),
                          member("listDataSong", &FirstRunData::listDataSong),
                          member("dataStorySave", &FirstRunData::dataStorySave),
                          member("cheat", &FirstRunData::cheat),
                          member("isTest", &FirstRunData::isTest),
                          member("iD_MUSIC_Test", &FirstRunData::iD_MUSIC_Test),
                          member("idBg_Test", &FirstRunData::idBg_Test),
                          member("idEnemy_Test", &FirstRunData::idEnemy_Test)};
    }
};
