/*
 * Shows the pool's song records in a scroller, sells the selected one against the user record's
 * balance, and plays one preview clip at a time. LoadLargeData fills the list and reloads the
 * scroller, which then asks back for count, size and cells. Ownership and balance live in the
 * pool, so a purchase writes there, saves and reloads the list. A preview runs from Play_Demo
 * through an asynchronous load to the player, and ends in Pause_Demo, called here by the back
 * button or by update once the clip has run out. Late callbacks hold a Ref and check it, since the
 * shop may be gone by then.
 */
#include "ui/UI_MusicManager.h"

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioTweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiTweens.h"
#include "state/AdvertRequests.h"
#include "state/Data_Song.h"
#include "state/FirstMatch.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"
#include "ui/DecimalText.h"
#include "ui/Loading.h"
#include "ui/MenuServices.h"

platform::Ref<UI_MusicManager> UI_MusicManager::THIS;

// Ownership rests on the unlock type alone, so setting that field to UNLOCK is all a purchase has
// to do to the record.
bool UI_MusicManager::Owned(const Data_Song& song) {
    return song.type_Unlock == Type_Unlock::UNLOCK;
}

void UI_MusicManager::awake() {
    PanelBase::awake();
    THIS = platform::Ref<UI_MusicManager>(this);
}

void UI_MusicManager::start() {
    ShowBalance();
}

// Nothing watches the balance, so each change to sumCoin in this class is followed by a call here.
// Without a label or a pool the text stays as it was.
void UI_MusicManager::ShowBalance() {
    const auto* pool = ObjectPooling::THIS.get();
    if (auto* label = txtUserCoin.get(); label != nullptr && pool != nullptr)
        label->text = shortestDecimal(pool->m_dataUser.sumCoin);
}

void UI_MusicManager::LoadLargeDataButton_OnClick() {
    LoadLargeData();
}

void UI_MusicManager::LoadLargeData() {
    auto* list = scroller.get();
    auto* pool = ObjectPooling::THIS.get();
    if (list == nullptr || pool == nullptr)
        return;
    // The delegate and the fresh _data are both in place before ReloadData, so the cells it asks
    // for come from the new list.
    list->setDelegate(platform::Ref<platform::Component>(this));
    _data.clear();
    for (Data_Song& record : pool->listDataSong)
        _data.push_back(&record);
    // The buy area's song is found by its own id, unlike the highlight. With a current id of 3
    // this finds the record whose id is 3, while the loop marks index 2; they are the same record
    // only where ids follow the list order from 1.
    data_SongSelect = firstMatch(pool->listDataSong, &Data_Song::iD_MUSIC, pool->iD_MUSIC);
    // The highlight goes by position: the record at iD_MUSIC - 1, whatever song it holds.
    for (std::size_t j = 0; j < _data.size(); ++j)
        _data[j]->Selected(static_cast<int>(pool->iD_MUSIC) == static_cast<int>(j) + 1);
    list->ReloadData(0.0f);
}

int UI_MusicManager::GetNumberOfCells(platform::Scroller&) {
    return static_cast<int>(_data.size());
}

float UI_MusicManager::GetCellViewSize(platform::Scroller&, int) {
    return CELL_SIZE;
}

// Takes a cell from the scroller and binds it to its row. Name, data and handler are set on every
// call, because a recycled cell still carries those of its former row.
platform::ScrollerCell& UI_MusicManager::GetCellView(platform::Scroller& list, int dataIndex, int) {
    platform::ScrollerCell& made = list.GetCellView(cellViewTemplate);
    made.object().name = "Cell " + std::to_string(dataIndex);
    auto* cell = dynamic_cast<CellView*>(&made);
    // A reference has to be returned, so a cell of another type or a row outside the list goes
    // back unbound rather than reading past _data.
    if (cell == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size()))
        return made;
    cell->SetData(*_data[static_cast<std::size_t>(dataIndex)], dataIndex);
    cell->selected = [self = platform::Ref<UI_MusicManager>(this)](platform::ScrollerCell* chosen) {
        if (auto* shop = self.get())
            shop->CellViewSelected(chosen);
    };
    return *cell;
}

void UI_MusicManager::CellViewSelected(platform::ScrollerCell* cellView) {
    const auto* cell = dynamic_cast<CellView*>(cellView);
    if (cell == nullptr)
        return;
    const int chosen = cell->DataIndex();
    if (auto* old = cellViewOld.get())
        old->CheckOld();
    // Each record is told its state, so no old highlight is left over: choosing index 2 of 5
    // passes true to that record and false to the other four.
    for (std::size_t i = 0; i < _data.size(); ++i)
        _data[i]->Selected(static_cast<int>(i) == chosen);
}

void UI_MusicManager::ShowChoice(const std::string& text) {
    if (auto* label = txtChoice.get())
        label->text = text;
}

// The record is remembered even when it is owned; Button_Buy turns such a record away itself.
void UI_MusicManager::CheckDataSong(Data_Song& data_Song) {
    data_SongSelect = &data_Song;
    if (Owned(data_Song)) {
        SetShown(btnBuy.get(), false);
        ShowChoice(data_Song.nameSong + " is your song:\nfree play opens on it.");
        return;
    }
    ShowChoice(data_Song.nameSong + "\nis for sale.");
    SetShown(btnBuy.get(), true);
    if (auto* label = txtPrice.get())
        label->text = shortestDecimal(data_Song.priceUnlock);
}

void UI_MusicManager::Button_Buy() {
    auto* pool = ObjectPooling::THIS.get();
    // Once bought, the selected record counts as owned, so a second press leaves here and is not
    // charged again.
    if (pool == nullptr || data_SongSelect == nullptr || Owned(*data_SongSelect))
        return;
    // A reference, so the subtraction below changes the user record itself and not a copy.
    float& balance = pool->m_dataUser.sumCoin;
    // A balance equal to the price is enough: 100 coins buy a song of 100 and leave 0. A refusal
    // returns before anything is changed or saved.
    if (balance < data_SongSelect->priceUnlock) {
        ShowNotEnoughCoin();
        return;
    }
    balance -= data_SongSelect->priceUnlock;
    if (Data_Song* entry = firstMatch(pool->listDataSong, &Data_Song::iD_MUSIC, data_SongSelect->iD_MUSIC))
        entry->type_Unlock = Type_Unlock::UNLOCK;
    // Both records are on disk before the list shows the song as owned.
    pool->SaveDataSong();
    pool->SaveDataUser();
    ShowBalance();
    ShowChoice(data_SongSelect->nameSong + " is yours!");
    if (auto* list = scroller.get())
        list->ReloadData(0.0f);
}

void UI_MusicManager::ShowNotEnoughCoin() {
    auto* group = cg_NotEnoughCoin.get();
    if (group == nullptr)
        return;
    // A second press restarts the notice rather than letting two fades fight.
    noticeFade_.kill();
    group->blocksRaycasts = true;
    const platform::Ref<UI_MusicManager> self(this);
    // The notice takes 0.25 s to appear, holds for 1.0 s and fades for 0.25 s, 1.5 s in all. Both
    // fades use the same handle, so a new press can stop whichever is running.
    noticeFade_ = platform::fade(*group, 1.0f, NOTICE_FADE_SECONDS).onComplete([self] {
        auto* shop = self.get();
        auto* notice = shop != nullptr ? shop->cg_NotEnoughCoin.get() : nullptr;
        if (notice == nullptr)
            return;
        shop->noticeFade_ =
            platform::fade(*notice, 0.0f, NOTICE_FADE_SECONDS)
                .setDelay(NOTICE_HOLD_SECONDS)
                .onComplete([self] {
                    auto* live = self.get();
                    if (auto* faded = live != nullptr ? live->cg_NotEnoughCoin.get() : nullptr)
                        faded->blocksRaycasts = false;
                });
    });
}

void UI_MusicManager::Button_WatchVideo_GetCoin() {
    if (ObjectPooling::adverts() == nullptr) {
        platform::Log::line("No advert manager: no coins by advert");
        return;
    }
    // The reward reaches whichever shop is live when it is earned.
    AdvertRequests::showRewarded(TYPE_REWARD::Get100Coin, [] {
        if (auto* shop = THIS.get())
            shop->WatchVideo_GetCoin_Success();
    });
}

// Meant for the reward's continuation only: every call adds the coins, so a balance of 40 becomes
// 140, and saves them before the label changes.
void UI_MusicManager::WatchVideo_GetCoin_Success() {
    auto* pool = ObjectPooling::THIS.get();
    if (pool == nullptr)
        return;
    pool->m_dataUser.sumCoin += REWARD_COINS;
    pool->SaveDataUser();
    ShowBalance();
}

void UI_MusicManager::Play_Demo(ID_MUSIC iD_MUSIC_Demo) {
    auto* pool = ObjectPooling::THIS.get();
    if (auto* player = audioSourceDemo.get())
        player->pause();
    if (pool == nullptr)
        return;
    previewSong_ = iD_MUSIC_Demo;
    // One preview at a time: the other cells' switches go off.
    ShowSwitches(iD_MUSIC_Demo);
    // Counted up before the request and down on completion. While it is above 0 update leaves the
    // preview alone, as the paused player would otherwise look like a finished clip.
    ++previewLoads_;

    const std::string address = MUSIC_FOLDER + pool->textName(iD_MUSIC_Demo);
    const platform::Ref<UI_MusicManager> self(this);
    // A load is never cancelled: each one that completes plays its clip on the one player.
    engine().assets().loadAudioClip(address).completed(
        [self, iD_MUSIC_Demo](platform::AsyncOperationHandle<platform::AudioClip>& done) {
            // The count goes down before the status is looked at, so a failed load does not hold
            // update back for good.
            auto* shop = self.get();
            if (shop != nullptr)
                --shop->previewLoads_;
            auto* player = shop != nullptr ? shop->audioSourceDemo.get() : nullptr;
            if (player == nullptr || done.status() != platform::AsyncStatus::Succeeded)
                return;
            platform::Log::line("Load Music/ + " + std::to_string(static_cast<int>(iD_MUSIC_Demo)) +
                                " success!");
            // A pause still fading would stop this clip when its fade ends.
            shop->demoFade_.kill();
            player->clip = done.result();
            // From silence, so the fade to full volume is heard as one.
            player->volume = 0.0f;
            player->play();
            shop->demoFade_ = platform::fadeVolume(*player, 1.0f, PREVIEW_FADE_SECONDS);
            // The menu music makes way for the preview, and comes back after it.
            if (ISoundManager* sounds = ObjectPooling::sounds();
                sounds != nullptr && !shop->menuMusicMuted_) {
                sounds->OffSoundBg();
                // The flag keeps the music from being turned off again when one preview follows
                // another, and tells Pause_Demo that there is music to bring back.
                shop->menuMusicMuted_ = true;
            }
            if (auto* loader = ObjectPooling::LoadingScene.as<Loading>().get())
                loader->loadedAssets.emplace_back(done);
        },
        self);
}

// Works without a running preview too: the menu music is turned on again only if a preview had
// turned it off.
void UI_MusicManager::Pause_Demo() {
    previewSong_ = ID_MUSIC::None;
    FadeDemoThenPause();
    if (!menuMusicMuted_)
        return;
    menuMusicMuted_ = false;
    if (ISoundManager* sounds = ObjectPooling::sounds())
        sounds->OnSoundBg();
}

void UI_MusicManager::FadeDemoThenPause() {
    auto* player = audioSourceDemo.get();
    if (player == nullptr)
        return;
    demoFade_.kill();
    const platform::Ref<platform::AudioSource> fading(player);
    demoFade_ = platform::fadeVolume(*player, 1.0f, PREVIEW_FADE_SECONDS).onComplete([fading] {
        if (auto* live = fading.get())
            live->pause();
    });
}

void UI_MusicManager::Button_Back() {
    CloseUI();
    Pause_Demo();
    ShowSwitches(ID_MUSIC::None);
}

// Reaches only the cells the scroller has active. The switches are set without notifying, so their
// change handlers do not run from here. None turns every one of them off.
void UI_MusicManager::ShowSwitches(ID_MUSIC song) {
    if (auto* list = scroller.get())
        for (platform::ScrollerCell* shown : list->activeCells())
            if (auto* cell = dynamic_cast<CellView*>(shown);
                cell != nullptr && cell->m_Toggle && cell->data_Song != nullptr)
                cell->m_Toggle->setIsOnWithoutNotify(song != ID_MUSIC::None &&
                                                     cell->data_Song->iD_MUSIC == song);
}

// A silent player means a finished preview only when no load is pending and no fade is active.
// Pause_Demo clears previewSong_, so this happens once for each preview and not on every frame.
void UI_MusicManager::update() {
    const auto* player = audioSourceDemo.get();
    if (previewSong_ == ID_MUSIC::None || previewLoads_ > 0 || player == nullptr || player->clip == nullptr ||
        player->isPlaying() || demoFade_.isActive())
        return;
    Pause_Demo();
    ShowSwitches(ID_MUSIC::None);
}
