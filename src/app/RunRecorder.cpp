/*
 * Keeps a run's song summaries and popup openings, and settles the outcome once. awake hooks the
 * panel stack and the song reports, while update watches the loader for a problem. A run-ending
 * song, an outside error and a load problem all go through End, which picks the popup, sets ended_
 * and calls onRunEnded. From then on further songs, popups and errors are ignored.
 */
#include "app/RunRecorder.h"

#include "gameplay/SongReports.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/PanelStack.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/Loading.h"
#include "ui/PopupNotice.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_WinGame.h"

namespace {

template <typename Popup> bool anyOpen(platform::Engine& engine) {
    for (const auto* popup : engine.findObjectsOfType<Popup>()) {
        if (popup->isOpen())
            return true;
    }
    return false;
}

} // namespace

void RunRecorder::awake() {
    // Popups are heard of as they open, rather than looked for every frame.
    platform::PanelStack::of(engine()).onPanelOpened(
        [self = platform::Ref<RunRecorder>(this)](platform::SceneObject& panel) {
            // The panel stack keeps this callback, so it holds a Ref and does nothing once that
            // gives null.
            if (auto* recorder = self.get())
                recorder->PanelOpened(panel);
        });
    auto* reports = engine().findService<SongReports>();
    if (reports == nullptr)
        reports = &engine().emplaceService<SongReports>();
    reports->songEnded = [self = platform::Ref<RunRecorder>(this)](SongSummary summary, bool runOver) {
        if (auto* recorder = self.get())
            recorder->RecordSong(std::move(summary), runOver);
    };
}

void RunRecorder::RecordSong(SongSummary summary, bool runOver) {
    if (ended_)
        return;
    // Copied before the move below, which leaves the summary's strings unspecified; End still
    // needs the result.
    const std::string result = summary.result;
    songs.push_back(std::move(summary));
    if (runOver)
        End(result, {});
}

void RunRecorder::RecordError(const std::string& message) {
    End("error", message);
}

void RunRecorder::PanelOpened(platform::SceneObject& panel) {
    if (ended_)
        return;
    if (panel.getComponent<Popup_WinGame>() != nullptr) {
        ++winPopups_;
        lastWinPopup_ = platform::Ref<platform::SceneObject>(&panel);
    }
    if (panel.getComponent<PopupNotice>() != nullptr)
        noticeSeen_ = true;
}

void RunRecorder::update() {
    if (ended_)
        return;
    // A song the loader gave up on ends the run once its notice has taken
    // the player back to the menu.
    const auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
    if (loader == nullptr || loader->loadProblem().empty())
        return;
    if (engine().scenes().activeSceneName() == ObjectTag::Scene_Home)
        RecordError(loader->loadProblem());
}

void RunRecorder::End(const std::string& result, const std::string& message) {
    if (ended_)
        return;
    // A popup opened in this very frame is on the panel stack only at the frame's end.
    bool winOpen = false;
    for (const auto* popup : engine().findObjectsOfType<Popup_WinGame>()) {
        if (!popup->isOpen())
            continue;
        winOpen = true;
        // An open win popup other than the last one PanelOpened saw is not counted yet: with one
        // counted for an earlier song and a new one open now, the count goes from 1 to 2.
        if (&popup->object() != lastWinPopup_.get())
            ++winPopups_;
    }
    if (noticeSeen_ || anyOpen<PopupNotice>(engine()))
        noticeSeen_ = true;
    // A win goes before a fail, and a fail before a notice. Win and fail popups must be open now,
    // while a notice counts even if it has closed since.
    if (winOpen) {
        popup_ = "win";
    } else if (anyOpen<Popup_FailGame>(engine())) {
        popup_ = "fail";
    } else if (noticeSeen_) {
        popup_ = "notice";
    }
    // Set before the callback, so that a RecordError or RecordSong made from inside onRunEnded
    // returns without ending the run twice.
    ended_ = true;
    if (onRunEnded)
        onRunEnded(*this, result, message);
}

platform::Ref<RunRecorder> RunRecorder::find(platform::Engine& engine) {
    auto found = engine.findObjectsOfType<RunRecorder>();
    if (found.empty())
        return {};
    return platform::Ref<RunRecorder>(found.front());
}
