#pragma once
// The home panel and the hub of the home scene: three entry buttons
// (tutorial, story mode, free play) that flash and then open their path, the
// way back into the panel the player left for a song, and the first run that
// goes straight into the tutorial. Publishes itself as ObjectPooling::MenuHome.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/ID_Scene.h"
#include "state/IHomeMenu.h"
#include "state/TypeForPlaying.h"
#include "ui/PanelBase.h"

class BasicListAdapterSong;
class PanelSelect;
class UI_Battle;
class UI_FreePlay;
class UI_MusicManager;

class MenuHome : public PanelBase, public IHomeMenu {
  public:
    // The panels the game can be started on (singoff --open NAME).
    enum class StartPanel { Shop, FreePlay, Story, Modes, Options };
    // The panel of a command-line name ("shop", "freeplay", "story", "modes", "options").
    static std::optional<StartPanel> startPanelNamed(std::string_view name);

    // Seconds the first run waits before the tutorial starts (game time).
    static constexpr float FIRST_RUN_DELAY = 0.1f;
    // The entry button flash: four fades to half opacity of 0.1 s each (real time).
    static constexpr float FLASH_ALPHA = 0.5f;
    static constexpr float FLASH_SECONDS = 0.1f;
    static constexpr int FLASH_PASSES = 4;

    // The song shop.
    platform::Ref<UI_MusicManager> uI_MusicManager;
    // The player's options (volumes, offset, lane keys).
    platform::Ref<PanelBase> panelOptions;
    // The game-mode picker.
    platform::Ref<PanelSelect> panelSelect;
    // The story selection panel.
    platform::Ref<UI_Battle> uiBattle;
    // The free-play panel and its song list.
    platform::Ref<UI_FreePlay> uiFreePlay;
    platform::Ref<BasicListAdapterSong> listSong;
    // Entry buttons; the tapped one's picture flashes.
    platform::Ref<platform::Button> btnTutorial;
    platform::Ref<platform::Button> btnFreePlay;
    platform::Ref<platform::Button> btnStoryMode;
    // The two balances: free play's "COIN" and the song shop's own sumCoin.
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> txtShopCoin;
    // What holds both; shown while no other panel lies over this one, as
    // the panels show the balance they spend themselves.
    platform::Ref<platform::SceneObject> balances;

    // Registers, turns the menu music on, reopens the panel of idScene, and
    // opens itself, or starts the tutorial on the very first run.
    void start() override;
    // Keeps both balances current, whichever panel changed them.
    void update() override;
    // The first run: the tutorial song after FIRST_RUN_DELAY, without the menu.
    platform::Sequence GoStraightTutorial();

    void Button_Tutorial();
    void Button_StoryMode();
    void Button_FreePlay();
    // Plays the tap sound and flashes the button of the chosen play type.
    void Button_TapToPlay();
    // End of the flash: opens the path of the chosen play type.
    void Button_TappSuccess();
    // Kept from the first menu, where it did nothing; the shop has its own button now.
    void Button_Songs();
    // Opens the song shop with its list filled afresh.
    void Button_Shop();
    // Opens the game-mode picker.
    void Button_SelectMode();
    // The mode picker's start has blinked: story selection opens over it.
    void Button_ModeChosen();

    // Opens the home panel with `panel` over it, as its button would but
    // without flash or advert, in place of the first run's tutorial.
    void OpenAtStart(StartPanel panel);

    // The song-table position of the song with that text name, or -1.
    static int SongPosition(const std::string& textName);
    // Whether free play still has that song locked (an unknown song is not).
    static bool IsSongLocked(platform::Engine& engine, const std::string& textName);
    // An advert's PLAY NOW: free play opens scrolled to the song, or, for a
    // song free play does not list, story selection on its story. False when
    // the scene is on its way out, so the caller keeps the song for the next menu.
    bool ShowAdvertisedSong(const std::string& textName);

    IFreePlayPanel* freePlayPanel() override;
    IFreePlayList* freePlayList() override;

  private:
    // Story mode and free play both begin on the first week.
    void ChoosePlayType(TypeForPlaying type);
    void OpenStorySelection();
    // The play type's entry button, or nullptr for a play type without one.
    platform::Button* entryButton() const;

    ID_Scene idSceneAtStart_ = ID_Scene::None;
    platform::SequenceHandle firstRun_;
    bool tutorialStarted_ = false;
};
