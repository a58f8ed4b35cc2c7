// An audio file of the player's own, named on the command line, is charted
// and played through the normal run; a file that cannot be played ends the
// start with a notice naming it, exit code 2 and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "GameRun.h"
#include "analysis/PluckClip.h"
#include "platform/audio/WavWriter.h"

namespace {

namespace fs = std::filesystem;

// Twenty seconds of plucks on a 120 bpm grid with an off-beat now and then: a song with notes for both sides.
fs::path renderSong(const fs::path& folder) {
    std::vector<double> starts;
    int step = 0;
    for (double t = 0.5; t < 19.5; t += 0.25, ++step)
        if (step % 2 == 0 || step % 7 == 3)
            starts.push_back(t);
    const platform::AudioClip clip = plucks(44100, 2, 20.0f, starts);
    const fs::path path = folder / "my tune.wav";
    platform::WavWriter writer;
    EXPECT_TRUE(writer.open(path.string(), clip.sampleRate));
    writer.write(clip.samples.data(), static_cast<int>(clip.frames()));
    writer.close();
    return path;
}

// An 8-bit mono WAV of `seconds` of one level (128 is silence).
void writeFlatWav(const fs::path& path, double seconds, int rate) {
    const auto bytes = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate));
    u16(1);
    u16(8);
    out << "data";
    u32(bytes);
    const std::vector<char> block(1 << 16, static_cast<char>(128));
    for (std::uint32_t left = bytes; left > 0;) {
        const auto n = std::min<std::uint32_t>(left, static_cast<std::uint32_t>(block.size()));
        out.write(block.data(), n);
        left -= n;
    }
}

std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        found.push_back(entry.path());
    return found;
}

TEST(OwnSongTest, AutoplayWinsEveryDifficultyAndTheSecondStartUsesTheCache) {
    TempDataDir dir;
    const fs::path song = renderSong(dir.path());
    bool first = true;
    for (const char* difficulty : {"easy", "normal", "hard"}) {
        SCOPED_TRACE(difficulty);
        const GameRun run = runGame(dir, {"--play", song.string(), "--difficulty", difficulty, "--autoplay"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(first ? ": charted in" : ": charts from the cache in"), std::string::npos)
            << run.output;
        first = false;
        ASSERT_TRUE(run.report.is_object()) << run.output;
        const auto& report = run.report;
        EXPECT_EQ(report["result"], "win") << report.dump(2);
        EXPECT_GT(report["playerNotes"].get<int>(), 5) << report.dump(2);
        EXPECT_EQ(report["sick"], report["playerNotes"]) << report.dump(2);
        EXPECT_EQ(report["misses"], 0);
        ASSERT_EQ(report["songs"].size(), 1u);
        EXPECT_EQ(report["songs"][0]["song"], "my tune");
    }
    // One set of charts for the file, made by the first start and read by the others.
    std::vector<fs::path> charts;
    for (const fs::path& path : entries(dir.path() / "own-charts"))
        if (path.extension() == ".json")
            charts.push_back(path.filename());
    std::sort(charts.begin(), charts.end());
    EXPECT_EQ(charts,
              (std::vector<fs::path>{"my tune-easy.json", "my tune-hard.json", "my tune-normal.json"}));
}

TEST(OwnSongTest, TheScoreOfAnOwnSongLeavesTheFreePlayBestsAlone) {
    TempDataDir dir;
    const fs::path song = renderSong(dir.path());
    const GameRun own = runGame(dir, {"--play", song.string(), "--difficulty", "easy", "--autoplay"});
    ASSERT_EQ(own.exitCode, 0) << own.output;
    ASSERT_EQ(own.report["result"], "win") << own.output;
    // The song that lent its stage keeps no best score of the own song's run.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir.path() / "progress.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    int bests = -1;
    sqlite3_exec(
        db, "SELECT COUNT(*) FROM prefs WHERE key LIKE 'HIGHSCORESONG%' AND value > 0",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::stoi(values[0]);
            return 0;
        },
        &bests, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(bests, 0);
}

// The same song encoded by sox (a build dependency) plays the same way; the
// codecs' own decoding is the decoder tests' matter, this is the path through the game.
TEST(OwnSongTest, FlacAndOggFilesArePlayedToo) {
    TempDataDir dir;
    const fs::path wav = renderSong(dir.path());
    for (const char* extension : {".flac", ".ogg"}) {
        SCOPED_TRACE(extension);
        const fs::path encoded = dir.path() / (std::string("tune") + extension);
        const std::string command = "sox '" + wav.string() + "' '" + encoded.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const GameRun run = runGame(dir, {"--play", encoded.string(), "--difficulty", "hard", "--autoplay"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.report["result"], "win") << run.report.dump(2);
        EXPECT_EQ(run.report["sick"], run.report["playerNotes"]) << run.report.dump(2);
        EXPECT_GT(run.report["playerNotes"].get<int>(), 5);
    }
}

// A song folder: its song.json names it, its own hard chart is played as written, and the
// difficulties it brings no chart for are made from its audio. A broken part is said and left out.
TEST(OwnSongTest, ASongFolderPlaysWithItsDescriptionAndItsOwnCharts) {
    TempDataDir dir;
    const fs::path folder = dir.path() / "Night Drive";
    fs::create_directories(folder);
    fs::rename(renderSong(dir.path()), folder / "night.wav");
    std::ofstream(folder / "song.json") << R"({"title": "Night Drive", "artist": "The Owls"})";
    // Three player notes, hand-placed on the plucks, in the second bar (a player's section).
    std::ofstream(folder / "night-hard.json")
        << R"({"song":{"song":"Night Drive","bpm":120,"notes":[)"
        << R"({"lengthInSteps":16,"mustHitSection":false,"sectionNotes":[]},)"
        << R"({"lengthInSteps":16,"mustHitSection":true,"sectionNotes":[[2500,0,0],[3000,1,0],[3500,2,0]]}]}})";
    std::ofstream(folder / "night-easy.json") << "{ broken";

    const GameRun hard = runGame(dir, {"--play", folder.string(), "--difficulty", "hard", "--autoplay"});
    ASSERT_EQ(hard.exitCode, 0) << hard.output;
    EXPECT_NE(hard.output.find((folder / "night-easy.json").string()), std::string::npos) << hard.output;
    EXPECT_EQ(hard.report["songs"][0]["song"], "Night Drive") << hard.report.dump(2);
    EXPECT_EQ(hard.report["result"], "win") << hard.report.dump(2);
    EXPECT_EQ(hard.report["playerNotes"], 3) << "the folder's own hard chart";
    EXPECT_EQ(hard.report["sick"], 3);

    for (const char* difficulty : {"easy", "normal"}) {
        const GameRun made =
            runGame(dir, {"--play", folder.string(), "--difficulty", difficulty, "--autoplay"});
        ASSERT_EQ(made.exitCode, 0) << made.output;
        EXPECT_EQ(made.report["result"], "win") << made.report.dump(2);
        EXPECT_GT(made.report["playerNotes"].get<int>(), 5) << difficulty << ": made from the audio";
        EXPECT_EQ(made.report["sick"], made.report["playerNotes"]);
    }
    // The made charts went to the cache, nothing into the song's folder.
    std::vector<fs::path> inFolder;
    for (const auto& entry : fs::directory_iterator(folder))
        inFolder.push_back(entry.path().filename());
    std::sort(inFolder.begin(), inFolder.end());
    EXPECT_EQ(inFolder,
              (std::vector<fs::path>{"night-easy.json", "night-hard.json", "night.wav", "song.json"}));
}

// Notes a second each difficulty keeps to over a four-bar phrase (the chart maker's limits).
constexpr std::array<double, 3> MOST_NOTES_PER_SECOND = {2.0, 4.0, 8.0};

// Checks a made chart keeps its difficulty's density in every four-bar phrase; the notes it holds.
int expectDensity(const fs::path& chart, int level) {
    std::ifstream in(chart);
    const auto song = nlohmann::json::parse(in).at("song");
    const double phrase = 4 * 4 * 60.0 / song.at("bpm").get<double>();
    std::map<int, int> perPhrase;
    int notes = 0;
    for (const auto& section : song.at("notes"))
        for (const auto& note : section.at("sectionNotes")) {
            ++perPhrase[static_cast<int>(note.at(0).get<double>() / 1000.0 / phrase)];
            ++notes;
        }
    for (const auto& [index, count] : perPhrase)
        EXPECT_LE(count, MOST_NOTES_PER_SECOND[static_cast<std::size_t>(level)] * phrase * 1.02 + 1)
            << chart << " phrase " << index;
    return notes;
}

// One of the game's rendered songs (music and voices mixed, its first minute) encoded by the
// Debian encoders as FLAC, MP3 and Opus: each is charted and an autoplay run of each difficulty
// wins with every judgement Sick, within the density limits.
TEST(OwnSongTest, ARenderedSongAsFlacMp3AndOpusWinsEveryDifficultyAllSick) {
    const fs::path music = dataFolder() / "Music" / "sunny-side.ogg";
    if (!fs::exists(music))
        GTEST_SKIP() << "no rendered songs in " << dataFolder();
    TempDataDir dir;
    const fs::path wav = dir.path() / "sunny.wav";
    const std::string mix = "sox -m '" + music.string() + "' '" +
                            (dataFolder() / "Voices" / "sunny-side.ogg").string() + "' '" + wav.string() +
                            "' trim 0 60";
    ASSERT_EQ(std::system(mix.c_str()), 0) << mix;
    struct Encoding {
        const char* extension;
        std::string command;
    };
    const std::vector<Encoding> encodings = {
        {".flac", "sox '%in' '%out'"},
        {".mp3", "lame --quiet -V 2 '%in' '%out'"},
        {".opus", "opusenc --quiet '%in' '%out'"},
    };
    for (const Encoding& encoding : encodings) {
        SCOPED_TRACE(encoding.extension);
        const fs::path encoded = dir.path() / (std::string("sunny") + encoding.extension);
        std::string command = encoding.command;
        command.replace(command.find("%in"), 3, wav.string());
        command.replace(command.find("%out"), 4, encoded.string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            SCOPED_TRACE(difficulty);
            const GameRun run =
                runGame(dir, {"--play", encoded.string(), "--difficulty", difficulty, "--autoplay"});
            ASSERT_EQ(run.exitCode, 0) << run.output;
            EXPECT_EQ(run.report["result"], "win") << run.report.dump(2);
            EXPECT_GT(run.report["playerNotes"].get<int>(), 20);
            EXPECT_EQ(run.report["sick"], run.report["playerNotes"]) << run.report.dump(2);
            EXPECT_EQ(run.report["misses"], 0);
        }
    }
    int charts = 0;
    for (const fs::path& path : entries(dir.path() / "own-charts"))
        for (int level = 0; level < 3; ++level)
            if (path.filename().string().ends_with(std::string("-") +
                                                   std::array{"easy", "normal", "hard"}[level] + ".json")) {
                EXPECT_GT(expectDensity(path, level), 20) << path;
                ++charts;
            }
    EXPECT_EQ(charts, 9) << "three charts for each of the three files";
}

struct BadFile {
    const char* name;
    // Makes the file in the folder and returns its path.
    fs::path (*make)(const fs::path& folder);
    // What the notice says besides the file's name.
    const char* says;
};

class OwnSongBadInputTest : public testing::TestWithParam<BadFile> {};

TEST_P(OwnSongBadInputTest, EndsWithANoticeNamingTheFileAndWritesNothing) {
    TempDataDir dir;
    const fs::path files = dir.path() / "files";
    fs::create_directories(files);
    const fs::path file = GetParam().make(files);
    const GameRun run = runGame(dir, {"--play", file.string(), "--autoplay"});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(file.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
    // Only the test's own files are in the folder: no save, no charts, no report.
    for (const fs::path& path : entries(dir.path()))
        EXPECT_EQ(path.string().rfind(files.string(), 0), 0u) << path;
}

INSTANTIATE_TEST_SUITE_P(Files, OwnSongBadInputTest,
                         testing::Values(BadFile{"Missing",
                                                 [](const fs::path& folder) { return folder / "gone.ogg"; },
                                                 "no such file"},
                                         BadFile{"NotAudio",
                                                 [](const fs::path& folder) {
                                                     std::ofstream(folder / "notes.mp3")
                                                         << "these are words, not music\n";
                                                     return folder / "notes.mp3";
                                                 },
                                                 "not a playable audio file"},
                                         BadFile{"Empty",
                                                 [](const fs::path& folder) {
                                                     std::ofstream(folder / "empty.flac");
                                                     return folder / "empty.flac";
                                                 },
                                                 "not a playable audio file"},
                                         BadFile{"Folder",
                                                 [](const fs::path& folder) {
                                                     fs::create_directories(folder / "album.d");
                                                     return folder / "album.d";
                                                 },
                                                 "no audio file"},
                                         BadFile{"Silence",
                                                 [](const fs::path& folder) {
                                                     writeFlatWav(folder / "quiet.wav", 30.0, 8000);
                                                     return folder / "quiet.wav";
                                                 },
                                                 "no notes to chart"},
                                         BadFile{"Noise",
                                                 [](const fs::path& folder) {
                                                     const fs::path noise = folder / "hiss.wav";
                                                     const std::string command =
                                                         "sox -n -r 22050 -c 1 '" + noise.string() +
                                                         "' synth 20 whitenoise vol 0.3";
                                                     EXPECT_EQ(std::system(command.c_str()), 0);
                                                     return noise;
                                                 },
                                                 "no beat to chart"},
                                         BadFile{"TooLong",
                                                 [](const fs::path& folder) {
                                                     writeFlatWav(folder / "long.wav", 21 * 60.0, 8000);
                                                     return folder / "long.wav";
                                                 },
                                                 "minutes long"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
