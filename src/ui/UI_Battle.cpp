/*
 * Drives the story panel: it pages through stories and difficulties, shows the chosen story's
 * tracks, enemy and score, and starts the run. StartSetData copies the pool's current story and
 * difficulty into the panel; after that each story step ends in SetData, which redraws everything
 * from the pool's tables. idStory selects the data, while indexStory is only the position used for
 * paging. Starting a story goes through an interstitial, then sets up the run, and only then loads
 * the gameplay scene.
 */
#include "ui/UI_Battle.h"

#include <array>
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/Run.h"
#include "ui/DecimalText.h"
#include "ui/MenuServices.h"
#include "ui/StoryPanelCalls.h"

namespace {

// The stories that open by themselves, and the song-table positions each needs unlocked.
struct AutoUnlock {
    ID_STORY story;
    std::array<int, 4> positions;
    // How many entries of `positions` are in use. Rows with three songs are padded with 0, which
    // would otherwise be read as table position 0.
    int count;
};
constexpr std::array<AutoUnlock, 5> AUTO_UNLOCKS{{
    {ID_STORY{6}, {4, 5, 6, 7}, 4},
    {ID_STORY{7}, {8, 9, 10, 0}, 3},
    {ID_STORY{8}, {11, 12, 13, 0}, 3},
    {ID_STORY{9}, {14, 15, 16, 0}, 3},
    {ID_STORY{10}, {17, 18, 19, 0}, 3},
}};

void loadGamePlay() {
    if (ISceneLoader* loader = ObjectPooling::sceneLoader())
        loader->LoadNewScene(ObjectTag::Scene_GamePlay, false);
}

} // namespace

void UI_Battle::StartSetData() {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    idStory = pool->idStory;
    // Stays -1 when the table lacks the story; a step in either direction then lands on the last
    // story.
    indexStory = -1;
    const auto& stories = pool->dataStory.listStory;
    for (std::size_t i = 0; i < stories.size(); ++i) {
        if (stories[i].idStory != idStory)
            continue;
        indexStory = static_cast<std::int32_t>(i);
        break;
    }
    typeDifficult = pool->typeDifficult;
    // Drawn before SetData, which can return early without reaching its own choice of difficulty
    // picture.
    DifficultChooser::showPicture(imgDifficult.get(), listDifficult, typeDifficult);
    SetData();
}

void UI_Battle::SetData() {
    // Must come first: it may set the isUnlock flag that decides below between the start button
    // and the unlock text.
    CheckUnlockStory();
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    const StoryNewEmpty* story = pool->dataStory.find(idStory);
    const StoryEmptySave* save = pool->dataStorySave.find(idStory);
    // A story missing from the tables or the save would leave nothing to show or start.
    if (story == nullptr || save == nullptr || story->listTracks.empty())
        return;

    SetShown(btnStart.get(), save->isUnlock);
    SetShown(txtUnLock.get(), !save->isUnlock);
    if (auto* label = txtScore.get())
        label->text = "Score " + shortestDecimal(save->highScore);
    SetTextCoin();
    if (auto* label = txtNameID.get())
        label->text = story->nameID;
    if (auto* label = txtNameEnemy.get())
        label->text = story->nameVersusEnemy;
    if (auto* image = imgEnemy.get()) {
        image->picture = engine().assets().picture(story->spriteEnemy);
        // An enemy whose picture is missing is hidden altogether.
        image->object().setActive(image->picture != nullptr);
    }
    if (auto* image = iconEnemy.get(); image != nullptr && !story->idEnemy.empty()) {
        if (const IconEmpty* icon = pool->dataIcon.find(story->idEnemy.front()))
            image->picture = engine().assets().picture(icon->sprIcon);
    }
    ShowTracks();
    idMusic = story->listTracks.front();
    // The pool's song list follows the story on display while the player is still paging, before
    // any run is started.
    pool->listMusics = story->listTracks;
    typeDifficult = DifficultChooser::chooseForStory(idStory, typeDifficult, imgDifficult.get(),
                                                     listDifficult, cgDifficult.get());
}

// Relies on SetData having found the pool and the story: both are dereferenced here without
// another check.
void UI_Battle::ShowTracks() {
    const auto& pool = *ObjectPooling::THIS;
    const StoryNewEmpty& story = *pool.dataStory.find(idStory);
    const auto& songs = pool.dataSong.listSong;
    const platform::PreferenceStore& prefs = engine().prefs();
    // Runs over the labels, not the tracks: labels beyond the story's tracks are hidden, and
    // tracks beyond the labels are not listed.
    for (int i = 0; i < TRACK_LABELS; ++i) {
        auto* label = listTxtNameSongs[static_cast<std::size_t>(i)].get();
        const bool shown = i < static_cast<int>(story.listTracks.size());
        SetShown(label, shown);
        if (!shown)
            continue;
        const auto track = static_cast<std::size_t>(i);
        // Overwritten on each pass, so it ends as the enemy of the last listed track that has one.
        if (track < story.idEnemy.size())
            idEnemy = story.idEnemy[track];
        const SongEmpty* song = pool.dataSong.find(story.listTracks[track]);
        const std::string name = song != nullptr ? song->nameSong : std::string();
        if (label == nullptr)
            continue;
        label->text = name;
        // The free-play unlock of a track is found by its name in the song table.
        bool unlocked = false;
        for (std::size_t n = 0; n < songs.size(); ++n) {
            if (songs[n].nameSong != name)
                continue;
            // The key is built from the song's position in the table, the same numbering
            // AUTO_UNLOCKS uses. If two songs share a name, the first one decides.
            unlocked = prefs.getBool(ObjectTag::songKey(static_cast<int>(n)), false);
            break;
        }
        // The label's first child is the locked mark, shown while the track is not unlocked in
        // free play.
        if (auto mark = label->object().child(0))
            mark->setActive(!unlocked);
    }
}

void UI_Battle::CheckUnlockStory() {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    StoryEmptySave* save = pool->dataStorySave.find(idStory);
    // An already open story stops here, so redrawing the panel does not save the progress again.
    if (save == nullptr || save->isUnlock)
        return;
    for (const AutoUnlock& rule : AUTO_UNLOCKS) {
        if (rule.story != idStory)
            continue;
        // One locked song is enough to leave the story closed. Story 7, for example, opens once
        // the songs at positions 8, 9 and 10 are all unlocked.
        for (int i = 0; i < rule.count; ++i)
            if (!engine().prefs().getBool(ObjectTag::songKey(rule.positions[static_cast<std::size_t>(i)]),
                                          false))
                return;
        save->isUnlock = true;
        pool->SaveDataStory();
        return;
    }
}

void UI_Battle::SetTextCoin() {
    if (auto* label = txtCoin.get())
        label->text = std::to_string(engine().prefs().getInt(ObjectTag::COIN, 0));
}

void UI_Battle::Btn_Next_Story() {
    StepStory(1);
}
void UI_Battle::Btn_Pre_Story() {
    StepStory(-1);
}

void UI_Battle::StepStory(int step) {
    PlayMenuSound("scrollmenu");
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    const int count = static_cast<int>(pool->dataStory.listStory.size());
    // Position 0 (the tutorial) is not paged to.
    if (count < 2)
        return;
    // With 11 stories, stepping on from position 10 gives 11 and wraps to 1; stepping back from 1
    // gives 0 and wraps to 10.
    indexStory += step;
    if (indexStory >= count)
        indexStory = 1;
    if (indexStory < 1)
        indexStory = count - 1;
    idStory = pool->dataStory.listStory[static_cast<std::size_t>(indexStory)].idStory;
    SetData();
}

void UI_Battle::Btn_Next_Difficult() {
    StepDifficult(DifficultChooser::next(typeDifficult));
}
void UI_Battle::Btn_Pre_Difficult() {
    StepDifficult(DifficultChooser::previous(typeDifficult));
}

void UI_Battle::StepDifficult(DIFFICULT next) {
    PlayMenuSound("scrollmenu");
    // The chooser's return value is kept rather than `next`, so the panel holds the difficulty the
    // chooser settled on for this story.
    typeDifficult =
        DifficultChooser::chooseForStory(idStory, next, imgDifficult.get(), listDifficult, cgDifficult.get());
}

void UI_Battle::Button_Start() {
    if (ObjectPooling::THIS == nullptr)
        return;
    PlayMenuSound("tap_start");
    // The callback may run after the panel has gone, so it holds a reference that it checks
    // instead of a bare pointer.
    RequestInterstitial(TYPE_INTER::LOADGAME, [self = platform::Ref<UI_Battle>(this)] {
        if (auto* panel = self.get())
            panel->Button_Start_Success();
    });
}

void UI_Battle::Button_Start_Success() {
    auto* pool = ObjectPooling::THIS.get();
    // The run is set up before the scene is loaded; if startStory refuses, the panel stays as it
    // is and nothing loads.
    if (pool == nullptr || !pool->run().startStory(idStory, typeDifficult))
        return;
    loadGamePlay();
}

void UI_Battle::Button_Start_Tutorial() {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    pool->run().startTutorial();
    loadGamePlay();
}

void UI_Battle::Button_Start_First() {
    Button_Start_Tutorial();
}

void UI_Battle::Button_WatchAds_Unlock() {
    AskUnlockStory(*this);
}

void UI_Battle::Reward_Video_Success() {
    // Redraws only after a successful unlock, so that the start button takes the place of the
    // unlock text.
    if (UnlockSavedStory(idStory))
        SetData();
}

void UI_Battle::Button_Back() {
    LeaveStoryPanel(*this);
}

// Closes the panel alone: unlike Button_Back it plays no sound, leaves the mode picker as it is
// and does not record the first exit.
void UI_Battle::Btn_Back_Home() {
    CloseUI();
}
