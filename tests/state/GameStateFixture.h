#pragma once
// A game run for the game-state tests: an engine over a preference store file
// in a temporary folder (so a restart is a new engine over the same file), and
// the data folder pointed at tests/state/fixtures/game.
#include "platform/TempFolder.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/ObjectPooling.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameStateFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Ends the current run (its engine and store) and starts a new one over the
    // same store file, reading its content from `dataFolder`.
    void restartGame(const std::string& dataFolder = SINGOFF_SOURCE_DIR "/tests/state/fixtures/game");
    // Creates a game-state object in the current run and returns it.
    ObjectPooling& startGame();

    platform::Engine& engine() { return *engine_; }
    platform::PreferenceStore& prefs() { return engine_->prefs(); }
    // What the store file holds right now, as a process started now would see it.
    std::unique_ptr<platform::PreferenceStore> durableStore() const;
    // The problems reported while action ran.
    static std::vector<std::string> captureProblems(const std::function<void()>& action);

  private:
    TempFolder folder_;
    std::unique_ptr<platform::Engine> engine_;
};
