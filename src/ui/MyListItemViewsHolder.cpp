/*
 * Resolves a song row's views once by their fixed child paths and keeps them as references, so
 * code that fills the row need not search its tree.
 */
#include "ui/MyListItemViewsHolder.h"

namespace {

// A missing child and a child without a T both give an empty Ref, so a row may lack some views;
// test each before use.
template <typename T> platform::Ref<T> viewAt(const platform::SceneObject& root, const char* path) {
    const platform::Ref<platform::SceneObject> child = root.findChild(path);
    return platform::Ref<T>(child ? child->getComponent<T>() : nullptr);
}

} // namespace

void MyListItemViewsHolder::collectViews() {
    ListRowHolder::collectViews();
    const platform::SceneObject* row = root.get();
    if (row == nullptr)
        return;
    background = viewAt<platform::Image>(*row, BACKGROUND);
    iconEnemy = viewAt<platform::Image>(*row, ICON_ENEMY);
    txtNameSong = viewAt<platform::Text>(*row, TXT_NAME_SONG);
    txtNameSongLock = viewAt<platform::Text>(*row, TXT_NAME_SONG_LOCK);
    txtHighScore = viewAt<platform::Text>(*row, TXT_HIGH_SCORE);
    btnPlay = viewAt<platform::Button>(*row, BUTTON_PLAY);
    btnAdsUnlock = viewAt<platform::Button>(*row, BUTTON_ADS_UNLOCK);
    btnCoinUnlock = viewAt<platform::Button>(*row, BUTTON_COIN_UNLOCK);
    btnRegenerate = viewAt<platform::Button>(*row, BUTTON_REGENERATE);
}
