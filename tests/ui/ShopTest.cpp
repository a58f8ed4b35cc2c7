// The song shop on the real home scene, every press a tap routed through
// hit-testing: choosing a song, buying one, the notice when the coins are
// short, coins for an advert, the music preview, and the way back out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/UiSystem.h"
#include "sound/SoundManager.h"
#include "state/Data_Song.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/HomeWorld.h"
#include "ui/Loading.h"
#include "ui/MenuHome.h"
#include "ui/RecordingAdverts.h"
#include "ui/UI_FreePlay.h"
#include "ui/UI_MusicManager.h"

namespace {

// Catalogue positions of the shipped first-run data.
constexpr int SUNNY_SIDE = 0;
// Positions count from zero and song ids from one, so position 1 is ID_MUSIC{2} and position 7 is
// ID_MUSIC{8}.
constexpr int BACKYARD_BRAWL = 1;
// Not owned in the first-run data: the catalogue test finds the lock picture on it without
// preparing anything.
constexpr int STATIC_SHOCK = 3;
constexpr int LAZY_RIVER = 7;

// Googletest builds a new fixture for each test, so records changed by one test don't reach the
// next. The advert slot is static, though, which is why SetUp fills it again every time.
struct ShopTest : ::testing::Test {
    HomeWorld world;
    RecordingAdverts* adverts = nullptr;

    void SetUp() override {
        world.boot();
        // Installed after boot(), so the recorder is the last to take the slot.
        adverts = &RecordingAdverts::install(world.pool());
        // As after a restart with Sunny Side picked: the current song is the user record's.
        world.pool().iD_MUSIC = ID_MUSIC{1};
        // The pool and the user record each hold a current song. Both are set, so a test starts
        // with them equal and can later tell which one was written.
        world.pool().m_dataUser.iD_MUSIC = ID_MUSIC{1};
    }

    UI_MusicManager& shop() const { return *world.menu().uI_MusicManager; }
    platform::PreferenceStore& prefs() { return world.engine.prefs(); }
    // Returns the live record, not a copy: a price or lock state written through it is what the
    // shop reads next. The index is not range-checked.
    Data_Song& entry(int position) const {
        return world.pool().listDataSong[static_cast<std::size_t>(position)];
    }

    // The home panel must be in front, as its button is what gets tapped. A failed ASSERT ends
    // only this helper, and the calling test carries on.
    void open() {
        ASSERT_TRUE(world.tap("MenuHome/BtnSongs"));
        world.frames(1);
        ASSERT_TRUE(shop().isOpen());
    }
    // The cell showing catalogue position `position`, scrolled into view.
    CellView* cell(int position) {
        platform::Scroller& list = *shop().scroller;
        // Puts the wanted cell at the scroll offset, so position 3 scrolls by three cell sizes.
        // The scroll can hand existing views to other records, so call cell() again rather than
        // keep a pointer across calls.
        list.setScrollPosition(static_cast<float>(position) * UI_MusicManager::CELL_SIZE);
        // A view's place among the active cells says nothing about its record, so the match is on
        // dataIndex.
        for (platform::ScrollerCell* shown : list.activeCells())
            if (shown->dataIndex == position)
                return dynamic_cast<CellView*>(shown);
        return nullptr;
    }
    // `part` names the child to press: "Card" chooses the song, "Preview" switches its music on or
    // off. False means that the cell, the child or its button was not found, or that the tap did
    // not land.
    bool tapCell(int position, const char* part = "Card") {
        CellView* view = cell(position);
        if (view == nullptr)
            return false;
        const platform::Ref<platform::SceneObject> node = view->object().findChild(part);
        auto* button = node ? node->getComponent<platform::Button>() : nullptr;
        const bool tapped = button != nullptr && world.tap(*button);
        // One frame passes before returning, so callers look at the list after the press has been
        // handled.
        world.frames(1);
        return tapped;
    }
    // Exceptions are off for the parse: text that is not JSON, such as the "untouched" mark, gives
    // a discarded value instead of throwing here.
    nlohmann::json saved(const char* key) {
        return nlohmann::json::parse(prefs().getString(key), nullptr, false);
    }
    // Marks both saved records, so that a later write shows.
    void markSaves() {
        // Call this right before the action under test, since any save in between would replace
        // the marks. With one mark for each record, a test can tell which of the two was written.
        prefs().setString(ObjectTag::DATA_USER, "untouched");
        prefs().setString(ObjectTag::DATA_SONG, "untouched");
    }
    // Null counts as hidden. A part whose own flag is on still counts as hidden while one of its
    // parents is inactive.
    bool shown(const platform::Component* part) const {
        return part != nullptr && part->object().activeInHierarchy();
    }
};

TEST_F(ShopTest, OpensOnTheCatalogueWithTheBalanceAndTheCurrentSongMarked) {
    open();
    EXPECT_EQ(shop().GetNumberOfCells(*shop().scroller), static_cast<int>(world.pool().listDataSong.size()));
    EXPECT_EQ(shop().txtUserCoin->text, "300");
    // Used only until the next cell() call, which scrolls and may give this view another record.
    CellView& current = *cell(SUNNY_SIDE);
    EXPECT_EQ(current.object().name, "Cell 0");
    EXPECT_EQ(current.txtNameSong->text, "Sunny Side");
    // Sunny Side is song 1, and the highlight is the record at position iD_MUSIC - 1.
    EXPECT_EQ(current.imgStatus->picture, shop().sprOn);
    EXPECT_EQ(current.imgIcon->picture, shop().sprIcon);
    // An owned song that isn't current shows no icon at all; a locked one shows the lock in the
    // same place.
    EXPECT_FALSE(shown(cell(BACKYARD_BRAWL)->imgIcon.get()));
    EXPECT_EQ(cell(STATIC_SHOCK)->imgIcon->picture, shop().sprLock);
    EXPECT_FALSE(shown(shop().btnBuy.get()));
}

// The first tap must move the choice everywhere it is kept: the pool's song and voices, the user
// record, its saved copy and both cells. The second tap must leave all of that alone.
TEST_F(ShopTest, ChoosingAnOwnedSongMakesItCurrentAndChoosingItAgainDoesNothing) {
    open();
    markSaves();
    ASSERT_TRUE(tapCell(BACKYARD_BRAWL));
    EXPECT_EQ(world.pool().iD_MUSIC, ID_MUSIC{2});
    EXPECT_EQ(world.pool().iD_VOICES, ID_MUSIC{2});
    EXPECT_EQ(world.pool().m_dataUser.iD_MUSIC, ID_MUSIC{2});
    EXPECT_EQ(saved(ObjectTag::DATA_USER)["iD_MUSIC"], 2);
    // Choosing changes no song's lock state, so only the user record is saved.
    EXPECT_EQ(prefs().getString(ObjectTag::DATA_SONG), "untouched");
    EXPECT_EQ(cell(BACKYARD_BRAWL)->imgStatus->picture, shop().sprOn);
    EXPECT_EQ(cell(BACKYARD_BRAWL)->imgIcon->picture, shop().sprIcon);
    EXPECT_TRUE(shown(cell(BACKYARD_BRAWL)->imgIcon.get()));
    EXPECT_EQ(cell(SUNNY_SIDE)->imgStatus->picture, shop().sprOff);
    EXPECT_FALSE(shown(cell(SUNNY_SIDE)->imgIcon.get()));
    EXPECT_FALSE(shown(shop().btnBuy.get()));
    EXPECT_EQ(shop().txtChoice->text, "Backyard Brawl is your song:\nfree play opens on it.");

    markSaves();
    // A value that differs from the chosen song: had the second tap been acted on, it would have
    // put ID_MUSIC{2} back.
    world.pool().iD_MUSIC = ID_MUSIC{5};
    ASSERT_TRUE(tapCell(BACKYARD_BRAWL));
    EXPECT_EQ(world.pool().iD_MUSIC, ID_MUSIC{5});
    EXPECT_EQ(prefs().getString(ObjectTag::DATA_USER), "untouched");
}

struct Purchase {
    const char* name;
    float balance;
    bool bought;
    float balanceAfter;
};

// Both cases run in one opened shop, so every round sets the price, lock state and balance again
// and ends by leaving and reopening the shop.
TEST_F(ShopTest, BuyingChecksThePriceAgainstTheShopBalanceOnly) {
    const Purchase cases[] = {
        {"the exact price", 300, true, 0},
        {"one coin short", 299, false, 299},
    };
    open();
    for (const Purchase& c : cases) {
        SCOPED_TRACE(c.name);
        entry(STATIC_SHOCK).priceUnlock = 300;
        // The first case leaves the song bought, so it has to be put back on sale for the second.
        entry(STATIC_SHOCK).type_Unlock = Type_Unlock::COIN;
        world.pool().m_dataUser.sumCoin = c.balance;
        // The free-play balance plays no part.
        prefs().setInt(ObjectTag::COIN, 1000);
        ASSERT_TRUE(tapCell(STATIC_SHOCK));
        EXPECT_TRUE(shown(shop().btnBuy.get()));
        EXPECT_EQ(shop().txtPrice->text, "300");
        EXPECT_EQ(shop().txtChoice->text, "Static Shock\nis for sale.");
        EXPECT_EQ(cell(STATIC_SHOCK)->imgIcon->picture, shop().sprLock);

        // Marked after the choice and right before the press, so that only the purchase can
        // replace the marks.
        markSaves();
        ASSERT_TRUE(world.tap(*shop().btnBuy));
        world.frames(1);
        EXPECT_EQ(world.pool().m_dataUser.sumCoin, c.balanceAfter);
        EXPECT_EQ(UI_MusicManager::Owned(entry(STATIC_SHOCK)), c.bought);
        EXPECT_EQ(prefs().getInt(ObjectTag::COIN), 1000);
        // At 300 against 300 the sale goes through and leaves 0, so the balance may equal the
        // price. At 299 nothing is taken or saved and the notice starts to show.
        if (c.bought) {
            EXPECT_EQ(saved(ObjectTag::DATA_USER)["sumCoin"], 0);
            // The lock state is saved as a number, and a bought song holds 3.
            EXPECT_EQ(saved(ObjectTag::DATA_SONG)["listDataSong"][STATIC_SHOCK]["type_Unlock"], 3);
            EXPECT_EQ(shop().txtUserCoin->text, "0");
            // The list was reloaded from its top; the bought song shows as owned.
            EXPECT_EQ(shop().scroller->scrollPosition(), 0.0f);
            EXPECT_EQ(cell(STATIC_SHOCK)->imgIcon->picture, shop().sprIcon);
            EXPECT_TRUE(shown(shop().btnBuy.get()));
            EXPECT_EQ(shop().cg_NotEnoughCoin->alpha, 0.0f);

            // The button stays visible after the sale, so a second press must neither charge again
            // nor save.
            markSaves();
            ASSERT_TRUE(world.tap(*shop().btnBuy));
            EXPECT_EQ(world.pool().m_dataUser.sumCoin, 0.0f);
            EXPECT_EQ(prefs().getString(ObjectTag::DATA_USER), "untouched");
        } else {
            EXPECT_EQ(prefs().getString(ObjectTag::DATA_USER), "untouched");
            EXPECT_EQ(prefs().getString(ObjectTag::DATA_SONG), "untouched");
            EXPECT_GT(shop().cg_NotEnoughCoin->alpha, 0.0f);
        }
        // The notice blocks touches while it shows and is gone by 1.55 seconds, so after two
        // seconds the Back button can be reached.
        world.frames(GameWorld::framesFor(2.0f));
        ASSERT_TRUE(world.tap("UI_MusicManager/Frame/BtnBack"));
        world.frames(1);
        ASSERT_TRUE(world.tap("MenuHome/BtnSongs"));
        world.frames(1);
    }
}

TEST_F(ShopTest, TheNotEnoughNoticeFadesInHoldsASecondAndFadesOut) {
    open();
    world.pool().m_dataUser.sumCoin = 299;
    entry(STATIC_SHOCK).priceUnlock = 300;
    ASSERT_TRUE(tapCell(STATIC_SHOCK));
    // A reference to the live group, so each sample below reads the current alpha.
    const platform::CanvasGroup& notice = *shop().cg_NotEnoughCoin;
    ASSERT_TRUE(world.tap(*shop().btnBuy));
    // No frame has run since the press: touches are blocked at once, before the notice has faded
    // in.
    EXPECT_TRUE(notice.blocksRaycasts);
    // Sampled in game time from the press, with a frame of slack either side.
    struct Sample {
        float seconds;
        float alphaAtLeast, alphaAtMost;
        bool blocking;
    };
    // Halfway in at 0.10, full from 0.30 to 1.20, halfway out at 1.375 and gone at 1.55. Touches
    // stay blocked during the fade-out and are let through only once it has ended.
    const Sample samples[] = {
        {0.10f, 0.2f, 0.8f, true},  {0.30f, 1.0f, 1.0f, true},  {1.20f, 1.0f, 1.0f, true},
        {1.375f, 0.2f, 0.8f, true}, {1.55f, 0.0f, 0.0f, false},
    };
    float elapsed = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.seconds);
        // Sample times count from the press, so only the difference is run: 0.10 seconds, then
        // 0.20, then 0.90.
        world.frames(GameWorld::framesFor(s.seconds - elapsed));
        elapsed = s.seconds;
        EXPECT_GE(notice.alpha, s.alphaAtLeast);
        EXPECT_LE(notice.alpha, s.alphaAtMost);
        EXPECT_EQ(notice.blocksRaycasts, s.blocking);
    }
}

TEST_F(ShopTest, AWatchedAdvertAddsExactlyAHundredCoinsAndSavesThem) {
    open();
    // A fractional balance shows that the reward is added and not rounded: 37.5 + 100 = 137.5,
    // which a float holds exactly, so plain equality works.
    world.pool().m_dataUser.sumCoin = 37.5f;
    markSaves();
    ASSERT_TRUE(world.tap("UI_MusicManager/Frame/BtnWatchVideo"));
    EXPECT_EQ(adverts->rewarded, std::vector<TYPE_REWARD>{TYPE_REWARD::Get100Coin});
    EXPECT_EQ(world.pool().m_dataUser.sumCoin, 37.5f) << "nothing before the advert was watched";
    // Runs the continuation kept from the request at once, so the new balance can be checked
    // without a frame in between.
    adverts->grantReward();
    EXPECT_EQ(world.pool().m_dataUser.sumCoin, 137.5f);
    EXPECT_EQ(saved(ObjectTag::DATA_USER)["sumCoin"], 137.5);
    EXPECT_EQ(shop().txtUserCoin->text, "137.5");
    EXPECT_EQ(prefs().getString(ObjectTag::DATA_SONG), "untouched");
}

TEST_F(ShopTest, APreviewFadesInAndTurningItOffFadesThenPauses) {
    // Written before the preview is pressed, because a preview without its audio stays silent.
    world.writeSongAudio("sunny-side", false);
    world.writeSongAudio("backyard-brawl", false);
    open();
    platform::AudioSource& player = *shop().audioSourceDemo;
    ASSERT_TRUE(tapCell(SUNNY_SIDE, "Preview"));
    // The music does not start with the tap itself, so up to ten frames are allowed for it.
    ASSERT_GT(world.runUntil([&] { return player.isPlaying(); }, 10), 0);
    EXPECT_EQ(player.clip->name, "sunny-side");
    // Caught just as playback starts, when the fade-in is still below full volume; 0.3 seconds
    // later it has reached 1.
    EXPECT_LT(player.volume, 1.0f);
    world.frames(GameWorld::framesFor(0.3f));
    EXPECT_EQ(player.volume, 1.0f);
    // The menu music makes way for it.
    const platform::AudioSource& menuMusic = *ObjectPooling::soundManager.as<SoundManager>()->audioSourceBg;
    world.frames(GameWorld::framesFor(SoundManager::FADE_SECONDS));
    EXPECT_FALSE(menuMusic.isPlaying());

    // A second cell's preview takes the one player over; the first switch goes off.
    ASSERT_TRUE(tapCell(BACKYARD_BRAWL, "Preview"));
    ASSERT_GT(world.runUntil([&] { return player.isPlaying(); }, 10), 0);
    EXPECT_EQ(player.clip->name, "backyard-brawl");
    // Each cell() call scrolls to its own cell, so the two switches are looked at one after the
    // other.
    EXPECT_FALSE(cell(SUNNY_SIDE)->m_Toggle->isOn());
    EXPECT_TRUE(cell(BACKYARD_BRAWL)->m_Toggle->isOn());
    world.frames(GameWorld::framesFor(0.3f));

    ASSERT_TRUE(tapCell(BACKYARD_BRAWL, "Preview"));
    // Switching off does not stop the player at once: it still plays after 0.2 seconds, with its
    // volume reading 1, and has stopped by 0.3.
    world.frames(GameWorld::framesFor(0.2f));
    EXPECT_TRUE(player.isPlaying()) << "the fade runs before the pause";
    EXPECT_EQ(player.volume, 1.0f);
    world.frames(GameWorld::framesFor(0.1f));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(menuMusic.isPlaying());

    // The clip's load is the loader's to release at the next scene change.
    auto& loader = *world.engine.findObjectsOfType<Loading>().front();
    // Two previews, two loads held. The same loader is read again after returnHome(), so it has to
    // outlive the scene change.
    EXPECT_EQ(loader.loadedAssets.size(), 2u);
    world.returnHome();
    EXPECT_TRUE(loader.loadedAssets.empty());
}

TEST_F(ShopTest, APreviewThatPlaysToItsEndSwitchesOffAndTheMenuMusicComesBack) {
    // Two seconds of music.
    world.writeSongAudio("sunny-side", false);
    open();
    ASSERT_TRUE(tapCell(SUNNY_SIDE, "Preview"));
    ASSERT_GT(world.runUntil([&] { return shop().audioSourceDemo->isPlaying(); }, 10), 0);
    // Half a second before the two-second clip ends, the switch must still be on.
    world.frames(GameWorld::framesFor(1.5f));
    EXPECT_TRUE(cell(SUNNY_SIDE)->m_Toggle->isOn());
    // The end is due about half a second from here, and one second is allowed for it.
    ASSERT_GT(world.runUntil([&] { return !cell(SUNNY_SIDE)->m_Toggle->isOn(); }, GameWorld::framesFor(1.0f)),
              0);
    EXPECT_EQ(shop().previewSong(), ID_MUSIC::None);
    EXPECT_TRUE(ObjectPooling::soundManager.as<SoundManager>()->audioSourceBg->isPlaying());
}

TEST_F(ShopTest, APreviewWhoseMusicIsMissingStaysSilent) {
    open();
    ASSERT_TRUE(tapCell(SUNNY_SIDE, "Preview"));
    // The same ten frames that the other tests allow for a preview to start.
    world.frames(10);
    EXPECT_FALSE(shop().audioSourceDemo->isPlaying());
    EXPECT_EQ(shop().audioSourceDemo->clip, nullptr);
}

TEST_F(ShopTest, BackAndEscapeCloseTheShopOverTheHomePanelWithoutStartingASong) {
    open();
    ASSERT_TRUE(world.tap("UI_MusicManager/Frame/BtnBack"));
    world.frames(2);
    EXPECT_FALSE(shop().isOpen());
    EXPECT_TRUE(world.menu().isOpen());
    EXPECT_EQ(platform::PanelStack::of(world.engine).top().get(), &world.menu().object());

    // Opening again from the home button also shows that Back left the home panel usable.
    open();
    world.engine.input().simulateKey(platform::Key::Escape, true);
    world.engine.input().simulateKey(platform::Key::Escape, false);
    world.frames(2);
    EXPECT_FALSE(shop().isOpen());
    // Leaves time for a start that comes late, so that the zero below means something.
    world.frames(60);
    EXPECT_EQ(world.gamePlayEntries, 0);
}

TEST_F(ShopTest, KeysWalkIntoTheCellsScrollingThemIntoViewAndEnterChoosesOne) {
    open();
    auto press = [&](platform::Key key) {
        world.engine.input().simulateKey(key, true);
        world.engine.input().simulateKey(key, false);
        world.frames(1);
    };
    // Down from the top walks the cells' buttons and the side buttons in reading order;
    // the list scrolls on as the focus leaves its last cell.
    bool reachedLastCell = false;
    // The limit of 40 steps ends the walk if the focus never reaches the last cell.
    for (int step = 0; step < 40 && !reachedLastCell; ++step) {
        press(platform::Key::Down);
        // Fetched anew after each key, since the press moves the focus and can scroll the list.
        const platform::Button* focused = world.engine.ui().focusedButton().get();
        ASSERT_NE(focused, nullptr);
        const platform::Ref<platform::SceneObject> root = focused->object().parent();
        // The focused button is a child of its cell, and cells are named by position from zero, so
        // the last one carries the catalogue size minus one.
        reachedLastCell =
            root && root->name == "Cell " + std::to_string(world.pool().listDataSong.size() - 1);
    }
    EXPECT_TRUE(reachedLastCell);
    EXPECT_GT(shop().scroller->scrollPosition(), 0.0f);
    // The focus is on the last cell's card or its preview; Enter on the card chooses it.
    platform::Button* focused = world.engine.ui().focusedButton().get();
    // If the walk arrived on the preview, one step up leads to the card of the same cell.
    if (focused->object().name != "Card")
        press(platform::Key::Up);
    ASSERT_EQ(world.engine.ui().focusedButton()->object().name, "Card");
    press(platform::Key::Enter);
    // Compares addresses: the selection points into the pool's own list.
    EXPECT_EQ(shop().data_SongSelect, &world.pool().listDataSong.back());
}

TEST_F(ShopTest, ThePickedSongIsMarkedInFreePlayWhichOpensScrolledToIt) {
    // Made owned first, so that the tap chooses the song instead of offering it for sale.
    entry(LAZY_RIVER).type_Unlock = Type_Unlock::UNLOCK;
    open();
    ASSERT_TRUE(tapCell(LAZY_RIVER));
    ASSERT_EQ(world.pool().m_dataUser.iD_MUSIC, ID_MUSIC{8});
    ASSERT_TRUE(world.tap("UI_MusicManager/Frame/BtnBack"));
    world.frames(1);
    ASSERT_TRUE(world.tap("MenuHome/BtnFreePlay"));
    ASSERT_GT(world.runUntil([&] { return world.menu().uiFreePlay->isOpen(); }, 60), 0);
    world.frames(1);
    EXPECT_GT(world.songList().scrollPosition(), 0.0f);
    // Lazy River is song-table position 8.
    const MyListItemViewsHolder* picked = world.rowShowing(8);
    // A row found here is itself the proof that free play scrolled far enough to show the song.
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(picked->root->findChild(BasicListAdapterSong::PICK_MARK)->activeSelf());
    // Rows count from zero, so song-table position 8 is row 7. Every other visible row must be
    // unmarked.
    for (platform::ListRowHolder* row : world.songList().visibleRows())
        if (row->itemIndex != 7) {
            EXPECT_FALSE(row->root->findChild(BasicListAdapterSong::PICK_MARK)->activeSelf())
                << row->itemIndex;
        }
}

TEST_F(ShopTest, ARecycledCellListensOnlyToTheRecordItShowsNow) {
    open();
    platform::Scroller& list = *shop().scroller;
    CellView* first = cell(SUNNY_SIDE);
    // A reference that can be tested after the scroll, to make sure the view still exists before
    // it is read.
    const platform::Ref<CellView> reused(first);
    // Far enough down that the first cell is handed out again for another record.
    list.setScrollPosition(8 * UI_MusicManager::CELL_SIZE);
    ASSERT_TRUE(reused);
    ASSERT_TRUE(reused->active) << "the scroller keeps few cells, so this one came back";
    ASSERT_NE(reused->data_Song, &entry(SUNNY_SIDE));
    EXPECT_EQ(shop().scroller->activeCells().size(), 3u);

    // Switched off first, so that the later `true` is a real change that a leftover listener would
    // pass on to the cell.
    entry(SUNNY_SIDE).Selected(false);
    ASSERT_EQ(reused->imgStatus->picture, shop().sprOff);
    entry(SUNNY_SIDE).Selected(true);
    EXPECT_EQ(reused->imgStatus->picture, shop().sprOff) << "the old record no longer reaches it";
    reused->data_Song->Selected(true);
    EXPECT_EQ(reused->imgStatus->picture, shop().sprOn) << "its new record does";
}

} // namespace
