#include "state/Run.h"

#include <algorithm>
#include <string>
#include <utility>

#include "chart/ChartPath.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/OwnSong.h"
#include "state/OwnSongStage.h"
#include "state/SongsFolder.h"

namespace {

// The menu panel the home scene reopens after a song of this play type.
ID_Scene returnScene(TypeForPlaying type) {
    switch (type) {
    case TypeForPlaying::FreePlay:
        return ID_Scene::PanelFreePlay;
    case TypeForPlaying::StoryMode:
        return ID_Scene::PanelSelect;
    case TypeForPlaying::Tutorial:
        break;
    }
    return ID_Scene::Home;
}

} // namespace

Run::Run(ObjectPooling& pool, platform::PreferenceStore& prefs, ChartReader readChart)
    : pool_(pool), prefs_(prefs), readChart_(std::move(readChart)) {}

void Run::begin(TypeForPlaying type, DIFFICULT difficulty) {
    // A folder song still waiting for the loader is dropped by any new start.
    pool_.pendingFolderSong.reset();
    pool_.typeForPlaying = type;
    pool_.typeDifficult = difficulty;
    // Story marks a song started from a menu (or the command line).
    pool_.idScene = ID_Scene::Story;
    // Only a retry from the fail popup skips the opening dialogue, never a new run.
    pool_.isRestart = false;
}

void Run::play(ID_MUSIC song, float score) {
    pool_.iD_MUSIC = song;
    pool_.idEnemy = pool_.GetIDEnemy(song);
    pool_.m_Score = score;
    songStart_ = {song, pool_.idScene, pool_.idStory, score};
    if (pool_.ownSong) {
        const auto level = std::clamp(static_cast<int>(pool_.typeDifficult), 1, 3);
        pool_.LoadChartFile(pool_.ownSong->charts[static_cast<std::size_t>(level - 1)], song);
    } else if (readChart_) {
        readChart_(song, pool_.typeDifficult);
    }
}

void Run::startTutorial() {
    pool_.ownSong = nullptr;
    begin(TypeForPlaying::Tutorial, DIFFICULT::easy);
    pool_.idStory = ID_STORY::Tutorial;
    play(ID_MUSIC::Tutorial, 0.0f);
}

bool Run::startFreePlay(int position, DIFFICULT difficulty) {
    const auto& songs = pool_.dataSong.listSong;
    if (position < 0 || position >= static_cast<int>(songs.size()))
        return false;
    const ID_MUSIC song = songs[static_cast<std::size_t>(position)].idSong;
    pool_.ownSong = nullptr;
    begin(TypeForPlaying::FreePlay, difficulty);
    pool_.songSelectedToPlay = position;
    play(song, 0.0f);
    return true;
}

bool Run::startOwnSong(std::shared_ptr<const OwnSong> song, DIFFICULT difficulty) {
    const OwnSongStage stage = ownSongStage(pool_, song->opponent, song->background);
    for (const std::string& notice : stage.notices)
        platform::Log::problem(song->file + ": song.json: " + notice);
    if (stage.host == ID_MUSIC::None)
        return false;
    pool_.ownSong = std::move(song);
    pool_.ownSongOpponent = stage.opponent;
    begin(TypeForPlaying::FreePlay, difficulty);
    // No row of the table's songs: its best score, if any, is kept under its own key.
    pool_.songSelectedToPlay = -1;
    play(stage.host, 0.0f);
    if (stage.opponent != ID_ENEMY::None)
        pool_.idEnemy = stage.opponent;
    return true;
}

void Run::startFolderSong(const FolderSong& song, DIFFICULT difficulty, bool regenerate) {
    pool_.ownSong = nullptr;
    pool_.ownSongOpponent = ID_ENEMY::None;
    begin(TypeForPlaying::FreePlay, difficulty);
    pool_.songSelectedToPlay = -1;
    pool_.pendingFolderSong = song;
    pool_.regenerateFolderSong = regenerate;
}

bool Run::ownSongReady(std::shared_ptr<const OwnSong> song) {
    return startOwnSong(std::move(song), pool_.typeDifficult);
}

bool Run::startStory(ID_STORY id, DIFFICULT difficulty) {
    const StoryNewEmpty* story = pool_.dataStory.find(id);
    if (story == nullptr || story->listTracks.empty())
        return false;
    pool_.ownSong = nullptr;
    begin(TypeForPlaying::StoryMode, difficulty);
    pool_.idStory = id;
    pool_.listMusics = story->listTracks;
    play(story->listTracks.front(), 0.0f);
    return true;
}

bool Run::advance(float runScore) {
    pool_.isRestart = false;
    pool_.m_Score = runScore;
    const auto& tracks = pool_.listMusics;
    std::size_t next = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i] == pool_.iD_MUSIC) {
            next = i + 1;
            break;
        }
    }
    const bool more = playsStory(pool_.typeForPlaying) && next > 0 && next < tracks.size();
    platform::Log::line(std::to_string(static_cast<long>(next) - 1) + " " + std::to_string(next) + " " +
                        (more ? "true" : "false"));
    if (more) {
        play(tracks[next], runScore);
        return true;
    }
    recordResult(runScore);
    return false;
}

void Run::recordResult(float runScore) {
    pool_.iD_MUSIC = ID_MUSIC::None;
    bool saveChanged = false;
    if (StoryEmptySave* save = pool_.dataStorySave.find(pool_.idStory);
        save != nullptr && runScore > save->highScore) {
        save->highScore = runScore;
        saveChanged = true;
    }
    const auto& stories = pool_.dataStory.listStory;
    bool handedOver = false;
    for (std::size_t i = 0; i < stories.size(); ++i) {
        if (stories[i].idStory != pool_.idStory)
            continue;
        handedOver = i + 1 < stories.size();
        if (handedOver)
            pool_.idStory = stories[i + 1].idStory;
        break;
    }
    // A won story opens the one it hands over to, so the weeks lead from one to the next.
    if (handedOver && pool_.typeForPlaying == TypeForPlaying::StoryMode) {
        if (StoryEmptySave* next = pool_.dataStorySave.find(pool_.idStory);
            next != nullptr && !next->isUnlock) {
            next->isUnlock = true;
            saveChanged = true;
        }
    }
    if (saveChanged)
        ObjectPooling::WriteStorySave(prefs_, pool_.dataStorySave);
    pool_.idScene = returnScene(pool_.typeForPlaying);
    if (pool_.typeForPlaying != TypeForPlaying::FreePlay)
        return;
    if (pool_.ownSong) {
        // A song of the songs folder keeps its best by its entry there; a file named on the
        // command line keeps none.
        if (pool_.ownSong->key.empty())
            return;
        const std::string best = ownSongBestKey(pool_.ownSong->key);
        if (runScore > static_cast<float>(prefs_.getInt(best, 0))) {
            prefs_.setInt(best, static_cast<int>(runScore));
            ObjectPooling::FlushStore(prefs_);
        }
        return;
    }
    const std::string key = ObjectTag::highScoreSongKey(pool_.songSelectedToPlay);
    if (runScore > static_cast<float>(prefs_.getInt(key, 0))) {
        prefs_.setInt(key, static_cast<int>(runScore));
        ObjectPooling::FlushStore(prefs_);
    }
}

void Run::replay() {
    // The end of a won run has cleared the song and moved the story on; the
    // replay plays this same song again from where it began.
    pool_.iD_MUSIC = songStart_.song;
    pool_.idScene = songStart_.scene;
    pool_.idStory = songStart_.story;
    pool_.m_Score = songStart_.score;
}

void Run::playAgain() {
    // The run's story, not the one the end of the run moved on to, so the
    // new run's result is that story's.
    pool_.idStory = songStart_.story;
    pool_.idScene = songStart_.scene;
    pool_.isRestart = false;
    // Only a story has a track list of its own; the tutorial and free play
    // leave the last story's list in place.
    const bool story = playsStory(pool_.typeForPlaying) && !pool_.listMusics.empty();
    play(story ? pool_.listMusics.front() : songStart_.song, 0.0f);
}

void Run::leave() {
    pool_.idScene = returnScene(pool_.typeForPlaying);
}

void Run::creditCoins(int coins) {
    prefs_.setInt(ObjectTag::COIN, prefs_.getInt(ObjectTag::COIN, 0) + coins);
    ObjectPooling::FlushStore(prefs_);
}
