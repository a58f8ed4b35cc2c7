#include "app/SongLauncher.h"

#include "chart/ChartPath.h"
#include "chart/ChartReader.h"
#include "gameplay/RunRecorder.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/Loading.h"

namespace {

// The tutorial story is always played on easy.
constexpr int TUTORIAL_STORY = 1;

} // namespace

void SongLauncher::update() {
    if (launched_) return;
    // The loader registers itself once the first scene is in; the game starts
    // from the menu scene as a player would.
    if (!ObjectPooling::THIS || !ObjectPooling::sceneLoader()) return;
    if (engine().scenes().activeSceneName() != ObjectTag::Scene_Home) return;
    launched_ = true;
    if (!Launch()) {
        platform::Log::problem(problem_);
        if (auto* recorder = RunRecorder::find(engine()).get()) recorder->RecordError(problem_);
        return;
    }
    ObjectPooling::sceneLoader()->LoadNewScene(ObjectTag::Scene_GamePlay, false);
}

bool SongLauncher::Launch() {
    auto& pool = *ObjectPooling::THIS;
    pool.m_Score = 0;
    pool.idScene = ID_Scene::Story;
    pool.typeDifficult = static_cast<DIFFICULT>(difficulty);
    const bool selected = storyId ? SelectStory() : SelectFreePlay();
    if (!selected) return false;
    LoadChart();
    return true;
}

bool SongLauncher::SelectFreePlay() {
    auto& pool = *ObjectPooling::THIS;
    const auto& songs = pool.dataSong.listSong;
    for (std::size_t position = 0; position < songs.size(); ++position) {
        if (pool.textName(songs[position].idSong) != songName) continue;
        pool.typeForPlaying = TypeForPlaying::FreePlay;
        pool.songSelectedToPlay = static_cast<int>(position);
        pool.iD_MUSIC = songs[position].idSong;
        pool.idEnemy = pool.GetIDEnemy(pool.iD_MUSIC);
        return true;
    }
    problem_ = "no song named \"" + songName + "\" in the song table";
    return false;
}

bool SongLauncher::SelectStory() {
    auto& pool = *ObjectPooling::THIS;
    const StoryNewEmpty* story = pool.dataStory.find(static_cast<ID_STORY>(*storyId));
    if (story == nullptr || story->listTracks.empty()) {
        problem_ = "no story " + std::to_string(*storyId) + " in the story table";
        return false;
    }
    pool.typeForPlaying = *storyId == TUTORIAL_STORY ? TypeForPlaying::Tutorial : TypeForPlaying::StoryMode;
    if (*storyId == TUTORIAL_STORY) pool.typeDifficult = DIFFICULT::easy;
    pool.idStory = story->idStory;
    pool.listMusics = story->listTracks;
    pool.iD_MUSIC = story->listTracks.front();
    pool.idEnemy = pool.GetIDEnemy(pool.iD_MUSIC);
    if (const StoryEmptySave* save = pool.dataStorySave.find(story->idStory)) highScoreAtStart_ = save->highScore;
    return true;
}

void SongLauncher::LoadChart() {
    auto& pool = *ObjectPooling::THIS;
    if (chartFile.empty()) {
        pool.LoadDataSong(pool.iD_MUSIC, pool.typeDifficult);
        return;
    }
    pool.LoadChartFile(chartFile, pool.iD_MUSIC);
}

float SongLauncher::storyHighScore() const {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr || !storyId) return 0.0f;
    const StoryEmptySave* save = pool->dataStorySave.find(static_cast<ID_STORY>(*storyId));
    return save != nullptr ? save->highScore : 0.0f;
}
