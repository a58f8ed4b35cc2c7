/*
 * Tests how the note visualizer passes a song to the game's controller and then flashes a marker
 * in time with it. The clips are put into the caches of ObjectPooling; on the next frame the
 * visualizer moves them to its audio sources and gives the controller the notes. The tests set up
 * the references by hand, run frames and read the results from the game's state, the slider and
 * the marker's scale.
 */
#include "BurstClip.h"
#include "analysis/MasterNotesVisualizer.h"
#include "gameplay/GameManger.h"
#include "platform/TempFolder.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Presentation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"
#include "state/ObjectPooling.h"

#include <gtest/gtest.h>

namespace {

// An engine with a working store, the game state and a song controller: what
// the analysis scene finds when it hands its notes over.
struct HandOverWorld {
    // The order of the members matters. The game is created from the engine and the folder, so
    // both must exist first, and the folder, being declared first, is destroyed last, after the
    // engine that holds the store kept inside it.
    TempFolder folder;
    platform::Engine engine;
    GameManger& game;

    HandOverWorld() : game(start(engine, folder)) {}

  private:
    // Static because it runs while the world is still being constructed; it works only on the two
    // members passed in, which are complete by then.
    static GameManger& start(platform::Engine& engine, const TempFolder& folder) {
        platform::installPresentation(engine);
        auto store = platform::PreferenceStore::open((folder.path() / "prefs.sqlite").string());
        // An empty problem text is what shows that the store can save; anything else is reported
        // as a failure of the setup.
        EXPECT_EQ(store->saveProblem(), "");
        engine.setPrefs(std::move(store));
        engine.createObject("ObjectPooling").addComponent<ObjectPooling>();
        return engine.createObject("GameManger").addComponent<GameManger>();
    }
};

} // namespace

TEST(MasterNotesVisualizer, WaitsForTheSongsMusicThenHandsTheControllerItsNotes) {
    HandOverWorld world;
    platform::Engine& engine = world.engine;
    GameManger& game = world.game;
    game.hud().sliderScore =
        platform::Ref<platform::Slider>(&engine.createObject("Score").addComponent<platform::Slider>());

    auto notes = std::make_shared<SO_Notes>();
    notes->bpm = 120;
    notes->notes = {1, 2, 3, 4, 5, 6, 7};
    auto& tracks = engine.createObject("Tracks");
    auto& music = tracks.addComponent<platform::AudioSource>();
    auto& voices = tracks.addComponent<platform::AudioSource>();
    auto& marker = engine.createObject("Marker").addComponent<NoteVisualizer>();
    marker.note = platform::Ref<platform::SceneObject>(&marker.object());
    auto& shown = engine.createObject("Notes").addComponent<MasterNotesVisualizer>();
    shown.audioSource = platform::Ref<platform::AudioSource>(&music);
    shown.audioSourceVoices = platform::Ref<platform::AudioSource>(&voices);
    shown.visualizer = platform::Ref<NoteVisualizer>(&marker);
    shown.inputFile = notes;
    shown.songController = platform::Ref<platform::Component>(&game);

    // Both caches are still empty here, so these frames must pass without a hand-over, however
    // often the visualizer looks.
    for (int frame = 0; frame < 5; ++frame)
        engine.frame();
    EXPECT_EQ(game.notes().countNote, 0) << "nothing is handed over before the music is in";

    const auto track = burstClip(1.0f, {});
    const auto vocals = burstClip(1.0f, {});
    ObjectPooling::THIS->acMusicCache = track;
    ObjectPooling::THIS->acVoiceCache = vocals;
    engine.frame();
    // The pointers are compared, so the sources must hold the very clips from the caches and not
    // copies with the same samples.
    EXPECT_EQ(music.clip, track);
    EXPECT_EQ(voices.clip, vocals);
    // The hand-over only puts the clips in place; starting the music is a separate step, which the
    // next test takes itself.
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(shown.cursor.countNotes, 7);
    // The distance is one beat in seconds: 60 / 120 bpm = 0.5.
    EXPECT_FLOAT_EQ(game.travel().minDistanceNote, 0.5f);
    EXPECT_EQ(game.notes().countNote, 7);
    EXPECT_EQ(game.score().maxFail, 3);
    EXPECT_EQ(game.hud().sliderScore->maxValue, 80.0f);
    // The score starts in the middle of its range, 40 of 80.
    EXPECT_EQ(game.hud().sliderScore->value(), 40.0f);
    EXPECT_EQ(engine.time().targetFrameRate, 60);
}

// The marker lights in the frame the cursor reports a note, looking ahead by the arrows' lead.
TEST(MasterNotesVisualizer, FlashesTheMarkerAheadByTheArrowsLead) {
    HandOverWorld world;
    platform::Engine& engine = world.engine;
    GameManger& game = world.game;
    game.travel().speedMoveArrow = 1.0f;
    game.travel().timeUserTouch = 0.25f;

    auto notes = std::make_shared<SO_Notes>();
    // Only the middle note can flash, since the cursor reports neither the first nor the last.
    // That is why exactly one lit frame is expected.
    notes->notes = {0.0f, 0.5f, 3.0f};
    auto& music = engine.createObject("Music").addComponent<platform::AudioSource>();
    auto& marker = engine.createObject("Marker").addComponent<NoteVisualizer>();
    marker.note = platform::Ref<platform::SceneObject>(&marker.object());
    auto& shown = engine.createObject("Notes").addComponent<MasterNotesVisualizer>();
    shown.audioSource = platform::Ref<platform::AudioSource>(&music);
    shown.visualizer = platform::Ref<NoteVisualizer>(&marker);
    shown.inputFile = notes;
    shown.songController = platform::Ref<platform::Component>(&game);
    // The clip must be in the cache before this frame, because the frame gives it to the source
    // that is played right after. No voices are set in this test.
    ObjectPooling::THIS->acMusicCache = burstClip(4.0f, {});
    engine.frame();
    music.play();

    // Note 1 (0.5 s) is reported once the music is 0.75 s past it.
    int litFrame = -1, lit = 0;
    // 120 frames are two seconds of music, enough to pass the flash at 1.25 s and still within the
    // 4 s clip.
    for (int frame = 1; frame <= 120; ++frame) {
        engine.frame();
        // The scale equals the peak exactly only in the frame of the flash, so counting such
        // frames also shows that the marker leaves the peak again at once.
        if (marker.note->localScale().x == NoteVisualizer::SCALE_PEAK.x) {
            ++lit;
            if (litFrame < 0)
                litFrame = frame;
        }
    }
    EXPECT_EQ(lit, 1);
    // The wait of 0.75 s matches the 1.0 and 0.25 set above, one less the other. Added to the
    // note's 0.5 s it gives 1.25 s, or frame 75, with two frames of tolerance.
    EXPECT_NEAR(static_cast<float>(litFrame) / 60.0f, 1.25f, 2.0f / 60.0f);
}
