#pragma once
// A song started from the command line inside the test process, headless on
// the fixed clock, with a data folder of its own: the whole game as
// `singoff --headless --play SONG` runs it, with the engine in reach.
#include <functional>
#include <string>

#include "GameRun.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/input/Key.h"

class GameManger;

class SongInProcess {
  public:
    // `song` is a built-in song's text name; `adjust` sets further options.
    explicit SongInProcess(const std::string& song, const std::function<void(CommandLine&)>& adjust = {},
                           platform::EngineConfig config = {});

    // Frames until the song is playing with its music at least `musicSeconds`
    // in and `also` holds, for at most a minute of game time; the song's
    // controller then, or nullptr.
    GameManger* playUntil(float musicSeconds, const std::function<bool()>& also = {});
    // Presses and lets go of `key` (a keyboard key or a pad button), then runs a frame.
    void press(platform::Key key);

    TempDataDir dir;
    CommandLine options;
    platform::Engine engine;
    GameSession session;
};
