#include "ui/UI_FreePlay.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/OwnSongLibrary.h"
#include "state/Run.h"
#include "ui/MenuServices.h"

void UI_FreePlay::SetData() {
    if (const auto* pool = ObjectPooling::THIS.get())
        typeDifficult = pool->typeDifficult;
    // Songs dropped into the songs folder since the list was filled come in with the next scan.
    if (auto* library = engine().findService<OwnSongLibrary>())
        library->rescan();
    DifficultChooser::showPicture(imgDifficult.get(), listDifficult, typeDifficult);
    SetTextCoin();
}

void UI_FreePlay::SetTextCoin() {
    if (auto* label = txtCoin.get())
        label->text = std::to_string(engine().prefs().getInt(ObjectTag::COIN, 0));
}

void UI_FreePlay::Btn_Next_Difficult() {
    StepDifficult(DifficultChooser::next(typeDifficult));
}
void UI_FreePlay::Btn_Pre_Difficult() {
    StepDifficult(DifficultChooser::previous(typeDifficult));
}

void UI_FreePlay::StepDifficult(DIFFICULT next) {
    PlayMenuSound("scrollmenu");
    DifficultChooser::showChooser(cgDifficult.get(), true);
    typeDifficult = next;
    DifficultChooser::showPicture(imgDifficult.get(), listDifficult, typeDifficult);
}

void UI_FreePlay::Button_Start_Success() {
    auto* pool = ObjectPooling::THIS.get();
    // A song of the songs folder: the loader makes it ready (and charts it) before it plays.
    if (pool != nullptr && !pool->ownSongSelected.empty()) {
        auto* library = engine().findService<OwnSongLibrary>();
        const FolderSong* song = library != nullptr ? library->find(pool->ownSongSelected) : nullptr;
        if (song == nullptr)
            return;
        pool->run().startFolderSong(*song, typeDifficult, library->takeRegenerate(song->key));
        if (ISceneLoader* loader = ObjectPooling::sceneLoader())
            loader->LoadNewScene(ObjectTag::Scene_GamePlay, false);
        return;
    }
    // Row 0 shows position 1; a position outside the table starts nothing.
    if (pool == nullptr || !pool->run().startFreePlay(pool->songSelectedToPlay, typeDifficult))
        return;
    if (ISceneLoader* loader = ObjectPooling::sceneLoader())
        loader->LoadNewScene(ObjectTag::Scene_GamePlay, false);
}

void UI_FreePlay::Btn_Back_Home() {
    CloseUI();
}
