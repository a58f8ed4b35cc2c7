// The songs folder scan: what makes a song (an audio file, or a folder with
// one and its optional charts and song.json), what each kind of bad entry
// says, that the rest still loads and that nothing is written; the worker
// delivers its result to the thread that asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/AudioFixtures.h"
#include "platform/TempFolder.h"
#include "state/SongsFolder.h"

namespace {

namespace fs = std::filesystem;

void writeFolderTone(const fs::path& path, double seconds = 1.0) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(audio_fixtures::writeAudio(path.string(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1,
                                           audio_fixtures::sine(22050, 1, seconds, 440.0)));
}

// A battle chart with one note, as a chart author would write it.
constexpr const char* GOOD_CHART =
    R"({"song":{"song":"x","bpm":100,"notes":[{"lengthInSteps":16,"mustHitSection":true,)"
    R"("sectionNotes":[[1000,1,0]]}]}})";

// Every file under the folder with its size and time: what a scan must leave as it found it.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> folderSnapshot(const fs::path& folder) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_symlink())
            files[entry.path().string()] = {};
        else
            files[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0,
                                            fs::last_write_time(entry.path())};
    }
    return files;
}

std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

bool anyNoticeHas(const SongsFolderScan& scan, const std::string& file, const std::string& says) {
    return std::any_of(scan.notices.begin(), scan.notices.end(), [&](const std::string& notice) {
        return notice.find(file) != std::string::npos && notice.find(says) != std::string::npos;
    });
}

} // namespace

TEST(SongsFolder, FindsFilesAndFoldersAndNamesEveryEntryItCannotUse) {
    TempFolder temp;
    const fs::path songs = songsFolderIn(temp.path());
    EXPECT_EQ(songs, temp.path() / "songs");
    // Songs: a lone file, a folder with its description and charts, a folder whose audio is named
    // otherwise than the folder, and one whose song.json and easy chart are broken.
    writeFolderTone(songs / "zebra crossing.wav");
    writeFolderTone(songs / "Night Drive" / "Night Drive.wav");
    temp.write("songs/Night Drive/song.json",
               R"j({"title":"Night Drive (live)","artist":"The Owls","opponent":"Marlo","bpm":128})j");
    temp.write("songs/Night Drive/Night Drive-hard.json", GOOD_CHART);
    temp.write("songs/Night Drive/cover.txt", "art goes here");
    writeFolderTone(songs / "second" / "take.wav");
    temp.write("songs/second/second-normal.json", GOOD_CHART);
    writeFolderTone(songs / "mended" / "mended.wav");
    temp.write("songs/mended/song.json", R"({"title": 12})");
    temp.write("songs/mended/mended-easy.json", "{ not json");
    // Not songs.
    temp.write("songs/readme.txt", "drop songs here");
    temp.write("songs/words.mp3", "these are words, not music");
    temp.write("songs/empty.flac", "");
    fs::create_directories(songs / "no audio");
    temp.write("songs/no audio/lyrics.txt", "la la");
    temp.write("songs/.cache/abc/x.json", "{}");
    fs::create_symlink(songs / "gone.ogg", songs / "dangling.ogg");

    const auto before = folderSnapshot(temp.path());
    const SongsFolderScan scan = scanSongsFolder(songs);
    EXPECT_EQ(folderSnapshot(temp.path()), before) << "a scan writes nothing";

    EXPECT_EQ(scan.state, SongsFolderState::Found);
    std::vector<std::string> titles;
    for (const FolderSong& song : scan.songs)
        titles.push_back(song.description.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"mended", "Night Drive (live)", "take", "zebra crossing"}));

    const FolderSong& mended = scan.songs[0];
    EXPECT_EQ(mended.key, "mended");
    EXPECT_EQ(mended.charts, (std::array<std::string, 3>{})) << "the broken chart is left to the chart maker";

    const FolderSong& night = scan.songs[1];
    EXPECT_EQ(night.key, "Night Drive");
    EXPECT_EQ(night.audio, (songs / "Night Drive" / "Night Drive.wav").string());
    EXPECT_EQ(night.description.artist, "The Owls");
    EXPECT_EQ(night.description.opponent, "Marlo");
    EXPECT_DOUBLE_EQ(night.description.bpm, 128.0);
    EXPECT_EQ(night.charts[0], "");
    EXPECT_EQ(night.charts[2], (songs / "Night Drive" / "Night Drive-hard.json").string());

    // A chart named after the folder serves an audio file named otherwise.
    EXPECT_EQ(scan.songs[2].charts[1], (songs / "second" / "second-normal.json").string());
    EXPECT_EQ(scan.songs[3].key, "zebra crossing.wav");
    EXPECT_EQ(scan.songs[3].audio, (songs / "zebra crossing.wav").string());

    EXPECT_TRUE(anyNoticeHas(scan, "mended/song.json", "title: expected a string")) << scan.notices.front();
    EXPECT_TRUE(anyNoticeHas(scan, "mended-easy.json", "made from the audio instead"));
    EXPECT_TRUE(anyNoticeHas(scan, "readme.txt", "not a song"));
    EXPECT_TRUE(anyNoticeHas(scan, "words.mp3", "not a playable audio file"));
    EXPECT_TRUE(anyNoticeHas(scan, "empty.flac", "not a playable audio file"));
    EXPECT_TRUE(anyNoticeHas(scan, "no audio", "no audio file"));
    EXPECT_TRUE(anyNoticeHas(scan, "dangling.ogg", "cannot be read"));
    EXPECT_EQ(scan.notices.size(), 7u) << "one notice per problem, none for the hidden cache or the cover";
}

TEST(SongsFolder, OddNamesLinksAndLeadingBytesAreTakenAsAPlayerMeansThem) {
    TempFolder temp;
    const fs::path songs = songsFolderIn(temp.path());
    const fs::path elsewhere = temp.path() / "music elsewhere";
    writeFolderTone(songs / "Beyoncé — ‘Déjà vu’ it's \"live\" ♪.wav");
    writeFolderTone(elsewhere / "linked.wav");
    writeFolderTone(elsewhere / "album" / "album.wav");
    // A whole album dropped in as one folder: its first track plays and the rest are said.
    writeFolderTone(songs / "Greatest Hits" / "01 opener.wav");
    writeFolderTone(songs / "Greatest Hits" / "02 ballad.wav");
    writeFolderTone(songs / "Greatest Hits" / "03 closer.wav");
    fs::create_symlink(elsewhere / "linked.wav", songs / "a link.wav");
    fs::create_symlink(elsewhere / "album", songs / "album link");
    // Links that would read the songs folder again as one of its own songs, or never end.
    fs::create_symlink(".", songs / "loop");
    fs::create_symlink(temp.path(), songs / "up");
    fs::create_symlink("itself", songs / "itself");
    // An MP3 after some kilobytes of other bytes plays (the decoder skips them); so must the scan
    // take it. A picture renamed to .mp3, or noise bytes, are not audio.
    const std::string mp3 = (temp.path() / "frames.mp3").string();
    ASSERT_TRUE(audio_fixtures::writeAudio(mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2,
                                           audio_fixtures::sine(44100, 2, 1.0, 440.0)));
    std::ifstream in(mp3, std::ios::binary);
    const std::string frames((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string junk(3000, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>((i * 2654435761u) >> 13);
    temp.write("songs/after junk.mp3", junk + frames);
    temp.write("songs/picture.mp3", std::string("\x89PNG\r\n\x1a\n", 8) + junk);
    temp.write("songs/only junk.mp3", junk + junk);

    const SongsFolderScan scan = scanSongsFolder(songs);
    std::map<std::string, std::string> audioOf;
    for (const FolderSong& song : scan.songs)
        audioOf[song.key] = song.audio;
    EXPECT_EQ(audioOf, (std::map<std::string, std::string>{
                           {"Beyoncé — ‘Déjà vu’ it's \"live\" ♪.wav",
                            (songs / "Beyoncé — ‘Déjà vu’ it's \"live\" ♪.wav").string()},
                           {"a link.wav", (songs / "a link.wav").string()},
                           {"album link", (songs / "album link" / "album.wav").string()},
                           {"after junk.mp3", (songs / "after junk.mp3").string()},
                           {"Greatest Hits", (songs / "Greatest Hits" / "01 opener.wav").string()},
                       }));
    EXPECT_TRUE(anyNoticeHas(scan, "Greatest Hits",
                             "plays one audio file, 01 opener.wav; 2 more in it are not played"));
    EXPECT_TRUE(anyNoticeHas(scan, "songs/loop", "a link back to the songs folder"));
    EXPECT_TRUE(anyNoticeHas(scan, "songs/up", "a link back to the songs folder"));
    EXPECT_TRUE(anyNoticeHas(scan, "songs/itself", "cannot be read"));
    EXPECT_TRUE(anyNoticeHas(scan, "picture.mp3", "not a playable audio file"));
    EXPECT_TRUE(anyNoticeHas(scan, "only junk.mp3", "not a playable audio file"));
    EXPECT_EQ(scan.notices.size(), 6u);
}

TEST(SongsFolder, AFolderThatIsMissingOrAFileHoldsNoSongs) {
    TempFolder temp;
    const SongsFolderScan missing = scanSongsFolder(temp.path() / "songs");
    EXPECT_EQ(missing.state, SongsFolderState::Missing);
    EXPECT_TRUE(missing.songs.empty());
    EXPECT_TRUE(missing.notices.empty()) << "no songs folder yet is not a problem";
    EXPECT_FALSE(fs::exists(temp.path() / "songs")) << "nor is it made";

    const fs::path file = temp.write("songs", "not a folder");
    const SongsFolderScan notFolder = scanSongsFolder(file);
    EXPECT_EQ(notFolder.state, SongsFolderState::NotAFolder);
    ASSERT_EQ(notFolder.notices.size(), 1u);
    EXPECT_NE(notFolder.notices[0].find(file.string()), std::string::npos);
}

TEST(SongsFolder, AFolderThatCannotBeReadIsSaid) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder";
    TempFolder temp;
    const fs::path locked = temp.path() / "locked";
    writeFolderTone(locked / "a.wav");
    fs::permissions(locked, fs::perms::none);
    const SongsFolderScan unreadable = scanSongsFolder(locked);
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(unreadable.state, SongsFolderState::Unreadable);
    EXPECT_EQ(unreadable.notices.size(), 1u);
}

TEST(SongsFolder, TheScannerDeliversItsResultOnceToTheThreadThatTakesIt) {
    TempFolder temp;
    for (int i = 0; i < 5; ++i)
        writeFolderTone(temp.path() / "songs" / ("song " + std::to_string(i) + ".wav"));
    SongsFolderScanner scanner;
    EXPECT_FALSE(scanner.busy());
    EXPECT_FALSE(scanner.take());
    scanner.start(temp.path() / "songs");
    EXPECT_TRUE(scanner.busy());
    std::optional<SongsFolderScan> scan;
    // A menu's frames: asks once a frame until the worker is done (a generous cap that fails loudly).
    for (int frame = 0; frame < 6000 && !scan; ++frame) {
        scan = scanner.take();
        if (!scan)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(scan) << "the scan never finished";
    EXPECT_EQ(scan->songs.size(), 5u);
    EXPECT_FALSE(scanner.busy());
    EXPECT_FALSE(scanner.take()) << "delivered once";

    // A scanner destroyed mid-scan waits for its worker rather than leaving it running.
    auto early = std::make_unique<SongsFolderScanner>();
    early->start(temp.path() / "songs");
    early.reset();
}

TEST(SongsFolder, APopupShowsTheFirstNoticesThatFitNamingFilesFromInsideTheFolder) {
    // A folder of many bad files once filled the popup past its card, over its title and its OK.
    const std::string folder = "/home/player/.local/share/singoff/songs";
    const std::string longNotice =
        folder + "/album/" + std::string(300, 'x') + ".mp3: not a playable audio file";
    const struct {
        std::vector<std::string> notices;
        std::string shown;
    } cases[] = {
        {{folder + "/a.mp3: not a playable audio file"}, "a.mp3: not a playable audio file"},
        {{"chart " + folder + "/b/b-easy.json: not a chart", folder + "/c/song.json: too large"},
         "chart b/b-easy.json: not a chart\nc/song.json: too large"},
        {std::vector<std::string>(40, folder + "/same.wav: the audio ends early"),
         "same.wav: the audio ends early\nsame.wav: the audio ends early\nsame.wav: the audio ends "
         "early\nsame.wav: the audio ends early\nsame.wav: the audio ends early\nand 35 more (the log "
         "lists every one)"},
        {{longNotice, folder + "/d.wav: empty"},
         "album/" + std::string(151, 'x') + "...\nand 1 more (the log lists every one)"},
        // A notice that is not about a file inside the folder is shown as it is.
        {{folder + ": the songs folder is a file, not a folder"},
         folder + ": the songs folder is a file, not a folder"},
        // Counted in characters: 100 three-byte notes fit whole, 200 two-byte letters are cut
        // between two of them (a cut by bytes split one and put invalid UTF-8 in the popup).
        {{folder + "/" + repeated("♪", 100) + ".wav"}, repeated("♪", 100) + ".wav"},
        {{folder + "/" + repeated("é", 200) + ".wav"}, repeated("é", 157) + "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(noticeSummary(c.notices, folder, 160), c.shown);
}

TEST(SongsFolder, ASongJsonKeepsTheDetailsThatReadAndNamesEachThatDoesNot) {
    const struct {
        const char* json;
        SongDescription kept;
        std::vector<std::string> says; // one notice each, in order
    } cases[] = {
        {R"({"title":"Kept","artist":["x"],"bpm":"fast","opponent":"Marlo"})",
         {.title = "Kept", .opponent = "Marlo"},
         {"artist: expected a string, found array", "bpm: expected a number, found string"}},
        {R"({"title":"Fine","bpm":128.5,"background":"Pier"})",
         {.title = "Fine", .background = "Pier", .bpm = 128.5},
         {}},
        {R"({"bpm":-3})", {.title = "tone"}, {"bpm -3.000000 is not a tempo"}},
        {"[1, 2]", {.title = "tone"}, {"not an object of song details"}},
        {R"({"title": "cut)", {.title = "tone"}, {"song.json: "}},
    };
    for (const auto& c : cases) {
        TempFolder temp;
        writeFolderTone(temp.path() / "songs" / "tone" / "tone.wav");
        temp.write("songs/tone/song.json", c.json);
        const SongsFolderScan scan = scanSongsFolder(temp.path() / "songs");
        ASSERT_EQ(scan.songs.size(), 1u) << c.json;
        const SongDescription& got = scan.songs[0].description;
        EXPECT_EQ(got.title, c.kept.title) << c.json;
        EXPECT_EQ(got.artist, c.kept.artist) << c.json;
        EXPECT_EQ(got.opponent, c.kept.opponent) << c.json;
        EXPECT_EQ(got.background, c.kept.background) << c.json;
        EXPECT_DOUBLE_EQ(got.bpm, c.kept.bpm) << c.json;
        ASSERT_EQ(scan.notices.size(), c.says.size()) << c.json;
        for (std::size_t i = 0; i < c.says.size(); ++i) {
            EXPECT_NE(scan.notices[i].find("tone/song.json"), std::string::npos) << c.json << "\n"
                                                                                 << scan.notices[i];
            EXPECT_NE(scan.notices[i].find(c.says[i]), std::string::npos) << c.json << "\n"
                                                                          << scan.notices[i];
        }
    }
}

TEST(SongsFolder, ARowTitleStaysInsideItsRowCutAtAWholeCharacter) {
    const struct {
        std::string title, artist, shown;
    } cases[] = {
        {"Night", "Owls", "Night - Owls"},          {std::string(12, 'x'), "", std::string(12, 'x')},
        {std::string(13, 'x'), "", "xxxxxxxxx..."}, {"Déjà vu déjà vu", "", "Déjà vu d..."},
        {"♪♪♪♪♪♪♪♪♪♪♪♪♪", "", "♪♪♪♪♪♪♪♪♪..."},      {"Short", "A Very Long Name", "Short - A..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowTitle({.title = c.title, .artist = c.artist}, 12), c.shown) << c.title;
}

TEST(SongsFolder, ARowTooNarrowForATitleShowsOnlyTheDots) {
    // Narrower than the dots themselves, nothing of the title is left (it once showed it all).
    const struct {
        std::size_t characters;
        std::string shown;
    } cases[] = {{0, "..."}, {2, "..."}, {3, "..."}, {4, "N..."}, {5, "Night"}};
    for (const auto& c : cases)
        EXPECT_EQ(rowTitle({.title = "Night"}, c.characters), c.shown) << c.characters;
    EXPECT_EQ(noticeSummary({"a.wav: empty"}, "", 2), "...");
}
