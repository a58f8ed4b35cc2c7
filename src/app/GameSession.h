#pragma once
// The game as the binary runs it, set up in an engine: scenes and templates
// registered, the saved progress opened, the first scene loaded, and the
// song, autoplay bot and report the command line asks for.
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "platform/core/Ref.h"

namespace platform {
class Engine;
class FolderLock;
class PreferenceStore;
} // namespace platform
class InputScriptPlayer;
class RunRecorder;
class SongLauncher;
struct OwnSong;

class GameSession {
  public:
    // Sets the game up in `engine`; `problem()` tells whether that worked.
    GameSession(platform::Engine& engine, const CommandLine& options);
    ~GameSession();

    // Replays an input script from the next frame on.
    void replay(InputScript script);

    // Why the game cannot run (another copy holds the data folder, the
    // content tables are broken), or empty.
    const std::string& problem() const { return problem_; }
    // Why the song or story the command line names cannot start (no such
    // song), once the game has looked; empty otherwise.
    std::string launchProblem() const;
    // Whether the problem is the command line's input (an audio file that cannot be played).
    bool badInput() const { return badInput_; }
    // True once the run the command line asked for is over and reported.
    bool finished() const { return finished_; }
    // Why the --report could not be written at the end of the run, or empty.
    const std::string& reportProblem() const { return reportProblem_; }

    // Registers every scene and template type of the game.
    static void registerGame(platform::Engine& engine);

  private:
    void WatchRun(RunRecorder& recorder, SongLauncher* launcher);
    // The analysis or demo scene in place of the game.
    void StartAnalysis(const std::filesystem::path& folder);

    platform::Engine& engine_;
    CommandLine options_;
    std::unique_ptr<platform::FolderLock> folderLock_;
    platform::Ref<SongLauncher> launcher_;
    std::string problem_;
    bool badInput_ = false;
    bool finished_ = false;
    std::string reportProblem_;
    std::unique_ptr<InputScriptPlayer> input_;
    // The audio file --play names, made ready before anything is saved.
    std::shared_ptr<const OwnSong> ownSong_;
};
