#pragma once
// Song -> mode, opponent and background; one entry per playable song.
#include "state/BackgroundEmtpy.h"
#include "state/FirstMatch.h"

#include <vector>

struct DataBackground {
    std::vector<BackgroundEmtpy> listBg;

    // The entry of `idMusic`, or nullptr.
    const BackgroundEmtpy* find(ID_MUSIC idMusic) const {
        return firstMatch(listBg, &BackgroundEmtpy::idMusic, idMusic);
    }
    // The background of `iD_MUSIC`; background 1 for a song without an entry.
    ID_BG GetID_BG(ID_MUSIC iD_MUSIC) const;
};

// Authored members of DataBackground, in field order.
template <class Fields> void describe(Fields& f, DataBackground& r) {
    f("listBg", r.listBg);
}
