#pragma once
// Runs one song: places the characters, builds the note list, counts down,
// spawns due notes, keeps score and health, ends in a win or a fail, owns pause
// and the popups' actions. Split by concern: _Start, _Spawn, _Lanes, _Score, _Results.
#include <cstdint>
#include <optional>

#include "gameplay/ArrowTravel.h"
#include "gameplay/SongHud.h"
#include "gameplay/SongNotes.h"
#include "gameplay/SongProgress.h"
#include "gameplay/SongScore.h"
#include "gameplay/State_Game.h"
#include "gameplay/Type_Arrow.h"
#include "gameplay/Type_EffectText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"
#include "state/ISongController.h"

class GameManger : public platform::Component, public ISongController {
  public:
    // The controller of the open gameplay scene.
    static platform::Ref<GameManger> THIS;
    static Type_Arrow type_ArrowCur;
    State_Game state_Game = State_Game::None;
    SongHud& hud() { return hud_; }
    const SongHud& hud() const { return hud_; }
    SongLane& lane(int index) { return hud_.lanes.at(static_cast<std::size_t>(index)); }
    SongScore& score() { return score_; }
    const SongScore& score() const { return score_; }
    ArrowTravel& travel() { return travel_; }
    const ArrowTravel& travel() const { return travel_; }
    SongNotes& notes() { return notes_; }
    const SongNotes& notes() const { return notes_; }
    SongProgress& progress() { return progress_; }
    const SongProgress& progress() const { return progress_; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    platform::Sequence StartSequence();
    void GenerateNote();
    void InitData() override;
    void AnimStart() override;
    float arrowLeadSeconds() const override { return travel_.leadSeconds(); }
    void takeGeneratedNotes(float minDistance, int notes, int fails, float healthMax, float health) override;
    void StartGame();
    platform::Sequence Countdown();
    static std::int32_t sortByShit(const Note& a, const Note& b);
    // Spawns the next note when it is due at `time` (seconds); one per call.
    bool GetArrowByTime(float time);
    void GetArrow(std::int32_t index);
    bool CheckEndPhase(std::int32_t index) const;
    void CaculateDistance();
    void UpdateResolution();
    float GetTimeBornArrow() const;
    float GetLengthNote(float length) const;
    float speedArrow() const { return travel_.speedMoveArrow; }
    void setSpeedArrow(float value) { travel_.speedMoveArrow = value; }
    // Song seconds now (the pre-roll's, negative, before the music), and at steady instant `stamp`.
    double SongTime() const;
    double SongTimeAt(double stamp) const;
    void Button_Left();
    void Button_Down();
    void Button_Up();
    void Button_Right();
    void Button_Left_Up();
    void Button_Down_Up();
    void Button_Up_Up();
    void Button_Right_Up();
    // Press and release of lane 0–3: what the four buttons of each kind call.
    void PressLane(int lane);
    void ReleaseLane(int lane);
    void IncrseScore();
    void IncreaseFail();
    void CheckFailGame(bool isPlayAnim = true);
    void ReSetCombo();
    void IncrseCombo();
    std::int32_t GetComboValue() const;
    bool CheckInsCombo() const;
    // The combo counter of `objcombo`: copied at its first showing, then the
    // same counter shown again under each word.
    platform::Ref<platform::SceneObject> TmpCombo();
    // The word of `judgement` at world position `at`, shown: copied from its
    // template at its first showing, then the same word shown again.
    platform::Ref<platform::SceneObject> ShowJudgement(Type_EffectText judgement, platform::Vec3 at);
    void ChangeIconOnSlice();
    const platform::Prefab& EffectTemplate(Type_EffectText judgement) const;
    void ShowTime();
    void CheckWin_Fail();
    void Open_Win();
    void Open_Win_NoAds();
    void Continue_Open_Win();
    void Win();
    void EndConversationClosed();
    // The fail popup's skip-song reward: the failed song counts as won, without an advert.
    void SkipFailedSong();
    void Fail_Game();
    void Open_Fail();
    void Button_Pause();
    // Backgrounding always pauses a song in play; losing the keyboard as the setting says.
    void PauseWhenAway(bool backgrounded);
    void Button_Continune();
    // True while 3-2-1 counts before a paused song goes on.
    bool countingToResume() const { return resuming_; }
    // True while the countdown and pre-roll run before the music.
    bool countingIn() const;
    void Button_Home();
    void Button_Restart();
    void Button_Next();
    void CheckWinGame();

  private:
    platform::Sequence MeasureDistance();
    platform::Sequence ResumeCountdown();
    // Starts the song's time line at the countdown's "3".
    void StartCountIn();
    // The song clock's source: the count-in on the sound device's clock, then the music.
    double SongSource() const;
    // Shows (from its "3", counting on `clock`) or hides the countdown.
    void ShowCountdown(bool shown, platform::TimeClock clock = platform::TimeClock::Music);
    void Resume();
    platform::Sequence WaitForEndOfMusic();
    bool GiveUpIfUnplayable();
    void ShowScore();
    void ReportSong(const char* result, bool runOver);
    SongHud hud_;
    SongScore score_;
    ArrowTravel travel_;
    SongNotes notes_;
    SongProgress progress_;
    // Song time until the song clock has the music, and the run's score when this song began.
    double preRollSongTime_ = 0.0;
    // The count-in before the music: its song seconds (negative), the sound
    // device's time when it began; then whether the music has taken over.
    double countInFrom_ = 0.0;
    double countInDeviceStart_ = 0.0;
    bool countInStarted_ = false;
    bool musicStarted_ = false;
    // Where the count-in stood when the song was paused during it.
    std::optional<double> countInHeld_;
    // The state a pause came from.
    State_Game pausedFrom_ = State_Game::None;
    bool resuming_ = false;
    platform::SequenceHandle resume_;
    float startScore_ = 0.0f;
    platform::SequenceHandle countdown_;
};
