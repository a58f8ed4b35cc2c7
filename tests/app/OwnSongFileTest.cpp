// A songs-folder song whose audio went bad after the scan saw it (gone, cut
// short, claiming hours, or noise-free silence) is refused when it is
// prepared, naming the file, and nothing is written; a good one fills the
// charts it lacks from the cache, and "Regenerate charts" makes them afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/PluckClip.h"
#include "app/OwnSongFile.h"
#include "platform/AudioFixtures.h"
#include "platform/TempFolder.h"
#include "platform/audio/WavWriter.h"
#include "state/OwnSong.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> found;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            found.push_back(entry.path());
    return found;
}

FolderSong songAt(const fs::path& audio) {
    FolderSong song;
    song.key = audio.filename().string();
    song.audio = audio.string();
    song.description.title = audio.stem().string();
    return song;
}

struct BadAudio {
    const char* name;
    // Writes the file (or not) at the path.
    void (*make)(const fs::path& file);
    const char* says;
};

class OwnSongFileBadAudioTest : public testing::TestWithParam<BadAudio> {};

} // namespace

TEST_P(OwnSongFileBadAudioTest, IsRefusedNamingTheFileAndNothingIsWritten) {
    TempFolder temp;
    const fs::path audio = temp.path() / "songs" / "song.wav";
    fs::create_directories(audio.parent_path());
    GetParam().make(audio);
    const fs::path store = temp.path() / "store";
    const auto prepared = prepareFolderSong(songAt(audio), store, 48000);
    ASSERT_FALSE(prepared);
    EXPECT_NE(prepared.error().find(audio.string()), std::string::npos) << prepared.error();
    EXPECT_NE(prepared.error().find(GetParam().says), std::string::npos) << prepared.error();
    EXPECT_TRUE(filesUnder(store).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, OwnSongFileBadAudioTest,
    testing::Values(
        BadAudio{"Gone", [](const fs::path&) {}, "not a playable audio file"},
        BadAudio{"CutShort",
                 [](const fs::path& file) {
                     std::ofstream(file, std::ios::binary)
                         << audio_fixtures::wavBytes(44100, 2, 44100 * 4 * 60, 44100 * 4);
                 },
                 "not a playable audio file"},
        BadAudio{"ThreeHours",
                 [](const fs::path& file) {
                     // A header claiming three hours of 8 kHz mono, and the data to match.
                     constexpr std::uint32_t bytes = 8000u * 2u * 3u * 3600u;
                     std::ofstream out(file, std::ios::binary);
                     out << audio_fixtures::wavBytes(8000, 1, bytes, 0);
                     out.seekp(static_cast<std::streamoff>(44 + bytes - 1));
                     out.put('\0');
                 },
                 "longer than an hour"},
        BadAudio{"Silence",
                 [](const fs::path& file) {
                     ASSERT_TRUE(audio_fixtures::writeAudio(file.string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                                            8000, 1, std::vector<float>(8000 * 20, 0.0f)));
                 },
                 "no notes to chart"},
        BadAudio{"OneSecondOfMusic",
                 [](const fs::path& file) {
                     const platform::AudioClip clip = plucks(44100, 2, 1.0f, {0.1, 0.35, 0.6, 0.85});
                     platform::WavWriter writer;
                     ASSERT_TRUE(writer.open(file.string(), clip.sampleRate));
                     writer.write(clip.samples.data(), static_cast<int>(clip.frames()));
                     writer.close();
                 },
                 "only 1.0 s long, too short to chart"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Twenty seconds of plucks on the beat of 120 bpm, a song the chart maker can chart.
fs::path writeTune(const fs::path& folder) {
    std::vector<double> starts;
    for (double t = 0.5; t < 19.0; t += 0.5)
        starts.push_back(t);
    const platform::AudioClip clip = plucks(44100, 2, 20.0f, starts);
    const fs::path audio = folder / "songs" / "tune.wav";
    fs::create_directories(audio.parent_path());
    platform::WavWriter writer;
    EXPECT_TRUE(writer.open(audio.string(), clip.sampleRate));
    writer.write(clip.samples.data(), static_cast<int>(clip.frames()));
    writer.close();
    return audio;
}

} // namespace

TEST(OwnSongFile, TheBarMovesWithTheDecodeAndTheOnsetsAsTheyGo) {
    TempFolder temp;
    const fs::path audio = writeTune(temp.path());
    std::vector<std::pair<float, std::string>> reports;
    OwnSongRequest request;
    request.progress = [&](float done, const std::string& step) { reports.emplace_back(done, step); };
    ASSERT_TRUE(prepareFolderSong(songAt(audio), temp.path() / "store", 48000, request));
    ASSERT_FALSE(reports.empty());
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].first, reports[i - 1].first)
            << "report " << i << " (" << reports[i].second << ")";
    std::set<float> decoding, charting;
    float decodeEnd = 0.0f;
    for (const auto& [done, step] : reports) {
        if (step == "decoding") {
            decoding.insert(done);
            decodeEnd = done;
        }
        if (step == "charting")
            charting.insert(done);
    }
    // Twenty seconds decode in about 54 blocks and make 2000 frames of onset curve: each step moves
    // the bar several times on its own, and the decode ends where the charting starts.
    EXPECT_GE(decoding.size(), 6u);
    ASSERT_FALSE(charting.empty());
    EXPECT_EQ(*charting.begin(), decodeEnd);
    // The chart maker's later steps (the tempo, three levels) report five times; the onsets, as
    // often again at least.
    EXPECT_GE(charting.size(), 5u + 6u);
    EXPECT_EQ(reports.back(), std::make_pair(1.0f, std::string("ready")));
}

TEST(OwnSongFile, ChartsAreMadeOnceAndMadeAfreshOnlyWhenAskedFor) {
    TempFolder temp;
    const fs::path audio = writeTune(temp.path());
    const fs::path store = temp.path() / "store";

    std::vector<float> progress;
    OwnSongRequest request;
    request.progress = [&](float done, const std::string&) { progress.push_back(done); };
    const auto first = prepareFolderSong(songAt(audio), store, 48000, request);
    ASSERT_TRUE(first) << first.error();
    EXPECT_FALSE(first->fromCache);
    EXPECT_EQ(first->song->title, "tune");
    ASSERT_GE(progress.size(), 4u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    for (const std::string& chart : first->song->charts)
        EXPECT_TRUE(fs::exists(chart)) << chart;
    const auto written = fs::last_write_time(first->song->charts[0]);

    const auto second = prepareFolderSong(songAt(audio), store, 48000);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->fromCache);
    EXPECT_EQ(second->song->charts, first->song->charts);

    request.regenerate = true;
    fs::last_write_time(first->song->charts[0], written - std::chrono::hours(1));
    const auto again = prepareFolderSong(songAt(audio), store, 48000, request);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->fromCache);
    EXPECT_GT(fs::last_write_time(again->song->charts[0]), written - std::chrono::hours(1)) << "written anew";
    // Only the cache folder holds anything in the store folder.
    for (const fs::path& path : filesUnder(store))
        EXPECT_EQ(path.string().rfind((store / "own-charts").string(), 0), 0u) << path;
}
