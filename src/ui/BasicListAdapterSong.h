#pragma once
// The free-play song list: one recycled row per song of the song table but the
// first. An unlocked row plays its song and shows its best score; a locked
// row offers an unlock for coins or one play after a rewarded advert. Below
// them, the "My songs" group: a heading (the songs folder, and "Regenerate
// charts") and a row per song of the player's songs folder, always unlocked,
// filled as the folder's scan comes in.
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/ListItemStore.h"
#include "platform/ui/ListView.h"
#include "state/IFreePlayList.h"
#include "ui/MyListItemModel.h"
#include "ui/MyListItemViewsHolder.h"

class BasicListAdapterSong : public platform::ListView<MyListItemViewsHolder>, public IFreePlayList {
  public:
    // Seconds the list stays empty before its rows arrive (game time).
    static constexpr float FETCH_SECONDS = 0.5f;
    // Song-table positions unlocked for every player.
    static constexpr int FREE_SONGS = 4;

    // The live song list.
    static platform::Ref<BasicListAdapterSong> THIS;

    // One model per row; made when the list starts.
    std::unique_ptr<platform::ListItemStore<MyListItemModel>> Data;
    // Row backgrounds of unlocked and locked songs.
    std::shared_ptr<const platform::Picture> sprOn;
    std::shared_ptr<const platform::Picture> sprOff;
    // Child path of a row's mark for the song picked in the song shop.
    static constexpr const char* PICK_MARK = "PickMark";

    void awake() override;
    // Takes the songs folder's scan when it is in, and tells the player what in it could not be used.
    void update() override;
    // Starts the view, fetches one row per song and writes the free unlocks.
    void start() override;

    void AddItemsAt(int index, std::vector<MyListItemModel> items);
    void RemoveItemsFrom(int index, int count);
    void SetItems(std::vector<MyListItemModel> items);
    // Fills the list with `count` rows after FETCH_SECONDS.
    void RetrieveDataAndUpdate(int count);
    void OnDataRetrieved(std::vector<MyListItemModel> newItems);
    void NotifyDataChanged() override;
    // Scrolls the row of the song picked in the song shop (the user record's
    // song) into view at the top, when the list has it.
    void ShowPick();
    // Scrolls the row of song-table position `position` into view at the top,
    // now or as soon as the rows arrive.
    void ShowSong(int position);
    // Rows of the song table's songs; the "My songs" group follows them.
    int TableRows() const;
    // The row of the "My songs" heading, or -1 before the table's rows are in.
    int MySongsRow() const { return tableRowsIn_ ? TableRows() : -1; }

  protected:
    std::unique_ptr<MyListItemViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(MyListItemViewsHolder& row) override;

  private:
    platform::Sequence FetchMoreItemsFromDataSourceAndUpdate(int count);
    // A position asked for before the rows arrived.
    int wantedPosition_ = 0;
    // Grows or shrinks the "My songs" group to the library's songs.
    void RefreshMySongs();
    void BindMySongsRow(MyListItemViewsHolder& row, int index);

    bool tableRowsIn_ = false;
    int mySongRows_ = 0;
};
