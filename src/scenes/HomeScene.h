#pragma once
// The interim home scene, until the menus arrive: a title card and three ways
// into a song (the tutorial, week 1, the first free-play song).
namespace platform {
class Engine;
}

// Registers the scene "Home".
void registerHomeScene(platform::Engine& engine);
