#pragma once
// The player's songs folder (`songs/` in the store folder): each audio file in
// it is a song, and so is each folder holding one, with optional charts in the
// battle form (`NAME-easy.json`, `-normal`, `-hard`, NAME the audio's or the
// folder's name) and an optional `song.json` (title, artist, opponent,
// background, bpm). A scan only looks: it checks that each audio file starts
// as audio and reads the small JSON files, decodes nothing and writes nothing,
// so a folder of hundreds of songs is read in a fraction of a second (the
// audio's full check waits for the song to be played). Whatever cannot be
// used becomes a notice naming its file; the song is skipped (no audio) or
// kept without the part that failed (a broken chart or song.json), and the
// rest of the folder still loads.
#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Longest song the game charts and plays from a file of the player's, seconds.
constexpr double FOLDER_SONG_MAX_SECONDS = 20.0 * 60.0;

// What `song.json` may say about a song; empty members leave the game's choice.
struct SongDescription {
    std::string title;
    std::string artist;
    // The opponent's and the stage's names as the content tables spell them ("Rocco", "Pier").
    std::string opponent;
    std::string background;
    // 0 leaves the tempo to the chart maker.
    double bpm = 0.0;
};

template <class Fields> void describe(Fields& f, SongDescription& r) {
    f("title", r.title);
    f("artist", r.artist);
    f("opponent", r.opponent);
    f("background", r.background);
    f("bpm", r.bpm);
}

// One song the scan found.
struct FolderSong {
    // Its entry in the songs folder (file or folder name): stable while the player keeps it there, so
    // it names the song's best scores.
    std::string key;
    // The audio file, by path.
    std::string audio;
    // The song's description, its title filled from the file name when song.json gives none.
    SongDescription description;
    // The easy, normal and hard charts that came with it, by path; empty where it brought none (or a
    // broken one), which the chart maker then makes.
    std::array<std::string, 3> charts;
};

// How the songs folder itself was found.
enum class SongsFolderState { Found, Missing, NotAFolder, Unreadable };

struct SongsFolderScan {
    std::string folder;
    SongsFolderState state = SongsFolderState::Missing;
    // Sorted by title, then key.
    std::vector<FolderSong> songs;
    // One line per problem, each naming its file.
    std::vector<std::string> notices;
};

// The songs folder inside the store folder.
std::filesystem::path songsFolderIn(const std::filesystem::path& storeFolder);

// Whether the name has the extension of a format the game plays (.wav .flac .ogg .oga .opus .mp3).
bool hasAudioExtension(const std::filesystem::path& file);

// The song a single entry of the songs folder makes (an audio file, or a folder holding one), or
// nothing, with a notice added for anything that did not read.
std::optional<FolderSong> scanSongEntry(const std::filesystem::path& entry,
                                        std::vector<std::string>& notices);

// A song's row text, "title - artist", cut to `characters` characters (whole UTF-8 characters,
// with "..." at the cut) so that a long file name stays inside its row.
std::string rowTitle(const SongDescription& description, std::size_t characters = 32);

// The notices of a scan as one popup can show them: those that fit in `characters` (the first one
// always, cut there if it is longer), each naming its file from inside the songs folder `folder`,
// then how many more there are (the log has every one in full).
std::string noticeSummary(const std::vector<std::string>& notices, const std::string& folder,
                          std::size_t characters = 160);

// Scans the whole folder on the calling thread.
SongsFolderScan scanSongsFolder(const std::filesystem::path& folder);

// Scans a songs folder on a worker thread; the main thread collects the result with take() between
// frames, so a large folder never holds the menu up. Destroying the scanner waits for its worker.
class SongsFolderScanner {
  public:
    SongsFolderScanner() = default;
    ~SongsFolderScanner();
    SongsFolderScanner(const SongsFolderScanner&) = delete;
    SongsFolderScanner& operator=(const SongsFolderScanner&) = delete;

    // Starts a scan (after the one running, if any, has ended).
    void start(std::filesystem::path folder);
    // Whether a scan is running or has a result not yet taken.
    bool busy() const { return running_; }
    // The finished scan, once; nothing while it runs or after it was taken.
    std::optional<SongsFolderScan> take();

  private:
    void join();

    std::thread worker_;
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    std::optional<SongsFolderScan> result_;
};
