#pragma once
// Keeps the outcome of every song of a run (a story plays several in a row)
// for a caller that wants a summary, such as the command line's report. The
// app puts it on a persistent object; the song controller finds it when a
// song ends. Without one, nothing is recorded.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/SongTally.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Engine;
}

// One song's outcome.
struct SongSummary {
    // Text name of the song ("sunny-side").
    std::string song;
    // 1 easy, 2 normal, 3 hard.
    std::int32_t difficulty = 0;
    // "win" or "fail".
    std::string result;
    // Points won in this song, and the run's total after it.
    float score = 0.0f;
    float runScore = 0.0f;
    std::int32_t misses = 0;
    // The health bar at the end (80: lost on a full bar).
    float health = 0.0f;
    SongTally tally;
};

class RunRecorder : public platform::Component {
public:
    // Songs in play order.
    std::vector<SongSummary> songs;
    // Called once, when the run ends: `result` is "win", "fail" or "error";
    // `message` says why for an error.
    std::function<void(const RunRecorder&, const std::string& result, const std::string& message)> onRunEnded;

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
    // Counts a win popup that has just opened.
    void WatchWinPopups();

    bool ended_ = false;
    std::string popup_;
    int winPopups_ = 0;
    bool winPopupOpen_ = false;
    bool noticeSeen_ = false;
};
