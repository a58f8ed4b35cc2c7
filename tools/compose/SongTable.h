#pragma once
// The game's song-table entry of a composed song (content/tables/songs.json).
#include "Arrangement.h"

#include <nlohmann/json.hpp>

namespace compose {

// The table entry of a song: names, id, tempo and the length of its rendered tracks.
nlohmann::ordered_json songTableEntry(const Arrangement& song);

} // namespace compose
