#include "app/OwnSongFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "analysis/AnalysisAudio.h"
#include "analysis/ChartMaker.h"
#include "analysis/PlayableCharts.h"
#include "chart/ChartJson.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "state/OwnSong.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 3> LEVEL_SUFFIX = {"easy", "normal", "hard"};
// The bar's share of the decode and of the chart maker (the rest is the saving and the end).
constexpr float DECODE_SHARE = 0.3f;
constexpr float CHARTING_SHARE = 0.55f;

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

// The decoder's reason a file does not play, which already names the file; said once.
std::string unplayable(const std::string& file, const std::string& reason) {
    const std::string named = file + ": ";
    const std::string why = reason.rfind(named, 0) == 0 ? reason.substr(named.size()) : reason;
    return named + "not a playable audio file (" + why + ")";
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
        return platform::Error{unplayable(file, opened.error())};
    const double seconds = (*opened)->length();
    if (seconds <= 0.0)
        return platform::Error{file + ": holds no audio"};
    if (seconds > OWN_SONG_MAX_SECONDS)
        return platform::Error{file + ": " + std::to_string(static_cast<int>(seconds / 60.0)) +
                               " minutes long; songs of up to " +
                               std::to_string(static_cast<int>(OWN_SONG_MAX_SECONDS / 60.0)) +
                               " minutes are played"};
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
    // The music streams from its file as the game's own songs do: a song decoded whole would hold
    // its pair of floats, 440 MB for twenty minutes, all the while it plays.
    song->music = *opened;
    const bool brought = std::all_of(found.charts.begin(), found.charts.end(),
                                     [](const std::string& chart) { return !chart.empty(); });
    const bool reuse = brought || (!request.regenerate && allExist(cached));
    if (!reuse) {
        // The chart maker reads one channel, the mean of the pair the mixer would play, decoded a
        // block at a time; it is let go once the charts are made, before the song starts.
        int mixedChannels = 1;
        auto mix = AnalysisAudio::MixAtRate(file, sampleRate, mixedChannels, [&](long done, long total) {
            report(DECODE_SHARE * static_cast<float>(done) / static_cast<float>(std::max(total, 1L)),
                   "decoding");
        });
        if (!mix)
            return platform::Error{unplayable(file, mix.error())};
        report(DECODE_SHARE, "charting");
        const ChartMaker::Charts charts =
            ChartMaker::FromMix(**mix, mixedChannels, song->title, found.description.bpm, [&](float done) {
                report(DECODE_SHARE + CHARTING_SHARE * done, "charting");
            });
        mix->reset();
        if (std::string problem = playable_charts::problem(charts, file, seconds); !problem.empty())
            return platform::Error{problem};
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
        return platform::Error{path + ": " + (error ? error.message() : std::string("no such file"))};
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
