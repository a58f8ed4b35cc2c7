#pragma once
// Starts the song or story the command line names through the same run calls
// as the menus: once the loader has taken its place, it starts the run (which
// reads the song's chart; a chart author's file replaces it) and asks for the
// gameplay scene.
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

struct OwnSong;

class SongLauncher : public platform::Component {
  public:
    // A free-play song by text name, or a story by id.
    std::string songName;
    std::optional<int> storyId;
    // The player's own song, from an audio file, in place of a song of the table.
    std::shared_ptr<const OwnSong> ownSong;
    // 1 easy, 2 normal, 3 hard.
    int difficulty = 2;
    // A chart file to play in place of the song's own; empty for the song's.
    std::string chartFile;

    void update() override;

    // The story's saved best score when the run began (0 for free play).
    float storyHighScoreAtStart() const { return highScoreAtStart_; }
    // The story's saved best score now.
    float storyHighScore() const;

    // Why the song could not be started, empty when it was.
    const std::string& problem() const { return problem_; }

  private:
    bool Launch();
    bool StartFreePlay();
    bool StartStory();

    bool launched_ = false;
    std::string problem_;
    float highScoreAtStart_ = 0.0f;
};
