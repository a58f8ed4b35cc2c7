// The options panel: volumes, offset, screen margin, the song's pause settings, lane keys and calibration.
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/HomeSceneParts.h"
#include "ui/PanelOptions.h"

using platform::Vec2;

namespace home_scene {
namespace {

// Rows 90 units apart, from under the title ribbon to the songs folder's line.
constexpr Vec2 STEP_BUTTON{150, 80};

// Builds one row at height `y`: minus on the left, plus on the right, the value between them.
// `name` yields the object names, so "Music" gives BtnMusicDown, BtnMusicUp and TxtMusic. The
// returned label is empty; the caller stores it in the panel, which writes the value.
platform::Ref<platform::Text> stepper(platform::Engine& engine, platform::SceneObject& frame,
                                      const std::string& name, float y, std::function<void()> down,
                                      std::function<void()> up) {
    auto& minus = ui_kit::button(engine, "Btn" + name + "Down", frame, {-420, y}, STEP_BUTTON, "-",
                                 ui_kit::paper(), std::move(down));
    auto& plus = ui_kit::button(engine, "Btn" + name + "Up", frame, {420, y}, STEP_BUTTON, "+",
                                ui_kit::paper(), std::move(up));
    // The signs at the labels' size: at a caption's usual size they are specks.
    for (platform::Button* button : {&minus, &plus})
        if (auto* sign = button->object().children().front()->getComponent<platform::Text>())
            sign->fontSize = 60.0f;
    // The label spans -320 to 320 and the buttons begin at 345 either side, so a value has 25
    // units to spare before it meets a sign.
    return platform::Ref<platform::Text>(&menuLabel(engine, "Txt" + name, frame, {0, y}, {640, 80}, "", 46));
}

// A setting that is on or off: a button whose label says which.
platform::Ref<platform::Text> onOffSwitch(platform::Engine& engine, platform::SceneObject& frame,
                                          const std::string& name, float x, float y,
                                          std::function<void()> onClick) {
    // The button is built without a caption of its own; the text is a separate child label, so
    // that the panel can hold a Ref to it and rewrite it when the setting flips.
    auto& button = ui_kit::button(engine, "Btn" + name, frame, {x, y}, {640, 90}, "", ui_kit::paper(),
                                  std::move(onClick));
    return platform::Ref<platform::Text>(
        &ui_kit::label(engine, "Txt" + name, button.object(), {0, 0}, {620, 90}, "", 36, ui_kit::ink()));
}

} // namespace

// Builds the panel closed and wires each control to a PanelOptions method through on(), which does
// nothing once the panel is gone. The value labels are left empty for the panel to fill.
PanelOptions& buildOptionsPanel(platform::Engine& engine, platform::SceneObject& canvas) {
    auto& panel = panelRoot<PanelOptions>(engine, "PanelOptions", canvas);
    besideTap(engine, panel.object(), on(panel, &PanelOptions::Button_Close));
    auto& frame = menuFrame(engine, panel.object(), "OPTIONS");
    backButton(engine, frame, on(panel, &PanelOptions::Button_Close));
    // buildMenuKeys does not wire Escape for this panel, so it is set here. Back button, tap
    // beside the card and Escape all end in Button_Close.
    panel.onEscape = on(panel, &PanelOptions::Button_Close);

    panel.txtMusic = stepper(engine, frame, "Music", 300, on(panel, &PanelOptions::Button_MusicDown),
                             on(panel, &PanelOptions::Button_MusicUp));
    panel.txtVoice = stepper(engine, frame, "Voice", 210, on(panel, &PanelOptions::Button_VoiceDown),
                             on(panel, &PanelOptions::Button_VoiceUp));
    panel.txtEffect = stepper(engine, frame, "Effect", 120, on(panel, &PanelOptions::Button_EffectDown),
                              on(panel, &PanelOptions::Button_EffectUp));
    panel.txtOffset = stepper(engine, frame, "Offset", 30, on(panel, &PanelOptions::Button_OffsetDown),
                              on(panel, &PanelOptions::Button_OffsetUp));
    panel.txtScreenMargin =
        stepper(engine, frame, "ScreenMargin", -60, on(panel, &PanelOptions::Button_ScreenMarginDown),
                on(panel, &PanelOptions::Button_ScreenMarginUp));
    // The last stepper sits at -60, so this row keeps the 90-unit step. Two switches share it: 640
    // wide at -340 and 340, they span -660 to -20 and 20 to 660.
    panel.txtPauseWhenUnfocused = onOffSwitch(engine, frame, "PauseWhenUnfocused", -340, -150,
                                              on(panel, &PanelOptions::Button_PauseWhenUnfocused));
    panel.txtCountdownAfterPause = onOffSwitch(engine, frame, "CountdownAfterPause", 340, -150,
                                               on(panel, &PanelOptions::Button_CountdownAfterPause));

    menuLabel(engine, "TxtLanes", frame, {-600, -245}, {300, 90}, "Lanes", 44);
    for (int lane = 0; lane < 4; ++lane) {
        // Centres fall at -300, -70, 160 and 390; with buttons 200 wide that leaves gaps of 30.
        const float x = -300.0f + 230.0f * static_cast<float>(lane);
        // on() binds only methods without arguments, so this lambda carries the lane itself.
        // `lane` is captured by value, since the loop variable is gone by the time of a click; the
        // Ref guards against a destroyed panel as on() does.
        auto& button = ui_kit::button(engine, "BtnLane" + std::to_string(lane), frame, {x, -245}, {200, 90},
                                      "", ui_kit::paper(), [ref = platform::Ref<PanelOptions>(&panel), lane] {
                                          if (auto* live = ref.get())
                                              live->Button_RebindLane(lane);
                                      });
        // The slot is the lane number passed to Button_RebindLane, so a rebound key and its label
        // share one index.
        panel.txtLaneKeys[static_cast<std::size_t>(lane)] = platform::Ref<platform::Text>(
            &ui_kit::label(engine, "TxtKey", button.object(), {0, 0}, {200, 90}, "", 40, ui_kit::ink()));
    }

    ui_kit::button(engine, "BtnCalibrate", frame, {-520, -345}, {320, 100}, "Calibrate", ui_kit::gold(),
                   on(panel, &PanelOptions::Button_Calibrate));
    // The tap pad: a touch counts the moment it goes down.
    auto& pad = ui_kit::button(engine, "BtnTap", frame, {200, -345}, {980, 100}, "", ui_kit::paper(), [] {});
    // Tap hangs on onPress and the click action above stays empty: a click would come only at
    // release and add the time the finger was held to the measured moment.
    pad.onPress.addPersistentListener(on(panel, &PanelOptions::Tap));
    panel.txtCalibration = platform::Ref<platform::Text>(
        &ui_kit::label(engine, "TxtCalibration", pad.object(), {0, 0}, {960, 100}, "", 36, ui_kit::ink()));

    // Spans -454 to -410, between the pad's lower edge at -395 and the card's at -480.
    panel.txtSongsFolder = platform::Ref<platform::Text>(
        &ui_kit::label(engine, "TxtSongsFolder", frame, {0, -432}, {1500, 44}, "", 30, ui_kit::paper()));

    // The source lives on the panel's own object and plays in the Effect group, apart from the
    // music and voice groups.
    auto& click = panel.object().addComponent<platform::AudioSource>();
    click.group = platform::AudioGroup::Effect;
    panel.clickTrack = platform::Ref<platform::AudioSource>(&click);
    return panel;
}

} // namespace home_scene
