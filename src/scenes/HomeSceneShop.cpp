// The song shop: the catalogue's cells in a recycling scroller on the left;
// the balance, the coins by advert and the buy area on the right; the
// not-enough-coins notice over the middle.
#include "platform/audio/AudioSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Toggle.h"
#include "scenes/HomeSceneParts.h"
#include "ui/CellView.h"
#include "ui/UI_MusicManager.h"

using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace home_scene {
namespace {

constexpr Vec2 SHOP_LIST_POSITION{-230, -40};
// Three whole cells.
constexpr Vec2 SHOP_LIST_SIZE{1000, 3 * UI_MusicManager::CELL_SIZE};
constexpr Vec2 SHOP_CELL_CARD{980, 226};
constexpr float SHOP_SIDE_X = 560;
constexpr Vec2 SHOP_PREVIEW_SIZE{130, 130};
// The scroll cues stand in the gap right of the list, at its two ends.
constexpr float SHOP_CUE_X = SHOP_LIST_POSITION.x + SHOP_LIST_SIZE.x / 2 + 60;
constexpr float SHOP_CUE_SIZE = 72;

// Arrows at the list's ends saying there are more songs above or below: the
// list shows three whole cells, so nothing else hints that it scrolls.
class ShopScrollCue : public platform::Component {
  public:
    Ref<platform::Scroller> list;
    Ref<SceneObject> up;
    Ref<SceneObject> down;

    void update() override {
        const auto* scroller = list.get();
        if (scroller == nullptr)
            return;
        // Half a pixel of slack: a list flung to its end may stop a hair short.
        const float at = scroller->scrollPosition();
        show(up, at > 0.5f);
        show(down, at < scroller->maxScroll() - 0.5f);
    }

  private:
    static void show(const Ref<SceneObject>& cue, bool shown) {
        if (auto* arrow = cue.get(); arrow != nullptr && arrow->activeSelf() != shown)
            arrow->setActive(shown);
    }
};

// A picture that lets touches through to the cell's card beneath it.
platform::Image& shopDecoration(platform::Engine& engine, const char* name, SceneObject& parent,
                                Vec2 position, Vec2 size, const std::string& picturePath) {
    auto& node = ui_kit::box(engine, name, parent, position, size);
    auto& image = ui_kit::picture(node, platform::Color::white(), picturePath);
    image.raycastTarget = false;
    return image;
}

// One cell: the card is the select button; the preview switch sits on it, a
// button of its own so that keys reach it as they reach every other button.
void buildShopCell(platform::Engine& engine, SceneObject& root) {
    root.addComponent<platform::RectTransform>();
    auto& cell = root.addComponent<CellView>();
    const Ref<CellView> self(&cell);

    auto& card = ui_kit::box(engine, "Card", root, {0, 0}, SHOP_CELL_CARD);
    cell.imgStatus = Ref<platform::Image>(&ui_kit::picture(card, platform::Color::white()));
    card.addComponent<platform::Button>().onClick.addPersistentListener([self] {
        if (auto* live = self.get())
            live->Button_Select();
    });
    auto& icon = shopDecoration(engine, "ImgIcon", root, {-380, 0}, {112, 112}, "");
    icon.preserveAspect = true;
    cell.imgIcon = Ref<platform::Image>(&icon);
    auto& name = menuLabel(engine, "TxtNameSong", root, {-20, 8}, {520, 80}, "", 58);
    name.alignment = platform::TextAlignment::MiddleLeft;
    cell.txtNameSong = Ref<platform::Text>(&name);

    auto& preview = ui_kit::box(engine, "Preview", root, {380, 0}, SHOP_PREVIEW_SIZE);
    ui_kit::picture(preview, platform::Color::white(), "art/ui/shop/preview_play");
    auto& toggle = preview.addComponent<platform::Toggle>();
    toggle.checkmark = Ref<SceneObject>(
        &shopDecoration(engine, "Stop", preview, {0, 0}, SHOP_PREVIEW_SIZE, "art/ui/shop/preview_stop")
             .object());
    toggle.setIsOnWithoutNotify(false);
    toggle.onValueChanged.addPersistentListener([self](bool on) {
        if (auto* live = self.get())
            live->Play_Demo(on);
    });
    const Ref<platform::Toggle> flip(&toggle);
    preview.addComponent<platform::Button>().onClick.addPersistentListener([flip] {
        if (auto* live = flip.get())
            live->setIsOn(!live->isOn());
    });
    cell.m_Toggle = flip;
}

} // namespace

UI_MusicManager& buildShopPanel(platform::Engine& engine, SceneObject& canvas) {
    auto& shop = panelRoot<UI_MusicManager>(engine, "UI_MusicManager", canvas);
    besideTap(engine, shop.object(), on(shop, &UI_MusicManager::Button_Back));
    auto& frame = menuFrame(engine, shop.object(), "SONG SHOP");
    backButton(engine, frame, on(shop, &UI_MusicManager::Button_Back));

    auto& viewport = ui_kit::box(engine, "Scroller", frame, SHOP_LIST_POSITION, SHOP_LIST_SIZE);
    shop.scroller = Ref<platform::Scroller>(&viewport.addComponent<platform::Scroller>());
    shop.cellViewTemplate = {"CellView", buildShopCell};
    auto& cue = frame.addComponent<ShopScrollCue>();
    cue.list = shop.scroller;
    const float ends = SHOP_LIST_SIZE.y / 2 - SHOP_CUE_SIZE / 2;
    cue.up =
        Ref<SceneObject>(&shopDecoration(engine, "CueUp", frame, {SHOP_CUE_X, SHOP_LIST_POSITION.y + ends},
                                         {SHOP_CUE_SIZE, SHOP_CUE_SIZE}, "art/ui/menu/arrow_up")
                              .object());
    cue.down =
        Ref<SceneObject>(&shopDecoration(engine, "CueDown", frame, {SHOP_CUE_X, SHOP_LIST_POSITION.y - ends},
                                         {SHOP_CUE_SIZE, SHOP_CUE_SIZE}, "art/ui/menu/arrow_down")
                              .object());
    shop.sprOn = pictureFile(engine, "art/ui/shop/cell_on");
    shop.sprOff = pictureFile(engine, "art/ui/shop/cell_off");
    shop.sprLock = pictureFile(engine, "art/ui/menu/lock");
    shop.sprIcon = pictureFile(engine, "art/ui/shop/current");

    shop.txtUserCoin = coinPlate(engine, frame, {SHOP_SIDE_X, 300});
    ui_kit::button(engine, "BtnWatchVideo", frame, {SHOP_SIDE_X, 175}, {320, 120},
                   "art/ui/shop/button_coin_ad", on(shop, &UI_MusicManager::Button_WatchVideo_GetCoin));
    auto& choice = menuLabel(engine, "TxtChoice", frame, {SHOP_SIDE_X, -10}, {440, 160},
                             "Tap a song to pick it.\nBuy new ones with coins.", 34);
    choice.color = ui_kit::gold();
    shop.txtChoice = Ref<platform::Text>(&choice);
    auto& buy = ui_kit::button(engine, "BtnBuy", frame, {SHOP_SIDE_X, -190}, {400, 140},
                               "art/ui/shop/button_buy", on(shop, &UI_MusicManager::Button_Buy));
    // The price sits in the well right of the button's coin (x 256..376 of its picture).
    shop.txtPrice =
        Ref<platform::Text>(&menuLabel(engine, "TxtPrice", buy.object(), {116, -4}, {120, 70}, "", 46));
    shop.btnBuy = Ref<platform::Button>(&buy);
    buy.object().setActive(false);

    auto& notice = ui_kit::box(engine, "NotEnoughCoin", frame, {0, 0}, {820, 220});
    ui_kit::picture(notice, platform::Color::white(), "art/ui/shop/not_enough");
    auto& group = notice.addComponent<platform::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    shop.cg_NotEnoughCoin = Ref<platform::CanvasGroup>(&group);

    shop.audioSourceDemo = Ref<platform::AudioSource>(&shop.object().addComponent<platform::AudioSource>());
    return shop;
}

} // namespace home_scene
