// Pausing freezes the arrows, the characters and the music; continuing
// resumes them together, so the arrows still sit on the music. Leaving the
// app pauses too, and so does losing the keyboard while the setting is on.
#include "FindPopup.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "SongInProcess.h"
#include "chart/NoteListBuilder.h"
#include "gameplay/ArrowMove.h"
#include "gameplay/GameManger.h"
#include "gameplay/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SongClock.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/SdlKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GamePlaySceneKeys.h"
#include "scenes/LaneKeyHints.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/PanelOptions.h"
#include "ui/Popup_PauseGame.h"

namespace {

struct ArrowAt {
    platform::Ref<ArrowMove> arrow;
    float y;
};

std::vector<ArrowAt> arrowsNow(platform::Engine& engine) {
    std::vector<ArrowAt> out;
    for (auto* arrow : engine.findObjectsOfType<ArrowMove>())
        out.push_back({platform::Ref<ArrowMove>(arrow), arrow->object().position().y});
    return out;
}

// The options panel, opened over the pause popup.
PanelOptions* optionsFromThePause(platform::Engine& engine) {
    findPopup<Popup_PauseGame>(engine)->Button_Options();
    engine.frame();
    return engine.findObjectsOfType<PanelOptions>().front();
}

TEST(PauseTest, PauseFreezesTheSongAndContinueResumesItInSync) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();

    // Into the song, with arrows on their way.
    GameManger* game = run.playUntil(6.0f, [&] { return !arrowsNow(engine).empty(); });
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->state_Game, State_Game::Playing);

    const float musicAtPause = game->hud().audioSourceMain->time();
    const auto before = arrowsNow(engine);
    auto* player = game->hud().playerController->anim.get();
    ASSERT_NE(player, nullptr);
    const float playerTime = player->stateTime();

    game->Button_Pause();
    engine.frame();
    const float musicPaused = game->hud().audioSourceMain->time();
    for (int i = 0; i < 120; ++i)
        engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::Pause);
    const Popup_PauseGame& popup = *findPopup<Popup_PauseGame>(engine);
    EXPECT_TRUE(popup.isOpen());
    // Its panel says, readably, the song, its difficulty and how it stands, as the dimmed HUD does.
    EXPECT_EQ(popup.txtSong->text, game->hud().txtNameSong->text + "\n" + game->hud().txtDifficult->text);
    EXPECT_NE(popup.txtStanding->text.find(game->hud().txtScore->text), std::string::npos);
    EXPECT_NE(popup.txtStanding->text.find(game->hud().txtMiss->text), std::string::npos);
    EXPECT_FALSE(game->hud().txtNameSong->text.empty());
    EXPECT_FLOAT_EQ(game->hud().audioSourceMain->time(), musicPaused);
    EXPECT_NEAR(musicPaused, musicAtPause, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(player->stateTime(), playerTime);
    for (const auto& [arrow, y] : before) {
        if (arrow) {
            EXPECT_FLOAT_EQ(arrow->object().position().y, y);
        }
    }

    // The options open over the pause popup; the song stays paused.
    auto* panel = optionsFromThePause(engine);
    EXPECT_TRUE(panel->isOpen());
    panel->Button_MusicDown();
    panel->Button_Close();
    engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::Pause);
    EXPECT_FLOAT_EQ(game->hud().audioSourceMain->time(), musicPaused);

    findPopup<Popup_PauseGame>(engine)->Button_Continune();
    for (int i = 0; i < 60; ++i)
        engine.frame();
    EXPECT_EQ(game->state_Game, State_Game::Playing);
    const float played = game->hud().audioSourceMain->time() - musicPaused;
    EXPECT_NEAR(played, 1.0f, 2.0f / 60.0f);
    // Every arrow moved exactly as far as the music played on.
    const float speed = game->travel().distanceTwoArrow / game->travel().speedMoveArrow;
    int moved = 0;
    for (const auto& [arrow, y] : before) {
        if (!arrow)
            continue;
        EXPECT_NEAR(arrow->object().position().y - y, speed * played, speed * 2.0f / 60.0f);
        ++moved;
    }
    EXPECT_GT(moved, 0);
}

struct AwayCase {
    const char* name;
    platform::AppEvent event;
    // The "pause when unfocused" setting, or unset for the default.
    int pauseWhenUnfocused;
    bool pauses;
};

class AwayTest : public testing::TestWithParam<AwayCase> {};

TEST_P(AwayTest, LeavingTheAppPausesTheSongInPlay) {
    const AwayCase& away = GetParam();
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();
    if (away.pauseWhenUnfocused >= 0)
        engine.prefs().setBool(ObjectTag::PAUSE_WHEN_UNFOCUSED, away.pauseWhenUnfocused == 1);

    GameManger* game = run.playUntil(4.0f);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->state_Game, State_Game::Playing);

    engine.input().simulateAppEvent(away.event);
    engine.frame();
    const float music = game->hud().audioSourceMain->time();
    const float misses = game->score().countMiss;
    // Far longer than the song's remaining bar could stand with nobody there.
    for (int i = 0; i < 60 * 30; ++i)
        engine.frame();
    if (away.pauses) {
        EXPECT_EQ(game->state_Game, State_Game::Pause);
        EXPECT_TRUE(findPopup<Popup_PauseGame>(engine)->isOpen());
        EXPECT_FLOAT_EQ(game->hud().audioSourceMain->time(), music);
        EXPECT_EQ(game->score().countMiss, misses);
    } else {
        // The song went on without the player: its arrows passed unhit.
        EXPECT_NE(game->state_Game, State_Game::Pause);
        EXPECT_FALSE(findPopup<Popup_PauseGame>(engine)->isOpen());
        EXPECT_GT(game->score().countMiss, misses);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AppEvents, AwayTest,
    testing::Values(AwayCase{"Backgrounded", platform::AppEvent::Background, -1, true},
                    AwayCase{"BackgroundedWithFocusPauseOff", platform::AppEvent::Background, 0, true},
                    AwayCase{"FocusLostByDefault", platform::AppEvent::FocusLost, -1, true},
                    AwayCase{"FocusLostWithFocusPauseOff", platform::AppEvent::FocusLost, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PauseKeysTest, OverThePausePopupTheArrowsMoveItsFocusAndEnterContinues) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    ASSERT_TRUE(run.session.problem().empty()) << run.session.problem();
    GameManger* game = run.playUntil(4.0f);
    ASSERT_NE(game, nullptr);
    auto key = [&](platform::Key k) { run.press(k); };
    key(platform::Key::Escape);
    ASSERT_EQ(game->state_Game, State_Game::Pause);
    const float misses = game->score().countMiss;
    // Continue first, then Home beside it, then back.
    for (const platform::Key k : {platform::Key::Right, platform::Key::Right, platform::Key::Left})
        key(k);
    EXPECT_EQ(game->score().countMiss, misses) << "an arrow over the popup is no lane press";
    const platform::Button* focused = engine.ui().focusedButton().get();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->object().name, "btn_Continue");
    key(platform::Key::Enter);
    EXPECT_EQ(game->state_Game, State_Game::Playing);
    EXPECT_FALSE(findPopup<Popup_PauseGame>(engine)->isOpen());
}

TEST(PauseTest, WithTheSettingOnContinuingCounts321WhileTheSongStandsStill) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    engine.prefs().setBool(ObjectTag::COUNTDOWN_AFTER_PAUSE, true);
    GameManger* game = run.playUntil(6.0f, [&] { return !arrowsNow(engine).empty(); });
    ASSERT_NE(game, nullptr);
    game->Button_Pause();
    engine.frame();
    const float music = game->hud().audioSourceMain->time();
    const auto before = arrowsNow(engine);
    const float misses = game->score().countMiss;

    findPopup<Popup_PauseGame>(engine)->Button_Continune();
    const double device = engine.audio().deviceTime();
    int counted = 0;
    while (counted < 60 * 10) {
        engine.frame();
        if (!game->countingToResume())
            break;
        ++counted;
        EXPECT_FALSE(findPopup<Popup_PauseGame>(engine)->isOpen());
        EXPECT_EQ(game->hud().cgStart->alpha, 1.0f) << "the count shows";
        EXPECT_FLOAT_EQ(game->hud().audioSourceMain->time(), music);
        // A lane pressed during the count has nothing to hit: no miss.
        engine.input().simulateKey(GamePlaySceneKeys::laneKey(counted % 4), true);
        engine.input().simulateKey(GamePlaySceneKeys::laneKey(counted % 4), false);
    }
    EXPECT_NEAR(engine.audio().deviceTime() - device, SongProgress::COUNTDOWN_SECONDS / game->hud().speedAnim,
                1.5 / 60);
    EXPECT_EQ(game->score().countMiss, misses);
    for (const auto& [arrow, y] : before) {
        if (arrow) {
            EXPECT_FLOAT_EQ(arrow->object().position().y, y);
        }
    }
    EXPECT_EQ(game->state_Game, State_Game::Playing);
    EXPECT_EQ(game->hud().cgStart->alpha, 0.0f);
    for (int i = 0; i < 30; ++i)
        engine.frame();
    EXPECT_NEAR(game->hud().audioSourceMain->time() - music, 0.5f, 2.0f / 60.0f);
}

// Leaving the app while 3-2-1 counts to go on stops the count and asks again,
// as it does in the song: nobody is there to play when the count ends.
TEST(PauseTest, LeavingTheAppDuringTheCountToGoOnPausesAgain) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    engine.prefs().setBool(ObjectTag::COUNTDOWN_AFTER_PAUSE, true);
    GameManger* game = run.playUntil(4.0f);
    ASSERT_NE(game, nullptr);
    game->Button_Pause();
    engine.frame();
    const float music = game->hud().audioSourceMain->time();
    findPopup<Popup_PauseGame>(engine)->Button_Continune();
    for (int i = 0; i < 30; ++i)
        engine.frame();
    ASSERT_TRUE(game->countingToResume());
    engine.input().simulateAppEvent(platform::AppEvent::Background);
    for (int i = 0; i < 60 * 10; ++i)
        engine.frame();
    EXPECT_FALSE(game->countingToResume());
    EXPECT_EQ(game->state_Game, State_Game::Pause);
    EXPECT_TRUE(findPopup<Popup_PauseGame>(engine)->isOpen());
    EXPECT_EQ(game->hud().cgStart->alpha, 0.0f);
    EXPECT_FLOAT_EQ(game->hud().audioSourceMain->time(), music);
}

TEST(PauseTest, RestartFromThePausePlaysTheSongAgainFromItsStart) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front(), [](CommandLine& c) { c.ads = "nofill"; });
    platform::Engine& engine = run.engine;
    GameManger* first = run.playUntil(6.0f);
    ASSERT_NE(first, nullptr);
    first->Button_Pause();
    engine.frame();
    auto* popup = findPopup<Popup_PauseGame>(engine);
    for (const char* button : {"btn_Continue", "btn_Home", "btn_Restart", "btn_Options"})
        EXPECT_NE(popup->object().findChild(std::string("SafeArea/Buttons/") + button).get(), nullptr)
            << button;
    const platform::Ref<GameManger> old(first);
    popup->Button_Restart();
    GameManger* again = run.playUntil(0.0f, [&] { return !old; });
    ASSERT_NE(again, nullptr) << "a new song scene plays";
    EXPECT_LT(again->hud().audioSourceMain->time(), 1.0f);
    EXPECT_EQ(again->score().m_Score, 0.0f);
    EXPECT_EQ(again->score().countMiss, 0.0f);
}

// The player hears every sound `lateMs` after the device plays it and taps
// then: the taps of a calibration opened from the pause popup, and then the
// presses of the song's notes. Calibration moves the offset by that much, its
// taps never reach the paused song's lanes, and the rest of the song is then
// judged on the beat.
TEST(PauseTest, CalibrationFromThePauseSetsTheOffsetTheRestOfTheSongIsJudgedWith) {
    constexpr double LATE_MS = 30.0;
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    auto& mixer = engine.audio();
    const auto& clock = *engine.findService<platform::SongClock>();

    // The song's presses: each player note at the instant the device has played it LATE_MS ago.
    std::vector<std::pair<double, int>> presses;
    std::size_t next = 0;
    auto pressDue = [&](GameManger& game) {
        // What the device has played of the song: its time without the offset.
        const double heard = game.hud().audioSourceMain->time() - mixer.userOffset();
        while (next < presses.size() && presses[next].first + LATE_MS / 1000.0 <= heard) {
            const double songTime = presses[next].first + LATE_MS / 1000.0 + mixer.userOffset();
            const double stamp = clock.stampAt(songTime).value_or(engine.time().frameStamp);
            const platform::Key key = GamePlaySceneKeys::laneKey(presses[next].second);
            engine.input().simulateKey(key, true, stamp);
            engine.input().simulateKey(key, false, stamp);
            ++next;
        }
    };
    GameManger* game = run.playUntil(0.0f);
    ASSERT_NE(game, nullptr);
    // Holds are let go at once: the misses that makes must not end the song.
    ObjectPooling::THIS->cheat = true;
    for (const Note& note : game->notes().unspawnNotes) {
        if (note.mustPress && isPlayableLane(note.noteData))
            presses.emplace_back(note.strumTime / game->notes().valueBeat, note.noteData);
    }
    std::sort(presses.begin(), presses.end());
    // Up to the middle of the song, late by LATE_MS.
    const double middle = game->progress().timeMax / 2.0;
    while (game->hud().audioSourceMain->time() < middle && game->state_Game == State_Game::Playing) {
        engine.frame();
        pressDue(*game);
    }
    ASSERT_EQ(game->state_Game, State_Game::Playing);
    const std::size_t pressedBefore = game->score().tally.hitErrorsMs.size();
    ASSERT_GE(pressedBefore, 10u);

    game->Button_Pause();
    engine.frame();
    auto* panel = optionsFromThePause(engine);
    ASSERT_TRUE(panel->isOpen());
    ASSERT_TRUE(panel->object().findChild("Frame/BtnCalibrate")->activeSelf());
    panel->Button_Calibrate();
    ASSERT_TRUE(panel->calibrating());
    const float misses = game->score().countMiss;
    const auto& track = *panel->clickTrack;
    double before = track.time() - mixer.userOffset();
    for (int frame = 0; frame < 60 * 30 && panel->calibrating(); ++frame) {
        engine.frame();
        const double now = track.time() - mixer.userOffset();
        const double due = LATE_MS / 1000.0;
        // The click loops on one beat: a tap is due once its position passes the lateness.
        const bool passed = before < now ? before < due && due <= now : (before < due || due <= now);
        if (passed) {
            const double since = now >= due ? now - due : now + PanelOptions::BEAT_SECONDS - due;
            // The player's own lane key and an arrow: both play a lane in the song.
            const platform::Key key = frame % 2 == 0 ? platform::Key::D : GamePlaySceneKeys::laneKey(1);
            engine.input().simulateKey(key, true, engine.time().frameStamp - since);
            engine.input().simulateKey(key, false, engine.time().frameStamp - since);
        }
        before = now;
    }
    ASSERT_FALSE(panel->calibrating());
    EXPECT_NEAR(panel->options().audioOffsetMs, LATE_MS, 2.0);
    EXPECT_EQ(game->score().countMiss, misses) << "no calibration tap is a lane press";
    EXPECT_EQ(game->score().tally.hitErrorsMs.size(), pressedBefore);
    EXPECT_EQ(game->state_Game, State_Game::Pause);
    panel->Button_Close();
    engine.frame();
    findPopup<Popup_PauseGame>(engine)->Button_Continune();

    // The rest of the song, pressed as late as before.
    for (int frame = 0; frame < 60 * 600 && game->state_Game == State_Game::Playing; ++frame) {
        engine.frame();
        pressDue(*game);
    }
    const auto& errors = game->score().tally.hitErrorsMs;
    ASSERT_GE(errors.size(), pressedBefore + 10);
    auto mean = [](auto from, auto to) {
        double sum = 0.0;
        for (auto e = from; e != to; ++e)
            sum += *e;
        return sum / static_cast<double>(to - from);
    };
    EXPECT_NEAR(mean(errors.begin(), errors.begin() + static_cast<long>(pressedBefore)), LATE_MS, 1.0);
    EXPECT_NEAR(mean(errors.begin() + static_cast<long>(pressedBefore), errors.end()), 0.0, 2.0);
}

// A lane key rebound in the options over the pause popup plays its lane as
// soon as the song goes on; the key it replaced plays nothing, the other keys
// play on, and the key hints name the new key.
TEST(PauseTest, ALaneKeyReboundFromThePausePlaysItsLaneWhenTheSongGoesOn) {
    const auto songs = builtInSongs();
    ASSERT_FALSE(songs.empty());
    SongInProcess run(songs.front());
    platform::Engine& engine = run.engine;
    GameManger* game = run.playUntil(2.0f);
    ASSERT_NE(game, nullptr);
    // Presses between notes count as misses; they must not end the song.
    ObjectPooling::THIS->cheat = true;
    // The lane whose button a held key presses in, or -1 for none.
    auto laneHeldBy = [&](platform::Key key) {
        engine.input().simulateKey(key, true);
        engine.frame();
        int held = -1;
        for (int lane = 0; lane < 4; ++lane) {
            const auto* button = game->hud().lanes[static_cast<std::size_t>(lane)].button.get();
            if (button != nullptr && button->localScale().x != 1.0f)
                held = lane;
        }
        engine.input().simulateKey(key, false);
        engine.frame();
        return held;
    };
    ASSERT_EQ(laneHeldBy(platform::Key::D), 0);

    game->Button_Pause();
    engine.frame();
    auto* panel = optionsFromThePause(engine);
    ASSERT_TRUE(panel->isOpen());
    panel->Button_RebindLane(0);
    engine.input().simulateKey(platform::Key::Q, true);
    engine.input().simulateKey(platform::Key::Q, false);
    engine.frame();
    ASSERT_EQ(panel->options().laneKeys[0], "Q");
    panel->Button_Close();
    engine.frame();
    findPopup<Popup_PauseGame>(engine)->Button_Continune();
    // Until the popup has gone: over it the keys are its menu keys.
    auto& stack = platform::PanelStack::of(engine);
    for (int frame = 0; frame < 600 && stack.top() != nullptr; ++frame)
        engine.frame();
    ASSERT_EQ(stack.top(), nullptr);
    ASSERT_EQ(game->state_Game, State_Game::Playing);

    const std::pair<platform::Key, int> keys[] = {{platform::Key::Q, 0},
                                                  {platform::Key::D, -1},
                                                  {GamePlaySceneKeys::laneKey(0), 0},
                                                  {platform::Key::F, 1}};
    for (const auto& [key, lane] : keys)
        EXPECT_EQ(laneHeldBy(key), lane) << platform::keyName(key);
    const auto* hints = findPopup<LaneKeyHints>(engine);
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->labels[0]);
    EXPECT_EQ(hints->labels[0]->text, "Q");
    EXPECT_EQ(hints->labels[1]->text, "F");
}

} // namespace
