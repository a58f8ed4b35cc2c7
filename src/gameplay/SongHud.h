#pragma once
// What the gameplay scene wires into its song controller: the tracks, the
// labels and bar of the HUD, the countdown overlay, the judgement templates,
// the characters and where they stand, the four lanes, the popups.
#include <array>

#include "gameplay/SongScreens.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Prefab.h"

namespace platform {
class Animator;
class AudioSource;
class CanvasGroup;
class Image;
class SceneObject;
class Slider;
class SpriteMask;
class Text;
} // namespace platform
class BaseEnemy;
class PlayerController;
class TargetArrow;

// One of the four lanes, left, down, up, right.
struct SongLane {
    // The receptor that judges the lane's presses.
    platform::Ref<TargetArrow> receptor;
    // The arrow template spawned into the lane.
    platform::Prefab arrow;
    // The spawn point, also the lane button's visual.
    platform::Ref<platform::SceneObject> button;
    // The glow shown while a press has hit.
    platform::Ref<platform::SpriteMask> mask;
};

struct SongHud {
    platform::Ref<platform::AudioSource> audioSourceMain;
    platform::Ref<platform::AudioSource> audioSourceVoices;
    platform::Ref<platform::AudioSource> audioSourceVoicesp;
    std::array<SongLane, 4> lanes;
    platform::Ref<platform::Text> txtScore;
    platform::Ref<platform::Text> txtTime;
    // The health bar.
    platform::Ref<platform::Slider> sliderScore;
    platform::Ref<platform::Image> imgEnemy;
    platform::Ref<platform::Image> imgMain;
    // The opponent in play (the partner when the partner plays it) and the partner.
    platform::Ref<BaseEnemy> baseEnemy;
    platform::Ref<BaseEnemy> girl;
    // The popups and the dialogue.
    SongScreens screens;
    // The player character in play, and the scene's.
    platform::Ref<PlayerController> playerController;
    platform::Ref<PlayerController> playerController_Main;
    // The countdown overlay.
    platform::Ref<platform::CanvasGroup> cgStart;
    platform::Ref<platform::Text> txtAnimStart;
    platform::Ref<platform::Animator> animStart;
    // Countdown playback speed; above 0.
    float speedAnim = 1.0f;
    platform::Ref<platform::Text> txtMiss;
    platform::Ref<platform::Text> txtNameSong;
    platform::Ref<platform::Text> txtDifficult;
    platform::Ref<platform::SceneObject> posEnemy;
    platform::Prefab objSick;
    platform::Prefab objGood;
    platform::Prefab objBad;
    platform::Prefab objShit;
    platform::Prefab objcombo;
    // The judgement word on show (its combo counter under it): the next one takes its place.
    platform::Ref<platform::SceneObject> judgementShown;
    // The song's judgement words, one of each kind (Sick, Good, Bad, Shit), and
    // its combo counter: made at their first showing, then hidden and shown again.
    std::array<platform::Ref<platform::SceneObject>, 4> judgementWords;
    platform::Ref<platform::SceneObject> comboCounter;
    // The canvas whose scaler drives the screen fit.
    platform::Ref<platform::SceneObject> objCanvas;
    // Lane button scale while pressed.
    float valueScaleButton = 1.2f;
    // Where the player and the partner stand, and where against an opponent that stands apart.
    platform::Vec3 posMainCur{};
    platform::Vec3 posMainVsParent{};
    platform::Vec3 posGirCur{};
    platform::Vec3 posGirVsParent{};
};
