#pragma once
// Where a song of the player's own is sung, and against whom: its song.json
// may name an opponent (a character's text name, "Marlo") and a background
// (a song's text name whose stage it borrows, "sunny-side", or a stage,
// "BG_7"). A song of the table in the battle form hosts it (by default the
// first of free play's list): its stage, and its opponent unless one is named. A name the content does not
// know is said and the game's choice kept.
#include <string>
#include <vector>

#include "state/ID_ENEMY.h"
#include "state/ID_MUSIC.h"

class ObjectPooling;

struct OwnSongStage {
    // The song of the table whose stage (and, unless `opponent` is set, opponent) the song borrows;
    // None when the table has no song in the battle form.
    ID_MUSIC host = ID_MUSIC::None;
    // The opponent song.json named; None for the host's.
    ID_ENEMY opponent = ID_ENEMY::None;
    // One line per name that was not found.
    std::vector<std::string> notices;
};

OwnSongStage ownSongStage(const ObjectPooling& pool, const std::string& opponent,
                          const std::string& background);

// The preference key of a songs-folder song's best score, by its entry in the folder.
std::string ownSongBestKey(const std::string& key);
