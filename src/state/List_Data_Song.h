#pragma once
// The song-shop catalogue as saved under "DATA_MUSIC".
#include "state/Data_Song.h"

#include <vector>

struct List_Data_Song {
    std::vector<Data_Song> listDataSong;

    // Saved fields.
    static constexpr auto members() { return std::tuple{records::member("listDataSong", &List_Data_Song::listDataSong)}; }
};
