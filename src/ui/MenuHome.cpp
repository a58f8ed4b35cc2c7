/*
 * Runs the home menu and the ways from it into a song. On entry, start picks what to open from the
 * stored preferences, the last load problem and the scene id in the game state, and a first run
 * goes on to the tutorial by itself. The mode buttons write the play type into the shared
 * ObjectPooling state; Button_TapToPlay then flashes the matching button, and Button_TappSuccess
 * reads the type back to open its panel, so the type must be set before the tap is handled.
 * OpenAtStart and ShowAdvertisedSong reach the same panels without a tap.
 */
#include "ui/MenuHome.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/UiTweens.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/DecimalText.h"
#include "ui/Loading.h"
#include "ui/MenuServices.h"
#include "ui/PanelSelect.h"
#include "ui/UI_Battle.h"
#include "ui/UI_FreePlay.h"
#include "ui/UI_MusicManager.h"

namespace {

// Undoes the flash of Button_TapToPlay, whose restarting passes leave the image at FLASH_ALPHA. A
// missing button or image is passed over.
void makeOpaqueWhite(platform::Button* button) {
    if (button == nullptr)
        return;
    if (auto* image = button->object().getComponent<platform::Image>())
        image->color = platform::Color::white();
}

} // namespace

void MenuHome::start() {
    ObjectPooling::MenuHome = platform::Ref<platform::Component>(this);
    engine().time().timeScale = 1.0f;
    auto* pool = ObjectPooling::THIS.get();
    if (pool != nullptr)
        pool->isRestart = false;
    if (ISoundManager* sound = ObjectPooling::sounds())
        sound->OnSoundBg();

    // GoStraightTutorial compares against this later: only an idScene that became Story after this
    // point counts as a song started in the meantime, one that was Story already does not hold the
    // tutorial back.
    idSceneAtStart_ = pool != nullptr ? pool->idScene : ID_Scene::None;
    // A first run whose tutorial could not be played would otherwise go round
    // between the loader and this scene for ever: the menu opens instead.
    const auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
    const bool songFailed = loader != nullptr && !loader->loadProblem().empty();
    const bool showMenu = engine().prefs().hasKey(ObjectTag::FIRST_PLAY_GAME) || songFailed;
    // First, so that the panel the player comes back to lies over it.
    if (showMenu)
        OpenUI();

    if (idSceneAtStart_ == ID_Scene::PanelFreePlay) {
        if (auto* panel = uiFreePlay.get()) {
            panel->SetData();
            panel->OpenUI();
        }
    } else if (idSceneAtStart_ == ID_Scene::PanelSelect) {
        OpenStorySelection();
    }

    // The handle is kept so that OpenAtStart and ShowAdvertisedSong can stop the tutorial before
    // it takes the player away from what they opened.
    if (!showMenu)
        firstRun_ = startSequence(GoStraightTutorial());
}

void MenuHome::update() {
    // Written only when they change, so an idle menu leaves its labels alone.
    const auto show = [](platform::Text* label, std::string text) {
        if (label != nullptr && label->text != text)
            label->text = std::move(text);
    };
    if (auto* node = balances.get()) {
        // The balances show only while the menu itself is the top panel, so they vanish as soon as
        // another panel opens over it and return when that one closes.
        const bool onTop = platform::PanelStack::of(engine()).top().get() == &object();
        if (node->activeSelf() != onTop)
            node->setActive(onTop);
    }
    // The two labels have separate sources: this one a stored preference that counts as 0 when
    // missing, the shop's the sumCoin of the user data.
    show(txtCoin.get(), std::to_string(engine().prefs().getInt(ObjectTag::COIN, 0)));
    if (const auto* pool = ObjectPooling::THIS.get())
        show(txtShopCoin.get(), shortestDecimal(pool->m_dataUser.sumCoin));
}

// Matches the exact lower-case word, so "Shop" gives no panel just as an unknown name does.
std::optional<MenuHome::StartPanel> MenuHome::startPanelNamed(std::string_view name) {
    if (name == "shop")
        return StartPanel::Shop;
    if (name == "freeplay")
        return StartPanel::FreePlay;
    if (name == "story")
        return StartPanel::Story;
    if (name == "modes")
        return StartPanel::Modes;
    if (name == "options")
        return StartPanel::Options;
    return std::nullopt;
}

// Opens a panel directly, setting the play type a button would have set but without the tap sound,
// the flash or the interstitial request of the button path.
void MenuHome::OpenAtStart(StartPanel panel) {
    if (firstRun_)
        stopSequence(firstRun_);
    // The menu opens first so that the chosen panel lies above it.
    if (!isOpen())
        OpenUI();
    switch (panel) {
    case StartPanel::Shop:
        if (auto* shop = uI_MusicManager.get()) {
            shop->LoadLargeDataButton_OnClick();
            shop->OpenUI();
        }
        break;
    case StartPanel::FreePlay:
        ChoosePlayType(TypeForPlaying::FreePlay);
        if (auto* freePlay = uiFreePlay.get()) {
            freePlay->SetData();
            freePlay->OpenUI();
        }
        if (auto* list = listSong.get())
            list->ShowPick();
        break;
    case StartPanel::Story:
        ChoosePlayType(TypeForPlaying::StoryMode);
        OpenStorySelection();
        break;
    case StartPanel::Modes:
        if (auto* modes = panelSelect.get()) {
            modes->SetData();
            modes->OpenUI();
        }
        break;
    case StartPanel::Options:
        if (auto* options = panelOptions.get())
            options->OpenUI();
        break;
    }
}

platform::Sequence MenuHome::GoStraightTutorial() {
    co_await platform::waitSeconds(FIRST_RUN_DELAY);
    // Looked up after the delay, since the game state may have gone while the sequence waited.
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        co_return;
    // A song started in the meantime (from the command line) wins over the
    // first-run tutorial rather than being replaced by it under way.
    if (pool->idScene == ID_Scene::Story && idSceneAtStart_ != ID_Scene::Story)
        co_return;
    pool->typeForPlaying = TypeForPlaying::Tutorial;
    if (auto* story = uiBattle.get())
        story->Button_Start_First();
}

// Sets the type alone and leaves idStory as it is, unlike the two buttons below.
void MenuHome::Button_Tutorial() {
    if (auto* pool = ObjectPooling::THIS.get())
        pool->typeForPlaying = TypeForPlaying::Tutorial;
    Button_TapToPlay();
}

void MenuHome::Button_StoryMode() {
    ChoosePlayType(TypeForPlaying::StoryMode);
    Button_TapToPlay();
}

void MenuHome::Button_FreePlay() {
    ChoosePlayType(TypeForPlaying::FreePlay);
    Button_TapToPlay();
}

// Also puts the story back to Week_1, so a caller that wants another one must set idStory
// afterwards, as Button_ModeChosen does.
void MenuHome::ChoosePlayType(TypeForPlaying type) {
    if (auto* pool = ObjectPooling::THIS.get()) {
        pool->typeForPlaying = type;
        pool->idStory = ID_STORY::Week_1;
    }
}

// The button that belongs to the current play type; nullptr without a game state, for a button
// that is not wired, or for a value outside the three types.
platform::Button* MenuHome::entryButton() const {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return nullptr;
    switch (pool->typeForPlaying) {
    case TypeForPlaying::StoryMode:
        return btnStoryMode.get();
    case TypeForPlaying::FreePlay:
        return btnFreePlay.get();
    case TypeForPlaying::Tutorial:
        return btnTutorial.get();
    }
    return nullptr;
}

void MenuHome::Button_TapToPlay() {
    PlayMenuSound("tap_start");
    platform::Button* button = entryButton();
    auto* image = button != nullptr ? button->object().getComponent<platform::Image>() : nullptr;
    // Without an image there is no flash to complete, so the tap ends after its sound and no panel
    // opens.
    if (image == nullptr)
        return;
    // Every tap runs its own flash and ends in its own Button_TappSuccess.
    const platform::Ref<MenuHome> self(this);
    // Runs in real time, so the flash does not depend on timeScale, and the callback comes once,
    // after the last pass. The Ref guards against the menu being destroyed before then.
    platform::fade(*image, FLASH_ALPHA, FLASH_SECONDS)
        .setEase(platform::Ease::Linear)
        .setLoops(FLASH_PASSES, platform::LoopType::Restart)
        .setUnscaled(true)
        .onComplete([self] {
            if (auto* menu = self.get())
                menu->Button_TappSuccess();
        });
}

void MenuHome::Button_TappSuccess() {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    // The type is read now, at the end of the flash, not captured when the button was tapped.
    switch (pool->typeForPlaying) {
    case TypeForPlaying::StoryMode:
        OpenStorySelection();
        makeOpaqueWhite(btnStoryMode.get());
        RequestInterstitial(TYPE_INTER::None);
        break;
    case TypeForPlaying::FreePlay:
        if (auto* panel = uiFreePlay.get()) {
            panel->OpenUI();
            panel->SetData();
        }
        if (auto* list = listSong.get())
            list->ShowPick();
        makeOpaqueWhite(btnFreePlay.get());
        RequestInterstitial(TYPE_INTER::None);
        break;
    case TypeForPlaying::Tutorial:
        // A second tap during the flash would load the song a second time
        // over the first: the tutorial starts once per visit of this scene.
        if (auto* story = uiBattle.get(); story != nullptr && !tutorialStarted_) {
            tutorialStarted_ = true;
            story->Button_Start_Tutorial();
        }
        makeOpaqueWhite(btnTutorial.get());
        break;
    }
}

void MenuHome::Button_Songs() {}

void MenuHome::Button_Shop() {
    PlayMenuSound("tap_start");
    if (auto* shop = uI_MusicManager.get()) {
        shop->LoadLargeDataButton_OnClick();
        shop->OpenUI();
    }
}

void MenuHome::Button_SelectMode() {
    PlayMenuSound("tap_start");
    if (auto* modes = panelSelect.get()) {
        modes->SetData();
        modes->OpenUI();
    }
}

void MenuHome::Button_ModeChosen() {
    ChoosePlayType(TypeForPlaying::StoryMode);
    // Each added mode has a story of its own (modes 2 to 10, stories 11 to 19); the first two
    // modes, and a mode whose story is not in the table yet, open on the weeks.
    if (auto* pool = ObjectPooling::THIS.get()) {
        // Mode 5 gives story 14, taken only if the table has it. Mode 1 would give 10, but the
        // test for 2 and above turns it away before the lookup, so the Week_1 set above stands.
        const int mode = static_cast<int>(pool->iD_MODE);
        const ID_STORY own{mode + 9};
        if (mode >= 2 && pool->dataStory.find(own) != nullptr)
            pool->idStory = own;
    }
    OpenStorySelection();
}

void MenuHome::OpenStorySelection() {
    if (auto* story = uiBattle.get()) {
        story->StartSetData();
        story->OpenUI();
    }
}

// Zero-based place of a song in the song table, the first match counting. Gives -1 without a game
// state, for an empty name and for a name that is not listed.
int MenuHome::SongPosition(const std::string& textName) {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr || textName.empty())
        return -1;
    const auto& songs = pool->dataSong.listSong;
    for (std::size_t position = 0; position < songs.size(); ++position) {
        if (pool->textName(songs[position].idSong) == textName)
            return static_cast<int>(position);
    }
    return -1;
}

// Position 0 and an unknown song (-1) never count as locked. A song at position 3 is locked until
// the preference under songKey(3) is true; a missing one counts as false.
bool MenuHome::IsSongLocked(platform::Engine& engine, const std::string& textName) {
    const int position = SongPosition(textName);
    return position >= 1 && !engine.prefs().getBool(ObjectTag::songKey(position), false);
}

// Returns false only while a scene load is under way, before anything has been touched. An unknown
// song or a missing game state gives true although nothing is shown.
bool MenuHome::ShowAdvertisedSong(const std::string& textName) {
    auto* pool = ObjectPooling::THIS.get();
    const int position = SongPosition(textName);
    if (pool == nullptr || position < 0)
        return true;
    if (engine().scenes().loading())
        return false;
    // Otherwise the first-run tutorial could still start over the song being shown.
    if (firstRun_)
        stopSequence(firstRun_);
    if (!isOpen())
        OpenUI();
    // The song shows on top: the panels drawn above free play or story selection close.
    if (auto* shop = uI_MusicManager.get(); shop != nullptr && shop->isOpen()) {
        shop->Pause_Demo();
        shop->CloseUI();
    }
    for (PanelBase* panel :
         {static_cast<PanelBase*>(panelOptions.get()), static_cast<PanelBase*>(panelSelect.get())})
        if (panel != nullptr && panel->isOpen())
            panel->CloseUI();
    // The table position goes to the list unchanged, and a free play panel that is already open
    // gets new data without being opened again.
    if (position >= 1) {
        ChoosePlayType(TypeForPlaying::FreePlay);
        if (auto* freePlay = uiFreePlay.get()) {
            freePlay->SetData();
            if (!freePlay->isOpen())
                freePlay->OpenUI();
        }
        if (auto* list = listSong.get())
            list->ShowSong(position);
        return true;
    }
    // Free play has no row for the first song: its story shows it.
    const ID_MUSIC song = pool->dataSong.listSong[static_cast<std::size_t>(position)].idSong;
    // The first story that lists the song wins. If none does, the method still returns true, with
    // just the menu left showing.
    for (const auto& story : pool->dataStory.listStory) {
        if (std::find(story.listTracks.begin(), story.listTracks.end(), song) == story.listTracks.end())
            continue;
        // Written directly because ChoosePlayType would put idStory to Week_1. Both values are set
        // before the selection is filled and opened.
        pool->typeForPlaying = TypeForPlaying::StoryMode;
        pool->idStory = story.idStory;
        OpenStorySelection();
        break;
    }
    return true;
}

IFreePlayPanel* MenuHome::freePlayPanel() {
    return uiFreePlay.get();
}
IFreePlayList* MenuHome::freePlayList() {
    return listSong.get();
}
