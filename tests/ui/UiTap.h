#pragma once
// A tap on a button where it is drawn, delivered as a touch through the UI
// system, so whatever covers the button or keeps it from input stops it.
namespace platform {
class Button;
class Engine;
}

// Taps the button's centre; false when the touch would reach something else.
bool tapButton(platform::Engine& engine, platform::Button& button);
