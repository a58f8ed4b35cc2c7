#pragma once
// The home scene: the home panel with its entry buttons, the game-mode picker,
// story selection and free play with its song list, over the home backdrop.
namespace platform {
class Engine;
}

// Registers the scene "Home".
void registerHomeScene(platform::Engine& engine);
