#pragma once
// Keeps the outcome of every song of a run (a story plays several in a row)
// for a caller that wants a summary, such as the command line's report. The
// app puts it on a persistent object; it hears of each song's end through the
// engine's SongReports service, and of popups as the panel stack opens them,
// so it never searches the scene while the song plays. Without one, nothing
// is recorded.
#include <functional>
#include <string>
#include <vector>

#include "gameplay/SongSummary.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

class RunRecorder : public platform::Component {
  public:
    // Songs in play order.
    std::vector<SongSummary> songs;
    // Called once, when the run ends: `result` is "win", "fail" or "error";
    // `message` says why for an error.
    std::function<void(const RunRecorder&, const std::string& result, const std::string& message)> onRunEnded;

    // Takes the engine's song reports.
    void awake() override;
    // A song of the run ended; `runOver` when its popup (or a notice) closes the run.
    void RecordSong(SongSummary summary, bool runOver);
    // The run could not go on: a song could not start.
    void RecordError(const std::string& message);
    // Watches the loader for a song it had to give up.
    void update() override;

    bool ended() const { return ended_; }
    // Which popup was open when the run ended: "win", "fail", "notice" or "".
    const std::string& popup() const { return popup_; }
    // How many times a win popup opened during the run.
    int winPopups() const { return winPopups_; }

    // The recorder of the run, if the app made one.
    static platform::Ref<RunRecorder> find(platform::Engine& engine);

  private:
    void End(const std::string& result, const std::string& message);
    // Counts a win popup or a notice that has just opened.
    void PanelOpened(platform::SceneObject& panel);

    bool ended_ = false;
    std::string popup_;
    int winPopups_ = 0;
    // The win popup whose opening was counted last.
    platform::Ref<platform::SceneObject> lastWinPopup_;
    bool noticeSeen_ = false;
};
