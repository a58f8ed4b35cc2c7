#include "ui/UI_FreePlay.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/MenuServices.h"

void UI_FreePlay::SetData() {
    if (const auto* pool = ObjectPooling::THIS.get()) typeDifficult = pool->typeDifficult;
    DifficultChooser::showPicture(imgDifficult.get(), listDifficult, typeDifficult);
    SetTextCoin();
}

void UI_FreePlay::SetTextCoin() {
    if (auto* label = txtCoin.get()) label->text = std::to_string(engine().prefs().getInt(ObjectTag::COIN, 0));
}

void UI_FreePlay::Btn_Next_Difficult() { StepDifficult(DifficultChooser::next(typeDifficult)); }
void UI_FreePlay::Btn_Pre_Difficult() { StepDifficult(DifficultChooser::previous(typeDifficult)); }

void UI_FreePlay::StepDifficult(DIFFICULT next) {
    PlayMenuSound("scrollmenu");
    DifficultChooser::showChooser(cgDifficult.get(), true);
    typeDifficult = next;
    DifficultChooser::showPicture(imgDifficult.get(), listDifficult, typeDifficult);
}

void UI_FreePlay::Button_Start_Success() {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr) return;
    const auto& songs = pool->dataSong.listSong;
    // Row 0 shows position 1; a position outside the table starts nothing.
    const int position = pool->songSelectedToPlay;
    if (position < 0 || position >= static_cast<int>(songs.size())) return;
    const SongEmpty& song = songs[static_cast<std::size_t>(position)];
    pool->typeDifficult = typeDifficult;
    pool->idEnemy = pool->GetIDEnemy(song.idSong);
    pool->iD_MUSIC = song.idSong;
    pool->LoadDataSong(pool->iD_MUSIC, typeDifficult);
    if (ISceneLoader* loader = ObjectPooling::sceneLoader()) loader->LoadNewScene(ObjectTag::Scene_GamePlay, false);
}

void UI_FreePlay::Btn_Back_Home() { CloseUI(); }
