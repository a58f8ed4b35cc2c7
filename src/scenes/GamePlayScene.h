#pragma once
// The "GamePlay" scene: the stage camera, the four lanes with their
// receptors, spawn points and arrow templates, the judgement and combo
// templates, the characters, the HUD, the countdown, the popups and the song
// controller wired to all of them.
namespace platform {
class Engine;
}

// Makes "GamePlay" loadable and the gameplay classes nameable by content (the
// player's miss-state behaviour).
void registerGamePlayScene(platform::Engine& engine);

// Builds the scene's objects into the engine's current scene.
void buildGamePlayScene(platform::Engine& engine);
