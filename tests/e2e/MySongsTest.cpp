// The player's own songs through the menus: one of the game's rendered songs,
// encoded by the Debian encoders as FLAC, MP3 and Opus into a fresh songs
// folder, shows in free play's "My songs" group, is charted when picked, and an
// autoplay run of each difficulty wins with every judgement Sick, keeps its
// best score, and keeps to the difficulty's density and the receptors' rules. The whole game runs
// in-process (HomeGame).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "HomeGame.h"
#include "analysis/ChartMaker.h"
#include "gameplay/SongReports.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/ObjectPooling.h"
#include "state/OwnSongLibrary.h"
#include "state/OwnSongStage.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/Loading.h"
#include "ui/MenuHome.h"
#include "ui/PopupNotice.h"
#include "ui/Popup_WinGame.h"
#include "ui/UI_FreePlay.h"

namespace {

namespace fs = std::filesystem;

// Notes a second each difficulty keeps to over a four-bar phrase.
constexpr std::array<double, 3> MY_SONG_DENSITY = {2.0, 4.0, 8.0};

// Whether the home menu is up, its free-play panel open and the list's rows in.
bool freePlayOpen() {
    const auto* home = ObjectPooling::MenuHome.as<MenuHome>().get();
    return home != nullptr && home->uiFreePlay.get() != nullptr && home->uiFreePlay->isOpen() &&
           home->listSong.get() != nullptr && home->listSong->MySongsRow() >= 0;
}

// The row of the free-play list showing the song titled `title`, scrolled into view.
MyListItemViewsHolder* mySongRow(HomeGame& game, const std::string& title) {
    if (!freePlayOpen())
        return nullptr;
    BasicListAdapterSong& list = *game.menu().listSong;
    for (int notch = 0; notch < 60; ++notch) {
        for (platform::ListRowHolder* row : list.visibleRows()) {
            auto* song = static_cast<MyListItemViewsHolder*>(row);
            const auto* rect = row->root->getComponent<platform::RectTransform>();
            const auto* view = list.object().getComponent<platform::RectTransform>();
            if (row->itemIndex > list.MySongsRow() && song->txtNameSong->text == title &&
                rect->canvasRect().y >= view->canvasRect().y)
                return song;
        }
        list.wheel(1);
    }
    return nullptr;
}

// Runs the game until `done`, letting the workers scanning the folder or charting a song have the
// machine meanwhile (its frames would otherwise spin through minutes of game time); false after
// `frames` frames. Frames spent waiting for a worker do not count: however slow the machine, the
// workers get up to two minutes, and only then does the wait fail.
bool playUntil(HomeGame& game, const std::function<bool()>& done, int frames) {
    const auto* library = game.engine.findService<OwnSongLibrary>();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (int counted = 0; counted < frames;) {
        game.engine.frame();
        if (done())
            return true;
        if (library != nullptr && (library->preparing() || library->scanning())) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } else {
            ++counted;
        }
    }
    return false;
}

// Checks a made chart keeps its difficulty's density in every four-bar phrase, and that no note
// reaches its receptor before the lane's previous arrow (or long note and finger) has left.
void expectPlayable(const fs::path& chart, std::size_t level) {
    std::ifstream in(chart);
    const auto song = nlohmann::json::parse(in).at("song");
    const double phrase = 16 * 60.0 / song.at("bpm").get<double>();
    std::map<int, int> perPhrase;
    std::vector<std::array<double, 3>> notes;
    for (const auto& section : song.at("notes"))
        for (const auto& note : section.at("sectionNotes")) {
            const double seconds = note.at(0).get<double>() / 1000.0;
            ++perPhrase[static_cast<int>(seconds / phrase)];
            notes.push_back({seconds, note.at(1).get<double>(), note.at(2).get<double>() / 1000.0});
        }
    EXPECT_FALSE(perPhrase.empty()) << chart;
    for (const auto& [index, count] : perPhrase)
        EXPECT_LE(count, MY_SONG_DENSITY[level] * phrase * 1.02 + 1) << chart << " phrase " << index;
    std::sort(notes.begin(), notes.end());
    const ChartMakerLevel rules = ChartMaker::Level(static_cast<int>(level) + 1);
    std::array<double, 4> laneFree{-1e9, -1e9, -1e9, -1e9};
    for (const auto& [seconds, lane, sustain] : notes) {
        auto& free = laneFree[static_cast<std::size_t>(lane)];
        EXPECT_GE(seconds, free - 1e-6) << chart << " at " << seconds;
        free = ChartMaker::LaneFreeAt(seconds, sustain, rules);
    }
}

} // namespace

TEST(MySongsTest, ARenderedSongAsFlacMp3AndOpusAppearsInFreePlayAndWinsEveryDifficultyAllSick) {
    const fs::path data = SINGOFF_DATA_DIR;
    if (!fs::exists(data / "Music" / "sunny-side.ogg"))
        GTEST_SKIP() << "no rendered songs in " << data;
    HomeGame game(false);
    const fs::path songs = game.store.path() / "songs";
    fs::create_directories(songs);
    // Its first 30 s, music and voices mixed, encoded now (never kept in the repository).
    const fs::path wav = game.store.path() / "mix.wav";
    const std::string mix = "sox -m '" + (data / "Music" / "sunny-side.ogg").string() + "' '" +
                            (data / "Voices" / "sunny-side.ogg").string() + "' '" + wav.string() +
                            "' trim 0 30";
    ASSERT_EQ(std::system(mix.c_str()), 0) << mix;
    const std::map<std::string, std::string> encoders = {
        {"Sunny FLAC.flac", "sox '%in' '%out'"},
        {"Sunny MP3.mp3", "lame --quiet -V 2 '%in' '%out'"},
        {"Sunny Opus.opus", "opusenc --quiet '%in' '%out'"},
    };
    for (const auto& [file, encoder] : encoders) {
        std::string command = encoder;
        command.replace(command.find("%in"), 3, wav.string());
        command.replace(command.find("%out"), 4, (songs / file).string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    fs::remove(wav);

    ASSERT_TRUE(game.awaitHome());
    // Every song's outcome (the command line's recorder keeps only the first run's).
    std::vector<SongSummary> ended;
    auto* reports = game.engine.findService<SongReports>();
    ASSERT_NE(reports, nullptr);
    reports->songEnded = [&ended, earlier = reports->songEnded](SongSummary summary, bool runOver) {
        ended.push_back(summary);
        if (earlier)
            earlier(std::move(summary), runOver);
    };
    ASSERT_TRUE(game.tap("MenuHome/BtnFreePlay"));
    const auto* library = game.engine.findService<OwnSongLibrary>();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(playUntil(
        game, [&] { return freePlayOpen() && library->songs().size() == 3; }, 600));

    std::size_t played = 0;
    for (const auto& [file, encoder] : encoders) {
        const std::string title = fs::path(file).stem().string();
        for (const DIFFICULT difficulty : {DIFFICULT::easy, DIFFICULT::normal, DIFFICULT::hard}) {
            SCOPED_TRACE(title + " at difficulty " + std::to_string(static_cast<int>(difficulty)));
            ASSERT_TRUE(playUntil(
                game, [&] { return mySongRow(game, title) != nullptr; }, 120))
                << "the song is in the My songs group";
            while (game.menu().uiFreePlay->typeDifficult != difficulty)
                ASSERT_TRUE(game.tap("UI_FreePlay/Frame/Difficult/BtnNextDifficult"));
            ASSERT_TRUE(game.tap(*mySongRow(game, title)->btnPlay));
            ASSERT_TRUE(playUntil(
                game,
                [&] {
                    return ended.size() == played + 1 && game.winPopup() != nullptr &&
                           game.winPopup()->isOpen();
                },
                60 * 120));
            ++played;
            const SongSummary& song = ended.back();
            EXPECT_EQ(song.song, title);
            EXPECT_EQ(song.result, "win");
            EXPECT_EQ(song.misses, 0);
            EXPECT_GT(song.tally.playerNotes, 10);
            EXPECT_EQ(song.tally.sick, song.tally.playerNotes);
            ASSERT_TRUE(game.tapWinHome());
            ASSERT_TRUE(playUntil(game, freePlayOpen, 600)) << "back in free play";
        }
        // The best score is the song's own, shown on its row.
        const int best = game.engine.prefs().getInt(ownSongBestKey(file), 0);
        EXPECT_GT(best, 0);
        ASSERT_TRUE(playUntil(
            game, [&] { return mySongRow(game, title) != nullptr; }, 120));
        EXPECT_EQ(mySongRow(game, title)->txtHighScore->text, "Score " + std::to_string(best));
    }

    // Three charts a file, in the cache beside the save; the songs folder holds only the songs.
    int charts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game.store.path() / "own-charts"))
        for (std::size_t level = 0; level < 3; ++level)
            if (entry.path().string().ends_with(
                    std::array{"-easy.json", "-normal.json", "-hard.json"}[level])) {
                expectPlayable(entry.path(), level);
                ++charts;
            }
    EXPECT_EQ(charts, 9);
    EXPECT_EQ(std::distance(fs::directory_iterator(songs), fs::directory_iterator()), 3);
}

// A songs folder with a file that is not audio and a song of silence: free play says which file it
// skipped, lists the silent song, and picking it tells the player why it cannot be played and goes
// back to the menu, writing neither charts nor a score.
TEST(MySongsTest, WhatCannotBePlayedIsSaidAndTheMenuGoesOn) {
    HomeGame game(false);
    const fs::path songs = game.store.path() / "songs";
    fs::create_directories(songs);
    std::ofstream(songs / "lyrics.txt") << "la la la";
    const std::string silence = "sox -n -r 22050 -c 1 '" + (songs / "Quiet.wav").string() + "' trim 0 20";
    ASSERT_EQ(std::system(silence.c_str()), 0) << silence;

    // The scan comes in with the menu: the notice names the file it skipped, from inside the songs
    // folder (the log names it in full).
    ASSERT_TRUE(game.awaitHome());
    const auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
    ASSERT_NE(loader, nullptr);
    const PopupNotice* notice = loader->generalNotice.get();
    ASSERT_TRUE(playUntil(
        game, [&] { return !notice->txtMessage->text.empty(); }, 600));
    EXPECT_EQ(notice->txtMessage->text.rfind("lyrics.txt: not a song", 0), 0u) << notice->txtMessage->text;
    loader->generalNotice.get()->Button_Ok();

    const std::string saveBefore = game.saveText();
    ASSERT_TRUE(game.tap("MenuHome/BtnFreePlay"));
    ASSERT_TRUE(playUntil(
        game, [&] { return mySongRow(game, "Quiet") != nullptr; }, 600));
    ASSERT_TRUE(game.tap(*mySongRow(game, "Quiet")->btnPlay));
    ASSERT_TRUE(playUntil(
        game, [&] { return !loader->loadProblem().empty(); }, 600));
    EXPECT_NE(loader->loadProblem().find((songs / "Quiet.wav").string()), std::string::npos)
        << loader->loadProblem();
    EXPECT_NE(loader->loadProblem().find("no notes to chart"), std::string::npos) << loader->loadProblem();
    // Its notice closed, the player is back on the menu.
    loader->popupNotice.get()->Button_Ok();
    EXPECT_TRUE(game.awaitHome());
    EXPECT_FALSE(fs::exists(game.store.path() / "own-charts"));
    EXPECT_EQ(game.engine.prefs().getInt(ownSongBestKey("Quiet.wav"), -1), -1);
    EXPECT_EQ(game.saveText(), saveBefore) << "the save is untouched";

    // A song dropped in meanwhile is there the next time free play opens.
    const std::string late = "sox -n -r 22050 -c 1 '" + (songs / "Late.wav").string() + "' synth 5 sine 440";
    ASSERT_EQ(std::system(late.c_str()), 0) << late;
    ASSERT_TRUE(game.tap("MenuHome/BtnFreePlay"));
    EXPECT_TRUE(playUntil(
        game, [&] { return mySongRow(game, "Late") != nullptr; }, 600));
}
