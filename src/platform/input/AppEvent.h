#pragma once
// What the system tells the game about its window and process, independent of SDL.
namespace platform {

enum class AppEvent {
    // The app goes to the background, or its window is minimised or hidden:
    // the sound device stops and nobody sees the screen.
    Background,
    // Another window took the keyboard; the game is still on screen.
    FocusLost,
    // A game controller was pulled out.
    ControllerLost,
};

} // namespace platform
