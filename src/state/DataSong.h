#pragma once
// The song table. A song's index in listSong is its table position, the n of
// the keys "SONG" + n and "HIGHSCORESONG" + n; free play does not show position 0.
#include "state/FirstMatch.h"
#include "state/SongEmpty.h"

#include <vector>

struct DataSong {
    std::vector<SongEmpty> listSong;

    // The entry of `idSong`, or nullptr.
    const SongEmpty* find(ID_MUSIC idSong) const { return firstMatch(listSong, &SongEmpty::idSong, idSong); }

    // Authored fields.
    static constexpr auto members() { return std::tuple{records::member("listSong", &DataSong::listSong)}; }
};
