// The song's start: waiting for the loaded assets, placing the characters,
// the note list, the countdown and the pre-roll.
#include <algorithm>
#include <string>
#include <vector>

#include "chart/ChartPath.h"
#include "chart/NoteListBuilder.h"
#include "gameplay/BaseEnemy.h"
#include "gameplay/GameManger.h"
#include "gameplay/Mirt.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ScreenFit.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTweens.h"
#include "platform/audio/SongClock.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/Difficulties.h"
#include "state/ISceneLoader.h"
#include "state/ISoundManager.h"
#include "state/ObjectPooling.h"
#include "state/OwnSong.h"

// Set in awake and cleared in onDestroy, so it can be empty outside that span.
platform::Ref<GameManger> GameManger::THIS;
Type_Arrow GameManger::type_ArrowCur = Type_Arrow::None;

namespace {

// Gives the first entry with the current song's id, or null. The pointer leads into the pool's own
// list, so it must not outlive a change of that list.
const SongEmpty* songEntry(const ObjectPooling& pool) {
    for (const auto& entry : pool.dataSong.listSong) {
        if (entry.idSong == pool.iD_MUSIC)
            return &entry;
    }
    return nullptr;
}

// Shows the normal icon of character `idEnemy` in `image`.
void showIcon(platform::Engine& engine, const platform::Ref<platform::Image>& image, int idEnemy) {
    const auto* pool = ObjectPooling::THIS.get();
    auto* shown = image.get();
    if (pool == nullptr || shown == nullptr)
        return;
    // The first entry with the id wins. If none matches, the image keeps its picture.
    for (const auto& entry : pool->dataIcon.listIcons) {
        if (static_cast<int>(entry.idEnemy) != idEnemy)
            continue;
        shown->picture = engine.assets().picture(entry.sprIcon);
        return;
    }
}

} // namespace

void GameManger::awake() {
    THIS = platform::Ref<GameManger>(this);
    notes_.idArrow = 0;
    const auto* pool = ObjectPooling::THIS.get();
    auto* camera = platform::Camera::main(engine());
    if (pool != nullptr && camera != nullptr) {
        // Only these two scenes set their own framing; the others keep the camera as it is.
        switch (static_cast<int>(pool->idScene)) {
        case 5:
            frameStage(*camera, pool->characterTraits.standsApart(pool->idEnemy) ? 7.0f : 5.5f);
            break;
        case 2:
            frameStage(*camera, 5.0f);
            break;
        default:
            break;
        }
    }
    // Comes after the stage framing because both work on the main camera. It also starts the lane
    // measurement.
    UpdateResolution();
}

void GameManger::start() {
    startSequence(StartSequence());
}

void GameManger::onDestroy() {
    // If another instance has already taken THIS, it must stay, so only the own reference is
    // cleared.
    if (THIS.get() == this)
        THIS.reset();
    // StartCountIn gave the clock a source that reads this object, so the clock is released along
    // with it.
    if (auto* clock = engine().findService<platform::SongClock>())
        clock->release();
}

// Runs the start in order: wait for the music and background, fill in clips and labels, place the
// characters, then build the notes. The waits have no time limit, so an asset that never arrives
// holds the song here.
platform::Sequence GameManger::StartSequence() {
    if (auto* sound = ObjectPooling::sounds())
        sound->OffSoundBg();
    co_await platform::waitUntil([] {
        const auto* pool = ObjectPooling::THIS.get();
        return pool != nullptr && pool->acMusicCache != nullptr && pool->bgCache;
    });
    // The reference is taken only after the wait, which has made sure that the pool exists.
    auto& pool = *ObjectPooling::THIS;

    if (auto* music = hud_.audioSourceMain.get())
        music->clip = pool.acMusicCache;
    progress_.timeMax = pool.acMusicCache->length();
    if (auto* label = hud_.txtTime.get())
        label->text = formatClock(progress_.timeMax);

    progress_.idCur = pool.iD_MUSIC;
    // The score goes on from the one kept in the pool, and startScore_ remembers where this song
    // began. The misses start from zero.
    score_.m_Score = pool.m_Score;
    startScore_ = score_.m_Score;
    ShowScore();
    score_.countMiss = 0;
    score_.countMissContinue = 0;

    for (const auto& speed : pool.m_DataConfig.listSpeedDifficult) {
        if (speed.typeDifficult == pool.typeDifficult) {
            // The factor is multiplied into the field itself, so it may be applied only once per
            // start: 2.0 with a factor of 1.5 becomes 3.0. The break keeps a second matching entry
            // from scaling it again.
            travel_.speedMoveArrow *= speed.speedArrow;
            break;
        }
    }
    // Must follow the scaling, since this is the lead by which arrows appear before their note.
    travel_.TimeBornArrow = travel_.speedMoveArrow;

    // The player's own song has no vocal tracks, whatever the song lending its stage has.
    if (const SongEmpty* entry = pool.ownSong ? nullptr : songEntry(pool)) {
        // Each vocal track is waited for only if the song's entry claims it. Waiting for an absent
        // one would never end.
        if (entry->hasVoices) {
            co_await platform::waitUntil(
                [] { return ObjectPooling::THIS && ObjectPooling::THIS->acVoiceCache; });
            if (auto* voices = hud_.audioSourceVoices.get())
                voices->clip = ObjectPooling::THIS->acVoiceCache;
        }
        if (entry->hasVoicesp) {
            co_await platform::waitUntil(
                [] { return ObjectPooling::THIS && ObjectPooling::THIS->acVoicespCache; });
            if (auto* voices = hud_.audioSourceVoicesp.get())
                voices->clip = ObjectPooling::THIS->acVoicespCache;
        }
    }

    // Chosen before the pixel change and the placing below, which both act on this player.
    hud_.playerController = hud_.playerController_Main;
    auto* player = hud_.playerController.get();
    if (player != nullptr)
        player->object().setActive(true);
    if (pool.characterTraits.isPixelArtSong(pool.iD_MUSIC)) {
        if (auto* partner = hud_.girl.get()) {
            if (auto* mirt = partner->object().getComponent<Mirt>())
                mirt->ChangeAnimatorToPixel();
        }
        if (player != nullptr)
            player->ChangeAnimatorToPixel();
    }
    if (const IconEmpty* icons = pool.characterTraits.playerIcons(pool.dataIcon, pool.iD_MUSIC);
        icons != nullptr && hud_.imgMain)
        hud_.imgMain->picture = engine().assets().picture(icons->sprIcon);
    // Both faces of the bar's icons are ready before the song: it swaps them mid-song.
    if (auto* renderer = engine().findService<platform::Renderer>()) {
        const IconEmpty* mainIcons = pool.characterTraits.playerIcons(pool.dataIcon, pool.iD_MUSIC);
        std::vector<std::shared_ptr<const platform::Picture>> faces;
        for (const auto& entry : pool.dataIcon.listIcons)
            if (&entry == mainIcons || entry.idEnemy == pool.idEnemy || entry.idEnemy == ID_ENEMY::GirlPixel)
                for (const std::string* path : {&entry.sprIcon, &entry.sprIcon_Lose})
                    faces.push_back(engine().assets().picture(*path));
        renderer->keepReady(faces);
    }
    const int opponent = static_cast<int>(pool.idEnemy);
    const bool standsApart = pool.characterTraits.standsApart(pool.idEnemy);
    if (player != nullptr)
        player->object().setPosition(standsApart ? hud_.posMainVsParent : hud_.posMainCur);

    if (pool.characterTraits.partnerPlays(pool.idEnemy)) {
        // The partner takes the opponent's role, so there is no enemy object to wait for in this
        // branch.
        hud_.baseEnemy = hud_.girl;
        if (auto* partner = hud_.girl.get())
            partner->object().setActive(true);
        showIcon(engine(), hud_.imgEnemy, static_cast<int>(ID_ENEMY::GirlPixel));
    } else {
        co_await platform::waitUntil([] { return ObjectPooling::THIS && ObjectPooling::THIS->enemyCache; });
        // The pool is looked up again after the wait instead of relying on the earlier reference.
        auto& state = *ObjectPooling::THIS;
        if (auto* partner = hud_.girl.get()) {
            partner->object().setPosition(standsApart ? hud_.posGirVsParent : hud_.posGirCur);
            partner->object().setActive(true);
        }
        hud_.baseEnemy = state.enemyCache.as<BaseEnemy>();
        if (auto* enemy = hud_.baseEnemy.get()) {
            if (standsApart) {
                // Only the height is kept from the enemy's current position; x and z are replaced.
                const platform::Vec3 at = enemy->object().position();
                enemy->object().setPosition({-1.86f, at.y, -1.5f});
            }
            enemy->object().setActive(true);
        }
        showIcon(engine(), hud_.imgEnemy, opponent);
    }
    // Comes last because it may start the countdown at once, and the characters and tracks have to
    // be in place by then.
    GenerateNote();
}

// Builds the note list, fills the bar and labels, then starts either the dialogue or the
// countdown. It reads the pool without a check, so the pool has to exist.
void GameManger::GenerateNote() {
    auto& pool = *ObjectPooling::THIS;
    const int song = static_cast<int>(pool.iD_MUSIC);
    NoteList list = usesVersion4Form(song) ? buildNoteList(pool.dataRootBattleSelectVer4.song)
                                           : buildNoteList(pool.dataRootBattleSelect.song);
    // The same test that chose the chart's form for the list decides which chart is kept.
    if (usesVersion4Form(song)) {
        notes_.rootBattleVer4 = pool.dataRootBattleSelectVer4;
    } else {
        notes_.rootBattle = pool.dataRootBattleSelect;
    }
    if (const SongEmpty* entry = songEntry(pool))
        notes_.valueBeat = entry->valueBeat;
    notes_.unspawnNotes = std::move(list.unspawnNotes);
    // Counted from the member, because the local list has just been moved from.
    notes_.countNote = static_cast<std::int32_t>(notes_.unspawnNotes.size());
    // Counts only notes the player must press in a lane that exists. Of ten notes with six for the
    // player, one of them in no real lane, five are counted.
    score_.tally.playerNotes = static_cast<std::int32_t>(
        std::count_if(notes_.unspawnNotes.begin(), notes_.unspawnNotes.end(),
                      [](const Note& n) { return n.mustPress && isPlayableLane(n.noteData); }));
    // One timing per hit at most: the song's presses then never grow the list.
    score_.tally.hitErrorsMs.reserve(static_cast<std::size_t>(score_.tally.playerNotes));
    progress_.isReborn = false;
    progress_.generatedMusic = true;
    platform::Log::line("countNote = " + std::to_string(notes_.countNote));
    // An unplayable chart leaves here, before the bar, the labels and the countdown are touched.
    if (GiveUpIfUnplayable())
        return;

    if (auto* bar = hud_.sliderScore.get()) {
        // The range is set before the value, so the starting health is applied within the new
        // limits.
        bar->minValue = 0.0f;
        bar->maxValue = SongScore::HEALTH_MAX;
        bar->setValue(SongScore::HEALTH_START);
    }
    const SongEmpty* entry = songEntry(pool);
    // A song of the player's own shows its own title, not the one of the song lending its stage.
    if (auto* label = hud_.txtNameSong.get())
        label->text = pool.ownSong ? pool.ownSong->title : entry != nullptr ? entry->nameSong : std::string{};
    if (auto* label = hud_.txtDifficult.get()) {
        if (const DifficultyEntry* difficulty = findDifficulty(pool.typeDifficult)) {
            label->text = std::string(difficulty->name);
            label->color = difficulty->colour;
        }
    }
    platform::Log::line("StartCoroutine DelayPlay");
    // A time scale left at another value would otherwise carry over into the start of this song.
    engine().time().timeScale = 1.0f;
    // A retry from the fail popup goes straight to the countdown.
    if (pool.isRestart || !hud_.screens.hasStartConversation || !hud_.screens.hasStartConversation()) {
        InitData();
        AnimStart();
        return;
    }
    // The dialogue starts the song when it closes.
    if (hud_.screens.startStartConversation)
        hud_.screens.startStartConversation();
}

void GameManger::takeGeneratedNotes(float minDistance, int notes, int fails, float healthMax, float health) {
    travel_.minDistanceNote = minDistance;
    // This replaces the count taken from the list, and GetArrowByTime stops spawning at it.
    notes_.countNote = notes;
    if (auto* bar = hud_.sliderScore.get()) {
        bar->maxValue = healthMax;
        bar->setValue(health);
    }
    score_.maxFail = fails;
}

// Scales the settings by the number of notes in hundreds, so it needs countNote to be final: 250
// notes give x = 2.5, and a numFail of 4 becomes 10. The cast comes before the division, so 50
// notes give 0.5 and not 0. numScore and maxFailContinue are taken unscaled.
void GameManger::InitData() {
    platform::Log::line("countNote = " + std::to_string(notes_.countNote));
    const auto& config = ObjectPooling::THIS->m_DataConfig;
    const float x = static_cast<float>(notes_.countNote) / 100.0f;
    score_.numIncreaseFail = config.numFail * x;
    score_.numIncreaseScore = x * config.valueSlider_WhenTrue;
    score_.numScore = config.numScoreIncrease;
    score_.maxFailContinue = config.maxFailContinue;
    score_.numIncreaseFailContinue = x * config.numFailContinue;
}

void GameManger::AnimStart() {
    for (const auto* track : {&hud_.audioSourceMain, &hud_.audioSourceVoices, &hud_.audioSourceVoicesp}) {
        if (auto* source = track->get(); source != nullptr && source->clip)
            source->pause();
    }
    // An earlier countdown is stopped first; two running together would both spawn notes and start
    // the tracks.
    stopSequence(countdown_);
    countdown_ = startSequence(Countdown());
}

void GameManger::StartCountIn() {
    // One time line from the countdown's "3" through the music: song time
    // counts up from before zero on the sound device's clock, and the music
    // takes over where the line meets it, so the count, the arrows of the
    // pre-roll and the music keep the same beat.
    const bool preRoll =
        notes_.lastId < notes_.listed() && travel_.TimeBornArrow - notes_.seconds(notes_.lastId) > 0;
    // The line starts early enough for the count and, if the first note needs it, the arrow's
    // lead. With a count of 3 s and a lead of 2, a first note at 1 s starts the line at -5, so the
    // count ends at -2. A first note at 4 s needs no pre-roll and the line starts at -3.
    countInFrom_ =
        -(SongProgress::COUNTDOWN_SECONDS / hud_.speedAnim) - (preRoll ? travel_.TimeBornArrow : 0.0f);
    // SongSource measures the time passed from this reading, and a hold left from an earlier count
    // is dropped so that the line runs.
    countInDeviceStart_ = engine().audio().deviceTime();
    countInHeld_.reset();
    countInStarted_ = true;
    musicStarted_ = false;
    // SongTime answers with this until the clock has its first sample.
    preRollSongTime_ = countInFrom_;
    if (auto* clock = engine().findService<platform::SongClock>()) {
        // The source holds a reference instead of a bare this, so it gives 0.0 once the manager is
        // gone.
        const platform::Ref<GameManger> self(this);
        clock->follow([self] { return self ? self->SongSource() : 0.0; }, countInFrom_);
    }
    // The count plays on the song's time, as the arrows and the music do.
    ShowCountdown(true, platform::TimeClock::Music);
}

// Gives the song time from one of three places: the music's position once it has started, the held
// value while the count-in is held, or else the device time passed since the start. A line from -5
// begun at device time 10 reads -2.5 at 12.5.
double GameManger::SongSource() const {
    if (musicStarted_) {
        const auto* music = hud_.audioSourceMain.get();
        return music != nullptr ? static_cast<double>(music->time()) : preRollSongTime_;
    }
    if (countInHeld_)
        return *countInHeld_;
    return countInFrom_ + (engine().audio().deviceTime() - countInDeviceStart_);
}

void GameManger::ShowCountdown(bool shown, platform::TimeClock clock) {
    if (auto* countdown = hud_.animStart.get()) {
        if (shown) {
            countdown->object().setActive(true);
            // From its "3" again.
            const auto controller = countdown->controller();
            // Setting the controller it already has is what rewinds the animation; enabling it
            // alone would not be relied on for that.
            countdown->setController(controller);
            countdown->speed = hud_.speedAnim;
            countdown->clock = clock;
        }
        countdown->setEnabled(shown);
        if (!shown)
            countdown->object().setActive(false);
    }
    if (auto* overlay = hud_.cgStart.get()) {
        overlay->alpha = shown ? 1.0f : 0.0f;
        // The overlay takes touches only while the count is shown, so it cannot block play
        // afterwards.
        overlay->blocksRaycasts = shown;
    }
}

// Takes the same two steps as GenerateNote does when no conversation is shown. The note list must
// be built before.
void GameManger::StartGame() {
    InitData();
    AnimStart();
}

platform::Sequence GameManger::Countdown() {
    // Its "3" shows on a clear screen, once the loading overlay has gone.
    co_await platform::waitUntil([] {
        const ISceneLoader* loader = ObjectPooling::sceneLoader();
        return loader == nullptr || !loader->covering();
    });
    // Starts the line only now, so none of the count runs off behind the loading overlay.
    StartCountIn();
    // The song time at which the count ends: 0 without a pre-roll, or minus the arrow's lead with
    // one.
    const double counted = countInFrom_ + SongProgress::COUNTDOWN_SECONDS / hud_.speedAnim;
    // The small margin accepts a time that rounding has left a hair below the target.
    co_await platform::waitUntil([this, counted] { return SongTime() >= counted - 1e-9; });

    engine().time().timeScale = 1.0f;
    ShowCountdown(false);
    progress_.isStart = true;

    // Notes due within the lead time of the music's start spawn before it, on
    // the count-in's line. The music's zero is where the line reaches the
    // player's audio offset, which the music's clock carries.
    const double musicZero = engine().audio().userOffset();
    std::int32_t maxId = 0;
    // Finds the first note, from index 1 on, that need not appear before the music. With a lead of
    // 2 and notes at 0.5, 1.2 and 2.5 s, maxId is 2, so the first two must be out. If no such note
    // is found, maxId is 1, so at least the first is waited for.
    if (counted < 0.0) {
        for (std::int32_t i = 1; i < notes_.listed(); ++i) {
            if (travel_.TimeBornArrow - notes_.seconds(i) <= 0) {
                maxId = i;
                break;
            }
        }
        maxId = std::max(maxId, 1);
        platform::Log::line("max id = " + std::to_string(maxId));
    }
    for (;;) {
        progress_.timCur = static_cast<float>(SongTime()) + travel_.TimeBornArrow;
        GetArrowByTime(progress_.timCur);
        // Both conditions must hold: the early notes are out and the line has reached the music's
        // zero. As each pass takes one note at most, a dense opening may run a few frames past
        // that zero.
        if (notes_.lastId >= maxId && SongTime() >= musicZero)
            break;
        co_await platform::nextFrame();
    }

    state_Game = State_Game::Playing;
    // Frames rarely land on the zero exactly, so the tracks start as far in as the line has run
    // past it: a time of 0.012 with a zero of 0 starts them at 0.012.
    const auto musicStart = static_cast<float>(std::max(SongTime() - musicZero, 0.0));
    // Stored before musicStarted_ is set, because from then on SongSource falls back to this value
    // if there is no music source.
    preRollSongTime_ = SongTime();
    musicStarted_ = true;
    for (const auto* track : {&hud_.audioSourceMain, &hud_.audioSourceVoices, &hud_.audioSourceVoicesp}) {
        auto* source = track->get();
        if (source == nullptr || !source->clip)
            continue;
        source->volume = 0.0f;
        // All tracks get the same position before they play, which keeps the voices in step with
        // the music. Each begins silent and is faded up to full volume.
        source->setTime(musicStart);
        source->play();
        platform::fadeVolume(*source, 1.0f, SongProgress::TRACK_FADE_SECONDS);
    }
}

// Does nothing until Countdown has set the state to Playing. Up to then that sequence spawns the
// notes itself, so the two do not take notes in the same phase.
void GameManger::update() {
    if (state_Game != State_Game::Playing)
        return;
    ShowTime();
    // ShowTime can change the state, so it is tested again before another note is taken.
    if (state_Game != State_Game::Playing)
        return;
    // Uses the same lead as the pre-roll loop, so the spacing of arrows does not change when the
    // music takes over.
    notes_.showNote = GetArrowByTime(static_cast<float>(SongTime()) + travel_.TimeBornArrow);
}
