/*
 * Starts the requested song or story once, from the home scene. update waits for the object pool,
 * the scene loader and that scene, then Launch starts the run and the gameplay scene is loaded. A
 * failed launch is logged and passed to the run's recorder, if there is one, and no scene is asked
 * for.
 */
#include "app/SongLauncher.h"

#include "app/RunRecorder.h"
#include "chart/ChartPath.h"
#include "chart/ChartReader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/Run.h"

void SongLauncher::update() {
    if (launched_)
        return;
    // The loader registers itself once the first scene is in; the game starts
    // from the menu scene as a player would.
    if (!ObjectPooling::THIS || !ObjectPooling::sceneLoader())
        return;
    if (engine().scenes().activeSceneName() != ObjectTag::Scene_Home)
        return;
    // Set before the attempt, so a launch that fails is not tried again on the next frame.
    launched_ = true;
    if (!Launch()) {
        platform::Log::problem(problem_);
        if (auto* recorder = RunRecorder::find(engine()).get())
            recorder->RecordError(problem_);
        return;
    }
    ObjectPooling::sceneLoader()->LoadNewScene(ObjectTag::Scene_GamePlay, false);
}

bool SongLauncher::Launch() {
    // A story id takes precedence; songName and ownSong are then not used to choose what starts.
    const bool started = storyId ? StartStory() : StartFreePlay();
    if (!started)
        return false;
    // A chart author's file replaces the song's own chart the run has just read.
    auto& pool = *ObjectPooling::THIS;
    if (!chartFile.empty())
        pool.LoadChartFile(chartFile, pool.iD_MUSIC);
    return true;
}

bool SongLauncher::StartFreePlay() {
    auto& pool = *ObjectPooling::THIS;
    // The player's own song skips the table search, and songName then serves only for the message.
    if (ownSong) {
        if (pool.run().startOwnSong(ownSong, static_cast<DIFFICULT>(difficulty)))
            return true;
        problem_ = "no song in the song table lends its stage to " + songName;
        return false;
    }
    const auto& songs = pool.dataSong.listSong;
    for (std::size_t position = 0; position < songs.size(); ++position) {
        if (pool.textName(songs[position].idSong) != songName)
            continue;
        // The run is given the position in the list, not the song's id. The first entry with a
        // matching name ends the search.
        return pool.run().startFreePlay(static_cast<int>(position), static_cast<DIFFICULT>(difficulty));
    }
    problem_ = "no song named \"" + songName + "\" in the song table";
    return false;
}

bool SongLauncher::StartStory() {
    auto& pool = *ObjectPooling::THIS;
    const auto id = static_cast<ID_STORY>(*storyId);
    // Read before the run starts, so a new best score made during the run cannot change it. A
    // story without a save keeps 0.
    if (const StoryEmptySave* save = pool.dataStorySave.find(id))
        highScoreAtStart_ = save->highScore;
    // The tutorial starts without a difficulty, so the chosen one has no effect on it.
    if (id == ID_STORY::Tutorial) {
        pool.run().startTutorial();
        return true;
    }
    if (pool.run().startStory(id, static_cast<DIFFICULT>(difficulty)))
        return true;
    problem_ = "no story " + std::to_string(*storyId) + " in the story table";
    return false;
}

// Looks the save up anew on each call, unlike the value kept at the start. Gives 0 without a pool,
// a story id or a save.
float SongLauncher::storyHighScore() const {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr || !storyId)
        return 0.0f;
    const StoryEmptySave* save = pool->dataStorySave.find(static_cast<ID_STORY>(*storyId));
    return save != nullptr ? save->highScore : 0.0f;
}
