#pragma once
// `--play PATH` and the songs folder: an audio file (or a song folder) of the
// player's own made ready to play. Charts the song does not bring are made by
// the chart maker on first play and kept in the store folder's cache, keyed
// by the audio file's path, size and modification time, so the next start
// only opens the file. Bad input (a missing file, one that is not audio, too
// long, or with no notes to find) is an error naming the file, and nothing is
// written.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "state/OwnSongLibrary.h"
#include "state/SongsFolder.h"

struct OwnSong;

// Longest song the game charts and plays from a file, seconds.
constexpr double OWN_SONG_MAX_SECONDS = FOLDER_SONG_MAX_SECONDS;

// Whether a --play argument names a file rather than a song of the table
// (whose text names hold neither a dot nor a slash).
bool namesAudioFile(std::string_view play);

// The charts' cache folder under the store folder.
std::filesystem::path ownSongCacheFolder(const std::filesystem::path& storeFolder);

struct PreparedOwnSong {
    std::shared_ptr<const OwnSong> song;
    // Whether the charts came from the cache (or the song's folder) rather than from the audio now.
    bool fromCache = false;
};

// How far a preparation has come, 0 to 1, and what it is doing ("decoding", "charting").
using OwnSongProgress = std::function<void(float done, const std::string& step)>;

struct OwnSongRequest {
    // Make every chart afresh, even those in the cache ("Regenerate charts"); charts the song brings
    // in its folder are still played.
    bool regenerate = false;
    OwnSongProgress progress;
};

// Decodes a song the songs folder (or the command line) found and fills the charts it lacks from
// the cache under `storeFolder`, making them when the cache has none. Safe on a worker thread.
platform::Result<PreparedOwnSong> prepareFolderSong(const FolderSong& found,
                                                    const std::filesystem::path& storeFolder, int sampleRate,
                                                    const OwnSongRequest& request = {});

// The songs folder's way to prepare a song on the menus' worker, with the cache under `storeFolder`.
OwnSongLibrary::Preparer ownSongPreparer(const std::filesystem::path& storeFolder, int sampleRate);

// Opens `path`, an audio file or a song folder, the same way.
platform::Result<PreparedOwnSong> prepareOwnSong(const std::string& path,
                                                 const std::filesystem::path& storeFolder, int sampleRate);
