// The free-play panel and its song list: recycled rows of song, icon, best
// score and either play or the two ways to unlock.
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "scenes/HomeSceneParts.h"
#include "ui/BasicListAdapterSong.h"
#include "ui/UI_FreePlay.h"

using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace home_scene {
namespace {

constexpr Vec2 LIST_POSITION{-190, -50};
constexpr Vec2 LIST_SIZE{1140, 740};
constexpr float ROW_HEIGHT = 152;
constexpr float ROW_SPACING = 12;

// A row button; the list binds its listener each time it shows a song.
platform::Button& rowButton(platform::Engine& engine, const char* name, SceneObject& root, Vec2 position,
                            Vec2 size, const std::string& picturePath) {
    auto& node = ui_kit::box(engine, name, root, position, size);
    ui_kit::picture(node, platform::Color::white(), picturePath);
    return node.addComponent<platform::Button>();
}

// One row, laid out over a 1140 x 152 background; the list stretches it across.
void buildRow(platform::Engine& engine, SceneObject& root) {
    root.addComponent<platform::RectTransform>();
    auto& background = ui_kit::fill(engine, MyListItemViewsHolder::BACKGROUND, root);
    ui_kit::picture(background, platform::Color::white());
    auto& icon = ui_kit::box(engine, MyListItemViewsHolder::ICON_ENEMY, root, {-492, 0}, {116, 116});
    ui_kit::picture(icon, platform::Color::white()).preserveAspect = true;
    // The song picked in the shop: a badge on the icon's shoulder.
    auto& pick = ui_kit::box(engine, BasicListAdapterSong::PICK_MARK, root, {-446, 44}, {54, 54});
    ui_kit::picture(pick, platform::Color::white(), "art/ui/shop/current").raycastTarget = false;
    pick.setActive(false);

    auto nameLabel = [&](const char* name, platform::Color color) {
        auto& label = menuLabel(engine, name, root, {-190, 28}, {440, 60}, "", 44);
        label.alignment = platform::TextAlignment::MiddleLeft;
        label.color = color;
    };
    nameLabel(MyListItemViewsHolder::TXT_NAME_SONG, ui_kit::paper());
    nameLabel(MyListItemViewsHolder::TXT_NAME_SONG_LOCK, platform::Color::fromBytes(190, 184, 205));
    auto& score =
        menuLabel(engine, MyListItemViewsHolder::TXT_HIGH_SCORE, root, {-190, -34}, {440, 50}, "", 34);
    score.alignment = platform::TextAlignment::MiddleLeft;
    score.color = ui_kit::gold();

    rowButton(engine, MyListItemViewsHolder::BUTTON_PLAY, root, {400, 0}, {240, 110},
              "art/ui/freeplay/button_play");
    rowButton(engine, MyListItemViewsHolder::BUTTON_ADS_UNLOCK, root, {130, 0}, {240, 110},
              "art/ui/freeplay/button_ad_play");
    auto& coin = rowButton(engine, MyListItemViewsHolder::BUTTON_COIN_UNLOCK, root, {405, 0}, {260, 110},
                           "art/ui/freeplay/button_coin_unlock");
    // The price label must stay the coin button's first child.
    menuLabel(engine, "TxtPrice", coin.object(), {45, 0}, {130, 70}, "", 44);
    // The "My songs" heading's: the next play of each of the player's songs charts it afresh.
    ui_kit::button(engine, MyListItemViewsHolder::BUTTON_REGENERATE, root, {330, 0}, {420, 100},
                   "Regenerate charts", ui_kit::gold(), [] {})
        .object()
        .setActive(false);
}

} // namespace

UI_FreePlay& buildFreePlayPanel(platform::Engine& engine, SceneObject& canvas) {
    auto& freePlay = panelRoot<UI_FreePlay>(engine, "UI_FreePlay", canvas);
    besideTap(engine, freePlay.object(), on(freePlay, &UI_FreePlay::Btn_Back_Home));
    auto& frame = menuFrame(engine, freePlay.object(), "FREE PLAY");
    backButton(engine, frame, on(freePlay, &UI_FreePlay::Btn_Back_Home));
    freePlay.txtCoin = coinPlate(engine, frame, {580, 300});
    menuLabel(engine, "TxtDifficulty", frame, {580, 110}, {340, 60}, "DIFFICULTY", 40).color = ui_kit::gold();
    const Chooser chooser =
        difficultyChooser(engine, frame, {580, 20}, {210, 70}, on(freePlay, &UI_FreePlay::Btn_Pre_Difficult),
                          on(freePlay, &UI_FreePlay::Btn_Next_Difficult));
    freePlay.cgDifficult = chooser.group;
    freePlay.imgDifficult = chooser.picture;
    freePlay.listDifficult = difficultyPictures(engine);
    return freePlay;
}

BasicListAdapterSong& buildSongList(platform::Engine& engine, UI_FreePlay& panel) {
    const Ref<SceneObject> frame = panel.object().findChild("Frame");
    auto& viewport =
        ui_kit::box(engine, "ListSong", frame ? *frame : panel.object(), LIST_POSITION, LIST_SIZE);
    auto& list = viewport.addComponent<BasicListAdapterSong>();
    list.settings.rowTemplate = {"SongRow", buildRow};
    list.settings.rowHeight = ROW_HEIGHT;
    list.settings.spacing = ROW_SPACING;
    list.sprOn = pictureFile(engine, "art/ui/freeplay/row_on");
    list.sprOff = pictureFile(engine, "art/ui/freeplay/row_off");
    return list;
}

} // namespace home_scene
