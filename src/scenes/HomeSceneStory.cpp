// The story selection panel: the story card and its paging, the tracks with
// their lock marks, best score and coins, the difficulty chooser, and start or
// the locked notice with its unlock by advert.
#include <string>

#include "scenes/HomeSceneParts.h"
#include "ui/UI_Battle.h"

using platform::Ref;
using platform::Vec2;

namespace home_scene {
namespace {

constexpr Vec2 CARD_POSITION{-280, 120};
constexpr Vec2 CARD_SIZE{720, 300};
constexpr float TRACKS_X = 500;
constexpr float FIRST_TRACK_Y = 230;
// Row i is centred at 230 - 72 * i, so the third name (i = 2) stands at 86.
constexpr float TRACK_STEP = 72;

// Creates TRACK_LABELS empty name labels, each with its lock mark, and stores them in the panel.
// The count is fixed, whatever the length of the story shown, so the panel decides what each row
// says.
void buildTracks(platform::Engine& engine, platform::SceneObject& frame, UI_Battle& story) {
    // The heading lines up with the names under it, which start at the same left edge.
    auto& heading = menuLabel(engine, "TxtTracks", frame, {TRACKS_X + 30, 305}, {460, 60}, "TRACKS", 44);
    heading.color = ui_kit::gold();
    heading.alignment = platform::TextAlignment::MiddleLeft;
    for (int i = 0; i < UI_Battle::TRACK_LABELS; ++i) {
        const Vec2 position{TRACKS_X + 30, FIRST_TRACK_Y - TRACK_STEP * static_cast<float>(i)};
        auto& label =
            menuLabel(engine, "TxtNameSong" + std::to_string(i), frame, position, {460, 60}, "", 40);
        label.alignment = platform::TextAlignment::MiddleLeft;
        // The lock mark must stay the label's first child.
        auto& lock = ui_kit::box(engine, "Lock", label.object(), {-265, 0}, {56, 56});
        // The box is 56 wide and centred 265 left of the label's centre, so it ends at -237, just
        // short of the label's left edge at -230 where the name begins.
        ui_kit::picture(lock, platform::Color::white(), "art/ui/menu/lock");
        story.listTxtNameSongs[static_cast<std::size_t>(i)] = Ref<platform::Text>(&label);
    }
}

} // namespace

// Builds the panel closed, with its names, score and pictures still empty. UI_Battle fills them
// through the Refs stored here, so a widget left unassigned would be out of its reach.
UI_Battle& buildStoryPanel(platform::Engine& engine, platform::SceneObject& canvas) {
    auto& story = panelRoot<UI_Battle>(engine, "UI_Battle", canvas);
    // The tap beside the card and the back button go to different methods, Btn_Back_Home and
    // Button_Back; a change to one way out does not reach the other.
    besideTap(engine, story.object(), on(story, &UI_Battle::Btn_Back_Home));
    auto& frame = menuFrame(engine, story.object(), "STORY MODE");
    backButton(engine, frame, on(story, &UI_Battle::Button_Back));

    story.txtNameID = Ref<platform::Text>(
        &menuLabel(engine, "TxtNameID", frame, {CARD_POSITION.x, 315}, {900, 70}, "", 52));
    auto& card = ui_kit::box(engine, "ImgEnemy", frame, CARD_POSITION, CARD_SIZE);
    story.imgEnemy = Ref<platform::Image>(&ui_kit::picture(card, platform::Color::white()));
    // The arrows stand 440 from the card's centre: half the card is 360 and half an arrow 60,
    // which leaves a gap of 20. They follow CARD_POSITION, but a wider card needs a larger offset.
    ui_kit::button(engine, "BtnPreStory", frame, {CARD_POSITION.x - 440, CARD_POSITION.y}, {120, 120},
                   "art/ui/menu/arrow_left", on(story, &UI_Battle::Btn_Pre_Story));
    ui_kit::button(engine, "BtnNextStory", frame, {CARD_POSITION.x + 440, CARD_POSITION.y}, {120, 120},
                   "art/ui/menu/arrow_right", on(story, &UI_Battle::Btn_Next_Story));
    auto& icon = ui_kit::box(engine, "IconEnemy", frame, {-610, -100}, {110, 110});
    story.iconEnemy = Ref<platform::Image>(&ui_kit::picture(icon, platform::Color::white()));
    auto& versus = menuLabel(engine, "TxtNameEnemy", frame, {-200, -100}, {680, 100}, "", 36);
    versus.alignment = platform::TextAlignment::MiddleLeft;
    story.txtNameEnemy = Ref<platform::Text>(&versus);
    buildTracks(engine, frame, story);

    auto& plate = ui_kit::box(engine, "ScorePlate", frame, {-490, -240}, {420, 90});
    ui_kit::picture(plate, platform::Color::white(), "art/ui/menu/score_plate");
    story.txtScore = Ref<platform::Text>(&menuLabel(engine, "TxtScore", plate, {0, 0}, {380, 70}, "", 44));
    // At -540 and 320 wide, the plate starts at -700, the same left edge as the score plate above
    // it (-490 less half of 420).
    story.txtCoin = coinPlate(engine, frame, {-540, -350});

    // The arrows take the picture's height, 120, so the whole chooser is 360 + 2 * 120 + 40 = 640
    // wide and spans -120 to 520, clear of the score plate that ends at -280.
    const Chooser chooser =
        difficultyChooser(engine, frame, {200, -230}, {360, 120}, on(story, &UI_Battle::Btn_Pre_Difficult),
                          on(story, &UI_Battle::Btn_Next_Difficult));
    story.cgDifficult = chooser.group;
    story.imgDifficult = chooser.picture;
    // Easy, normal, hard: the panel's difficulty index has to follow this order.
    story.listDifficult = difficultyPictures(engine);

    story.btnStart = Ref<platform::Button>(&ui_kit::button(engine, "BtnStart", frame, {200, -370}, {360, 140},
                                                           "art/ui/menu/button_start",
                                                           on(story, &UI_Battle::Button_Start)));
    // Spans -110 to 350 and so overlaps the start button, which spans 20 to 380: the two are
    // alternatives for one place. Both are left active here, and the panel chooses between them.
    auto& notice = ui_kit::box(engine, "TxtUnLock", frame, {120, -370}, {460, 120});
    story.txtUnLock =
        Ref<platform::Image>(&ui_kit::picture(notice, platform::Color::white(), "art/ui/story/locked"));
    // A child of the notice, placed from the notice's centre: 420 there is 540 in the frame. It
    // belongs to the locked state and goes with the notice.
    ui_kit::button(engine, "BtnWatchAdsUnlock", notice, {420, 0}, {300, 120}, "art/ui/story/button_unlock_ad",
                   on(story, &UI_Battle::Button_WatchAds_Unlock));
    return story;
}

} // namespace home_scene
