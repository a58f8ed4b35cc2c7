#pragma once
// The user record saved under "DATA_USER".
#include "state/ID_DATA_NOTE.h"
#include "state/ID_MUSIC.h"
#include "state/RecordMember.h"

struct Data_User {
    // Song-shop coin balance; distinct from the "COIN" counter of free play.
    float sumCoin = 0;
    // Last song chosen in the song shop; becomes the current song at start-up.
    ID_MUSIC iD_MUSIC = ID_MUSIC::None;
    // Carried, not used.
    ID_DATA_NOTE iD_DATA_NOTE = ID_DATA_NOTE::None;

    // Saved fields, in order.
    static constexpr auto members() {
        using records::member;
        return std::tuple{member("sumCoin", &Data_User::sumCoin), member("iD_MUSIC", &Data_User::iD_MUSIC),
                          member("iD_DATA_NOTE", &Data_User::iD_DATA_NOTE)};
    }
};
