#include "ui/BasicListAdapterSong.h"

#include <string>
#include <utility>

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/MenuServices.h"

namespace {

void setText(platform::Text* label, const std::string& text) {
    if (label != nullptr)
        label->text = text;
}

// Replaces the listeners a previous binding added, so a row acts on the song it shows now.
void bindClick(platform::Button* button, std::function<void()> action) {
    if (button == nullptr)
        return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
}

} // namespace

platform::Ref<BasicListAdapterSong> BasicListAdapterSong::THIS;

void BasicListAdapterSong::awake() {
    THIS = platform::Ref<BasicListAdapterSong>(this);
}

void BasicListAdapterSong::start() {
    Data = std::make_unique<platform::ListItemStore<MyListItemModel>>(*this, true);
    startView();
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    const int songs = static_cast<int>(pool->dataSong.listSong.size());
    RetrieveDataAndUpdate(songs - 1);
    auto& prefs = engine().prefs();
    const int unlocked = pool->cheat ? songs : FREE_SONGS;
    for (int n = 0; n < unlocked; ++n)
        prefs.setBool(ObjectTag::songKey(n), true);
}

void BasicListAdapterSong::AddItemsAt(int index, std::vector<MyListItemModel> items) {
    Data->insert(index, std::move(items));
}
void BasicListAdapterSong::RemoveItemsFrom(int index, int count) {
    Data->removeRange(index, count);
}
void BasicListAdapterSong::SetItems(std::vector<MyListItemModel> items) {
    Data->replaceAll(std::move(items));
}
void BasicListAdapterSong::OnDataRetrieved(std::vector<MyListItemModel> newItems) {
    Data->append(std::move(newItems));
    if (wantedPosition_ > 0)
        ShowSong(std::exchange(wantedPosition_, 0));
    else
        ShowPick();
}

void BasicListAdapterSong::ShowPick() {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    const auto& songs = pool->dataSong.listSong;
    // Row i shows table position i + 1; the first position has no row.
    for (std::size_t position = 1; position < songs.size(); ++position) {
        if (songs[position].idSong != pool->m_dataUser.iD_MUSIC)
            continue;
        const int row = static_cast<int>(position) - 1;
        if (row < itemCount())
            setScrollPosition(static_cast<float>(row) * (settings.rowHeight + settings.spacing));
        return;
    }
}

void BasicListAdapterSong::ShowSong(int position) {
    // Row i shows table position i + 1.
    const int row = position - 1;
    if (row < 0)
        return;
    if (row >= itemCount()) {
        wantedPosition_ = position;
        return;
    }
    setScrollPosition(static_cast<float>(row) * (settings.rowHeight + settings.spacing));
}

void BasicListAdapterSong::NotifyDataChanged() {
    if (Data)
        Data->notifyDataChanged();
}

void BasicListAdapterSong::RetrieveDataAndUpdate(int count) {
    startSequence(FetchMoreItemsFromDataSourceAndUpdate(count));
}

platform::Sequence BasicListAdapterSong::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await platform::waitSeconds(FETCH_SECONDS);
    OnDataRetrieved(std::vector<MyListItemModel>(static_cast<std::size_t>(count > 0 ? count : 0)));
}

std::unique_ptr<MyListItemViewsHolder> BasicListAdapterSong::CreateViewsHolder(int itemIndex) {
    auto row = std::make_unique<MyListItemViewsHolder>();
    row->root = instantiateRow();
    row->itemIndex = itemIndex;
    if (auto* root = row->root.get())
        root->setActive(true);
    row->collectViews();
    return row;
}

void BasicListAdapterSong::UpdateViewsHolder(MyListItemViewsHolder& row) {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    const int position = row.itemIndex + 1;
    const auto& songs = pool->dataSong.listSong;
    if (position >= static_cast<int>(songs.size()))
        return;
    const SongEmpty& song = songs[static_cast<std::size_t>(position)];
    const platform::PreferenceStore& prefs = engine().prefs();
    const bool unlocked = prefs.getBool(ObjectTag::songKey(position), false);
    const platform::Ref<ObjectPooling> state = ObjectPooling::THIS;

    if (auto* image = row.background.get())
        image->picture = unlocked ? sprOn : sprOff;
    if (auto* image = row.iconEnemy.get())
        image->picture = engine().assets().picture(unlocked ? song.icon_UnLock : song.icon_Lock);
    SetShown(row.txtNameSong.get(), unlocked);
    SetShown(row.txtNameSongLock.get(), !unlocked);
    setText(unlocked ? row.txtNameSong.get() : row.txtNameSongLock.get(), song.nameSong);
    SetShown(row.txtHighScore.get(), unlocked);
    SetShown(row.btnPlay.get(), unlocked);
    SetShown(row.btnAdsUnlock.get(), !unlocked);
    SetShown(row.btnCoinUnlock.get(), !unlocked);
    if (unlocked) {
        setText(row.txtHighScore.get(),
                "Score " + std::to_string(prefs.getInt(ObjectTag::highScoreSongKey(position), 0)));
        bindClick(row.btnPlay.get(), [state, position] {
            if (auto* game = state.get())
                game->SelectSong(position);
        });
    } else {
        if (auto* button = row.btnCoinUnlock.get())
            if (auto price = button->object().child(0))
                if (auto* label = price->getComponent<platform::Text>())
                    label->text = std::to_string(ObjectPooling::CoinUnlockPrice);
        bindClick(row.btnAdsUnlock.get(), [state, position] {
            if (auto* game = state.get())
                game->AdsPlayOneTime(position);
        });
        bindClick(row.btnCoinUnlock.get(), [state, position] {
            if (auto* game = state.get())
                game->CoinUnLockSong(position);
        });
    }
    if (auto* image = row.iconEnemy.get())
        image->setNativeSize();
    // The song picked in the shop carries its mark, whether free play has it unlocked or not.
    if (auto* root = row.root.get())
        if (const auto mark = root->findChild(PICK_MARK))
            mark->setActive(song.idSong == pool->m_dataUser.iD_MUSIC);
}
