/*
 * Fills the free-play list in two steps and binds its rows. start asks for one blank model per
 * table row; after a wait these reach OnDataRetrieved, which adds the player's own songs behind
 * them and scrolls. From then on update polls the song library and RefreshMySongs keeps the second
 * group at the library's size. The models carry no content: a row is bound by its index alone,
 * from the song table, the preferences and the library. Rows are recycled, so binding has to set
 * again whatever an earlier song may have left shown, hidden or listening.
 */
#include "ui/BasicListAdapterSong.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/assets/AssetLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/OwnSongLibrary.h"
#include "state/OwnSongStage.h"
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

// The icon of the player's own songs: the shop's note badge.
constexpr const char* MY_SONG_ICON = "art/ui/shop/current";

} // namespace

platform::Ref<BasicListAdapterSong> BasicListAdapterSong::THIS;

void BasicListAdapterSong::awake() {
    THIS = platform::Ref<BasicListAdapterSong>(this);
}

void BasicListAdapterSong::start() {
    // The store exists only from here on. RefreshMySongs and NotifyDataChanged test for that, but
    // AddItemsAt, RemoveItemsFrom and SetItems do not, so they may be called only after start.
    Data = std::make_unique<platform::ListItemStore<MyListItemModel>>(*this, true);
    startView();
    // The songs folder is read again each time the list opens: songs dropped in meanwhile appear.
    if (auto* library = engine().findService<OwnSongLibrary>())
        library->rescan();
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    const int songs = static_cast<int>(pool->dataSong.listSong.size());
    // Position 0 of the table has no row, so 20 songs give 19 rows. An empty table passes -1,
    // which the fetch turns into no rows.
    RetrieveDataAndUpdate(songs - 1);
    auto& prefs = engine().prefs();
    // With FREE_SONGS at 4 this unlocks positions 0 to 3, of which 1 to 3 have rows. The keys are
    // written before the delayed rows are bound, and UpdateViewsHolder reads the same keys. The
    // loop only writes true, so a song unlocked here is not locked again when cheat is off.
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
    // Must be set before RefreshMySongs, which returns at once while it is false. With the row
    // count back at 0, the whole own-songs group is then appended behind the table rows.
    tableRowsIn_ = true;
    mySongRows_ = 0;
    RefreshMySongs();
    // A position asked for earlier takes the place of the scroll to the picked song. It is cleared
    // before ShowSong runs, because ShowSong may store it again when the row is still out of
    // reach.
    if (wantedPosition_ > 0)
        ShowSong(std::exchange(wantedPosition_, 0));
    else
        ShowPick();
}

// This is also the border between the groups: row TableRows() is the heading and the own songs
// follow it. The lower bound keeps an empty table from giving -1.
int BasicListAdapterSong::TableRows() const {
    const auto* pool = ObjectPooling::THIS.get();
    return pool != nullptr ? std::max(0, static_cast<int>(pool->dataSong.listSong.size()) - 1) : 0;
}

void BasicListAdapterSong::update() {
    auto* library = engine().findService<OwnSongLibrary>();
    if (library == nullptr)
        return;
    // Read before poll, which may end the scan. The second test below catches a scan that ended
    // although poll returned false, so that the heading can change from "Reading" to "Drop songs
    // into".
    const bool wasScanning = library->scanning();
    if (library->poll() || (wasScanning && !library->scanning()))
        RefreshMySongs();
    // The notices wait for the loader, whose notice shows them (it registers once the menu is in).
    ISceneLoader* loader = ObjectPooling::sceneLoader();
    if (loader == nullptr)
        return;
    if (const std::vector<std::string> notices = library->takeNotices(); !notices.empty()) {
        std::string text;
        for (const std::string& notice : notices)
            text += (text.empty() ? "" : "\n") + notice;
        platform::Log::problem(text);
        // A folder of many bad files would overflow the popup: it shows the first few.
        loader->ShowNotice("My songs", noticeSummary(notices, library->folder().string()));
    }
}

void BasicListAdapterSong::RefreshMySongs() {
    if (!tableRowsIn_ || !Data)
        return;
    const auto* library = engine().findService<OwnSongLibrary>();
    // The heading always shows: it tells where songs go, even while the folder is empty.
    const int wanted = library != nullptr ? 1 + static_cast<int>(library->songs().size()) : 0;
    // Only the difference is added or taken off the end. With 19 table rows and a heading plus 3
    // songs, mySongRows_ is 4; if one song remains, wanted is 2 and the 2 rows from index 21 are
    // removed.
    if (wanted > mySongRows_)
        Data->append(std::vector<MyListItemModel>(static_cast<std::size_t>(wanted - mySongRows_)));
    else if (wanted < mySongRows_)
        Data->removeRange(TableRows() + wanted, mySongRows_ - wanted);
    mySongRows_ = wanted;
    // Also runs when the count is unchanged, because the songs or the heading's text may differ
    // while the number of rows is the same.
    Data->notifyDataChanged();
}

// Looks up the saved pick by song id, the field that CellView::Button_Select writes. A pick at
// position 0, or one not in the table, leaves the list where it is. Position 5 is row 4, so the
// view scrolls down by four row heights and four spacings.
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
    // The row may not have arrived yet, so the position is kept for OnDataRetrieved. A later
    // request replaces an earlier one.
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
    // A negative count has to become 0 before the cast, which would otherwise make it a huge
    // unsigned size.
    OnDataRetrieved(std::vector<MyListItemModel>(static_cast<std::size_t>(count > 0 ? count : 0)));
}

// Puts no song into the row; UpdateViewsHolder does that, and may meet the same row again later
// with another index.
std::unique_ptr<MyListItemViewsHolder> BasicListAdapterSong::CreateViewsHolder(int itemIndex) {
    auto row = std::make_unique<MyListItemViewsHolder>();
    row->root = instantiateRow();
    row->itemIndex = itemIndex;
    if (auto* root = row->root.get())
        root->setActive(true);
    row->collectViews();
    return row;
}

// The index counts within the group: 0 is the heading and n is the library's song n - 1.
void BasicListAdapterSong::BindMySongsRow(MyListItemViewsHolder& row, int index) {
    auto* library = engine().findService<OwnSongLibrary>();
    if (library == nullptr)
        return;
    const bool heading = index == 0;
    // An index past the library's songs gives null instead of reading beyond the end; such a row
    // gets no play button and keeps its old texts.
    const FolderSong* song = heading || index > static_cast<int>(library->songs().size())
                                 ? nullptr
                                 : &library->songs()[static_cast<std::size_t>(index - 1)];
    if (auto* image = row.background.get())
        image->picture = sprOn;
    if (auto* image = row.iconEnemy.get()) {
        image->picture = engine().assets().picture(MY_SONG_ICON);
        image->setNativeSize();
    }
    SetShown(row.iconEnemy.get(), !heading);
    SetShown(row.txtNameSong.get(), true);
    SetShown(row.txtNameSongLock.get(), false);
    SetShown(row.txtHighScore.get(), true);
    SetShown(row.btnPlay.get(), song != nullptr);
    SetShown(row.btnAdsUnlock.get(), false);
    SetShown(row.btnCoinUnlock.get(), false);
    SetShown(row.btnRegenerate.get(), heading && !library->songs().empty());
    if (auto* root = row.root.get())
        if (const auto mark = root->findChild(PICK_MARK))
            mark->setActive(false);
    if (heading) {
        setText(row.txtNameSong.get(), "MY SONGS");
        const std::string folder = library->folder().string();
        setText(row.txtHighScore.get(), library->songs().empty()
                                            ? (library->scanning() ? "Reading " : "Drop songs into ") + folder
                                            : folder);
        // The listener holds a plain pointer to the library, so that service has to outlive the
        // row's button.
        bindClick(row.btnRegenerate.get(), [library] {
            library->regenerateAll();
            if (ISceneLoader* loader = ObjectPooling::sceneLoader())
                loader->ShowNotice("My songs",
                                   "Each of your songs is charted afresh the next time you play it.");
        });
        return;
    }
    if (song == nullptr)
        return;
    setText(row.txtNameSong.get(), rowTitle(song->description));
    setText(row.txtHighScore.get(),
            "Score " + std::to_string(engine().prefs().getInt(ownSongBestKey(song->key), 0)));
    const platform::Ref<ObjectPooling> state = ObjectPooling::THIS;
    // The key is copied into the listener, which therefore does not depend on the library's entry
    // staying where it is. The game state is looked up at the click and may be gone by then.
    bindClick(row.btnPlay.get(), [state, key = song->key] {
        if (auto* game = state.get())
            game->SelectOwnSong(key);
    });
}

void BasicListAdapterSong::UpdateViewsHolder(MyListItemViewsHolder& row) {
    const auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    // Hidden for every row first, since a recycled row may have been the heading; BindMySongsRow
    // shows it again where it belongs.
    SetShown(row.btnRegenerate.get(), false);
    // Until the table's rows are in there is no second group, so the index is then taken as a
    // table row.
    if (tableRowsIn_ && row.itemIndex >= TableRows()) {
        BindMySongsRow(row, row.itemIndex - TableRows());
        return;
    }
    SetShown(row.iconEnemy.get(), true);
    const int position = row.itemIndex + 1;
    const auto& songs = pool->dataSong.listSong;
    if (position >= static_cast<int>(songs.size()))
        return;
    const SongEmpty& song = songs[static_cast<std::size_t>(position)];
    const platform::PreferenceStore& prefs = engine().prefs();
    // Unlocks and best scores are keyed by table position, not by song id, so reordering the table
    // would hand them to other songs.
    const bool unlocked = prefs.getBool(ObjectTag::songKey(position), false);
    const platform::Ref<ObjectPooling> state = ObjectPooling::THIS;

    if (auto* image = row.background.get())
        image->picture = unlocked ? sprOn : sprOff;
    if (auto* image = row.iconEnemy.get())
        image->picture = engine().assets().picture(unlocked ? song.icon_UnLock : song.icon_Lock);
    // The name has two labels, one for each state. Only the label that is shown gets the text, so
    // the hidden one may still hold another song's name.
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
        // The price label is the Text on the button's first child; a button built otherwise keeps
        // the text it has.
        if (auto* button = row.btnCoinUnlock.get())
            if (auto price = button->object().child(0))
                if (auto* label = price->getComponent<platform::Text>())
                    label->text = std::to_string(ObjectPooling::CoinUnlockPrice);
        // The position is captured by value because the row may show another song later; binding
        // that song replaces this listener.
        bindClick(row.btnAdsUnlock.get(), [state, position] {
            if (auto* game = state.get())
                game->AdsPlayOneTime(position);
        });
        bindClick(row.btnCoinUnlock.get(), [state, position] {
            if (auto* game = state.get())
                game->CoinUnLockSong(position);
        });
    }
    // Runs after the picture has been assigned, so that the size comes from the new icon and not
    // from that of the row's previous song.
    if (auto* image = row.iconEnemy.get())
        image->setNativeSize();
    // The song picked in the shop carries its mark, whether free play has it unlocked or not.
    if (auto* root = row.root.get())
        if (const auto mark = root->findChild(PICK_MARK))
            mark->setActive(song.idSong == pool->m_dataUser.iD_MUSIC);
}
