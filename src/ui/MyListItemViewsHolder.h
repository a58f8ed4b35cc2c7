#pragma once
// One row of the free-play song list, with its views found under the row root.
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListRowHolder.h"
#include "platform/ui/Text.h"

class MyListItemViewsHolder : public platform::ListRowHolder {
  public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Image> iconEnemy;
    platform::Ref<platform::Text> txtNameSong;
    platform::Ref<platform::Text> txtNameSongLock;
    platform::Ref<platform::Text> txtHighScore;
    platform::Ref<platform::Button> btnPlay;
    platform::Ref<platform::Button> btnAdsUnlock;
    platform::Ref<platform::Button> btnCoinUnlock;
    // On the "My songs" heading only.
    platform::Ref<platform::Button> btnRegenerate;

    // Child paths of the views under the row root.
    static constexpr const char* BACKGROUND = "Background";
    static constexpr const char* ICON_ENEMY = "IconEnemy";
    static constexpr const char* TXT_NAME_SONG = "TxtNameSong";
    static constexpr const char* TXT_NAME_SONG_LOCK = "TxtNameSongLock";
    static constexpr const char* TXT_HIGH_SCORE = "TxtHighScore";
    static constexpr const char* BUTTON_PLAY = "ButtonPlay";
    static constexpr const char* BUTTON_ADS_UNLOCK = "ButtonAdsUnLock";
    static constexpr const char* BUTTON_COIN_UNLOCK = "ButtonCoinUnlock";
    static constexpr const char* BUTTON_REGENERATE = "ButtonRegenerate";

    void collectViews() override;
};
