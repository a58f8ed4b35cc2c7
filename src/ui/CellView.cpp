/*
 * Binds a recycled shop cell to one song record and keeps its icon, status picture and preview
 * switch in step with the shop. SetData lets go of the old record, draws the new one and puts a
 * listener in the record's single selectedChanged slot; highlight changes then come back through
 * SelectedChanged. Button_Select goes the other way, from the cell to the shop, the game state and
 * the saved user data.
 */
#include "ui/CellView.h"

#include "platform/scene/SceneObject.h"
#include "state/Data_Song.h"
#include "state/ObjectPooling.h"
#include "ui/UI_MusicManager.h"

namespace {

// What a cell leaves in its record's notification slot; it tells the cell
// only while the cell lives, and lets a cell know its own listener when it
// lets go, so a rebound cell never silences the cell that took the record since.
struct CellListener {
    platform::Ref<CellView> cell;
    void operator()(bool selected) const {
        if (CellView* view = cell.get())
            view->SelectedChanged(selected);
    }
};

void showCellIcon(platform::Image* image, const std::shared_ptr<const platform::Picture>& picture) {
    if (image == nullptr)
        return;
    image->picture = picture;
    image->object().setActive(true);
}

void hideCellIcon(platform::Image* image) {
    if (image != nullptr)
        image->object().setActive(false);
}

// Compares with the game state's own iD_MUSIC, not with the copy in m_dataUser; Button_Select sets
// both.
bool isShopCurrentSong(const Data_Song& song) {
    const auto* pool = ObjectPooling::THIS.get();
    return pool != nullptr && song.iD_MUSIC == pool->iD_MUSIC;
}

} // namespace

void CellView::Detach() {
    // The records belong to the game state; once it is gone there is nothing to leave.
    if (data_Song == nullptr || ObjectPooling::THIS.get() == nullptr)
        return;
    // target gives null unless the slot holds a CellListener, so a callback of another kind is
    // left in place.
    const auto* listener = data_Song->selectedChanged.target<CellListener>();
    if (listener != nullptr && listener->cell.get() == this)
        data_Song->selectedChanged = nullptr;
}

void CellView::SetData(Data_Song& data, int index) {
    // Has to come before data_Song changes, since Detach works on the record still bound.
    Detach();
    DataIndex(index);
    data_Song = &data;
    if (auto* label = txtNameSong.get())
        label->text = data.nameSong;

    UI_MusicManager* shop = UI_MusicManager::THIS.get();
    if (shop != nullptr) {
        const bool owned = UI_MusicManager::Owned(data);
        // The selected song is tested first, then ownership, then the current song.
        // SelectedChanged at the end of SetData settles the icon once more; what lasts from this
        // chain is cellViewOld.
        if (shop->data_SongSelect != nullptr && data.iD_MUSIC == shop->data_SongSelect->iD_MUSIC) {
            showCellIcon(imgIcon.get(), owned ? shop->sprIcon : shop->sprLock);
            if (owned)
                shop->cellViewOld = platform::Ref<CellView>(this);
        } else if (!owned) {
            showCellIcon(imgIcon.get(), shop->sprLock);
        } else if (isShopCurrentSong(data)) {
            showCellIcon(imgIcon.get(), shop->sprIcon);
            shop->cellViewOld = platform::Ref<CellView>(this);
        } else {
            hideCellIcon(imgIcon.get());
        }
        // A recycled cell shows the switch of the song it shows now.
        if (auto* toggle = m_Toggle.get())
            toggle->setIsOnWithoutNotify(shop->previewSong() == data.iD_MUSIC);
    }

    data.selectedChanged = CellListener{platform::Ref<CellView>(this)};
    // Filling the slot does not call the listener, so the present highlight is applied by hand.
    SelectedChanged(data.Selected());
}

void CellView::SelectedChanged(bool isSelected) {
    const UI_MusicManager* shop = UI_MusicManager::THIS.get();
    if (shop == nullptr)
        return;
    if (auto* image = imgStatus.get())
        image->picture = isSelected ? shop->sprOn : shop->sprOff;
    ShowIcon(isSelected);
}

// The current song keeps its icon even here, so the game state must already name the new song for
// the old cell's icon to go.
void CellView::CheckOld() {
    ShowIcon(false);
}

void CellView::ShowIcon(bool isSelected) {
    const UI_MusicManager* shop = UI_MusicManager::THIS.get();
    if (shop == nullptr || data_Song == nullptr)
        return;
    if (!UI_MusicManager::Owned(*data_Song))
        showCellIcon(imgIcon.get(), shop->sprLock);
    else if (isSelected || isShopCurrentSong(*data_Song))
        showCellIcon(imgIcon.get(), shop->sprIcon);
    else
        hideCellIcon(imgIcon.get());
}

void CellView::Button_Select() {
    UI_MusicManager* shop = UI_MusicManager::THIS.get();
    auto* pool = ObjectPooling::THIS.get();
    if (shop == nullptr || pool == nullptr || data_Song == nullptr)
        return;
    if (shop->data_SongSelect != nullptr && shop->data_SongSelect->iD_MUSIC == data_Song->iD_MUSIC)
        return;
    shop->CheckDataSong(*data_Song);
    // A song not owned is only reported to the handler; the current song and the saved data stay
    // as they are.
    if (!UI_MusicManager::Owned(*data_Song)) {
        OnSelected();
        return;
    }
    pool->iD_MUSIC = data_Song->iD_MUSIC;
    pool->iD_VOICES = data_Song->iD_VOICES;
    pool->m_dataUser.iD_MUSIC = data_Song->iD_MUSIC;
    pool->SaveDataUser();
    // The handler runs with the new song already current, while cellViewOld still names the
    // previous cell.
    OnSelected();
    shop->cellViewOld = platform::Ref<CellView>(this);
}

void CellView::OnSelected() {
    if (selected)
        selected(this);
}

// The argument is ignored and the switch itself is read. SetData sets the switch without
// notifying, so rebinding a cell does not start or pause music.
void CellView::Play_Demo(bool /*change*/) {
    UI_MusicManager* shop = UI_MusicManager::THIS.get();
    const auto* toggle = m_Toggle.get();
    if (shop == nullptr || toggle == nullptr || data_Song == nullptr)
        return;
    if (toggle->isOn())
        shop->Play_Demo(data_Song->iD_MUSIC);
    else
        shop->Pause_Demo();
}

void CellView::onDestroy() {
    Detach();
}
