// The end of a song: the time display and end check, win (a story run goes
// on to its next song), fail, pause and continue, and leaving the song.
#include <algorithm>
#include <cstdio>
#include <string>

#include "ads/AdvertRequests.h"
#include "chart/NoteListBuilder.h"
#include "gameplay/GameManger.h"
#include "gameplay/RunRecorder.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/audio/AudioTweens.h"
#include "platform/tween/Tweens.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/Loading.h"
#include "ui/Popup_Conversation.h"
#include "ui/Popup_FailGame.h"
#include "ui/Popup_PauseGame.h"
#include "ui/Popup_WinGame.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

bool isOver(State_Game state) {
    return state == State_Game::Pause || state == State_Game::GameFail || state == State_Game::GameWin;
}

// The menu panel the home scene reopens after a song of this play type.
ID_Scene returnScene(TypeForPlaying type) {
    switch (static_cast<int>(type)) {
    case 1: return static_cast<ID_Scene>(6);
    case 2: return static_cast<ID_Scene>(4);
    default: return static_cast<ID_Scene>(1);
    }
}

void loadScene(const std::string& name) {
    if (auto* loader = ObjectPooling::LoadingScene.as<Loading>().get()) loader->LoadNewScene(name);
}

} // namespace

std::string GameManger::FormatClock(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void GameManger::ShowTime() {
    const auto* music = audioSourceMain.get();
    timCur = music != nullptr ? music->time() : timCur;
    if (auto* label = txtTime.get()) label->text = FormatClock(timeMax - timCur);
    if (timCur >= timeMax - END_CHECK_SECONDS) CheckWin_Fail();
}

void GameManger::CheckWin_Fail() {
    if (auto* label = txtTime.get()) label->text = FormatClock(0.0f);
    const bool cheat = ObjectPooling::THIS && ObjectPooling::THIS->cheat;
    if (const auto* bar = sliderScore.get(); !cheat && bar != nullptr && bar->value() > bar->maxValue / 2.0f) {
        Fail_Game();
        return;
    }
    if (auto* dialogue = Popup_Conversation::THIS.get(); dialogue != nullptr && dialogue->IsHaveEndConversation()) {
        // The dialogue runs the win step when it closes.
        state_Game = State_Game::Conversation;
        AdvertRequests::ShowInterstitialAd(TYPE_INTER::None);
        dialogue->CheckEndConversation();
        return;
    }
    Open_Win();
}

void GameManger::Open_Win() {
    if (isOver(state_Game) || state_Game == State_Game::Conversation) return;
    state_Game = State_Game::GameWin;
    if (static_cast<int>(ObjectPooling::THIS->typeForPlaying) == 2) {
        // The advert step calls Win one frame after the advert (or at once without one).
        AdvertRequests::ShowInterstitialAd(TYPE_INTER::CONTINUNEGAME);
        return;
    }
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::None);
    Win();
}

void GameManger::Open_Win_NoAds() {
    if (isOver(state_Game) || state_Game == State_Game::Conversation) return;
    Win();
}

void GameManger::Continue_Open_Win() {
    Win();
}

void GameManger::PauseTracks() {
    for (const auto* track : {&audioSourceMain, &audioSourceVoices, &audioSourceVoicesp}) {
        auto* source = track->get();
        if (source == nullptr || !source->clip) continue;
        source->pause();
        platform::fadeVolume(*source, 0.0f, TRACK_FADE_SECONDS).setUnscaled(true);
    }
}

void GameManger::FadeInTracks(bool resume) {
    for (const auto* track : {&audioSourceMain, &audioSourceVoices, &audioSourceVoicesp}) {
        auto* source = track->get();
        if (source == nullptr || !source->clip) continue;
        source->volume = 0.0f;
        if (resume) {
            source->unPause();
        } else {
            source->play();
        }
        platform::fadeVolume(*source, 1.0f, TRACK_FADE_SECONDS);
    }
}

void GameManger::Win() {
    auto& pool = *ObjectPooling::THIS;
    pool.isRestart = false;
    engine().time().timeScale = 1.0f;
    PauseTracks();
    pool.m_Score = m_Score;
    state_Game = State_Game::GameWin;

    const auto& tracks = pool.listMusics;
    std::size_t next = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i] == pool.iD_MUSIC) {
            next = i + 1;
            break;
        }
    }
    const bool more = static_cast<int>(pool.typeForPlaying) == 2 && next > 0 && next < tracks.size();
    platform::Log::line(std::to_string(static_cast<long>(next) - 1) + " " + std::to_string(next) + " " +
                        (more ? "true" : "false"));
    if (more) {
        ReportSong("win", false);
        pool.iD_MUSIC = tracks[next];
        pool.idEnemy = pool.GetIDEnemy(pool.iD_MUSIC);
        pool.LoadDataSong(pool.iD_MUSIC, pool.typeDifficult);
        engine().time().timeScale = 1.0f;
        loadScene(ObjectTag::Scene_GamePlay);
        return;
    }

    pool.iD_MUSIC = ID_MUSIC{};
    for (auto& save : pool.dataStorySave.listStorySave) {
        if (save.idStory != pool.idStory) continue;
        if (m_Score > save.highScore) {
            save.highScore = m_Score;
            pool.SaveDataStory();
        }
        break;
    }
    const auto& stories = pool.dataStory.listStory;
    for (std::size_t i = 0; i < stories.size(); ++i) {
        if (stories[i].idStory != pool.idStory) continue;
        if (i + 1 < stories.size()) pool.idStory = stories[i + 1].idStory;
        break;
    }
    pool.idScene = returnScene(pool.typeForPlaying);
    if (static_cast<int>(pool.typeForPlaying) == 1) {
        const std::string key = ObjectTag::HIGHSCORESONG + std::to_string(pool.songSelectedToPlay);
        auto& prefs = engine().prefs();
        if (m_Score > static_cast<float>(prefs.getInt(key, 0))) {
            prefs.setInt(key, static_cast<int>(m_Score));
            pool.flushStore();
        }
    }
    if (auto* popup = popup_WinGame.get()) popup->OpenUI();
    ReportSong("win", true);
}

void GameManger::Fail_Game() {
    if (isOver(state_Game)) return;
    if (auto* pool = ObjectPooling::THIS.get()) pool->isRestart = false;
    state_Game = State_Game::GameFail;
    platform::Log::line("Fail Game");
    engine().time().timeScale = 0.0f;
    PauseTracks();
    Open_Fail();
}

void GameManger::Open_Fail() {
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::None);
    const auto* pool = ObjectPooling::THIS.get();
    if (auto* popup = popup_FailGame.get()) {
        popup->OpenUI();
        const bool story = pool != nullptr && static_cast<int>(pool->typeForPlaying) == 2;
        popup->SetPosButton(story ? pool->IsLastSong() : true);
    }
    state_Game = State_Game::GameFail;
    ReportSong("fail", true);
}

void GameManger::Button_Pause() {
    if (isOver(state_Game)) return;
    if (auto* popup = popup_PauseGame.get()) popup->OpenUI();
    PauseTracks();
    state_Game = State_Game::Pause;
    engine().time().timeScale = 0.0f;
}

void GameManger::Button_Continune() {
    state_Game = State_Game::Playing;
    FadeInTracks(true);
    engine().time().timeScale = 1.0f;
}

void GameManger::Button_Home() {
    auto& pool = *ObjectPooling::THIS;
    pool.idScene = returnScene(pool.typeForPlaying);
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::BACKHOME);
}

void GameManger::Button_Restart() {
    // A won run has cleared the song and moved the story on; the replay plays
    // this same song, from this song's score, with its dialogue.
    if (auto* pool = ObjectPooling::THIS.get()) {
        pool->iD_MUSIC = idCur;
        pool->idScene = startScene_;
        pool->idStory = startStory_;
        pool->m_Score = startScore_;
    }
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::REPLAYGAME);
}

void GameManger::Button_Next() {
    auto& pool = *ObjectPooling::THIS;
    // Win clears the song at the end of a run: a story starts again from its
    // first song, a free-play song plays again, rather than loading a song
    // that does not exist and waiting on it for ever.
    if (pool.iD_MUSIC == ID_MUSIC{}) pool.iD_MUSIC = pool.listMusics.empty() ? idCur : pool.listMusics.front();
    pool.LoadDataSong(pool.iD_MUSIC, pool.typeDifficult);
    engine().time().timeScale = 1.0f;
    AdvertRequests::ShowInterstitialAd(TYPE_INTER::None);
    loadScene(ObjectTag::Scene_GamePlay);
}

void GameManger::CheckWinGame() {
    if (idArrow < countNote - 3) return;
    if (const auto* music = audioSourceMain.get(); music != nullptr && music->clip) {
        platform::Log::line(std::to_string(music->time()) + " " + std::to_string(music->clip->length()));
    }
    startSequence(WaitForEndOfMusic());
}

platform::Sequence GameManger::WaitForEndOfMusic() {
    co_await platform::waitUntil([this] {
        const auto* music = audioSourceMain.get();
        return music == nullptr || !music->clip || music->time() >= music->clip->length();
    });
    if (!isOver(state_Game)) Open_Win();
}

bool GameManger::GiveUpIfUnplayable() {
    const platform::Status playable = checkPlayable(NoteList{unspawnNotes, countNote});
    if (playable) return false;
    const auto* pool = ObjectPooling::THIS.get();
    const std::string source = pool != nullptr && !pool->chartSource.empty() ? pool->chartSource + ": " : "";
    if (auto* loader = ObjectPooling::LoadingScene.as<Loading>().get()) loader->GiveUpSong(source + playable.error());
    return true;
}

void GameManger::ReportSong(const char* result, bool runOver) {
    auto* recorder = RunRecorder::find(engine()).get();
    const auto* pool = ObjectPooling::THIS.get();
    if (recorder == nullptr || pool == nullptr) return;
    SongSummary summary;
    summary.song = pool->textName(idCur);
    summary.difficulty = static_cast<std::int32_t>(pool->typeDifficult);
    if (const auto* bar = sliderScore.get()) summary.health = bar->value();
    summary.result = result;
    summary.score = m_Score - startScore_;
    summary.runScore = m_Score;
    summary.misses = static_cast<std::int32_t>(countMiss);
    summary.tally = tally;
    recorder->RecordSong(std::move(summary), runOver);
}
