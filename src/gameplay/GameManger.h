#pragma once
// Runs one song in the gameplay scene: waits for the loaded assets, places the
// characters, builds the note list, counts down, starts the tracks, spawns
// due notes as arrows every frame, keeps score and health, and ends the song
// in a win (the run carries a story on) or a fail. It also owns pause and
// continue and the actions behind the popups' buttons; the popups and the
// dialogue themselves it reaches only through the scene's SongScreens.
//
// One class split by concern: GameManger_Start.cpp (start sequence and
// countdown), GameManger_Spawn.cpp (note list, spawning, measurements),
// GameManger_Lanes.cpp (lane buttons), GameManger_Score.cpp (score, combo,
// health), GameManger_Results.cpp (end of song, win, fail, pause, leaving).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/BattleChart.h"
#include "chart/Note.h"
#include "chart/Version4Chart.h"
#include "gameplay/SongScreens.h"
#include "gameplay/SongTally.h"
#include "gameplay/State_Game.h"
#include "gameplay/Type_Arrow.h"
#include "gameplay/Type_EffectText.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Sequence.h"
#include "state/ID_MUSIC.h"
#include "state/ISongController.h"

namespace platform {
class Animator;
class AudioSource;
class CanvasGroup;
class Image;
class Picture;
class SceneObject;
class Slider;
class SpriteMask;
class Text;
} // namespace platform
class BaseEnemy;
class PlayerController;
class TargetArrow;

class GameManger : public platform::Component, public ISongController {
  public:
    // The controller of the open gameplay scene.
    static platform::Ref<GameManger> THIS;
    // Not consulted.
    static Type_Arrow type_ArrowCur;

    // Health bar: 0 is all the player's, 80 all the opponent's; it starts even.
    static constexpr float HEALTH_MAX = 80.0f;
    static constexpr float HEALTH_START = 40.0f;
    // Seconds of the tracks' fade in and out.
    static constexpr float TRACK_FADE_SECONDS = 0.25f;
    // The end-of-song decision comes this many seconds before the music ends.
    static constexpr float END_CHECK_SECONDS = 1.0f;
    // Countdown seconds at playback speed 1.
    static constexpr float COUNTDOWN_SECONDS = 3.0f;

    State_Game state_Game = State_Game::None;
    platform::Ref<platform::AudioSource> audioSourceMain;
    platform::Ref<platform::AudioSource> audioSourceVoices;
    platform::Ref<platform::AudioSource> audioSourceVoicesp;
    // One of the four lanes, left, down, up, right.
    struct Lane {
        // The receptor that judges the lane's presses.
        platform::Ref<TargetArrow> receptor;
        // The arrow template spawned into the lane.
        platform::Prefab arrow;
        // The spawn point, also the lane button's visual.
        platform::Ref<platform::SceneObject> button;
        // The glow shown while a press has hit.
        platform::Ref<platform::SpriteMask> mask;
    };
    // Lane 0–3, wired by the scene.
    Lane& lane(int index) { return lanes_.at(static_cast<std::size_t>(index)); }
    bool isReborn = false;
    bool generatedMusic = false;
    // The app lost focus or was suspended; the song goes on regardless.
    bool isPaused = false;
    std::int32_t sumCount = 10;
    float countFail = 0.0f;
    // Misses since the last scored hit.
    std::int32_t countMissContinue = 0;
    float numIncreaseFail = 0.0f;
    float numIncreaseFailContinue = 0.0f;
    float numIncreaseScore = 0.0f;
    float maxFailContinue = 0.0f;
    // Points for one scored hit.
    float numScore = 0.0f;
    std::int32_t maxFail = 10;
    // Running arrow id.
    std::int32_t idArrow = 0;
    std::int32_t countNote = 0;
    std::int32_t countShowNotes = 0;
    // World distance from a spawn point to its receptor.
    float distanceTwoArrow = 0.0f;
    // How far player arrows travel beyond the receptor.
    float distanceTwoArrowOffset = 2.0f;
    platform::Ref<platform::Text> txtScore;
    platform::Ref<platform::Text> txtTime;
    // The health bar.
    platform::Ref<platform::Slider> sliderScore;
    float minDistanceNote = 0.0f;
    // Travel time of an arrow to its receptor, seconds; scaled by difficulty.
    float speedMoveArrow = 1.8f;
    platform::Ref<platform::Image> imgEnemy;
    platform::Ref<platform::Image> imgMain;
    platform::Ref<BaseEnemy> baseEnemy;
    platform::Ref<BaseEnemy> girl;
    ID_MUSIC idCur{};
    // Length of the music, seconds.
    float timeMax = 0.0f;
    // Music position while playing; the pre-roll's own clock before.
    float timCur = 0.0f;
    bool showNote = false;
    // Lane input is live.
    bool isStart = false;
    float valueBeat = 1000.0f;
    float timeUserTouch = 0.0f;
    float timeArrowExitScreen = 0.0f;
    // The popups and the dialogue, wired by the scene.
    SongScreens screens;
    platform::Ref<PlayerController> playerController;
    platform::Ref<PlayerController> playerController_Main;
    // The countdown overlay.
    platform::Ref<platform::CanvasGroup> cgStart;
    platform::Ref<platform::Text> txtAnimStart;
    platform::Ref<platform::Animator> animStart;
    // Countdown playback speed; above 0.
    float speedAnim = 1.0f;
    platform::Ref<platform::Text> txtMiss;
    platform::Ref<platform::Text> txtNameSong;
    platform::Ref<platform::Text> txtDifficult;
    RootBattle rootBattle;
    Version4::Root rootBattleVer4;
    std::vector<Note> unspawnNotes;
    float countMiss = 0.0f;
    float m_Score = 0.0f;
    // Spawn lead time, seconds: the difficulty-scaled travel time, so arrows
    // meet their receptors on their notes' times.
    float TimeBornArrow = 0.0f;
    platform::Ref<platform::SceneObject> posEnemy;
    // Next note to spawn.
    std::int32_t lastId = 0;
    platform::Prefab objSick;
    platform::Prefab objGood;
    platform::Prefab objBad;
    platform::Prefab objShit;
    platform::Prefab objcombo;
    platform::Ref<platform::SceneObject> objCanvas;
    // Lane button scale while pressed.
    float valueScaleButton = 1.2f;
    platform::Vec3 posMainCur{};
    platform::Vec3 posMainVsParent{};
    platform::Vec3 posGirCur{};
    platform::Vec3 posGirVsParent{};
    std::int32_t combo = 0;

    // The player's judgements and longest combo, for the result summary.
    SongTally tally;

    // --- start (GameManger_Start.cpp) ---
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    platform::Sequence StartSequence();
    // Builds the note list, then runs the steps before the countdown.
    void GenerateNote();
    // Per-song values from the note count and the tuning table.
    void InitData() override;
    // Shows the countdown and starts the song after it.
    void AnimStart() override;
    float arrowLeadSeconds() const override { return speedMoveArrow - timeUserTouch; }
    void takeGeneratedNotes(float minDistance, int notes, int fails, float healthMax, float health) override;
    void StartGame();
    platform::Sequence Countdown();

    // --- spawning (GameManger_Spawn.cpp) ---
    static std::int32_t sortByShit(const Note& a, const Note& b);
    // Spawns the next note when it is due at `time` (seconds); one per call.
    bool GetArrowByTime(float time);
    void GetArrow(std::int32_t index);
    bool CheckEndPhase(std::int32_t index) const;
    // Measures distanceTwoArrow one frame later.
    void CaculateDistance();
    void UpdateResolution();
    float GetTimeBornArrow() const;
    float GetLengthNote(float length) const;
    float speedArrow() const { return speedMoveArrow; }
    void setSpeedArrow(float value) { speedMoveArrow = value; }
    // The time of note `index` in seconds.
    float NoteSeconds(std::int32_t index) const;

    // --- song time (GameManger_Spawn.cpp) ---
    // Song seconds now, which arrows, judging and the end of the song follow:
    // the song clock once the music plays, before it the pre-roll's clock
    // counted from the music's zero (negative).
    double SongTime() const;
    // Song seconds at steady instant `stamp` (when an input event happened).
    double SongTimeAt(double stamp) const;
    // World units per second an arrow travels.
    float ArrowSpeed() const;

    // --- lanes (GameManger_Lanes.cpp) ---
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

    // --- score (GameManger_Score.cpp) ---
    void IncrseScore();
    void IncreaseFail();
    void CheckFailGame(bool isPlayAnim = true);
    void ReSetCombo();
    void IncrseCombo();
    std::int32_t GetComboValue() const;
    bool CheckInsCombo() const;
    platform::Ref<platform::SceneObject> TmpCombo();
    void ChangeIconOnSlice();
    // Counts a hit's judgement into the tally.
    void CountJudgement(Type_EffectText judgement);
    // Counts how far a judged press landed from its note (ms, positive late).
    void CountHitError(float errorMs);
    // The judgement word template of `judgement`.
    const platform::Prefab& EffectTemplate(Type_EffectText judgement) const;

    // --- results (GameManger_Results.cpp) ---
    void ShowTime();
    void CheckWin_Fail();
    void Open_Win();
    void Open_Win_NoAds();
    void Continue_Open_Win();
    void Win();
    // The closing dialogue has closed: the song ends in a win.
    void EndConversationClosed();
    // The fail popup's skip-song reward: the failed song counts as won, without an advert.
    void SkipFailedSong();
    void Fail_Game();
    void Open_Fail();
    void Button_Pause();
    // The app went to the background (always pauses a song in play) or lost
    // the keyboard (pauses when the player's setting says so).
    void PauseWhenAway(bool backgrounded);
    void Button_Continune();
    void Button_Home();
    void Button_Restart();
    void Button_Next();
    void CheckWinGame();

  private:
    platform::Sequence MeasureDistance();
    platform::Sequence WaitForEndOfMusic();
    // Hands the song over to the loader's notice when it cannot be played.
    bool GiveUpIfUnplayable();
    void PauseTracks();
    void FadeInTracks(bool resume);
    void ShowScore();
    // Tells a run recorder, if the app made one, how the song ended.
    void ReportSong(const char* result, bool runOver);
    // The icon picture at `path` (an icon table entry).
    std::shared_ptr<const platform::Picture> IconPicture(const std::string& path);
    // Shows the normal icon of character `idEnemy` in `image`.
    void ShowIcon(const platform::Ref<platform::Image>& image, int idEnemy);
    // "Score: {0}" / "{0:D2}:{1:D2}" formatting.
    static std::string FormatClock(float seconds);

    std::array<Lane, 4> lanes_;
    // Song time until the song clock has the music: the pre-roll's clock from the music's zero.
    double preRollSongTime_ = 0.0;
    platform::SequenceHandle countdown_;
    // The run's score when this song began.
    float startScore_ = 0.0f;
};
