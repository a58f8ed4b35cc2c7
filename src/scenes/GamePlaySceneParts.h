#pragma once
// The pieces the gameplay scene builder assembles, one file per kind:
// templates (GamePlaySceneTemplates.cpp), lanes (GamePlaySceneLanes.cpp), the
// stage (GamePlaySceneStage.cpp) and the HUD (GamePlaySceneHud.cpp).
#include <array>
#include <memory>

#include "gameplay/Type_EffectText.h"
#include "platform/core/Ref.h"
#include "platform/scene/Prefab.h"
#include "scenes/GamePlayScenePictures.h"

class GameManger;
struct SongHud;
class BaseEnemy;
class PlayerController;
class Popup_Conversation;
class Popup_FailGame;
class Popup_PauseGame;
class Popup_WinGame;
namespace platform {
class Engine;
class SceneObject;
} // namespace platform

using ScenePictures = std::shared_ptr<const GamePlayScenePictures>;

// --- templates ---
// The arrow of lane 0–3, for both sides (the note picks the look).
platform::Prefab arrowTemplate(int lane, ScenePictures pictures);
// A judgement word; built inactive, it plays when activated.
platform::Prefab judgementTemplate(Type_EffectText judgement, ScenePictures pictures);
// The combo counter: four digit slots, lowest digit on the right.
platform::Prefab comboTemplate(ScenePictures pictures);
// The flash at a receptor on a hit.
platform::Prefab hitFlashTemplate(ScenePictures pictures);

// --- lanes ---
// Receptors, spawn points, lane glows and the arrow templates of the four
// lanes, wired into the controller.
void buildLanes(platform::Engine& engine, SongHud& hud, const ScenePictures& pictures);

// --- stage ---
platform::SceneObject& buildCamera(platform::Engine& engine);
// The partner and the player, both hidden until the song places them.
void buildCharacters(platform::Engine& engine, SongHud& hud);
// The countdown animation, inactive until the countdown.
void buildCountdown(platform::Engine& engine, SongHud& hud);
// The three track players.
void buildTracks(platform::Engine& engine, SongHud& hud);

// --- HUD ---
// The canvas with the health bar and icons, score, misses, time, song name,
// difficulty, pause button, countdown overlay, lane touch zones and popups.
platform::SceneObject& buildHud(platform::Engine& engine, GameManger& game, const ScenePictures& pictures);

// --- screens (GamePlaySceneScreens.cpp) ---
// The popups and the dialogue of one gameplay scene.
struct SongPopups {
    platform::Ref<Popup_PauseGame> pause;
    platform::Ref<Popup_FailGame> fail;
    platform::Ref<Popup_WinGame> win;
    platform::Ref<Popup_Conversation> dialogue;
};
// Wires the popups' and the dialogue's outcomes to the controller, and its requests to them.
void wireScreens(GameManger& game, const SongPopups& popups);
