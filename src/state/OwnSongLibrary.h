#pragma once
// The player's own songs as the menus see them: the songs folder's last scan,
// and the one song being made ready to play (decoded, and charted when it
// has no charts yet). Both run on worker threads; the main thread asks for
// their results between frames (poll, takePrepared), so neither a large folder
// nor a long song holds a frame up. Installed as an engine service by the
// app, which gives it the way to prepare a song (the chart maker lives above
// this floor); menus without it show no songs of the player's.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Result.h"
#include "state/SongsFolder.h"

struct OwnSong;

class OwnSongLibrary {
  public:
    // Reports how far a preparation has come, 0 to 1; called on the worker.
    using Progress = std::function<void(float done)>;
    // Decodes a found song and fills its charts (making them afresh when `regenerate`); runs on a
    // worker thread.
    using Preparer = std::function<platform::Result<std::shared_ptr<const OwnSong>>(
        const FolderSong& song, bool regenerate, const Progress& progress)>;

    OwnSongLibrary(std::filesystem::path songsFolder, Preparer prepare);
    ~OwnSongLibrary();
    OwnSongLibrary(const OwnSongLibrary&) = delete;
    OwnSongLibrary& operator=(const OwnSongLibrary&) = delete;

    // The songs folder, as the options panel shows it.
    const std::filesystem::path& folder() const { return folder_; }

    // Starts a scan of the folder (the list keeps its songs until the scan is in).
    void rescan();
    // Takes a finished scan on the main thread; true when the songs changed.
    bool poll();
    bool scanned() const { return scanned_; }
    bool scanning() const { return scanner_.busy(); }
    // The songs of the last scan, by title.
    const std::vector<FolderSong>& songs() const { return scan_.songs; }
    const SongsFolderScan& lastScan() const { return scan_; }
    // The song with `key`, or nullptr.
    const FolderSong* find(const std::string& key) const;
    // The scan's notices not yet shown to the player; each is handed out once.
    std::vector<std::string> takeNotices();

    // "Regenerate charts": each song of the last scan makes its charts afresh at its next preparation.
    void regenerateAll();
    // Whether the song with `key` is to make its charts afresh; asked once per preparation.
    bool takeRegenerate(const std::string& key);

    // Starts making `song` ready to play; a preparation already running is let finish first.
    void prepare(const FolderSong& song, bool regenerate);
    bool preparing() const { return preparing_; }
    // The key of the song being prepared (or last prepared).
    const std::string& preparingKey() const { return preparingKey_; }
    // How far the preparation has come, 0 to 1.
    float progress() const { return progress_; }
    // The finished preparation, once: the song ready to play, or why it cannot be.
    std::optional<platform::Result<std::shared_ptr<const OwnSong>>> takePrepared();

  private:
    void joinPreparation();

    std::filesystem::path folder_;
    Preparer prepare_;
    SongsFolderScanner scanner_;
    SongsFolderScan scan_;
    bool scanned_ = false;
    std::vector<std::string> notices_;
    std::vector<std::string> regenerate_;

    std::thread worker_;
    std::atomic<bool> preparing_{false};
    std::atomic<float> progress_{0.0f};
    std::string preparingKey_;
    std::mutex mutex_;
    std::optional<platform::Result<std::shared_ptr<const OwnSong>>> prepared_;
};
