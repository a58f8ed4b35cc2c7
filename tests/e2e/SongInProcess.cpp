/*
 * Runs a whole song inside the calling process: the constructor turns its arguments into
 * command-line options for an engine and a session, and callers then step frames through
 * playUntil() and press().
 */
#include "SongInProcess.h"

#include <utility>

#include "gameplay/GameManger.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"

namespace {

CommandLine headlessPlay(const TempDataDir& dir, const std::string& song,
                         const std::function<void(CommandLine&)>& adjust) {
    CommandLine options;
    options.headless = true;
    options.dataDir = dir.path().string();
    options.play = song;
    if (adjust)
        adjust(options);
    return options;
}

} // namespace

// Members are built in declared order: headlessPlay() reads dir, and the session needs the
// finished engine and options.
SongInProcess::SongInProcess(const std::string& song, const std::function<void(CommandLine&)>& adjust,
                             platform::EngineConfig config)
    : options(headlessPlay(dir, song, adjust)), engine(std::move(config)), session(engine, options) {}

void SongInProcess::press(platform::Key key) {
    engine.input().simulateKey(key, true);
    engine.input().simulateKey(key, false);
    engine.frame();
}

GameManger* SongInProcess::playUntil(float musicSeconds, const std::function<bool()>& also) {
    // 3600 frames, one minute at 60 frames a second.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine.frame();
        GameManger* game = GameManger::THIS.get();
        if (game != nullptr && game->state_Game == State_Game::Playing &&
            game->hud().audioSourceMain->time() >= musicSeconds && (!also || also()))
            return game;
    }
    return nullptr;
}
