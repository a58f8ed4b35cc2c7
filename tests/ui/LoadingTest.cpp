// The scene loader: overlay, asset fetch into the game state, release at the
// next change, and the way out when a song cannot be played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioFixtures.h"

#include "gameplay/GirlController.h"
#include "platform/audio/AudioClip.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "scenes/Templates.h"
#include "state/ObjectPooling.h"
#include "ui/GameWorld.h"
#include "ui/Loading.h"
#include "ui/PopupNotice.h"

namespace {

// Its audio files carry the name "sunny-side", and its title in the notice is "Sunny Side".
constexpr ID_MUSIC SUNNY_SIDE{1};

// Gives each test a fresh world with one loader, one game state and two stub scenes that record
// their own activation. Tests set the game state with selectSong(), start a load and step frames
// until the overlay is gone, then look at what the loader left in the pool.
struct LoadingTest : ::testing::Test {
    GameWorld world;
    platform::Engine& engine = world.engine;
    Loading* loader = nullptr;
    ObjectPooling* pool = nullptr;
    // Scene activations seen, in order.
    std::vector<std::string> activated;

    void SetUp() override {
        for (const char* scene : {"Home", "GamePlay"}) {
            // The name is captured as its own string, so each callback keeps its scene's name
            // after the loop has ended.
            engine.scenes().registerScene(
                scene, [this, name = std::string(scene)](platform::Engine&) { activated.push_back(name); });
        }
        registerTemplateProviders(engine);
        loader = buildLoadingOverlay(engine).get();
        pool = &engine.createObject("ObjectPooling").addComponent<ObjectPooling>();
        // The loader's first load has to be over before a test begins: tests read
        // activated.back(), which needs at least one entry, and LoadingScene is checked right
        // after this wait.
        ASSERT_GT(world.runUntil([&] { return overlayHidden() && !activated.empty(); }), 0);
        ASSERT_EQ(ObjectPooling::LoadingScene.as<Loading>().get(), loader);
    }

    platform::CanvasGroup& overlay() const { return *loader->cgThis; }
    // Both halves count: an overlay that is transparent but still blocks raycasts would go on
    // swallowing touches.
    bool overlayHidden() const { return overlay().alpha == 0.0f && !overlay().blocksRaycasts; }

    void selectSong(ID_MUSIC song, ID_ENEMY opponent) {
        pool->iD_MUSIC = song;
        pool->idEnemy = opponent;
        pool->typeDifficult = DIFFICULT::normal;
        // Stands for a chart that has been read. With false here the overlay would stay up and
        // playSong() would run into its frame limit.
        pool->isReady = true;
    }

    // Loads the gameplay scene and runs until the overlay is gone.
    void playSong() {
        loader->LoadNewScene("GamePlay");
        // A fatal assertion leaves this helper but not the test that called it, so the load
        // problem is printed here, where the cause is still known.
        ASSERT_GT(world.runUntil([&] { return overlayHidden(); }), 0) << loader->loadProblem();
    }

    // Each call makes a separate clip, so comparing pointers later tells whether a cache still
    // holds the very same object.
    std::shared_ptr<platform::AudioClip> sentinelClip() const {
        auto clip = std::make_shared<platform::AudioClip>();
        clip->name = "sentinel";
        return clip;
    }
};

TEST_F(LoadingTest, AGameplayLoadFetchesTheSongsAssetsIntoTheGameState) {
    world.writeSongAudio("sunny-side", true);
    selectSong(SUNNY_SIDE, ID_ENEMY{2});
    playSong();

    EXPECT_EQ(activated.back(), "GamePlay");
    ASSERT_TRUE(pool->acMusicCache);
    EXPECT_EQ(pool->acMusicCache->name, "sunny-side");
    ASSERT_TRUE(pool->acVoiceCache);
    auto* opponent = pool->enemyCache.get();
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->object().name, "Rocco");
    // Being a child of the game state's object ties the opponent to the pool and not to the scene
    // that was just entered.
    EXPECT_EQ(opponent->object().parent().get(), &pool->object());
    EXPECT_TRUE(opponent->object().activeInHierarchy());
    ASSERT_TRUE(pool->bgCache);
    EXPECT_EQ(pool->bgCache->name, "BG_7");
    // Music, voices, opponent and background.
    EXPECT_EQ(loader->loadedAssets.size(), 4u);
    EXPECT_TRUE(loader->loadProblem().empty());
}

TEST_F(LoadingTest, LoadingHomeFetchesNothingAndReleasesThePreviousSong) {
    world.writeSongAudio("sunny-side", true);
    selectSong(SUNNY_SIDE, ID_ENEMY{2});
    playSong();
    // These references turn false once their object is destroyed, so they can be tested after the
    // release, where raw pointers would dangle.
    const platform::Ref<platform::SceneObject> opponent(&pool->enemyCache->object());
    const platform::Ref<platform::SceneObject> background = pool->bgCache;

    loader->LoadNewScene("Home");
    ASSERT_GT(world.runUntil([&] { return overlayHidden(); }), 0);

    EXPECT_EQ(activated.back(), "Home");
    EXPECT_TRUE(loader->loadedAssets.empty());
    EXPECT_FALSE(opponent);
    EXPECT_FALSE(background);
    EXPECT_EQ(engine.assets().pendingCount(), 0u);
}

TEST_F(LoadingTest, ThePartnerOpponentsInstantiateNothing) {
    world.writeSongAudio("sunny-side", true);
    auto& stand_in = engine.createObject("StandIn").addComponent<GirlController>();
    // Kept across the scene changes, as the game state keeps its partner.
    engine.dontDestroyOnLoad(stand_in.object());
    // For these opponents the loader must leave enemyCache as it is, which is why the asset count
    // below is one lower than for opponent 2.
    for (const int id : {0, 1, 11, 28}) {
        selectSong(SUNNY_SIDE, ID_ENEMY{id});
        // Filled again in each round, so the check after the load shows that the loader neither
        // replaced nor cleared it for this id.
        pool->enemyCache = platform::Ref<BaseEnemy>(&stand_in);
        playSong();
        EXPECT_EQ(pool->enemyCache.get(), &stand_in) << "opponent " << id;
        EXPECT_EQ(pool->idEnemy, ID_ENEMY{id});
        EXPECT_EQ(loader->loadedAssets.size(), 3u) << "music, voices and background only, opponent " << id;
    }
}

TEST_F(LoadingTest, ASongWithoutVocalsLeavesTheVocalCachesAlone) {
    world.writeSongAudio("sunny-side", false);
    // Both flags are cleared in the song table itself, since the loader is to skip the vocals
    // because the song has none, not fail on a missing file.
    for (auto& song : pool->dataSong.listSong) {
        if (song.idSong == SUNNY_SIDE)
            song.hasVoices = song.hasVoicesp = false;
    }
    const auto voice = sentinelClip();
    const auto second = sentinelClip();
    // Existing clips make an untouched cache distinguishable from one that was overwritten or
    // emptied.
    pool->acVoiceCache = voice;
    pool->acVoicespCache = second;
    selectSong(SUNNY_SIDE, ID_ENEMY{2});
    playSong();

    EXPECT_EQ(pool->acVoiceCache, voice);
    EXPECT_EQ(pool->acVoicespCache, second);
}

TEST_F(LoadingTest, TheOverlayStaysUpUntilTheChartIsRead) {
    world.writeSongAudio("sunny-side", true);
    selectSong(SUNNY_SIDE, ID_ENEMY{2});
    pool->isReady = false;
    loader->LoadNewScene("GamePlay");
    // Two seconds at 1/60 s a frame: long enough for the scene to activate, so what still holds
    // the overlay is isReady alone.
    world.frames(120);
    EXPECT_EQ(activated.back(), "GamePlay");
    EXPECT_EQ(overlay().alpha, 1.0f);
    EXPECT_TRUE(overlay().blocksRaycasts);

    pool->isReady = true;
    EXPECT_GT(world.runUntil([&] { return overlayHidden(); }), 0);
}

TEST_F(LoadingTest, TheOverlayFadesInRealTimeWhileTheGameIsFrozen) {
    loader->LoadNewScene("Home");
    engine.time().timeScale = 0.0f;
    const int fadeFrames = GameWorld::framesFor(Loading::FADE_SECONDS);
    // Half the fade leaves alpha strictly between 0 and 1. The full fade length added below makes
    // one and a half fades in all, so rounding to whole frames cannot leave it short of 1.
    world.frames(fadeFrames / 2);
    EXPECT_GT(overlay().alpha, 0.0f);
    EXPECT_LT(overlay().alpha, 1.0f);
    world.frames(fadeFrames);
    EXPECT_EQ(overlay().alpha, 1.0f);
    EXPECT_TRUE(overlay().blocksRaycasts);

    // The load itself waits in game time; once it is through, freeze again
    // and the fade out still runs.
    engine.time().timeScale = 1.0f;
    ASSERT_GT(world.runUntil([&] { return overlay().alpha < 1.0f; }), 0);
    engine.time().timeScale = 0.0f;
    // The limit is one fade plus two frames of slack, so a fade slowed by the frozen clock would
    // fail here.
    EXPECT_GT(world.runUntil([&] { return overlayHidden(); }, fadeFrames + 2), 0);
}

TEST_F(LoadingTest, TheSceneMayActivateOnceItsLoadReachesNineTenths) {
    loader->LoadNewScene("Home");
    // SetUp has already recorded an activation, so a new one shows as growth of the list and not
    // as a non-empty list.
    const std::size_t before = activated.size();
    // The bar shows the load's progress as the loader sees it; the scene must
    // activate in the very frame the loader first sees 0.9.
    int sawNineTenths = -1;
    int activatedAt = -1;
    for (int frame = 1; frame <= 300 && activatedAt < 0; ++frame) {
        engine.frame();
        // Keeps the first frame at or above the threshold; later frames must not move it. It is
        // read after the frame has run, as is the activation, so both numbers refer to the same
        // frame.
        if (sawNineTenths < 0 && loader->sliderProgress->value() >= Loading::ACTIVATION_PROGRESS)
            sawNineTenths = frame;
        if (activated.size() > before)
            activatedAt = frame;
    }
    ASSERT_GT(sawNineTenths, 0);
    ASSERT_GT(activatedAt, 0);
    EXPECT_EQ(activatedAt, sawNineTenths);
}

TEST_F(LoadingTest, AFailedAssetEndsInANoticeAndHomeWithTheSaveUnchanged) {
    // The song's music is missing from the data folder.
    world.writeSilence("Voices/sunny-side.wav", 1.0f);
    // With the voices in place, the music is the track that is missing, so the notice and the load
    // problem have to name it.
    selectSong(SUNNY_SIDE, ID_ENEMY{2});
    // Clears the dirty flag, so that dirty() at the end reveals any write made during the failed
    // load, even one that stored the same value.
    engine.prefs().flush();
    const std::string coins = std::to_string(engine.prefs().getInt("COIN", 0));
    const std::string story = engine.prefs().getString("DATA_STORY");
    const std::string user = engine.prefs().getString("DATA_USER");

    loader->LoadNewScene("GamePlay");
    auto* notice = loader->popupNotice.get();
    ASSERT_NE(notice, nullptr);
    ASSERT_GT(world.runUntil([&] { return notice->isOpen(); }), 0);
    EXPECT_NE(notice->txtTitle->text.find("Sunny Side"), std::string::npos) << notice->txtTitle->text;
    EXPECT_NE(notice->txtMessage->text.find("Music/sunny-side"), std::string::npos)
        << notice->txtMessage->text;
    EXPECT_NE(loader->loadProblem().find("Music/sunny-side"), std::string::npos);
    EXPECT_EQ(overlay().alpha, 1.0f);

    // Nobody taps Ok here. The limit is the notice's own closing time plus three seconds for the
    // load of the home scene.
    ASSERT_GT(world.runUntil([&] { return activated.back() == "Home" && overlayHidden(); },
                             GameWorld::framesFor(notice->autoCloseSeconds + 3.0f)),
              0);
    EXPECT_FALSE(notice->isOpen());
    EXPECT_FALSE(engine.prefs().dirty());
    EXPECT_EQ(std::to_string(engine.prefs().getInt("COIN", 0)), coins);
    EXPECT_EQ(engine.prefs().getString("DATA_STORY"), story);
    EXPECT_EQ(engine.prefs().getString("DATA_USER"), user);
    // The problem outlives the return home, where it can still be read.
    EXPECT_FALSE(loader->loadProblem().empty());
}

TEST_F(LoadingTest, MusicTheDecoderRefusesEndsInANoticeNamingTheFile) {
    // Each of these once played: a truncated Ogg (also one cut between pages) as a shorter song won, a
    // 1 Hz WAV as an abort.
    std::vector<float> song(2 * 48000 * 2, 0.25f);
    const std::string ogg = (world.data.path() / "whole.ogg").string();
    ASSERT_TRUE(audio_fixtures::writeAudio(ogg, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, 2, song));
    // Opened as binary so that the bytes are copied unchanged; a translated line ending would
    // damage the file before the cut does.
    std::ifstream in(ogg, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first Ogg is cut at half its bytes. The second is cut just before the last "OggS", the
    // mark that begins every Ogg page, so what remains ends cleanly on a page boundary and merely
    // lacks its final page. The WAV files are refused for their rates of 1 and 100 Hz.
    const struct {
        const char* file;
        std::string content;
        const char* reason;
    } cases[] = {{"Music/sunny-side.ogg", bytes.substr(0, bytes.size() / 2), "sunny-side.ogg"},
                 {"Music/sunny-side.ogg", bytes.substr(0, bytes.rfind("OggS")), "last page"},
                 {"Music/sunny-side.wav", audio_fixtures::wavBytes(1, 1, 300000, 300000), "sample rate"},
                 {"Music/sunny-side.wav", audio_fixtures::wavBytes(100, 1, 200000, 200000), "sample rate"}};
    world.writeSilence("Voices/sunny-side.wav", 1.0f);
    for (const auto& c : cases) {
        // An Ogg from an earlier case must not lie beside the WAV under test. Removing a file that
        // does not exist is no error, so the first round passes too.
        std::filesystem::remove(world.data.path() / "Music/sunny-side.ogg");
        world.data.write(c.file, c.content);
        selectSong(SUNNY_SIDE, ID_ENEMY{2});
        loader->LoadNewScene("GamePlay");
        auto* notice = loader->popupNotice.get();
        ASSERT_GT(world.runUntil([&] { return notice->isOpen(); }), 0) << c.file;
        EXPECT_NE(notice->txtMessage->text.find("sunny-side"), std::string::npos) << notice->txtMessage->text;
        EXPECT_NE(loader->loadProblem().find(c.reason), std::string::npos) << loader->loadProblem();
        notice->Button_Ok();
        // The cases share one world, so each must be back home with the overlay gone before the
        // next load starts.
        ASSERT_GT(world.runUntil([&] { return activated.back() == "Home" && overlayHidden(); }, 120), 0);
    }
}

TEST_F(LoadingTest, TheNoticeGoesHomeAtOnceWhenThePlayerTapsOk) {
    // No audio was written for this song, so the load is bound to fail.
    selectSong(SUNNY_SIDE, ID_ENEMY{2});
    loader->LoadNewScene("GamePlay");
    auto* notice = loader->popupNotice.get();
    ASSERT_GT(world.runUntil([&] { return notice->isOpen(); }), 0);
    notice->Button_Ok();
    EXPECT_FALSE(notice->isOpen());
    EXPECT_GT(world.runUntil([&] { return activated.back() == "Home" && overlayHidden(); }, 120), 0);
}

TEST_F(LoadingTest, ASecondLoaderDestroysItself) {
    auto second = buildLoadingOverlay(engine);
    world.frames(1);
    // The reference turned false, so the newcomer was destroyed within one frame, and the first
    // loader is still the registered one.
    EXPECT_FALSE(second);
    EXPECT_EQ(ObjectPooling::LoadingScene.as<Loading>().get(), loader);
}

} // namespace
