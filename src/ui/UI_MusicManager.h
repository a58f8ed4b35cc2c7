#pragma once
// The song shop panel of the home scene: the shop catalogue in a recycling
// scroller, its own coin balance (the user record's sumCoin, apart from the
// "COIN" balance of free play), a buy area with the chosen song's price, 100
// coins for a rewarded advert, and a music preview per cell. Choosing an owned
// song makes it the current song. Publishes itself as THIS.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/scene/Prefab.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/ScrollerDelegate.h"
#include "platform/ui/Text.h"
#include "state/ID_MUSIC.h"
#include "ui/CellView.h"
#include "ui/PanelBase.h"

class Data_Song;

class UI_MusicManager : public PanelBase, public platform::ScrollerDelegate {
  public:
    // Height of every cell, in canvas units.
    static constexpr float CELL_SIZE = 250.0f;
    // Coins a watched advert gives.
    static constexpr float REWARD_COINS = 100.0f;
    // The preview's volume fade (game time).
    static constexpr float PREVIEW_FADE_SECONDS = 0.25f;
    // The not-enough-coins notice: fade in, hold, fade out (game time).
    static constexpr float NOTICE_FADE_SECONDS = 0.25f;
    static constexpr float NOTICE_HOLD_SECONDS = 1.0f;
    // Where a song's music is found: this prefix and the song's text name.
    static constexpr const char* MUSIC_FOLDER = "Music/";

    // The live shop.
    static platform::Ref<UI_MusicManager> THIS;

    // The records shown, in catalogue order: the game state's own records,
    // which live for the whole run and never move.
    std::vector<Data_Song*> _data;
    platform::Ref<platform::Scroller> scroller;
    // Template of every cell; its root carries a CellView.
    platform::Prefab cellViewTemplate;
    // Status pictures of the highlighted cell and of the others.
    std::shared_ptr<const platform::Picture> sprOn;
    std::shared_ptr<const platform::Picture> sprOff;
    // Icons of a song not owned and of the current or highlighted owned song.
    std::shared_ptr<const platform::Picture> sprLock;
    std::shared_ptr<const platform::Picture> sprIcon;
    // Hidden for an owned song.
    platform::Ref<platform::Button> btnBuy;
    platform::Ref<platform::Text> txtPrice;
    platform::Ref<platform::Text> txtUserCoin;
    // The record in the buy area; nullptr for none.
    Data_Song* data_SongSelect = nullptr;
    // The cell that shows the current song.
    platform::Ref<CellView> cellViewOld;
    platform::Ref<platform::CanvasGroup> cg_NotEnoughCoin;
    platform::Ref<platform::AudioSource> audioSourceDemo;
    // Tells the player what the last choice means (picked, for sale, bought).
    platform::Ref<platform::Text> txtChoice;

    // Whether the player owns the entry.
    static bool Owned(const Data_Song& song);

    void awake() override;
    // Shows the balance.
    void start() override;
    // A preview that played to its end switches off.
    void update() override;

    void LoadLargeDataButton_OnClick();
    // Fills the list from the catalogue and highlights the current song's position.
    void LoadLargeData();

    int GetNumberOfCells(platform::Scroller& scroller) override;
    float GetCellViewSize(platform::Scroller& scroller, int dataIndex) override;
    platform::ScrollerCell& GetCellView(platform::Scroller& scroller, int dataIndex, int cellIndex) override;

    // Moves the highlight to the chosen cell's record.
    void CellViewSelected(platform::ScrollerCell* cellView);
    // Puts the record in the buy area: the buy button and price for a song not owned.
    void CheckDataSong(Data_Song& data_Song);
    // Buys the song in the buy area with the shop balance, or shows the notice.
    void Button_Buy();
    // Asks for the rewarded advert that gives REWARD_COINS.
    void Button_WatchVideo_GetCoin();
    // The advert was watched: the coins are added and saved.
    void WatchVideo_GetCoin_Success();
    // Loads and plays the music of a song, fading it in.
    void Play_Demo(ID_MUSIC iD_MUSIC_Demo);
    // Fades and pauses the preview.
    void Pause_Demo();
    // Closes the shop, back to the home panel, the preview faded out.
    void Button_Back();

    // The song whose preview was last switched on, or None once it is off.
    ID_MUSIC previewSong() const { return previewSong_; }

  private:
    void ShowBalance();
    void ShowChoice(const std::string& text);
    void ShowNotEnoughCoin();
    // Pauses the preview once its fade is over.
    void FadeDemoThenPause();
    // Every shown cell's switch on exactly for `song`.
    void ShowSwitches(ID_MUSIC song);

    ID_MUSIC previewSong_ = ID_MUSIC::None;
    // The menu music was turned off for a preview.
    bool menuMusicMuted_ = false;
    // Preview loads asked for and not completed yet.
    int previewLoads_ = 0;
    platform::TweenHandle demoFade_;
    platform::TweenHandle noticeFade_;
};
