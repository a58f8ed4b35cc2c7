// Charts from audio and the songs folder's scan, the two waits a player of
// their own music meets. A three-minute song decoded, analysed and charted at
// every difficulty should take under 0.5 s of one core; a songs folder of 500
// files should be scanned in under 1 s.
#include "analysis/ChartMaker.h"
#include "app/OwnSongFile.h"
#include "platform/AudioFixtures.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/core/Log.h"
#include "platform/files/DataFolder.h"
#include "state/OwnSong.h"
#include "state/SongsFolder.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

// Every byte the program holds through operator new, and the most it has held since the last
// reset: the song's buffers (decoded samples, the detector's copies, the spectrum) all live there.
namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void* counted(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const long long now = liveBytes += static_cast<long long>(malloc_usable_size(block));
    for (long long peak = peakBytes.load(); now > peak && !peakBytes.compare_exchange_weak(peak, now);)
        ;
    return block;
}
void uncounted(void* block) noexcept {
    if (!block)
        return;
    liveBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
} // namespace

void* operator new(std::size_t size) {
    return counted(size);
}
void* operator new[](std::size_t size) {
    return counted(size);
}
void operator delete(void* block) noexcept {
    uncounted(block);
}
void operator delete[](void* block) noexcept {
    uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept {
    uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    uncounted(block);
}

namespace {

namespace fs = std::filesystem;

constexpr double SONG_SECONDS = 180.0;

// Every file the benchmarks make, in a folder of this run's own, removed when the run ends: two runs
// at once once rewrote the same song under each other's decoder and crashed.
const fs::path& scratch() {
    static const struct Folder {
        fs::path path;
        Folder() {
            std::string name = (fs::temp_directory_path() / "singoff-bench-XXXXXX").string();
            if (!mkdtemp(name.data())) {
                std::perror("singoff-bench: no folder of its own in the temporary folder");
                std::exit(1);
            }
            path = name;
        }
        ~Folder() {
            std::error_code error;
            fs::remove_all(path, error);
        }
    } folder;
    return folder.path;
}

// Two of the game's songs, music and voices mixed, joined and cut to three minutes by sox, made once.
const std::string& threeMinutes() {
    static const std::string path = [] {
        const std::string out = (scratch() / "chart-3min.ogg").string();
        const std::string data = platform::builtInDataFolder();
        const std::string song = "'|sox -m " + data + "/Music/paper-planes.ogg " + data +
                                 "/Voices/paper-planes.ogg -p' '|sox -m " + data + "/Music/last-stand.ogg " +
                                 data + "/Voices/last-stand.ogg -p'";
        const std::string command =
            "sox " + song + " '" + out + "' trim 0 " + std::to_string(SONG_SECONDS) + " 2>/dev/null";
        return std::system(command.c_str()) == 0 ? out : std::string();
    }();
    return path;
}

// False, with the benchmark skipped, when sox could not make the song; logging is off either way.
bool songReady(benchmark::State& state) {
    platform::Log::setEnabled(false);
    if (!threeMinutes().empty())
        return true;
    state.SkipWithError("the three-minute song could not be made with sox from the data folder");
    return false;
}

// The song decoded as the game plays it, and its onsets: what the chart-making steps start from.
struct AnalysedSong {
    std::shared_ptr<platform::AudioClip> clip;
    OnsetSettings settings;
    OnsetAnalysis analysis;
};

AnalysedSong analysedSong() {
    AnalysedSong song{*platform::decodeAudioFile(threeMinutes(), 48000), {}, {}};
    song.analysis = OnsetDetector::Analyse(*song.clip, song.settings);
    return song;
}

void BM_ChartsFromAudio(benchmark::State& state) {
    if (!songReady(state))
        return;
    std::size_t notes = 0;
    for (auto _ : state) {
        auto clip = platform::decodeAudioFile(threeMinutes(), 48000);
        const ChartMaker::Charts charts = ChartMaker::FromAudio(**clip, "bench");
        notes = 0;
        for (const RootBattle& level : charts.levels)
            for (const NoteBattle& section : level.song.notes)
                notes += section.sectionNotes.size();
    }
    state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_ChartsFromAudio)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The chart-making step alone (the analysis done beforehand), all three difficulties.
void BM_MakeCharts(benchmark::State& state) {
    if (!songReady(state))
        return;
    const AnalysedSong song = analysedSong();
    const TempoMap tempo =
        TempoEstimator::Track(song.analysis.flux, song.settings.framesPerSecond, song.analysis.onsets);
    for (auto _ : state) {
        const Loudness loudness = Loudness::Of(*song.clip);
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            benchmark::DoNotOptimize(ChartMaker::MakeWithTempoChanges(
                song.analysis.onsets, tempo, song.clip->length(), difficulty, "bench", &loudness));
    }
}
BENCHMARK(BM_MakeCharts)->Unit(benchmark::kMillisecond);

// The tempo map of the song (it changes tempo where its two songs meet) once its onsets are found,
// as the charts pay for it: the onset analysis carries the curve's self-similarity and tempo estimate
// from its own look at the beat grid.
void BM_TempoMap(benchmark::State& state) {
    if (!songReady(state))
        return;
    const OnsetAnalysis analysis = analysedSong().analysis;
    std::size_t changes = 0;
    for (auto _ : state)
        changes =
            TempoEstimator::Track(analysis.similarity, analysis.estimate, analysis.onsets).segments.size() -
            1;
    state.counters["changes"] = static_cast<double>(changes);
}
BENCHMARK(BM_TempoMap)->Unit(benchmark::kMillisecond);

// A song of the player's own `minutes` long (a built-in song's music and voices, looped by sox),
// charted afresh and made ready to play as a first play of it does: the most bytes held at once,
// and those the song still holds while it plays. Made once per length and run.
// 53 bars of paper-planes at 126 BPM: looped, its beat goes on across each join.
constexpr const char* PAPER_PLANES_BARS = "100.952381";

void BM_OwnSongMemory(benchmark::State& state) {
    platform::Log::setEnabled(false);
    const auto minutes = state.range(0);
    const std::string song = (scratch() / ("own-" + std::to_string(minutes) + "min.ogg")).string();
    if (!fs::exists(song)) {
        const std::string data = platform::builtInDataFolder();
        const std::string command = "sox -m " + data + "/Music/paper-planes.ogg " + data +
                                    "/Voices/paper-planes.ogg '" + song + "' trim 0 " + PAPER_PLANES_BARS +
                                    " repeat 12 trim 0 " + std::to_string(minutes * 60) + " 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            return state.SkipWithError("sox could not make the song");
    }
    const fs::path store = scratch() / "own-store";
    long long peak = 0, held = 0;
    for (auto _ : state) {
        fs::remove_all(store);
        const long long before = liveBytes.load();
        peakBytes = before;
        auto prepared = prepareOwnSong(song, store, 48000);
        if (!prepared)
            return state.SkipWithError(prepared.error().c_str());
        peak = peakBytes.load() - before;
        held = liveBytes.load() - before;
    }
    fs::remove_all(store);
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["held_while_playing_MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    // The libraries' own buffers (the resampler's, the decoders') come from malloc and are counted
    // here alone; the process's peak is this song's when the benchmark runs by itself
    // (--benchmark_filter=OwnSongMemory/10/).
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["process_peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_OwnSongMemory)->Arg(3)->Arg(10)->Arg(19)->Iterations(1)->Unit(benchmark::kMillisecond);

// `count` songs of 5 s in the given formats (all five when empty), and `folders` song folders each
// holding audio, a song.json and a chart; made once per shape and run.
fs::path songsFolder(const std::string& name, const std::vector<audio_fixtures::Format>& formats, int count,
                     int folders) {
    const fs::path songs = scratch() / ("songs-" + name);
    if (fs::exists(songs))
        return songs;
    fs::create_directories(songs);
    const std::vector<float> tone = audio_fixtures::sine(48000, 2, 5.0, 440.0);
    for (int i = 0; i < count; ++i) {
        const audio_fixtures::Format& format = formats[static_cast<std::size_t>(i) % formats.size()];
        audio_fixtures::writeAudio((songs / ("song " + std::to_string(i) + format.extension)).string(),
                                   format.sndfileFormat, 48000, 2, tone);
    }
    for (int i = 0; i < folders; ++i) {
        const fs::path folder = songs / ("album song " + std::to_string(i));
        fs::create_directories(folder);
        audio_fixtures::writeAudio((folder / "track.flac").string(), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000,
                                   2, tone);
        std::ofstream(folder / "song.json") << R"({"title":"Album song )" << i << R"(","bpm":120})";
        std::ofstream(folder / "track-hard.json")
            << R"({"song":{"song":"x","bpm":120,"notes":[{"lengthInSteps":16,"sectionNotes":[[500,1,0]]}]}})";
    }
    return songs;
}

void scan(benchmark::State& state, const fs::path& folder) {
    std::size_t songs = 0;
    for (auto _ : state)
        songs = scanSongsFolder(folder).songs.size();
    state.counters["songs"] = static_cast<double>(songs);
}

// 500 files: 400 songs, 80 in each format, and 50 song folders of audio, song.json and a chart.
void BM_ScanSongsFolder(benchmark::State& state) {
    scan(state, songsFolder("mixed", audio_fixtures::allFormats(), 400, 50));
}
BENCHMARK(BM_ScanSongsFolder)->Unit(benchmark::kMillisecond);

// 100 songs of one format, to see which costs the most to check.
void BM_ScanSongsOfOneFormat(benchmark::State& state) {
    const audio_fixtures::Format& format =
        audio_fixtures::allFormats()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(format.extension);
    scan(state, songsFolder(std::string(format.extension + 1), {format}, 100, 0));
}
BENCHMARK(BM_ScanSongsOfOneFormat)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
