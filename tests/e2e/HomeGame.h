#pragma once
// The whole game in-process, headless on the fixed 1/60 s clock, as the binary
// runs it with --autoplay: boot scene, menus, songs and popups. Its data
// folder links the real tables, characters, stages, art and sounds, and holds
// short songs of its own (a few seconds of silence with a short chart each), so
// a whole story plays in well under a second of CPU.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/TempFolder.h"
#include "platform/engine/Engine.h"

class GameSession;
struct CommandLine;
class MenuHome;
class ObjectPooling;
class Popup_WinGame;

namespace platform {
class Button;
struct EngineConfig;
} // namespace platform

class HomeGame {
  public:
    // `firstRun` false marks the save as past its first gameplay scene;
    // `options` adds to the command line (--story, --play ...), `config` sets
    // the engine up (the screen's size ...).
    explicit HomeGame(bool firstRun, const std::function<void(CommandLine&)>& options = {},
                      const std::function<void(platform::EngineConfig&)>& config = {});
    ~HomeGame();

    TempFolder data;
    TempFolder store;
    platform::Engine engine;

    // Runs frames until `done` holds; false when `seconds` of game time were not enough.
    bool runUntil(const std::function<bool()>& done, float seconds = 30.0f);
    // Waits for the home menu to be up, under a clear loading overlay.
    bool awaitHome();
    // Waits for a song's win popup to open; false when the song did not end in a win.
    bool awaitWinPopup();

    ObjectPooling& pool() const;
    // What the save holds under every key the game writes, one "key=value" line each.
    std::string saveText() const;
    MenuHome& menu() const;
    Popup_WinGame* winPopup() const;

    // The active button at `path` ("UI_Battle/Frame/BtnStart") or under `root`.
    platform::Button* button(const std::string& path) const;
    // Taps a button where it is drawn; false when the touch reached something else.
    bool tap(const std::string& path);
    bool tap(platform::Button& button);
    // From the home menu: story mode, week 1 on hard, start; false when a step failed.
    bool startWeekOneOnHard();
    // Taps the win popup's home button.
    bool tapWinHome();
    // Taps the win popup's button `name` ("btn_Next", "btn_Replay").
    bool tapWin(const std::string& name);

  private:
    void writeShortSongs();
    std::unique_ptr<GameSession> session_;
};
