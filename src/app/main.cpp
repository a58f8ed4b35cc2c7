/*
 * Runs the game from the command line: options and input script first, then the engine, the
 * session and the frame loop. The loop ends on a quit request, a saved screenshot or the frame
 * limit, and a launch or screenshot failure returns from it directly. The exit code is 2 for bad
 * options or input, 1 for other failures reported here and 0 otherwise.
 */
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/ScreenshotMoment.h"
#include "platform/audio/SongClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/engine/FrameClock.h"
#include "platform/render/ProblemBox.h"
#include "platform/render/Renderer.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Whether the --screenshot is due this frame.
bool screenshotDue(platform::Engine& engine, ScreenshotMoment& moment) {
    const auto* song = engine.findService<platform::SongClock>();
    // A clock that exists but is not sampled counts as no song, so the moment gets no number and a
    // song time of 0.
    const bool sampled = song != nullptr && song->sampled();
    const platform::Time& time = engine.time();
    const bool due = moment.due(moment.countsSongTime() ? time.unscaledTime : time.time,
                                sampled ? std::optional<int>(song->songNumber()) : std::nullopt,
                                sampled ? song->songTime() : 0.0);
    // The notice goes to stderr only on the frame that takes the picture, to explain why it is not
    // at the time asked for.
    if (due && !moment.notice().empty())
        std::fprintf(stderr, "singoff: --screenshot: %s\n", moment.notice().c_str());
    return due;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine options;
    if (auto error = CommandLine::parse(argc, argv, options)) {
        std::fprintf(stderr, "singoff: %s\n", error->c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    // A bad script stops the run before anything plays.
    InputScript script;
    // Read before the engine is built, so an unreadable script costs no start-up and opens no
    // window.
    if (!options.input.empty()) {
        auto read = InputScript::read(options.input);
        if (!read) {
            std::fprintf(stderr, "singoff: %s\n", read.error().c_str());
            return 2;
        }
        script = std::move(*read);
    }
    platform::EngineConfig config;
    // Headless runs step a fixed 1/60 s per frame, so they replay exactly.
    if (options.headless)
        config.clock = std::make_unique<platform::FixedClock>();
    else
        config.clock = std::make_unique<platform::RealClock>();
    // Without a content folder option, the data folder keeps the default of EngineConfig.
    if (!options.contentDir.empty())
        config.dataFolder = options.contentDir;
    config.seed = options.seed;
    config.headless = options.headless;
    config.decodeOnWorker = !options.headless;
    config.recordAudioPath = options.recordAudio;
    config.width = options.width;
    config.height = options.height;
    platform::Engine engine(std::move(config));

    // Declared after the engine it is given, so it is destroyed first, while the engine still
    // exists.
    GameSession session(engine, options);
    if (!session.problem().empty()) {
        // The problem may span several lines; each gets the program's prefix on stderr, while the
        // box shows the text whole.
        std::istringstream lines(session.problem());
        for (std::string line; std::getline(lines, line);)
            std::fprintf(stderr, "singoff: %s\n", line.c_str());
        if (!options.headless)
            platform::showProblemBox("Singoff cannot start", session.problem());
        return session.badInput() ? 2 : 1;
    }
    // The script is moved into the session, so the local one must not be used after this.
    if (!options.input.empty())
        session.replay(std::move(script));
    // With a song to play, --at is song time.
    ScreenshotMoment moment(options.screenshotAt, !options.play.empty() || options.story);
    while (!engine.quitRequested()) {
        engine.frame();
        // An option naming what the game does not have fails like any bad
        // option; the launcher has said why.
        if (!session.launchProblem().empty())
            return 2;
        // Tested after the frame has run and before the frame limit, so a picture that falls due
        // on the last allowed frame is still saved.
        if (!options.screenshot.empty() && screenshotDue(engine, moment)) {
            const platform::Status saved = engine.renderer().saveScreenshot(engine, options.screenshot);
            if (!saved) {
                std::fprintf(stderr, "singoff: %s\n", saved.error().c_str());
                return 1;
            }
            break;
        }
        // With a limit of 300, the loop stops after the frame that brings frameCount to 300 or
        // more.
        if (options.frames && engine.time().frameCount >= *options.frames)
            break;
        // Headless runs skip the pacing, since their clock steps a fixed amount whatever the real
        // time.
        if (!options.headless)
            engine.pace();
    }
    // Reached however the loop was left, by break or quit, but not after the early returns above.
    // A report problem turns the exit code into 1.
    if (!session.reportProblem().empty()) {
        std::fprintf(stderr, "singoff: %s\n", session.reportProblem().c_str());
        return 1;
    }
    return 0;
}
