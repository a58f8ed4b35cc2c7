#pragma once
// The options panel, opened from the home menu and the pause popup: music,
// voice and effect volumes, the audio offset, the screen margin (the safe
// area every screen keeps its buttons inside), whether a song pauses when the
// window loses the keyboard and counts 3-2-1 before going on from a pause,
// the four lane keys, and calibration. Calibrate plays a click at 120 bpm; the player taps a lane key
// or the screen on the beat; after MIN_TAPS taps the panel shows their mean
// and spread and moves the offset by the mean (taps that missed their beat
// left out). Every change is saved (flushed) and heard at once.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "state/PlayerOptions.h"
#include "ui/PanelBase.h"

namespace platform {
class AudioSource;
class Text;
struct AudioClip;
} // namespace platform

class PanelOptions : public PanelBase {
  public:
    static constexpr double BEAT_SECONDS = 60.0 / 120.0;
    static constexpr int MIN_TAPS = 16;
    static constexpr float VOLUME_STEP = 0.1f;
    static constexpr int OFFSET_STEP_MS = 5;
    static constexpr int SCREEN_MARGIN_STEP_PX = 12;

    // Wired by the scene.
    platform::Ref<platform::Text> txtMusic;
    platform::Ref<platform::Text> txtVoice;
    platform::Ref<platform::Text> txtEffect;
    platform::Ref<platform::Text> txtOffset;
    platform::Ref<platform::Text> txtScreenMargin;
    // What calibration asks for and what it found.
    platform::Ref<platform::Text> txtCalibration;
    platform::Ref<platform::Text> txtPauseWhenUnfocused;
    platform::Ref<platform::Text> txtCountdownAfterPause;
    std::array<platform::Ref<platform::Text>, 4> txtLaneKeys;
    // Where the player's own songs go (the songs folder).
    platform::Ref<platform::Text> txtSongsFolder;
    // The click track's player.
    platform::Ref<platform::AudioSource> clickTrack;
    // A lane key rebound (and saved): a song under the panel plays its lanes
    // with the new keys from now on.
    std::function<void(const PlayerOptions&)> onLaneKeysChanged;

    void FirstOpenPanel() override;
    void onDestroy() override;

    void Button_MusicDown() { StepVolume(options_.musicVolume, -VOLUME_STEP); }
    void Button_MusicUp() { StepVolume(options_.musicVolume, VOLUME_STEP); }
    void Button_VoiceDown() { StepVolume(options_.voiceVolume, -VOLUME_STEP); }
    void Button_VoiceUp() { StepVolume(options_.voiceVolume, VOLUME_STEP); }
    void Button_EffectDown() { StepVolume(options_.effectVolume, -VOLUME_STEP); }
    void Button_EffectUp() { StepVolume(options_.effectVolume, VOLUME_STEP); }
    void Button_OffsetDown() { SetOffset(options_.audioOffsetMs - OFFSET_STEP_MS); }
    void Button_OffsetUp() { SetOffset(options_.audioOffsetMs + OFFSET_STEP_MS); }
    // Widens or narrows the margin along every edge, seen at once.
    void Button_ScreenMarginDown() { StepScreenMargin(-SCREEN_MARGIN_STEP_PX); }
    void Button_ScreenMarginUp() { StepScreenMargin(SCREEN_MARGIN_STEP_PX); }
    // Switches the two song settings on or off, saved at once.
    void Button_PauseWhenUnfocused();
    void Button_CountdownAfterPause();
    // Starts (or restarts) calibration: the click plays and taps are counted.
    void Button_Calibrate();
    // A tap on the beat, at the instant of the input event being delivered (now without one).
    void Tap();
    // The next key pressed becomes lane `lane`'s key.
    void Button_RebindLane(int lane);
    // Stops calibration and closes the panel.
    void Button_Close();

    // Moves the offset to `ms` if it is allowed (±500), else says why not.
    void SetOffset(int ms);
    const PlayerOptions& options() const { return options_; }
    bool calibrating() const { return calibrating_; }
    // Tap errors so far (ms, signed, against the nearest beat).
    const std::vector<float>& taps() const { return taps_; }

  private:
    void StepVolume(float& volume, float step);
    void StepScreenMargin(int step);
    void Save();
    void Show();
    void StopCalibration();
    void UnbindCapture();
    void FinishCalibration();

    PlayerOptions options_;
    bool calibrating_ = false;
    std::vector<float> taps_;
    std::vector<int> captureBindings_;
    std::shared_ptr<const platform::AudioClip> click_;
};
