#pragma once
// The home scene on a headless game: the boot scene's run-long objects, the
// real home scene with its art, and a gameplay scene that only counts how
// often it was entered. Buttons are pressed as a touch would press them.
#include <string>

#include "platform/core/Math.h"
#include "ui/GameWorld.h"

class BasicListAdapterSong;
class MenuHome;
class MyListItemViewsHolder;
class ObjectPooling;

namespace platform {
class Button;
class SceneObject;
} // namespace platform

class HomeWorld : public GameWorld {
  public:
    // `firstRun` false marks the save as past its first gameplay scene.
    explicit HomeWorld(bool firstRun = false);

    // Boots and waits until the home scene is in, the loading overlay still up.
    void enterHome();
    // Boots and waits until the home scene shows under a clear loading overlay.
    void boot();
    // Enters the home scene afresh, as when coming back from a song.
    void returnHome();

    ObjectPooling& pool() const;
    MenuHome& menu() const;
    BasicListAdapterSong& songList() const;
    // The visible row that shows song-table position `position`, or nullptr.
    MyListItemViewsHolder* rowShowing(int position) const;

    // The active button at `path` ("UI_Battle/Frame/BtnStart"), or nullptr.
    platform::Button* button(const std::string& path) const;
    // Taps the button where it is on screen; false when the touch reached something else.
    bool tap(platform::Button& button);
    bool tap(const std::string& path);
    // A touch down and up at a screen pixel, whatever lies there.
    void touchAt(platform::Vec2 screen);
    // The screen pixel at the centre of a UI object.
    platform::Vec2 centreOf(const platform::SceneObject& object) const;

    int gamePlayEntries = 0;
};
