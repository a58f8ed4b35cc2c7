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
};

// Authored members of DataSong, in field order.
template <class Fields> void describe(Fields& f, DataSong& r) {
    f("listSong", r.listSong);
}
