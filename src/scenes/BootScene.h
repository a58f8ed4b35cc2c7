#pragma once
// The app's first scene: the loader, the game-state object, the advert
// manager and the sound manager, all kept for the whole run. The loader then loads "Home".
namespace platform {
class Engine;
}

// Name of the first scene.
inline constexpr const char* BOOT_SCENE = "Boot";

// Registers the first scene and the character and background templates.
void registerBootScene(platform::Engine& engine);
