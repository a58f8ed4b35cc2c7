#pragma once
// A small gameplay stage for tests: a headless engine on the fixed clock, the
// song controller with the real lanes (receptors, spawn points, arrow
// templates) and a health bar, without pictures, tracks or game state.
#include <functional>
#include <memory>

#include "chart/Note.h"
#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "gameplay/TargetArrow.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Slider.h"

class GameplayStage {
  public:
    GameplayStage();

    platform::Engine& engine() { return *engine_; }
    GameManger& game() { return *game_; }
    TargetArrow& receptor(int lane);
    platform::Slider& bar() { return *game_->hud().sliderScore; }

    // Runs `count` frames of 1/60 s.
    void frames(int count);
    // An arrow for `note`, made at its lane's spawn point and started as the
    // spawner does; its height follows the song time (0 until a song plays).
    ArrowMove& arrow(const Note& note);

    // The music's position read once a frame: `step` is given the frame's
    // real seconds and returns the position. Unless given, the music plays on
    // from `from` at one second a second. The song clock follows it.
    void playSong(double from = 0.0);
    void playSong(std::function<double(double realDelta)> step);

    // A note for lane `lane` at `ms`, the player's unless `opponent`.
    static Note note(float ms, int lane, bool player = true, float sustainMs = 0.0f);

  private:
    std::unique_ptr<platform::Engine> engine_;
    GameManger* game_ = nullptr;
    std::function<double(double)> song_;
};
