#pragma once
// The song-shop catalogue as saved under "DATA_MUSIC".
#include "state/Data_Song.h"

#include <vector>

struct List_Data_Song {
    std::vector<Data_Song> listDataSong;
};

// Saved members of List_Data_Song, in field order.
template <class Fields> void describe(Fields& f, List_Data_Song& r) {
    f("listDataSong", r.listDataSong);
}
