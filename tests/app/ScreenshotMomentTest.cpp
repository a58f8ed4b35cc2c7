#include "app/ScreenshotMoment.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// What the song clock says at a game time: which song, if any, and its time.
struct Sample {
    std::optional<int> song;
    double time = 0.0;
};

// The game time of the first frame (60 a second) at which the picture is due, or -1 within ten minutes.
double firstDue(ScreenshotMoment& moment, const std::function<Sample(double)>& clock) {
    for (int frame = 0; frame < 60 * 600; ++frame) {
        const double gameTime = frame / 60.0;
        const Sample sample = clock(gameTime);
        if (moment.due(gameTime, sample.song, sample.time))
            return gameTime;
    }
    return -1.0;
}

// A song that starts at game time `start` and plays until its own time `stops`, then stands still.
std::function<Sample(double)> songFrom(double start, double stops, int number = 1) {
    return [=](double gameTime) {
        if (gameTime < start)
            return Sample{};
        return Sample{number, std::min(gameTime - start, stops)};
    };
}

} // namespace

TEST(ScreenshotMoment, WaitsForTheSongTimeAskedAndNoLongerThanTheSongCouldTake) {
    const struct {
        const char* what;
        double at;
        std::function<Sample(double)> clock;
        double due;
        const char* notice;
    } cases[] = {
        {"a song that plays past --at, after a slow start", 4.0, songFrom(3.0, 100.0), 7.0, ""},
        {"a song that fails at 20 s of 30", 30.0, songFrom(1.0, 20.0), 31.0, "the song stopped at 20.0 s"},
        {"a song that stops a second short waits a while", 30.0, songFrom(1.0, 29.0),
         30.0 + ScreenshotMoment::STILL_SECONDS, "the song stopped at 29.0 s"},
        {"no song ever", 2.0, [](double) { return Sample{}; }, 2.0 + ScreenshotMoment::NO_SONG_SECONDS,
         "no song had started"},
    };
    for (const auto& c : cases) {
        ScreenshotMoment moment(c.at, true);
        EXPECT_NEAR(firstDue(moment, c.clock), c.due, 1.0 / 30) << c.what;
        if (*c.notice == '\0') {
            EXPECT_EQ(moment.notice(), "") << c.what;
        } else {
            EXPECT_NE(moment.notice().find(c.notice), std::string::npos) << c.what << ": " << moment.notice();
        }
    }
}

TEST(ScreenshotMoment, AStorysNextSongIsAwaitedAfresh) {
    // The first song ends at 100 s, a dialogue takes 30 s, the second song plays on past --at.
    const auto story = [](double gameTime) {
        if (gameTime < 100.0)
            return Sample{1, gameTime};
        if (gameTime < 130.0)
            return Sample{};
        return Sample{2, gameTime - 130.0};
    };
    ScreenshotMoment moment(150.0, true);
    EXPECT_NEAR(firstDue(moment, story), 280.0, 1.0 / 30);
    EXPECT_EQ(moment.notice(), "");
}

TEST(ScreenshotMoment, WithoutASongItIsGameTime) {
    ScreenshotMoment moment(3.0, false);
    EXPECT_NEAR(firstDue(moment, songFrom(0.0, 1.0)), 3.0, 1.0 / 30);
}
