/*
 * Keeps the list of songs found in a folder and prepares one of them at a time on a worker thread.
 * Both jobs are started by one call and collected by a later one: rescan then poll, prepare then
 * takePrepared. Look-ups and regenerate requests work on the last scan that poll took in, while
 * the mutex guards the prepared result shared with the worker.
 */
#include "state/OwnSongLibrary.h"

#include <algorithm>
#include <utility>

OwnSongLibrary::OwnSongLibrary(std::filesystem::path songsFolder, Preparer prepare)
    : folder_(std::move(songsFolder)), prepare_(std::move(prepare)) {
    scan_.folder = folder_.string();
}

OwnSongLibrary::~OwnSongLibrary() {
    joinPreparation();
}

// A request made during a running scan is dropped, not queued.
void OwnSongLibrary::rescan() {
    if (!scanner_.busy())
        scanner_.start(folder_);
}

bool OwnSongLibrary::poll() {
    std::optional<SongsFolderScan> done = scanner_.take();
    if (!done)
        return false;
    const auto sameSongs = [](const FolderSong& a, const FolderSong& b) {
        return a.key == b.key && a.audio == b.audio && a.description.title == b.description.title &&
               a.description.artist == b.description.artist && a.charts == b.charts;
    };
    // The first scan counts as a change even when it finds nothing. Sizes are compared first so
    // that std::equal cannot run past the shorter list.
    const bool changed = !scanned_ || done->songs.size() != scan_.songs.size() ||
                         !std::equal(done->songs.begin(), done->songs.end(), scan_.songs.begin(), sameSongs);
    // A notice already shown is not shown again on the next scan.
    for (const std::string& notice : done->notices)
        if (std::find(scan_.notices.begin(), scan_.notices.end(), notice) == scan_.notices.end())
            notices_.push_back(notice);
    // Replaced only now, since both comparisons above need the previous scan. Pointers handed out
    // by find end here.
    scan_ = std::move(*done);
    scanned_ = true;
    return changed;
}

const FolderSong* OwnSongLibrary::find(const std::string& key) const {
    for (const FolderSong& song : scan_.songs)
        if (song.key == key)
            return &song;
    return nullptr;
}

std::vector<std::string> OwnSongLibrary::takeNotices() {
    return std::exchange(notices_, {});
}

void OwnSongLibrary::regenerateAll() {
    for (const FolderSong& song : scan_.songs)
        if (std::find(regenerate_.begin(), regenerate_.end(), song.key) == regenerate_.end())
            regenerate_.push_back(song.key);
}

bool OwnSongLibrary::takeRegenerate(const std::string& key) {
    const auto found = std::find(regenerate_.begin(), regenerate_.end(), key);
    if (found == regenerate_.end())
        return false;
    regenerate_.erase(found);
    return true;
}

void OwnSongLibrary::joinPreparation() {
    if (worker_.joinable())
        worker_.join();
}

void OwnSongLibrary::prepare(const FolderSong& song, bool regenerate) {
    // Blocks until an earlier preparation ends; assigning to a thread that is still joinable would
    // terminate the program.
    joinPreparation();
    {
        std::lock_guard lock(mutex_);
        prepared_.reset();
    }
    preparingKey_ = song.key;
    progress_ = 0.0f;
    preparing_ = true;
    // The song is captured by value, as the caller's reference may point into a list that poll
    // replaces meanwhile.
    worker_ = std::thread([this, song, regenerate] {
        platform::Result<std::shared_ptr<const OwnSong>> result =
            prepare_
                ? prepare_(song, regenerate, [this](float done) { progress_ = std::clamp(done, 0.0f, 1.0f); })
                : platform::Result<std::shared_ptr<const OwnSong>>(
                      platform::Error{song.audio + ": songs of the player's cannot be played here"});
        std::lock_guard lock(mutex_);
        prepared_ = std::move(result);
        progress_ = 1.0f;
    });
}

std::optional<platform::Result<std::shared_ptr<const OwnSong>>> OwnSongLibrary::takePrepared() {
    std::lock_guard lock(mutex_);
    if (!prepared_)
        return std::nullopt;
    auto done = std::move(prepared_);
    // A moved-from optional still holds a value, so without the reset the next call would hand out
    // an emptied result.
    prepared_.reset();
    preparing_ = false;
    return done;
}
