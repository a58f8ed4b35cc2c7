#pragma once
// A song of the player's own, from an audio file outside the game's data: its
// music, ready to play, and its charts (its folder's own, or made from it). It
// borrows the stage and opponent of a song of the table (its host) unless its
// song.json names them. A song of the songs folder keeps its best score under
// its key; one named on the command line keeps none.
#include <array>
#include <memory>
#include <string>

namespace platform {
struct AudioClip;
}

struct OwnSong {
    // The audio file, as the player named it.
    std::string file;
    // What the loading overlay calls it: song.json's title, else the file's name without its extension.
    std::string title;
    std::string artist;
    // Its entry in the songs folder; empty for a file named on the command line.
    std::string key;
    // The opponent and background song.json names (content names), empty for the host's.
    std::string opponent;
    std::string background;
    std::shared_ptr<const platform::AudioClip> music;
    // The easy, normal and hard charts, battle form, by path.
    std::array<std::string, 3> charts;
};
