/*
 * Checks the life of scene objects and their components: hook order, removal, delays, copies,
 * transforms and lookups. Small components record what the engine does to them, and the tests step
 * the engine one frame at a time. Removal is asked for at one moment and carried out at the end of
 * a frame, so most tests check a handle before and after frame(). Delays are counted in frames of
 * 1/60 s of game time.
 */
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Records the hooks it receives, in order.
struct Recorder : Component {
    // Borrowed, and written to until onDestroy has run, so the vector must live at least that
    // long.
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void awake() override { log->push_back("awake"); }
    void start() override { log->push_back("start"); }
    void update() override { log->push_back("update"); }
    void onEnable() override { log->push_back("enable"); }
    void onDisable() override { log->push_back("disable"); }
    void onDestroy() override { log->push_back("destroy"); }
};

struct SelfDestroyer : Component {
    int updates = 0;
    void update() override {
        ++updates;
        engine().destroy(Ref<SceneObject>(&object()));
        engine().destroy(Ref<SceneObject>(&object())); // twice is harmless
    }
};

struct Partner : Component {};
// Notes at awake whether a Partner is already there. Adding components to a live object wakes each
// at once, so a Partner added afterwards would be missed.
struct NeedsPartner : Component {
    bool sawPartner = false;
    void awake() override { sawPartner = object().getComponent<Partner>() != nullptr; }
};

} // namespace

TEST(SceneObject, HooksRunInLifecycleOrder) {
    Engine engine;
    std::vector<std::string> log;
    SceneObject& object = engine.createObject("o");
    object.addComponent<Recorder>(&log);
    // Adding the component wakes and enables it at once; start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
    engine.frame();
    engine.frame();
    object.setActive(false);
    engine.frame(); // inactive: no update
    object.setActive(true);
    // The object stays until the end of the next frame, so that frame still gives it an update
    // before the final disable and destroy. Start appears once in the list, although the object
    // was enabled twice.
    engine.destroy(Ref<SceneObject>(&object));
    engine.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "update", "disable",
                                             "enable", "update", "disable", "destroy"}));
}

TEST(SceneObject, HandleReadsEmptyAfterTheFrameOfRemoval) {
    Engine engine;
    SceneObject& parent = engine.createObject("parent");
    SceneObject& child = engine.createObject("child", Ref<SceneObject>(&parent));
    Ref<SceneObject> parentRef(&parent), childRef(&child);
    Ref<Partner> component(&child.addComponent<Partner>());
    engine.destroy(parentRef);
    EXPECT_TRUE(parentRef) << "removal is deferred to the end of the frame";
    engine.frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(component);
}

TEST(SceneObject, RemovingItselfFromItsOwnUpdateIsSafe) {
    Engine engine;
    SceneObject& object = engine.createObject("o");
    Ref<SelfDestroyer> self(&object.addComponent<SelfDestroyer>());
    // Update asks for the removal twice within this frame. The second frame shows that no leftover
    // request trips over the missing object.
    engine.frame();
    EXPECT_FALSE(self);
    engine.frame();
}

TEST(SceneObject, RemovalAfterDelayFollowsGameTime) {
    Engine engine; // fixed 1/60 s frames
    Ref<SceneObject> object(&engine.createObject("o"));
    engine.destroy(object, 0.5f);
    // Half a second is 30 frames of 1/60 s, so after 29 the object has one left. The 100 paused
    // frames add nothing, and the single frame after them completes the delay.
    for (int i = 0; i < 29; ++i)
        engine.frame();
    EXPECT_TRUE(object);
    engine.time().timeScale = 0;
    for (int i = 0; i < 100; ++i)
        engine.frame();
    EXPECT_TRUE(object) << "a paused game does not count down";
    engine.time().timeScale = 1;
    engine.frame();
    EXPECT_FALSE(object);
}

// A pooled object goes back to its pool on the frame its fresh copy would have
// been removed, and stays there to be shown again.
TEST(SceneObject, DeactivationAfterDelayKeepsStepWithRemovalAfterDelay) {
    std::vector<std::string> log; // outlives the engine, whose end the recorder logs
    Engine engine;
    Ref<SceneObject> removed(&engine.createObject("removed"));
    auto& pooled = engine.createObject("pooled");
    pooled.addComponent<Recorder>(&log);
    engine.frame();
    engine.destroy(removed, 0.5f);
    engine.deactivate(Ref<SceneObject>(&pooled), 0.5f);
    // Forty frames go past the thirtieth, where both delays end. Comparing after each frame
    // catches a difference of even one.
    for (int frame = 0; frame < 40; ++frame) {
        engine.frame();
        ASSERT_EQ(pooled.activeSelf(), static_cast<bool>(removed)) << "frame " << frame;
    }
    EXPECT_FALSE(removed);
    EXPECT_EQ(std::count(log.begin(), log.end(), "disable"), 1);
    pooled.setActive(true);
    EXPECT_EQ(log.back(), "enable");
}

TEST(SceneObject, TemplateCopyWakesComponentsAfterAllExist) {
    Engine engine;
    Prefab prefab{"arrow", [](Engine&, SceneObject& root) {
                      root.addComponent<NeedsPartner>();
                      root.addComponent<Partner>();
                  }};
    // NeedsPartner is added before Partner, so it sees its partner only because the copy holds
    // back awake until the whole template is built.
    Ref<SceneObject> copy = engine.instantiate(prefab, Vec3{1, 2, 0});
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->getComponent<NeedsPartner>()->sawPartner);
    EXPECT_EQ(copy->position(), (Vec3{1, 2, 0}));
}

TEST(SceneObject, WorldTransformFollowsParentScaleAndPosition) {
    Engine engine;
    SceneObject& parent = engine.createObject("parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 1});
    SceneObject& child = engine.createObject("child", Ref<SceneObject>(&parent));
    child.setLocalPosition({1, 1, 0});
    // World position is the parent's position plus its scale times the local one: 10 + 2 * 1 = 12
    // and 0 + 2 * 1 = 2. Setting the world position goes the other way: (14 - 10) / 2 = 2 and 4 /
    // 2 = 2.
    EXPECT_EQ(child.position(), (Vec3{12, 2, 0}));
    child.setPosition({14, 4, 0});
    EXPECT_EQ(child.localPosition(), (Vec3{2, 2, 0}));
    EXPECT_EQ(parent.findChild("child").get(), &child);
    EXPECT_FALSE(parent.findChild("child/none"));
}

TEST(SceneObject, DelayedCallByNameRunsOnceAndDiesWithItsComponent) {
    Engine engine;
    SceneObject& a = engine.createObject("a");
    auto& ca = a.addComponent<Partner>();
    int calls = 0;
    ca.offer("Ping", [&] { ++calls; });
    ca.invoke("Ping", 0.1f);
    SceneObject& b = engine.createObject("b");
    auto& cb = b.addComponent<Partner>();
    // Adds 100 so that the total tells who called: 1 is right, 2 means the first ran twice, and
    // 101 means the removed component still got its call.
    cb.offer("Ping", [&] { calls += 100; });
    cb.invoke("Ping", 0.1f);
    // The object goes at the end of the first frame, well before the 0.1 s, or six frames, have
    // passed.
    engine.destroy(Ref<SceneObject>(&b));
    for (int i = 0; i < 30; ++i)
        engine.frame();
    EXPECT_EQ(calls, 1);
}

namespace {
// Looks every Partner up as it goes, so the lookup runs while an object is being removed.
struct PartnerCounter : Component {
    std::size_t* seen;
    explicit PartnerCounter(std::size_t* s) : seen(s) {}
    // Writes through a borrowed pointer, because the component itself is gone by the time the test
    // reads the count.
    void onDestroy() override { *seen = engine().findObjectsOfType<Partner>().size(); }
};
} // namespace

TEST(SceneObject, LookingUpComponentsOfATypeFollowsEveryArrivalAndRemoval) {
    Engine engine;
    auto partners = [&] { return engine.findObjectsOfType<Partner>(); };
    SceneObject& a = engine.createObject("a");
    Partner& first = a.addComponent<Partner>();
    EXPECT_EQ(partners(), std::vector<Partner*>{&first});
    SceneObject& b = engine.createObject("b");
    Partner& second = b.addComponent<Partner>();
    std::size_t seenWhileGoing = 0;
    b.addComponent<PartnerCounter>(&seenWhileGoing);
    // Creation order, and a type that is not a component's own is found through it.
    EXPECT_EQ(partners(), (std::vector<Partner*>{&first, &second}));
    // Asking for the base type finds both Partners and the PartnerCounter.
    EXPECT_EQ(engine.findObjectsOfType<Component>().size(), 3u);
    engine.destroy(Ref<SceneObject>(&b));
    engine.frame();
    EXPECT_EQ(seenWhileGoing, 2u) << "onDestroy still sees its own object's components";
    EXPECT_EQ(partners(), std::vector<Partner*>{&first}) << "a list read during the removal went stale";
    // The list passed in is replaced, not added to: three null entries go in and one Partner comes
    // out.
    std::vector<Partner*> reused{nullptr, nullptr, nullptr};
    engine.findObjectsOfType(reused);
    EXPECT_EQ(reused, std::vector<Partner*>{&first});
    engine.destroy(Ref<SceneObject>(&a));
    engine.frame();
    EXPECT_TRUE(partners().empty());
}
