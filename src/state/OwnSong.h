#pragma once
// A song of the player's own, from an audio file outside the game's data: its
// music, ready to play, and the charts made from it. It borrows the stage and
// opponent of a song of the table (its host) and keeps no score in the save.
#include <array>
#include <memory>
#include <string>

namespace platform {
struct AudioClip;
}

struct OwnSong {
    // The audio file, as the player named it.
    std::string file;
    // What the loading overlay calls it: the file's name without its extension.
    std::string title;
    std::shared_ptr<const platform::AudioClip> music;
    // The easy, normal and hard charts, battle form, by path.
    std::array<std::string, 3> charts;
};
