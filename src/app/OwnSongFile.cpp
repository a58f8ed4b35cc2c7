#include "app/OwnSongFile.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include "analysis/ChartMaker.h"
#include "chart/ChartJson.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "state/OwnSong.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 3> LEVEL_SUFFIX = {"easy", "normal", "hard"};
// Fewer onsets than this is silence or a hum: nothing a chart could follow.
constexpr std::size_t LEAST_ONSETS = 8;
// Music puts about two thirds of its attacks near the eighths of its beat grid; noise, at chance,
// a fifth to a quarter.
constexpr float LEAST_ON_GRID = 0.4f;

// What the two long steps cost on one core of a desktop, seconds per second of audio (decode and
// resampling; the chart maker's onset detection): the bar moves by these while they run.
constexpr double DECODE_PER_SECOND = 0.0015;
// The onset detection against the decode that came before it, on the same machine.
constexpr double ONSETS_PER_DECODE = 0.7;

// Moves the progress bar on through a step that cannot say how far it has come (the decoder, the
// onset detector): from `from` towards `to`, nine tenths of the way by the time the step is
// expected to take, and ever slower after, so a slow machine sees the bar crawl rather than stop,
// and it never passes the step's end. Stops when the step reports or the ticker goes.
class StepTicker {
  public:
    StepTicker(const std::function<void(float)>& report, float from, float to, double expectedSeconds)
        : thread_([this, report, from, to, expectedSeconds] {
              const auto start = std::chrono::steady_clock::now();
              std::unique_lock lock(mutex_);
              while (!wake_.wait_for(lock, std::chrono::milliseconds(33), [this] { return stopped_; })) {
                  const double elapsed =
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                  const double share = 1.0 - std::exp(-2.3 * elapsed / std::max(expectedSeconds, 1e-3));
                  report(from + (to - from) * static_cast<float>(std::min(share, 0.99)));
              }
          }) {}
    ~StepTicker() { stop(); }
    StepTicker(const StepTicker&) = delete;
    StepTicker& operator=(const StepTicker&) = delete;

    // After this the ticker reports no more.
    void stop() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::thread thread_;
};

// FNV-1a, 64 bits: a stable name for a file's cache folder.
std::uint64_t hashed(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The file as it is now: a new copy, an edit or a move makes a new key.
std::string cacheKey(const fs::path& file) {
    std::error_code error;
    const fs::path absolute = fs::weakly_canonical(file, error);
    const auto size = fs::file_size(file, error);
    const auto written = fs::last_write_time(file, error).time_since_epoch().count();
    const std::string identity = (absolute.empty() ? file : absolute).string() + "|" + std::to_string(size) +
                                 "|" + std::to_string(static_cast<long long>(written));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hashed(identity)));
    return text;
}

std::array<std::string, 3> chartPaths(const fs::path& folder, const std::string& title) {
    std::array<std::string, 3> paths;
    for (std::size_t level = 0; level < paths.size(); ++level)
        paths[level] = (folder / (title + "-" + LEVEL_SUFFIX[level] + ".json")).string();
    return paths;
}

bool allExist(const std::array<std::string, 3>& paths) {
    std::error_code error;
    for (const std::string& path : paths)
        if (!fs::is_regular_file(path, error))
            return false;
    return true;
}

std::size_t noteCount(const RootBattle& chart) {
    std::size_t notes = 0;
    for (const NoteBattle& section : chart.song.notes)
        notes += section.sectionNotes.size();
    return notes;
}

// Writes the charts into a folder of their own beside `folder`, then renames it
// into place, so the cache holds all three or none.
platform::Status writeCharts(const ChartMaker::Charts& charts, const fs::path& folder,
                             const std::string& title) {
    std::error_code error;
    const fs::path part = folder.string() + ".part";
    fs::remove_all(part, error);
    fs::create_directories(part, error);
    if (error)
        return platform::Error{"cannot create the chart cache " + part.string() + ": " + error.message()};
    const std::array<std::string, 3> paths = chartPaths(part, title);
    for (std::size_t level = 0; level < paths.size(); ++level) {
        std::ofstream out(paths[level], std::ios::binary);
        out << platform::recordText(charts.levels[level]) << "\n";
        if (!out) {
            fs::remove_all(part, error);
            return platform::Error{"cannot write the chart " + paths[level]};
        }
    }
    fs::remove_all(folder, error);
    fs::rename(part, folder, error);
    if (error) {
        fs::remove_all(part, error);
        return platform::Error{"cannot fill the chart cache " + folder.string()};
    }
    return {};
}

} // namespace

bool namesAudioFile(std::string_view play) {
    return play.find_first_of("./") != std::string_view::npos;
}

fs::path ownSongCacheFolder(const fs::path& storeFolder) {
    return storeFolder / "own-charts";
}

platform::Result<PreparedOwnSong> prepareFolderSong(const FolderSong& found, const fs::path& storeFolder,
                                                    int sampleRate, const OwnSongRequest& request) {
    const auto report = [&](float done, const char* step) {
        if (request.progress)
            request.progress(done, step);
    };
    const std::string& file = found.audio;
    report(0.0f, "decoding");
    // Opening checks the file and tells its length without decoding it.
    auto opened = platform::openStreamedClip(file, sampleRate);
    if (!opened)
        return platform::Error{file + ": not a playable audio file (" + opened.error() + ")"};
    const double seconds = (*opened)->length();
    if (seconds <= 0.0)
        return platform::Error{file + ": holds no audio"};
    if (seconds > OWN_SONG_MAX_SECONDS)
        return platform::Error{file + ": " + std::to_string(static_cast<int>(seconds / 60.0)) +
                               " minutes long; songs of up to " +
                               std::to_string(static_cast<int>(OWN_SONG_MAX_SECONDS / 60.0)) +
                               " minutes are played"};
    // The music is decoded whole: the chart maker reads it all anyway, and a
    // whole clip plays at once without a decoder to wait for.
    const auto decodeStart = std::chrono::steady_clock::now();
    platform::Result<std::shared_ptr<platform::AudioClip>> whole = platform::Error{""};
    {
        const StepTicker ticker([&](float done) { report(done, "decoding"); }, 0.0f, 0.3f,
                                seconds * DECODE_PER_SECOND);
        whole = platform::decodeAudioFile(file, sampleRate);
    }
    const double decodeSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - decodeStart).count();
    if (!whole)
        return platform::Error{file + ": not a playable audio file (" + whole.error() + ")"};
    auto song = std::make_shared<OwnSong>();
    song->file = file;
    song->title = found.description.title.empty() ? fs::path(file).stem().string() : found.description.title;
    song->artist = found.description.artist;
    song->key = found.key;
    song->opponent = found.description.opponent;
    song->background = found.description.background;
    // Chart files are named after the audio file: a title may hold anything.
    const std::string stem = fs::path(file).stem().string();
    const fs::path folder = ownSongCacheFolder(storeFolder) / cacheKey(file);
    const std::array<std::string, 3> cached = chartPaths(folder, stem);
    song->music = *whole;
    const bool brought = std::all_of(found.charts.begin(), found.charts.end(),
                                     [](const std::string& chart) { return !chart.empty(); });
    const bool reuse = brought || (!request.regenerate && allExist(cached));
    if (!reuse) {
        report(0.3f, "charting");
        // The chart maker's own steps fill the bar from 0.3 to 0.85; the first and longest, the
        // onsets, reports only at its end (0.8 of the chart maker's way), so the bar moves on by
        // the time it should take here, measured by the decode's.
        StepTicker onsets([&](float done) { report(done, "charting"); }, 0.3f, 0.3f + 0.55f * 0.8f,
                          decodeSeconds * ONSETS_PER_DECODE);
        const ChartMaker::Charts charts =
            ChartMaker::FromAudio(**whole, song->title, found.description.bpm, [&](float done) {
                onsets.stop();
                report(0.3f + 0.55f * done, "charting");
            });
        onsets.stop();
        if (charts.onsets < LEAST_ONSETS)
            return platform::Error{file + ": no notes to chart (silence?)"};
        if (charts.onGrid < LEAST_ON_GRID)
            return platform::Error{file + ": no beat to chart (noise?): " +
                                   std::to_string(static_cast<int>(charts.onGrid * 100.0f)) +
                                   " % of its attacks are on a beat grid"};
        for (const RootBattle& level : charts.levels)
            if (noteCount(level) == 0)
                return platform::Error{file + ": no notes to chart (silence?)"};
        report(0.9f, "saving");
        if (platform::Status written = writeCharts(charts, folder, stem); !written)
            return platform::Error{written.error()};
    }
    for (std::size_t level = 0; level < song->charts.size(); ++level)
        song->charts[level] = found.charts[level].empty() ? cached[level] : found.charts[level];
    report(1.0f, "ready");
    return PreparedOwnSong{std::move(song), reuse};
}

OwnSongLibrary::Preparer ownSongPreparer(const fs::path& storeFolder, int sampleRate) {
    return [storeFolder, sampleRate](
               const FolderSong& found, bool regenerate,
               const OwnSongLibrary::Progress& progress) -> platform::Result<std::shared_ptr<const OwnSong>> {
        OwnSongRequest request;
        request.regenerate = regenerate;
        request.progress = [progress](float done, const std::string&) {
            if (progress)
                progress(done);
        };
        auto prepared = prepareFolderSong(found, storeFolder, sampleRate, request);
        if (!prepared)
            return platform::Error{prepared.error()};
        return prepared->song;
    };
}

platform::Result<PreparedOwnSong> prepareOwnSong(const std::string& path, const fs::path& storeFolder,
                                                 int sampleRate) {
    std::error_code error;
    if (!fs::exists(path, error))
        return platform::Error{path + ": no such file"};
    std::vector<std::string> notices;
    const fs::path entry = fs::path(path).lexically_normal();
    const bool folder = fs::is_directory(entry, error);
    if (!folder && !fs::is_regular_file(entry, error))
        return platform::Error{path + ": not an audio file"};
    // A song folder's broken song.json or chart is said, and the song plays without it.
    std::optional<FolderSong> found =
        scanSongEntry(folder && !entry.has_filename() ? entry.parent_path() : entry, notices);
    if (!found) {
        std::string lines;
        for (const std::string& notice : notices)
            lines += (lines.empty() ? "" : "\n") + notice;
        return platform::Error{lines.empty() ? path + ": not a playable audio file" : lines};
    }
    for (const std::string& notice : notices)
        platform::Log::problem(notice);
    auto prepared = prepareFolderSong(*found, storeFolder, sampleRate);
    if (!prepared)
        return prepared;
    // Named on the command line, not found in the songs folder: it keeps no best score.
    auto named = std::make_shared<OwnSong>(*prepared->song);
    named->key.clear();
    prepared->song = std::move(named);
    return prepared;
}
