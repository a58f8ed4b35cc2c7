// Loads by address: failures are completions with a reason, delivered in a
// later frame on the main thread, whether decoding ran on the worker or not.
#include "platform/assets/AssetLoader.h"
#include "platform/TempFolder.h"
#include "platform/assets/AssetAddress.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineConfig.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// The folder belongs to the fixture and the engines are locals of the test bodies, so an engine is
// gone before the folder it reads from.
class AssetLoaderTest : public ::testing::Test {
  protected:
    // Call it after any change to the fixture that the engine's configuration should carry; the
    // worker flag chooses whether decoding leaves the main thread.
    std::unique_ptr<Engine> makeEngine(bool worker) {
        EngineConfig config;
        config.dataFolder = folder.path();
        config.decodeOnWorker = worker;
        return std::make_unique<Engine>(std::move(config));
    }
    // Runs frames until the handle is done; bounded, as the worker may be slow under sanitizers.
    template <typename T> static void await(Engine& engine, const AsyncOperationHandle<T>& handle) {
        // At most 600 frames, with a millisecond's sleep after an unfinished one to give the
        // worker real time. Running out is not reported here, so callers must check the status
        // themselves.
        for (int i = 0; i < 600 && !handle.isDone(); ++i) {
            engine.frame();
            if (!handle.isDone())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A one-pixel PNG at `relative` in the data folder.
    void writePicture(const std::string& relative) const {
        const std::filesystem::path file = folder.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(Framebuffer(1, 1).savePng(file.string()));
    }
    TempFolder folder;
};

TEST_F(AssetLoaderTest, AMissingAddressCompletesAsFailedInALaterFrame) {
    // Both settings must look the same to the caller, so the same checks run with and without the
    // worker.
    for (const bool worker : {false, true}) {
        auto engine = makeEngine(worker);
        auto handle = engine->assets().loadAudioClip("Music/no-such-song");
        int callbacks = 0;
        // The callback is added after the request but before any frame has run, so it cannot miss
        // the completion; the counter then shows that it ran exactly once.
        handle.completed([&](auto& done) {
            ++callbacks;
            EXPECT_EQ(done.status(), AsyncStatus::Failed);
        });
        EXPECT_FALSE(handle.isDone()) << "completions never arrive in the frame of the request";
        await(*engine, handle);
        EXPECT_EQ(handle.status(), AsyncStatus::Failed);
        EXPECT_NE(handle.error().find("Music/no-such-song"), std::string::npos) << handle.error();
        EXPECT_EQ(handle.result(), nullptr);
        EXPECT_EQ(callbacks, 1);
    }
}

TEST_F(AssetLoaderTest, UnreadableFilesFailWithAReason) {
    // Real files with the right extensions but the wrong contents, so the lookup succeeds and the
    // failure comes from decoding. The addresses below leave the extension out.
    folder.write("Music/broken.ogg", "this is not vorbis");
    folder.write("Conversation/broken.png", "this is not a png");
    auto engine = makeEngine(true);
    auto clip = engine->assets().loadAudioClip("Music/broken");
    auto picture = engine->assets().loadPicture("Conversation/broken");
    await(*engine, clip);
    // The picture may have completed while the clip was awaited; then this runs no frame.
    await(*engine, picture);
    EXPECT_EQ(clip.status(), AsyncStatus::Failed);
    EXPECT_EQ(picture.status(), AsyncStatus::Failed);
    EXPECT_FALSE(picture.error().empty());
}

TEST_F(AssetLoaderTest, TemplateObjectsComeFromTheirProviders) {
    auto engine = makeEngine(false);
    // The provider is chosen by the address prefix but is given the whole address. It answers with
    // an error or with a prefab, whose function sets up the new root object.
    engine->assets().registerTemplateProvider("Enemy/", [](std::string_view address) -> Result<Prefab> {
        if (address != "Enemy/Rocco")
            return Error{"no such character"};
        return Prefab{"Rocco", [](Engine&, SceneObject& root) { root.tag = "Enemy"; }};
    });
    auto& stage = engine->createObject("stage");
    // Three outcomes: an address the provider knows, placed under the stage; one it refuses; and
    // one whose prefix has no provider. The last two must end as failed handles.
    auto made = engine->assets().instantiateAsync("Enemy/Rocco", Ref<SceneObject>(&stage));
    auto unknown = engine->assets().instantiateAsync("Enemy/Nobody");
    auto noProvider = engine->assets().instantiateAsync("BG/BG_1");
    // Plain frames are enough instead of await, as this engine has no worker to wait for.
    engine->frame();
    engine->frame();
    ASSERT_EQ(made.status(), AsyncStatus::Succeeded);
    EXPECT_EQ(made.result()->tag, "Enemy");
    EXPECT_EQ(made.result()->parent().get(), &stage);
    EXPECT_EQ(unknown.status(), AsyncStatus::Failed);
    EXPECT_EQ(noProvider.status(), AsyncStatus::Failed);
}

TEST_F(AssetLoaderTest, CallbacksOfARemovedOwnerAreDropped) {
    auto engine = makeEngine(false);
    auto& popup = engine->createObject("popup");
    // Tests as false once the popup is gone, which is how the test knows that the removal has
    // happened.
    const Ref<Tracked> owner(&popup);
    bool kept = false;
    bool dropped = false;
    auto first = engine->assets().loadPicture("Conversation/none");
    // The file does not exist, but a failed load is a completion too, so the callback still runs.
    first.completed([&](auto&) { kept = true; }, owner);
    // The first completes in the next frame, while its owner still lives; the
    // owner is gone before the third one's frame.
    engine->frame();
    // The frame that follows lets the removal take place before the reference is checked.
    engine->destroy(Ref<SceneObject>(&popup));
    engine->frame();
    ASSERT_FALSE(owner);
    auto third = engine->assets().loadPicture("Conversation/none");
    // The owner is already gone when the callback is added. The load itself still completes, and
    // only the callback is dropped.
    third.completed([&](auto&) { dropped = true; }, owner);
    for (int i = 0; i < 3; ++i)
        engine->frame();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(third.isDone());
    EXPECT_FALSE(dropped);
}

// Problems reported through the log while a test runs.
std::vector<std::string> reported;
// A free function captures nothing, so it collects into the list above. The text is copied, as a
// view does not own its characters, and messages that are not problems are ignored.
void keepProblems(std::string_view text, bool isProblem) {
    if (isProblem)
        reported.emplace_back(text);
}

TEST_F(AssetLoaderTest, EveryReaderOfAPictureSharesOneCopyAndAMissingOneIsReportedOnce) {
    writePicture("art/ui/dot.png");
    auto engine = makeEngine(false);
    // The list outlives a single test, so entries from an earlier one must go.
    reported.clear();
    Log::setSink(keepProblems);
    const auto first = engine->assets().picture("art/ui/dot");
    const auto second = engine->assets().picture("art/ui/dot");
    const auto missing = engine->assets().picture("art/ui/none");
    const auto missingAgain = engine->assets().picture("art/ui/none");
    const auto none = engine->assets().picture("");
    // Taken off before the first ASSERT, which could otherwise leave the test with the sink still
    // in place.
    Log::setSink(nullptr);
    ASSERT_NE(first, nullptr);
    // Compares pointers: both readers hold the same picture, not two equal ones.
    EXPECT_EQ(first, second);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(missingAgain, nullptr);
    EXPECT_EQ(none, nullptr);
    // One report for three requests that gave null: the repeated miss adds none, and neither does
    // the empty path.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported.front().find("art/ui/none"), std::string::npos) << reported.front();
}

TEST_F(AssetLoaderTest, ASceneChangeFreesThePicturesOnlyThePreviousSceneShowed) {
    for (const char* name : {"home", "kept", "song"})
        writePicture(std::string("art/") + name + ".png");
    auto engine = makeEngine(false);
    // The renderer keeps the picture in use for as long as its object lives, which is what decides
    // below whether the picture is freed.
    auto show = [&engine](const char* object, const char* path) -> SceneObject& {
        auto& node = engine->createObject(object);
        node.addComponent<SpriteRenderer>().picture = engine->assets().picture(path);
        return node;
    };
    // Weak, so that the test can watch the picture without keeping it alive itself.
    std::weak_ptr<const Picture> home;
    engine->scenes().registerScene(
        "Home", [&](Engine&) { home = show("menu", "art/home").getComponent<SpriteRenderer>()->picture; });
    engine->scenes().registerScene("GamePlay", [&](Engine&) { show("stage", "art/song"); });
    engine->scenes().loadScene("Home");
    engine->frame();
    // Made after the home scene has loaded and marked to survive the next change, so its picture
    // must stay while the menu's goes.
    engine->dontDestroyOnLoad(show("overlay", "art/kept"));
    ASSERT_FALSE(home.expired());

    engine->scenes().loadScene("GamePlay");
    engine->frame();
    EXPECT_TRUE(home.expired()) << "the home scene's picture outlived its scene";
    // The overlay's picture and the new scene's stay, still shared through the cache.
    EXPECT_EQ(engine->assets().cachedCount(), 2u);
    // The same pointer as the renderer's, so the picture came from the cache and was not read
    // again.
    EXPECT_EQ(engine->assets().picture("art/kept"),
              engine->find("overlay")->getComponent<SpriteRenderer>()->picture);
}

// Needs no fixture, since none of the files named here has to exist. The last two rows differ on
// purpose: "../etc/passwd" has no known kind, while "Music/../../etc/passwd" is an audio clip by
// its prefix and still yields no file. A known kind therefore does not mean that there is a path
// to open.
TEST(AssetAddress, AddressesResolveInsideTheDataFolderOnly) {
    const struct {
        const char* address;
        AssetKind kind;
        const char* firstFile;
    } cases[] = {
        {"Music/sunny-side", AssetKind::AudioClip, "/d/Music/sunny-side.ogg"},
        {"Voices/sunny-side", AssetKind::AudioClip, "/d/Voices/sunny-side.ogg"},
        {"Conversation/ForAll", AssetKind::Picture, "/d/Conversation/ForAll.png"},
        {"Enemy/Rocco", AssetKind::TemplateObject, "/d/Enemy/Rocco.json"},
        {"../etc/passwd", AssetKind::Unknown, ""},
        {"Music/../../etc/passwd", AssetKind::AudioClip, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(assetKindOf(c.address), c.kind) << c.address;
        const auto files = assetFilesFor("/d", c.address);
        // An address without files gives an empty list, written as "" in the table; otherwise just
        // the first candidate is compared.
        EXPECT_EQ(files.empty() ? "" : files.front().string(), c.firstFile) << c.address;
    }
}

} // namespace
} // namespace platform
