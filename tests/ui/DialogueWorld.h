#pragma once
// The whole game in-process for the dialogue tests: the first scene, an empty
// home scene and the real gameplay scene, with the tutorial (story 1, song 22,
// a start and an end dialogue) on a short silent track, played by taps.
#include <optional>
#include <string>

#include "gameplay/GameManger.h"
#include "ui/GameWorld.h"
#include "ui/Popup_Conversation.h"

class ObjectPooling;

class DialogueWorld : public GameWorld {
  public:
    // Seconds of the test track; the end check comes one second before its end.
    static constexpr float TRACK_SECONDS = 2.0f;

    DialogueWorld();

    // Selects the tutorial as the home menu would (facing `opponent` in place
    // of its authored one, when given) and loads the gameplay scene; true once
    // its controller and dialogue popup are there.
    bool startTutorial(std::optional<ID_ENEMY> opponent = std::nullopt);
    // Runs until the next gameplay scene is up (after a retry or a replay).
    bool waitForNewScene();

    // A tap in the middle of the screen (on the dialogue, when it is open), then a frame.
    void tap();
    // A click on the named button of the open scene, then a frame.
    void click(const std::string& name);
    // Runs until the running line has finished typing.
    bool waitForLine();
    // Runs until the song's countdown overlay is up.
    bool waitForCountdown();

    ObjectPooling& pool() const;
    GameManger& game() const { return *GameManger::THIS; }
    Popup_Conversation& dialogue() const { return *Popup_Conversation::THIS; }
    // The opening lines of the tutorial, as authored.
    const std::vector<Conversation>& startLines() const;
    const std::vector<Conversation>& endLines() const;

  private:
    // `previous` reads empty once its scene has gone.
    bool waitForScene(platform::Ref<GameManger> previous);
};
