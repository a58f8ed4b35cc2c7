// The options panel: volumes and offset saved and heard at once, lane keys
// rebound, and calibration that moves the offset by the player's taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/DrawQuad.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "state/ObjectTag.h"
#include "ui/HomeWorld.h"
#include "ui/PanelOptions.h"

namespace {

PanelOptions& openOptions(HomeWorld& world) {
    world.boot();
    EXPECT_TRUE(world.tap("MenuHome/BtnOptions"));
    world.frames(1);
    auto& panel = *world.engine.findObjectsOfType<PanelOptions>().front();
    EXPECT_TRUE(panel.isOpen());
    return panel;
}

// A player who hears each click `lateMs` after the device plays it taps Space
// then, stamped at that instant, until the panel stops calibrating.
void tapLate(HomeWorld& world, PanelOptions& panel, double lateMs) {
    const auto& track = *panel.clickTrack;
    // What the device plays: the track's clock without the offset.
    const auto device = [&] { return track.time() - world.engine.audio().userOffset(); };
    double before = device();
    for (int frame = 0; frame < 60 * 30 && panel.calibrating(); ++frame) {
        world.frames(1);
        const double now = device();
        const double stamp = world.engine.time().frameStamp;
        // The click track loops on one beat: a tap is due once its position passes the lateness.
        const double due = lateMs / 1000.0;
        const bool passed = before < now ? before < due && due <= now : (before < due || due <= now);
        if (passed) {
            const double sinceDue = now >= due ? now - due : now + PanelOptions::BEAT_SECONDS - due;
            world.engine.input().simulateKey(platform::Key::Space, true, stamp - sinceDue);
            world.engine.input().simulateKey(platform::Key::Space, false, stamp - sinceDue);
        }
        before = now;
    }
}

TEST(PanelOptionsTest, CalibrationTappedLateMovesTheOffsetByHowLate) {
    HomeWorld world;
    PanelOptions& panel = openOptions(world);
    ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnCalibrate"));
    ASSERT_TRUE(panel.calibrating());
    tapLate(world, panel, 30.0);
    ASSERT_FALSE(panel.calibrating());
    EXPECT_EQ(static_cast<int>(panel.taps().size()), PanelOptions::MIN_TAPS);
    EXPECT_NEAR(panel.options().audioOffsetMs, 30, 2);
    // Saved, and the song clock now runs that much behind the device.
    EXPECT_NEAR(PlayerOptions::load(world.engine.prefs()).audioOffsetMs, 30, 2);
    EXPECT_NEAR(world.engine.audio().userOffset(), -panel.options().audioOffsetMs / 1000.0, 1e-9);

    // The same player with the offset in place: the taps land on the beat
    // (within 2 ms on average) and the offset stays.
    const int offset = panel.options().audioOffsetMs;
    ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnCalibrate"));
    tapLate(world, panel, 30.0);
    double mean = 0.0;
    for (const float tap : panel.taps())
        mean += tap / static_cast<double>(panel.taps().size());
    EXPECT_NEAR(mean, 0.0, 2.0);
    EXPECT_NEAR(panel.options().audioOffsetMs, offset, 2);
}

TEST(PanelOptionsTest, VolumesOffsetAndLaneKeysAreSavedAndHeardAtOnce) {
    HomeWorld world;
    PanelOptions& panel = openOptions(world);
    ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnMusicDown"));
    ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnMusicDown"));
    EXPECT_FLOAT_EQ(world.engine.audio().groupVolume(platform::AudioGroup::Music), 0.8f);
    EXPECT_EQ(panel.txtMusic->text, "Music 80%");
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnOffsetUp"));
    EXPECT_EQ(panel.options().audioOffsetMs, 20);
    panel.SetOffset(505);
    EXPECT_EQ(panel.options().audioOffsetMs, 20) << "beyond 500 ms is refused";
    EXPECT_NE(panel.txtCalibration->text.find("refused"), std::string::npos);

    ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnLane0"));
    world.engine.input().simulateKey(platform::Key::A, true);
    world.engine.input().simulateKey(platform::Key::A, false);
    const PlayerOptions saved = PlayerOptions::load(world.engine.prefs());
    EXPECT_EQ(saved.laneKeys[0], "A");
    EXPECT_FLOAT_EQ(saved.musicVolume, 0.8f);
    EXPECT_EQ(saved.audioOffsetMs, 20);
}

// The screen margin: stepped in whole steps between none and the widest,
// saved, and the safe area every screen keeps inside from the next frame.
TEST(PanelOptionsTest, TheScreenMarginIsSavedAndBecomesTheSafeAreaAtOnce) {
    HomeWorld world;
    PanelOptions& panel = openOptions(world);
    EXPECT_EQ(panel.txtScreenMargin->text, "Screen margin 0 px");
    ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnScreenMarginDown"));
    EXPECT_EQ(panel.options().screenMarginPx, 0) << "no margin below none";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnScreenMarginUp"));
    const int margin = 3 * PanelOptions::SCREEN_MARGIN_STEP_PX;
    EXPECT_EQ(panel.txtScreenMargin->text, "Screen margin " + std::to_string(margin) + " px");
    EXPECT_EQ(PlayerOptions::load(world.engine.prefs()).screenMarginPx, margin);
    const auto* area = world.engine.findService<platform::SafeArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->left, static_cast<float>(margin));
    EXPECT_EQ(area->bottom, static_cast<float>(margin));
    // From the next frame the panel's own frame keeps inside it.
    world.frames(1);
    const auto frame = panel.object().findChild("Frame");
    const platform::Rect rect = frame->getComponent<platform::RectTransform>()->canvasRect();
    const platform::Rect canvas = panel.object().getComponent<platform::RectTransform>()->canvasRect();
    EXPECT_GT(rect.x, canvas.x);
    EXPECT_LT(rect.width, canvas.width);

    for (int i = 0; i < 100; ++i)
        panel.Button_ScreenMarginUp();
    EXPECT_EQ(panel.options().screenMarginPx, PlayerOptions::MAX_SCREEN_MARGIN_PX);
}

// The two song settings: each a switch whose label says its state, stored at once.
TEST(PanelOptionsTest, TheSongsPauseSettingsSwitchAndAreStored) {
    HomeWorld world;
    PanelOptions& panel = openOptions(world);
    auto& prefs = world.engine.prefs();
    struct Switch {
        const char* button;
        const platform::Ref<platform::Text>& label;
        const char* key;
        const char* shownFirst;
        bool storedAfterTap;
    };
    const Switch switches[] = {
        {"PanelOptions/Frame/BtnPauseWhenUnfocused", panel.txtPauseWhenUnfocused,
         ObjectTag::PAUSE_WHEN_UNFOCUSED,
         ObjectTag::PAUSE_WHEN_UNFOCUSED_DEFAULT ? "Pause when unfocused: On" : "Pause when unfocused: Off",
         !ObjectTag::PAUSE_WHEN_UNFOCUSED_DEFAULT},
        {"PanelOptions/Frame/BtnCountdownAfterPause", panel.txtCountdownAfterPause,
         ObjectTag::COUNTDOWN_AFTER_PAUSE, "Countdown after pause: Off", true},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.button);
        EXPECT_EQ(s.label->text, s.shownFirst);
        ASSERT_TRUE(world.tap(s.button));
        EXPECT_EQ(prefs.getBool(s.key, !s.storedAfterTap), s.storedAfterTap);
        EXPECT_NE(s.label->text, s.shownFirst);
        ASSERT_TRUE(world.tap(s.button));
        EXPECT_EQ(s.label->text, s.shownFirst);
    }
}

// The width the text of `label` takes when laid out on one line, in canvas units.
float inkWidth(const platform::Text& label, platform::GlyphCache& glyphs) {
    platform::TextStyle style;
    style.pixelSize = label.fontSize;
    style.wrap = false;
    std::vector<platform::DrawQuad> quads;
    platform::layoutText(platform::parseRichText(label.text), style, 0.0f, 0.0f, 10000.0f, 200.0f, glyphs,
                         quads);
    float left = 1e9f;
    float right = -1e9f;
    for (const platform::DrawQuad& quad : quads)
        for (const platform::ScreenPoint& corner : quad.corners) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
        }
    return quads.empty() ? 0.0f : right - left;
}

} // namespace

// A lane's button waiting for its new key says so inside its edges, and the
// key's name is back at its own size once pressed.
TEST(PanelOptionsTest, ALaneWaitingForItsKeySaysSoInsideItsButton) {
    auto glyphs = platform::GlyphCache::open();
    ASSERT_TRUE(glyphs) << "no font to measure with";
    HomeWorld world;
    PanelOptions& panel = openOptions(world);
    const platform::Text& label = *panel.txtLaneKeys[0];
    const float keyWidth = inkWidth(label, **glyphs);
    ASSERT_TRUE(world.tap("PanelOptions/Frame/BtnLane0"));
    platform::Button* button = world.button("PanelOptions/Frame/BtnLane0");
    ASSERT_NE(button, nullptr);
    const float width = button->object().getComponent<platform::RectTransform>()->sizeDelta.x;
    const float prompt = inkWidth(label, **glyphs);
    EXPECT_GT(prompt, keyWidth) << label.text;
    // Some paper left on either side of the words.
    constexpr float MARGIN = 12.0f;
    EXPECT_LE(prompt, width - 2.0f * MARGIN) << label.text;

    world.engine.input().simulateKey(platform::Key::A, true);
    world.engine.input().simulateKey(platform::Key::A, false);
    EXPECT_EQ(label.text, "A");
}
