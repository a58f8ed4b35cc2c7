#pragma once
// `--play FILE`: an audio file of the player's own made ready to play. Its
// charts are made by the chart maker on first play and kept in the store
// folder's cache, keyed by the file's path, size and modification time, so the
// next start only opens the file. Bad input (a missing file, one that is not
// audio, too long, or with no notes to find) is an error naming the file, and
// nothing is written.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

struct OwnSong;

// Longest song the game charts and plays from a file, seconds.
constexpr double OWN_SONG_MAX_SECONDS = 20.0 * 60.0;

// Whether a --play argument names a file rather than a song of the table
// (whose text names hold neither a dot nor a slash).
bool namesAudioFile(std::string_view play);

// The charts' cache folder under the store folder.
std::filesystem::path ownSongCacheFolder(const std::filesystem::path& storeFolder);

struct PreparedOwnSong {
    std::shared_ptr<const OwnSong> song;
    // Whether the charts came from the cache rather than from the audio now.
    bool fromCache = false;
};

// Opens `file`, charting it into the cache under `storeFolder` when it has no charts there yet.
platform::Result<PreparedOwnSong> prepareOwnSong(const std::string& file,
                                                 const std::filesystem::path& storeFolder, int sampleRate);
