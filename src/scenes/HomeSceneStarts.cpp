/*
 * Starts a song straight from the home scene. Each button writes its whole selection into the
 * shared ObjectPooling state, then hands over to one helper that loads the song data and asks for
 * the gameplay scene. The helper reads song and difficulty back from that state, so both must be
 * set before it runs. A button does nothing when the state object, or the story or song it needs,
 * is absent.
 */
#include "scenes/HomeSceneStarts.h"

#include "sound/SoundManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/Loading.h"

namespace {

// Free play shows song-table position 1 as its first row.
constexpr int FIRST_FREE_PLAY_POSITION = 1;

// The sound manager and the scene loader are each optional here; without a loader the data is
// still loaded but no scene change follows.
void playSelectedSong(ObjectPooling& pool) {
    if (auto* sound = ObjectPooling::soundManager.as<SoundManager>().get()) sound->PlaySoundFX(sound->tap_start, false);
    pool.LoadDataSong(pool.iD_MUSIC, pool.typeDifficult);
    if (auto* loader = ObjectPooling::sceneLoader()) loader->LoadNewScene(ObjectTag::Scene_GamePlay, false);
}

} // namespace

void HomeSceneStarts::start() {
    if (auto* pool = ObjectPooling::THIS.get()) pool->isRestart = false;
    if (auto* sound = ObjectPooling::soundManager.as<SoundManager>().get()) sound->OnSoundBg();
}

void HomeSceneStarts::Button_Tutorial() {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr) return;
    pool->typeForPlaying = TypeForPlaying::Tutorial;
    pool->idScene = ID_Scene::Story;
    pool->m_Score = 0;
    pool->typeDifficult = DIFFICULT::easy;
    pool->idEnemy = ID_ENEMY::GirlPixel;
    pool->idStory = ID_STORY::Tutorial;
    pool->iD_MUSIC = ID_MUSIC::Tutorial;
    playSelectedSong(*pool);
}

void HomeSceneStarts::Button_Week1() {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr) return;
    // Looked up and checked before the first write, so a missing or empty week leaves the previous
    // selection whole.
    const StoryNewEmpty* story = pool->dataStory.find(ID_STORY::Week_1);
    if (story == nullptr || story->listTracks.empty()) return;
    pool->typeForPlaying = TypeForPlaying::StoryMode;
    pool->idScene = ID_Scene::Story;
    pool->m_Score = 0;
    pool->typeDifficult = DIFFICULT::normal;
    pool->idStory = story->idStory;
    pool->listMusics = story->listTracks;
    pool->iD_MUSIC = story->listTracks.front();
    pool->idEnemy = pool->GetIDEnemy(pool->iD_MUSIC);
    playSelectedSong(*pool);
}

void HomeSceneStarts::Button_FreePlay() {
    auto* pool = ObjectPooling::THIS.get();
    // Position 1 is the second entry, so the list needs at least two songs; with one, 1 <= 1 holds
    // and the click is ignored.
    if (pool == nullptr || pool->dataSong.listSong.size() <= FIRST_FREE_PLAY_POSITION) return;
    const ID_MUSIC song = pool->dataSong.listSong[FIRST_FREE_PLAY_POSITION].idSong;
    pool->typeForPlaying = TypeForPlaying::FreePlay;
    pool->idScene = ID_Scene::Story;
    pool->m_Score = 0;
    pool->songSelectedToPlay = FIRST_FREE_PLAY_POSITION;
    pool->typeDifficult = DIFFICULT::normal;
    pool->idEnemy = pool->GetIDEnemy(song);
    pool->iD_MUSIC = song;
    playSelectedSong(*pool);
}
