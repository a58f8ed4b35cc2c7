#pragma once
// Buttons as a player reaches them: found by the path of names shown on
// screen, and tapped where they are drawn, through the UI system, so whatever
// covers a button or keeps it from input stops the tap.
#include <string>

namespace platform {
class Button;
class Engine;
} // namespace platform

// Taps the button's centre; false when the touch would reach something else.
bool tapButton(platform::Engine& engine, platform::Button& button);

// The button at `path` ("UI_Battle/Frame/BtnStart": a top object's name, then
// the names below it) while it is active; nullptr otherwise.
platform::Button* findButton(const platform::Engine& engine, const std::string& path);
