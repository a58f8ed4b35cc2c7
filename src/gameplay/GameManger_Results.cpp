// The end of a song: the time display and end check, win (a story run goes
// on to its next song), fail, pause and continue, and leaving the song.
#include <algorithm>
#include <cstdio>
#include <string>

#include "chart/NoteListBuilder.h"
#include "gameplay/GameManger.h"
#include "gameplay/SongReports.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/AdvertRequests.h"
#include "state/HitErrors.h"
#include "state/ISceneLoader.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "state/OwnSong.h"
#include "state/Run.h"

namespace {

void pauseTracks(const SongHud& hud) {
    for (const auto* track : {&hud.audioSourceMain, &hud.audioSourceVoices, &hud.audioSourceVoicesp}) {
        auto* source = track->get();
        if (source == nullptr || !source->clip)
            continue;
        source->pause();
        // Unscaled, because Fail_Game and Button_Pause set timeScale to 0 and a fade in game time
        // would then stand still.
        platform::fadeVolume(*source, 0.0f, SongProgress::TRACK_FADE_SECONDS).setUnscaled(true);
    }
}

void fadeInTracks(const SongHud& hud, bool resume) {
    for (const auto* track : {&hud.audioSourceMain, &hud.audioSourceVoices, &hud.audioSourceVoicesp}) {
        auto* source = track->get();
        if (source == nullptr || !source->clip)
            continue;
        // Starts from silence whatever level the pause fade had reached.
        source->volume = 0.0f;
        if (resume) {
            source->unPause();
        } else {
            source->play();
        }
        // Unlike the fade in pauseTracks this one is not set to unscaled time, so timeScale has to
        // be back at 1 first, as Resume sees to.
        platform::fadeVolume(*source, 1.0f, SongProgress::TRACK_FADE_SECONDS);
    }
}

// Pause counts as over, so that no result opens on top of a paused song and a second pause does
// nothing. Conversation is not included; the win steps test for it themselves.
bool isOver(State_Game state) {
    return state == State_Game::Pause || state == State_Game::GameFail || state == State_Game::GameWin;
}

void loadScene(const std::string& name) {
    if (ISceneLoader* loader = ObjectPooling::sceneLoader())
        loader->LoadNewScene(name, false);
}

Run* currentRun() {
    return ObjectPooling::THIS ? &ObjectPooling::THIS->run() : nullptr;
}

// Puts the song's timing on the result popups before one opens.
void showTiming(const GameManger& game) {
    if (!game.hud().screens.showTiming)
        return;
    const SongTally& t = game.score().tally;
    game.hud().screens.showTiming(
        t.hitErrorsMs,
        accuracyPercent(t.sick, t.good, t.bad, t.shit, static_cast<std::int32_t>(game.score().countMiss)));
}

} // namespace

// Cuts fractions off rather than rounding: 125.9 gives 02:05. Zero and negative times give 00:00.
std::string formatClock(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void GameManger::ShowTime() {
    progress_.timCur = static_cast<float>(SongTime());
    if (auto* label = hud_.txtTime.get())
        label->text = formatClock(progress_.timeMax - progress_.timCur);
    // The check begins END_CHECK_SECONDS before timeMax, so the result does not depend on the
    // clock reaching the exact end.
    if (progress_.timCur >= progress_.timeMax - SongProgress::END_CHECK_SECONDS)
        CheckWin_Fail();
}

void GameManger::CheckWin_Fail() {
    if (auto* label = hud_.txtTime.get())
        label->text = formatClock(0.0f);
    const bool cheat = ObjectPooling::THIS && ObjectPooling::THIS->cheat;
    // The bar counts against the player: above half is a fail, exactly half still wins. With a
    // maxValue of 2, a value of 1 passes and 1.1 fails. The cheat flag or a missing bar skips the
    // test.
    if (const auto* bar = hud_.sliderScore.get();
        !cheat && bar != nullptr && bar->value() > bar->maxValue / 2.0f) {
        Fail_Game();
        return;
    }
    if (hud_.screens.hasEndConversation && hud_.screens.hasEndConversation()) {
        // The dialogue runs the win step when it closes.
        state_Game = State_Game::Conversation;
        AdvertRequests::showInterstitial(TYPE_INTER::None);
        if (hud_.screens.startEndConversation)
            hud_.screens.startEndConversation();
        return;
    }
    Open_Win();
}

void GameManger::Open_Win() {
    if (isOver(state_Game) || state_Game == State_Game::Conversation)
        return;
    state_Game = State_Game::GameWin;
    // The state is already GameWin here, so an end check that comes while the advert is up is
    // turned away by isOver. The callback holds a Ref because the controller may be gone by the
    // time it runs.
    if (playsStory(ObjectPooling::THIS->typeForPlaying)) {
        // Win runs one frame after the advert (or after the request, without one).
        AdvertRequests::showInterstitial(TYPE_INTER::CONTINUNEGAME, [self = platform::Ref<GameManger>(this)] {
            if (auto* game = self.get())
                game->Win();
        });
        return;
    }
    AdvertRequests::showInterstitial(TYPE_INTER::None);
    Win();
}

void GameManger::Open_Win_NoAds() {
    if (isOver(state_Game) || state_Game == State_Game::Conversation)
        return;
    Win();
}

void GameManger::Continue_Open_Win() {
    Win();
}

// Has no state guard of its own, so the callers decide whether a win is allowed. timeScale goes
// back to 1 first because a skipped failed song arrives here with time stopped by Fail_Game.
void GameManger::Win() {
    engine().time().timeScale = 1.0f;
    pauseTracks(hud_);
    state_Game = State_Game::GameWin;
    // The run takes the total score and picks the branch: true loads the gameplay scene again for
    // the next song, false ends the run with the win popup.
    if (ObjectPooling::THIS->run().advance(score_.m_Score)) {
        // On to the next song of the story, without a popup.
        ReportSong("win", false);
        loadScene(ObjectTag::Scene_GamePlay);
        return;
    }
    showTiming(*this);
    if (hud_.screens.openWin)
        hud_.screens.openWin(score_.m_Score);
    ReportSong("win", true);
}

void GameManger::EndConversationClosed() {
    state_Game = State_Game::Playing;
    Win();
}

void GameManger::SkipFailedSong() {
    // The state is GameFail after a fail, and Open_Win_NoAds would return at once on it; Playing
    // lets the win through.
    state_Game = State_Game::Playing;
    Open_Win_NoAds();
}

void GameManger::Fail_Game() {
    if (isOver(state_Game))
        return;
    if (auto* pool = ObjectPooling::THIS.get())
        pool->isRestart = false;
    state_Game = State_Game::GameFail;
    platform::Log::line("Fail Game");
    engine().time().timeScale = 0.0f;
    pauseTracks(hud_);
    Open_Fail();
}

void GameManger::Open_Fail() {
    AdvertRequests::showInterstitial(TYPE_INTER::None);
    const auto* pool = ObjectPooling::THIS.get();
    showTiming(*this);
    if (hud_.screens.openFail) {
        const bool story = pool != nullptr && playsStory(pool->typeForPlaying);
        // Outside a story there is no next song, so the popup is told that this was the last one.
        hud_.screens.openFail(score_.m_Score, story ? pool->IsLastSong() : true);
    }
    state_Game = State_Game::GameFail;
    ReportSong("fail", true);
}

void GameManger::Button_Pause() {
    // A pause while counting to go on stops the count and asks again.
    if (resuming_) {
        // The state is still Pause, the tracks are held and timeScale is 0 until Resume runs, so
        // only the count itself has to be undone.
        stopSequence(resume_);
        resuming_ = false;
        ShowCountdown(false);
        if (hud_.screens.openPause)
            hud_.screens.openPause();
        return;
    }
    if (isOver(state_Game))
        return;
    // Paused while counting in: the count and the song's time line stand still too.
    if (countingIn())
        countInHeld_ = SongSource();
    // Button_Continune and Resume choose their path by this, so it is saved before the state
    // becomes Pause. The held count-in time is read earlier for the same reason: countingIn is
    // true only while the state is None.
    pausedFrom_ = state_Game;
    if (hud_.screens.openPause)
        hud_.screens.openPause();
    pauseTracks(hud_);
    state_Game = State_Game::Pause;
    engine().time().timeScale = 0.0f;
}

void GameManger::PauseWhenAway(bool backgrounded) {
    // Only a song whose clock runs can be lost with nobody there (counting in
    // or playing, or counting to go on); the pause popup waits for the
    // player's return.
    if (state_Game != State_Game::Playing && !countingIn() && !resuming_)
        return;
    if (!backgrounded &&
        !engine().prefs().getBool(ObjectTag::PAUSE_WHEN_UNFOCUSED, ObjectTag::PAUSE_WHEN_UNFOCUSED_DEFAULT))
        return;
    // Takes the same path as the button, so a count to go on is stopped as well.
    Button_Pause();
}

void GameManger::Button_Continune() {
    if (resuming_)
        return;
    // Only a song paused in play gets the 3-2-1. One paused during its count-in goes straight to
    // Resume, since the rest of that count still lies ahead.
    if (state_Game == State_Game::Pause && pausedFrom_ == State_Game::Playing &&
        engine().prefs().getBool(ObjectTag::COUNTDOWN_AFTER_PAUSE,
                                 ObjectTag::COUNTDOWN_AFTER_PAUSE_DEFAULT)) {
        resuming_ = true;
        resume_ = startSequence(ResumeCountdown());
        return;
    }
    Resume();
}

platform::Sequence GameManger::ResumeCountdown() {
    // The song stands still meanwhile: the count goes by the clock the music
    // plays on, the sound device's, and the song goes on with the beat of "Go".
    ShowCountdown(true, platform::TimeClock::Device);
    // speedAnim divides the wait: at 2 the count takes half of COUNTDOWN_SECONDS. Game time would
    // never end it, because timeScale is still 0 here.
    co_await platform::waitSeconds(SongProgress::COUNTDOWN_SECONDS / hud_.speedAnim,
                                   platform::TimeClock::Device);
    ShowCountdown(false);
    resuming_ = false;
    Resume();
}

void GameManger::Resume() {
    engine().time().timeScale = 1.0f;
    // Moves the start so that the time already counted stays counted. With countInFrom_ at -3 and
    // the count held at -1, 2 seconds had passed; at device time 50 the start becomes 48.
    if (countInHeld_) {
        // The count goes on from where it stood, before the music as it was.
        countInDeviceStart_ = engine().audio().deviceTime() - (*countInHeld_ - countInFrom_);
        countInHeld_.reset();
    }
    // A pause during the count-in returns to None, not Playing, and leaves the tracks alone
    // because the music has not begun.
    if (pausedFrom_ == State_Game::None && !musicStarted_) {
        state_Game = State_Game::None;
        return;
    }
    state_Game = State_Game::Playing;
    fadeInTracks(hud_, true);
}

// The test for None makes this false during a pause, even though the count-in is unfinished.
bool GameManger::countingIn() const {
    return countInStarted_ && !musicStarted_ && state_Game == State_Game::None;
}

void GameManger::Button_Home() {
    if (Run* run = currentRun())
        run->leave();
    // The scene loads from the advert's callback, which captures nothing and so does not need this
    // controller to be alive.
    AdvertRequests::showInterstitial(TYPE_INTER::BACKHOME, [] { loadScene(ObjectTag::Scene_Home); });
}

void GameManger::Button_Restart() {
    if (Run* run = currentRun())
        run->replay();
    AdvertRequests::showInterstitial(TYPE_INTER::REPLAYGAME, [] { loadScene(ObjectTag::Scene_GamePlay); });
}

void GameManger::Button_Next() {
    // The win popup opens only at the end of a run: NEXT plays the run again
    // from its first song, and from 0.
    if (Run* run = currentRun())
        run->playAgain();
    engine().time().timeScale = 1.0f;
    AdvertRequests::showInterstitial(TYPE_INTER::None);
    loadScene(ObjectTag::Scene_GamePlay);
}

void GameManger::CheckWinGame() {
    // With 100 notes the wait for the music's end can begin once idArrow reaches 97.
    if (notes_.idArrow < notes_.countNote - 3)
        return;
    if (const auto* music = hud_.audioSourceMain.get(); music != nullptr && music->clip) {
        platform::Log::line(std::to_string(music->time()) + " " + std::to_string(music->clip->length()));
    }
    startSequence(WaitForEndOfMusic());
}

platform::Sequence GameManger::WaitForEndOfMusic() {
    // Without a source or a clip there is nothing to wait for, and the condition holds at once.
    co_await platform::waitUntil([this] {
        const auto* music = hud_.audioSourceMain.get();
        return music == nullptr || !music->clip || music->time() >= music->clip->length();
    });
    // The song may have been failed, won or paused by the time the wait ends; no win opens then.
    if (!isOver(state_Game))
        Open_Win();
}

// Returns true when the chart cannot be played, after handing the loader the reason, led by the
// chart's source when that is known. An unplayable chart gives true even if there is no loader to
// tell.
bool GameManger::GiveUpIfUnplayable() {
    const platform::Status playable = checkPlayable(NoteList{notes_.unspawnNotes, notes_.countNote});
    if (playable)
        return false;
    const auto* pool = ObjectPooling::THIS.get();
    const std::string source = pool != nullptr && !pool->chartSource.empty() ? pool->chartSource + ": " : "";
    if (ISceneLoader* loader = ObjectPooling::sceneLoader())
        loader->GiveUpSong(source + playable.error());
    return true;
}

// Does nothing unless a SongReports service with a songEnded handler and the object pool are both
// there. runOver tells the handler whether the run ended with this song.
void GameManger::ReportSong(const char* result, bool runOver) {
    auto* reports = engine().findService<SongReports>();
    const auto* pool = ObjectPooling::THIS.get();
    if (reports == nullptr || !reports->songEnded || pool == nullptr)
        return;
    SongSummary summary;
    summary.song = pool->ownSong ? pool->ownSong->title : pool->textName(progress_.idCur);
    summary.difficulty = static_cast<std::int32_t>(pool->typeDifficult);
    if (const auto* bar = hud_.sliderScore.get())
        summary.health = bar->value();
    summary.result = result;
    // m_Score runs on through a story, so the score at this song's start is taken off: 4500 now
    // with 3000 at the start reports 1500 for the song and 4500 for the run.
    summary.score = score_.m_Score - startScore_;
    summary.runScore = score_.m_Score;
    summary.misses = static_cast<std::int32_t>(score_.countMiss);
    summary.tally = score_.tally;
    reports->songEnded(std::move(summary), runOver);
}
