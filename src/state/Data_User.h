#pragma once
// The user record saved under "DATA_USER".
#include "state/ID_DATA_NOTE.h"
#include "state/ID_MUSIC.h"

struct Data_User {
    // Song-shop coin balance; distinct from the "COIN" counter of free play.
    float sumCoin = 0;
    // Last song chosen in the song shop; becomes the current song at start-up.
    ID_MUSIC iD_MUSIC = ID_MUSIC::None;
    // Carried, not used.
    ID_DATA_NOTE iD_DATA_NOTE = ID_DATA_NOTE::None;
};

// Saved members of Data_User, in field order.
template <class Fields> void describe(Fields& f, Data_User& r) {
    f("sumCoin", r.sumCoin);
    f("iD_MUSIC", r.iD_MUSIC);
    f("iD_DATA_NOTE", r.iD_DATA_NOTE);
}
