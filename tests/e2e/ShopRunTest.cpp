// The song shop in the whole game: --open starts on it, also on a first run;
// a purchase survives the process being killed right after the buy; coins
// come from a watched house advert, and offline the player is told so.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "HomeGame.h"
#include "ads/AdvertManager.h"
#include "app/CommandLine.h"
#include "gameplay/GameManger.h"
#include "platform/ads/HouseAdvertService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Scroller.h"
#include "state/Data_Song.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/MenuHome.h"
#include "ui/PanelSelect.h"
#include "ui/PopupNoInternet.h"
#include "ui/UI_Battle.h"
#include "ui/UI_FreePlay.h"
#include "ui/UI_MusicManager.h"

namespace {

// Catalogue position and price of a song a new player does not own.
constexpr int STATIC_SHOCK = 3;
// The purchase test hands the player exactly this sum, so 400 - 400 leaves 0 and a catalogue price
// that differs makes that test fail.
constexpr float STATIC_SHOCK_PRICE = 400;

UI_MusicManager* shop() {
    return UI_MusicManager::THIS.get();
}

bool shopOpen() {
    return shop() != nullptr && shop()->isOpen();
}

// Taps the card of the cell at `position`, scrolled into view.
bool tapCell(HomeGame& game, int position) {
    platform::Scroller& list = *shop()->scroller;
    // A cell starts its index times the cell size along the list, so position 3 scrolls by three
    // cell sizes; the search below covers only the cells active after that.
    list.setScrollPosition(static_cast<float>(position) * UI_MusicManager::CELL_SIZE);
    for (platform::ScrollerCell* cell : list.activeCells()) {
        if (cell->dataIndex != position)
            continue;
        // A missing card counts as a failed tap; a card that is there must carry a Button, as the
        // result is dereferenced.
        const auto card = cell->object().findChild("Card");
        return card && game.tap(*card->getComponent<platform::Button>());
    }
    return false;
}

std::function<void(CommandLine&)> openShop(const std::string& store = {}) {
    // The path is captured by value, so the returned function does not depend on the argument
    // string still existing; an empty one leaves dataDir as it was handed in.
    return [store](CommandLine& options) {
        options.open = "shop";
        options.autoplay = false;
        if (!store.empty())
            options.dataDir = store;
    };
}

TEST(ShopRunTest, OpenStartsOnTheShopEvenOnAFirstRunWhoseSaveIsWrittenAsUsual) {
    HomeGame game(true, openShop());
    ASSERT_TRUE(game.runUntil([] { return shopOpen(); }, 5));
    EXPECT_TRUE(game.menu().isOpen());
    EXPECT_TRUE(game.engine.prefs().hasKey(ObjectTag::FIRST_PLAY));
    EXPECT_EQ(shop()->txtUserCoin->text, "300");
    // The tutorial the first run would have gone into does not start.
    EXPECT_FALSE(game.runUntil([] { return GameManger::THIS.get() != nullptr; }, 2));
    EXPECT_TRUE(shopOpen());
}

TEST(ShopRunTest, OpenStartsOnEachMenuPanelByName) {
    struct Case {
        const char* name;
        // A function rather than a pointer, because the panels exist only once a game has been
        // started, and each case starts its own.
        std::function<PanelBase*(MenuHome&)> panel;
    };
    const Case cases[] = {
        {"shop", [](MenuHome& menu) -> PanelBase* { return menu.uI_MusicManager.get(); }},
        {"freeplay", [](MenuHome& menu) -> PanelBase* { return menu.uiFreePlay.get(); }},
        {"story", [](MenuHome& menu) -> PanelBase* { return menu.uiBattle.get(); }},
        {"modes", [](MenuHome& menu) -> PanelBase* { return menu.panelSelect.get(); }},
        {"options", [](MenuHome& menu) -> PanelBase* { return menu.panelOptions.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeGame game(false, [&](CommandLine& options) {
            options.open = c.name;
            options.autoplay = false;
        });
        ASSERT_TRUE(game.awaitHome());
        PanelBase* panel = c.panel(game.menu());
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isOpen());
        // An open panel could still lie under another one, so the top of the stack is compared as
        // well.
        EXPECT_EQ(platform::PanelStack::of(game.engine).top().get(), &panel->object());
    }
}

TEST(ShopRunTest, APurchaseSurvivesTheProcessBeingKilledRightAfterTheBuy) {
    // Made before the fork, so both processes use one folder; the child leaves by _exit or a
    // signal and never runs this destructor.
    TempFolder store;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // A failed ASSERT here would only return into a second copy of the test runner, so each step
    // reports through its own exit code, which the parent prints.
    if (child == 0) {
        HomeGame game(false, openShop(store.path().string()));
        if (!game.awaitHome() || !shopOpen())
            _exit(2);
        // Just enough for the song, so the buy must bring the balance to 0, which cannot be
        // mistaken for the 300 coins a new player starts with.
        game.pool().m_dataUser.sumCoin = STATIC_SHOCK_PRICE;
        if (!tapCell(game, STATIC_SHOCK) || shop()->data_SongSelect == nullptr)
            _exit(3);
        if (!game.tap(*shop()->btnBuy))
            _exit(4);
        // No frame more: whatever the buy left unwritten is lost here.
        kill(getpid(), SIGKILL);
        _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped early with " << WEXITSTATUS(status);

    HomeGame again(false, openShop(store.path().string()));
    ASSERT_TRUE(again.awaitHome());
    ASSERT_TRUE(shopOpen());
    const Data_Song& bought = again.pool().listDataSong[STATIC_SHOCK];
    EXPECT_EQ(bought.nameSong, "Static Shock");
    EXPECT_TRUE(UI_MusicManager::Owned(bought));
    // Ownership and payment must both have been saved; either one alone would give a free song or
    // lost coins.
    EXPECT_EQ(again.pool().m_dataUser.sumCoin, 0.0f);
    EXPECT_EQ(shop()->txtUserCoin->text, "0");
}

TEST(ShopRunTest, AWatchedHouseAdvertGivesAHundredCoinsThatAreSaved) {
    HomeGame game(false, openShop());
    ASSERT_TRUE(game.awaitHome());
    ASSERT_TRUE(shopOpen());
    auto* house = platform::HouseAdvertService::find(game.engine);
    house->setFault(platform::AdvertFault::Ok);
    // The service watches the advert to its end and closes it, as a player would.
    house->setViewer(true);
    auto& manager = *ObjectPooling::advertManager.as<AdvertManager>();
    // Loading may take some frames, so the button is tapped only once the advert is ready.
    manager.LoadRewardedAd();
    ASSERT_TRUE(game.runUntil(
        [&] { return house->isReady(platform::AdFormat::Rewarded, manager.account.RewardedAdUnitId); }, 5));
    ASSERT_TRUE(game.tap("UI_MusicManager/Frame/BtnWatchVideo"));
    // The starting 300 coins plus 100; whole numbers this small are exact in a float, so == is
    // reliable.
    ASSERT_TRUE(game.runUntil([&] { return game.pool().m_dataUser.sumCoin == 400.0f; }, 30));
    EXPECT_EQ(shop()->txtUserCoin->text, "400");
    // Looks at the stored text itself, since the label and the live balance would be right even
    // without a save.
    EXPECT_NE(game.engine.prefs().getString(ObjectTag::DATA_USER).find("\"sumCoin\":400"), std::string::npos);
    EXPECT_TRUE(shopOpen());
}

TEST(ShopRunTest, OfflineTheCoinButtonTellsThePlayerAndGivesNothing) {
    HomeGame game(false, openShop());
    platform::HouseAdvertService::find(game.engine)->setFault(platform::AdvertFault::Offline);
    ASSERT_TRUE(game.awaitHome());
    ASSERT_TRUE(game.tap("UI_MusicManager/Frame/BtnWatchVideo"));
    ASSERT_TRUE(game.runUntil(
        [&] {
            const auto notices = game.engine.findObjectsOfType<PopupNoInternet>();
            return !notices.empty() && notices.front()->isOpen();
        },
        2));
    // The condition never holds, so five full seconds pass in which a late reward would show up.
    game.runUntil([] { return false; }, 5);
    EXPECT_EQ(game.pool().m_dataUser.sumCoin, 300.0f);
}

} // namespace
