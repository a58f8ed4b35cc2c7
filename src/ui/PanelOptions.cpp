/*
 * Lets the player change volumes, screen margin, audio offset, lane keys and two pause settings,
 * and measures the offset from taps against a looping click. Most changes edit options_ and go
 * through Save, which stores and applies them and redraws the labels; the two pause settings are
 * written straight to the preferences instead. Calibration and lane rebinding share
 * captureBindings_, so each first stops whatever capture is running. Taps collect until there are
 * MIN_TAPS of them, and their mean error then corrects the offset.
 */
#include "ui/PanelOptions.h"

#include "state/OwnSongLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "state/HitErrors.h"
#include "state/ObjectTag.h"

namespace {

bool pauseWhenUnfocused(const platform::PreferenceStore& prefs) {
    return prefs.getBool(ObjectTag::PAUSE_WHEN_UNFOCUSED, ObjectTag::PAUSE_WHEN_UNFOCUSED_DEFAULT);
}
bool countdownAfterPause(const platform::PreferenceStore& prefs) {
    return prefs.getBool(ObjectTag::COUNTDOWN_AFTER_PAUSE, ObjectTag::COUNTDOWN_AFTER_PAUSE_DEFAULT);
}

// Switches a setting stored under `key` and makes it durable.
void toggle(platform::PreferenceStore& prefs, const char* key, bool now) {
    // `now` is the value before the switch, so its opposite is stored. A failed flush is only
    // logged.
    prefs.setBool(key, !now);
    if (platform::Status status = prefs.flush(); !status)
        platform::Log::problem("the options could not be saved: " + status.error());
}

std::string onOff(bool on) {
    return on ? "On" : "Off";
}

std::string percent(float volume) {
    // Rounds instead of truncating, so a product just below a whole number does not show one
    // percent too low.
    return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}

// One beat of the click track: a short, bright tick, then silence.
std::shared_ptr<const platform::AudioClip> clickBeat(int rate) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = "calibrationClick";
    clip->sampleRate = rate;
    clip->channels = 2;
    // The clip is one beat long, so looping it gives the steady click and the play position tells
    // how far into a beat a tap fell.
    const auto frames = static_cast<std::size_t>(PanelOptions::BEAT_SECONDS * rate);
    clip->samples.assign(frames * 2, 0.0f);
    // 20 ms of sound, which is 960 frames at 48000 Hz; the rest stays at the zeros assigned above.
    const auto tick = static_cast<std::size_t>(0.02 * rate);
    for (std::size_t i = 0; i < tick; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The decay reaches exp(-4), about 0.018, by the end of the tick, so it fades out instead
        // of being cut off.
        const auto s =
            static_cast<float>(0.6 * std::sin(2.0 * 3.14159265358979 * 1500.0 * t) * std::exp(-t * 200.0));
        clip->samples[2 * i] = s;
        clip->samples[2 * i + 1] = s;
    }
    return clip;
}

// Keys that count as a tap while calibrating: the lanes' and Space.
std::vector<platform::Key> tapKeys(const PlayerOptions& options) {
    std::vector<platform::Key> keys{platform::Key::Left, platform::Key::Down, platform::Key::Up,
                                    platform::Key::Right, platform::Key::Space};
    // Names that match no key are skipped, and so are keys already listed: a key bound twice would
    // count one press as two taps.
    for (const std::string& name : options.laneKeys) {
        if (const auto key = platform::keyFromName(name);
            key && std::find(keys.begin(), keys.end(), *key) == keys.end())
            keys.push_back(*key);
    }
    return keys;
}

} // namespace

void PanelOptions::FirstOpenPanel() {
    // Reloaded on every opening, so the edits start from what is stored and not from an earlier
    // copy.
    options_ = PlayerOptions::load(engine().prefs());
    if (auto* label = txtCalibration.get())
        label->text = "Calibrate: tap on the beat";
    if (auto* label = txtSongsFolder.get())
        if (const auto* library = engine().findService<OwnSongLibrary>())
            label->text = "Your songs: " + library->folder().string();
    Show();
}

void PanelOptions::onDestroy() {
    // Takes the key bindings out of the input service, which would otherwise keep them after the
    // panel is gone.
    UnbindCapture();
}

void PanelOptions::StepVolume(float& volume, float step) {
    // Snaps to whole tenths so that float error does not build up over many steps: 0.7 + 0.1
    // becomes 8 after scaling and rounding, then 0.8. `volume` has to be a field of options_, as
    // that is what Save writes.
    volume = std::clamp(std::round((volume + step) * 10.0f) / 10.0f, 0.0f, 1.0f);
    Save();
}

void PanelOptions::StepScreenMargin(int step) {
    options_.screenMarginPx =
        std::clamp(options_.screenMarginPx + step, 0, PlayerOptions::MAX_SCREEN_MARGIN_PX);
    // Only here: a margin set on the command line holds until the player changes this one.
    options_.applyScreenMargin(engine());
    Save();
}

void PanelOptions::SetOffset(int ms) {
    // A refused offset leaves the old one in force and saves nothing; only the label changes.
    if (!PlayerOptions::offsetAllowed(ms)) {
        if (auto* label = txtCalibration.get())
            label->text = "An offset beyond 500 ms is refused (" + std::to_string(ms) + " ms)";
        return;
    }
    options_.audioOffsetMs = ms;
    Save();
}

void PanelOptions::Save() {
    options_.save(engine().prefs());
    options_.apply(engine());
    Show();
}

void PanelOptions::Show() {
    if (auto* label = txtMusic.get())
        label->text = "Music " + percent(options_.musicVolume);
    if (auto* label = txtVoice.get())
        label->text = "Voices " + percent(options_.voiceVolume);
    if (auto* label = txtEffect.get())
        label->text = "Effects " + percent(options_.effectVolume);
    if (auto* label = txtOffset.get())
        label->text = "Audio offset " + std::to_string(options_.audioOffsetMs) + " ms";
    if (auto* label = txtScreenMargin.get())
        label->text = "Screen margin " + std::to_string(options_.screenMarginPx) + " px";
    if (auto* label = txtPauseWhenUnfocused.get())
        label->text = "Pause when unfocused: " + onOff(pauseWhenUnfocused(engine().prefs()));
    if (auto* label = txtCountdownAfterPause.get())
        label->text = "Countdown after pause: " + onOff(countdownAfterPause(engine().prefs()));
    // laneKeys needs an entry for every label here, as both are indexed by lane.
    for (std::size_t lane = 0; lane < txtLaneKeys.size(); ++lane) {
        if (auto* label = txtLaneKeys[lane].get())
            label->text = options_.laneKeys[lane];
    }
}

void PanelOptions::Button_PauseWhenUnfocused() {
    // This setting is not part of options_, so it skips Save; Show reads it back from the
    // preferences.
    toggle(engine().prefs(), ObjectTag::PAUSE_WHEN_UNFOCUSED, pauseWhenUnfocused(engine().prefs()));
    Show();
}

void PanelOptions::Button_CountdownAfterPause() {
    toggle(engine().prefs(), ObjectTag::COUNTDOWN_AFTER_PAUSE, countdownAfterPause(engine().prefs()));
    Show();
}

void PanelOptions::Button_Calibrate() {
    // Clears an earlier run or a waiting lane rebind first; leftover bindings would count a tap
    // twice or change a lane key.
    StopCalibration();
    auto* track = clickTrack.get();
    if (track == nullptr)
        return;
    // Built on first use at the mixer's own rate and kept for later runs.
    if (!click_)
        click_ = clickBeat(engine().audio().sampleRate());
    track->clip = click_;
    track->loop = true;
    track->volume = 1.0f;
    track->setTime(0.0f);
    track->play();
    taps_.clear();
    calibrating_ = true;
    for (const platform::Key key : tapKeys(options_)) {
        captureBindings_.push_back(engine().input().bindKey(key, [self = platform::Ref<PanelOptions>(this)] {
            if (auto* panel = self.get())
                panel->Tap();
        }));
    }
    if (auto* label = txtCalibration.get())
        label->text = "Tap on the beat: 0 of " + std::to_string(MIN_TAPS);
}

void PanelOptions::Tap() {
    const auto* track = clickTrack.get();
    if (!calibrating_ || track == nullptr)
        return;
    // Where the click track was at the tap: its position this frame, carried
    // on to the tap's own instant.
    const auto& input = engine().input();
    const double now = engine().time().frameStamp;
    const double at = track->time() + (input.delivering() ? input.eventStamp() - now : 0.0);
    // Folds the position into a signed distance from the nearest beat. If a beat were 0.5 s, a tap
    // at 1.48 s would leave 0.48, which is past the half and becomes -0.02: 20 ms early. Late taps
    // come out positive.
    double error = std::fmod(at, BEAT_SECONDS);
    if (error < 0.0)
        error += BEAT_SECONDS;
    if (error > BEAT_SECONDS / 2)
        error -= BEAT_SECONDS;
    taps_.push_back(static_cast<float>(error * 1000.0));
    // The last tap ends the run itself, so the counter label never shows the full number.
    if (static_cast<int>(taps_.size()) >= MIN_TAPS) {
        FinishCalibration();
        return;
    }
    if (auto* label = txtCalibration.get())
        label->text = "Tap on the beat: " + std::to_string(taps_.size()) + " of " + std::to_string(MIN_TAPS);
}

void PanelOptions::FinishCalibration() {
    const HitErrorStats stats = calibrationStats(taps_);
    // Leaves taps_ filled, so the total in the message below still holds. As an example of the
    // sum, a stored offset of 20 ms and a mean of +35.4 ms give 55 ms.
    StopCalibration();
    // The taps were measured on a clock already shifted by the old offset.
    const int offset = options_.audioOffsetMs + static_cast<int>(std::lround(stats.meanMs));
    char text[160];
    std::snprintf(text, sizeof text, "Your taps: %+.0f ms on average, spread %.0f ms (%d of %zu kept)",
                  stats.meanMs, stats.stdMs, stats.count, taps_.size());
    // SetOffset writes its refusal to the same label, so the result text follows only when the
    // offset was accepted.
    SetOffset(offset);
    if (PlayerOptions::offsetAllowed(offset)) {
        if (auto* label = txtCalibration.get())
            label->text = text;
    }
}

void PanelOptions::StopCalibration() {
    // Also called when nothing is running, to drop a pending lane rebind; the taps gathered so far
    // are kept until the next run starts.
    calibrating_ = false;
    UnbindCapture();
    if (auto* track = clickTrack.get())
        track->stop();
}

void PanelOptions::UnbindCapture() {
    if (captureBindings_.empty())
        return;
    // Looked up as a service that may be absent; the ids are forgotten either way.
    if (auto* input = engine().findService<platform::Input>())
        for (const int id : captureBindings_)
            input->unbindKey(id);
    captureBindings_.clear();
}

void PanelOptions::Button_RebindLane(int lane) {
    // Lanes run from 0 to 3; any other number is ignored before it can index the arrays.
    if (lane < 0 || lane > 3)
        return;
    StopCalibration();
    if (auto* label = txtLaneKeys[static_cast<std::size_t>(lane)].get())
        // Smaller than a key's name: at that size the prompt ran edge to edge of its button.
        label->text = "<size=28>press a key</size>";
    // Every bindable key but Escape waits for the one the player presses.
    for (int k = 0; k <= static_cast<int>(platform::Key::Num9); ++k) {
        // Walks the enum by number, so it relies on the bindable keys lying between 0 and Num9; a
        // key added after Num9 would not be offered.
        const auto key = static_cast<platform::Key>(k);
        // Enter and F11 are passed over as well as Escape, so none of the three can be captured as
        // a lane key.
        if (key == platform::Key::Escape || key == platform::Key::Enter || key == platform::Key::F11)
            continue;
        captureBindings_.push_back(
            engine().input().bindKey(key, [self = platform::Ref<PanelOptions>(this), lane, key] {
                auto* panel = self.get();
                if (panel == nullptr)
                    return;
                // The first press removes the whole set of bindings, so one request changes one
                // lane.
                panel->UnbindCapture();
                panel->options_.laneKeys[static_cast<std::size_t>(lane)] = platform::keyName(key);
                panel->Save();
                // Told after Save, so the listener gets options that are already stored and
                // applied.
                if (panel->onLaneKeysChanged)
                    panel->onLaneKeysChanged(panel->options_);
            }));
    }
}

void PanelOptions::Button_Close() {
    // Without this the click would play on and the captured keys stay bound behind the closed
    // panel.
    StopCalibration();
    CloseUI();
}
