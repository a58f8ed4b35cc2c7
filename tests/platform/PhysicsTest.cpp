/*
 * Runs whole engine frames over small scenes of boxes and compares the contacts heard with an
 * exact, ordered list. Every box made by the fixture carries a ContactLog, and all of them append
 * to one shared log, so a single contact shows up once for each listener on each side. The last
 * test needs no frames: it reads world boxes straight from the colliders.
 */
#include "platform/engine/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Writes "<object> enter <other tag>" / "... exit ..." for every contact it hears.
struct ContactLog : Component {
    std::vector<std::string>* log;
    explicit ContactLog(std::vector<std::string>* l) : log(l) {}
    void onTriggerEnter(BoxCollider2D& other) override {
        log->push_back(object().name + " enter " + other.object().tag);
    }
    void onTriggerExit(BoxCollider2D& other) override {
        log->push_back(object().name + " exit " + other.object().tag);
    }
};

struct PhysicsScene : ::testing::Test {
    Engine engine;
    // The engine is declared above because members are initialised in order, and both install
    // calls need it already built.
    Physics2D& physics = Physics2D::install(engine);
    TweenSystem& tweens = TweenSystem::install(engine);
    std::vector<std::string> log;

    SceneObject& box(const std::string& name, Vec3 position, Vec2 size = {1, 1}) {
        SceneObject& object = engine.createObject(name);
        // ContactLog writes the other object's tag, not its name, so the two are made equal to
        // keep the expected lines readable.
        object.tag = name;
        object.setPosition(position);
        object.addComponent<BoxCollider2D>().size = size;
        object.addComponent<ContactLog>(&log);
        return object;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.frame();
    }
};

} // namespace

TEST_F(PhysicsScene, ABoxMovedThroughAnotherEntersOnceAndExitsOnceOnBothSides) {
    SceneObject& arrow = box("arrow", {-5, 0, 0});
    arrow.addComponent<Rigidbody2D>();
    arrow.addComponent<ContactLog>(&log); // every component of the object hears
    box("receptor", {0, 0, 0}, {1.8f, 3.0f});
    // The arrow covers 10 units in one second. Its half width of 0.5 and the receptor's 0.9
    // overlap while x is between -1.4 and 1.4, that is from about 0.36 s to 0.64 s.
    moveLocal(arrow, {5, 0, 0}, 1.0f).setEase(Ease::Linear);

    // Thirty frames of 1/60 s end near 0.5 s, with the arrow around x = 0 and still inside. The
    // next sixty run past the end of the tween, so the exits have come by then.
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"arrow enter receptor", "arrow enter receptor",
                                             "receptor enter arrow"}));
    frames(60);
    EXPECT_EQ(
        log, (std::vector<std::string>{"arrow enter receptor", "arrow enter receptor", "receptor enter arrow",
                                       "arrow exit receptor", "arrow exit receptor", "receptor exit arrow"}));
}

TEST_F(PhysicsScene, NoContactsWhileTimeStandsStill) {
    SceneObject& arrow = box("arrow", {-5, 0, 0});
    box("receptor", {0, 0, 0});
    engine.time().timeScale = 0;
    frames(1);
    // This already overlaps the receptor, but at time scale 0 no fixed step runs, so nothing may
    // be heard until time moves again. Neither box has a Rigidbody2D, and the contact is reported
    // all the same.
    arrow.setPosition({0.2f, 0, 0});
    frames(30);
    EXPECT_TRUE(log.empty());
    engine.time().timeScale = 1;
    frames(2); // the first fixed step of 0.02 s falls in the second frame of 1/60 s
    EXPECT_EQ(log, (std::vector<std::string>{"arrow enter receptor", "receptor enter arrow"}));
}

TEST_F(PhysicsScene, DeactivationExitsButADestroyedBoxLeavesSilently) {
    SceneObject& pooled = box("pooled", {0, 0, 0});
    box("left", {0.5f, 0, 0});
    SceneObject& doomed = box("doomed", {10, 0, 0});
    box("right", {10.5f, 0, 0});
    frames(2);
    // The two pairs, pooled with left and doomed with right, overlap by half a unit each and lie
    // 10 units apart.
    ASSERT_EQ(physics.contactCount(), 2u);
    log.clear();

    // Switching an object off tells both sides of the contact. Destroying one tells neither, so
    // "right" writes no line although its contact is gone too.
    pooled.setActive(false);
    engine.destroy(Ref<SceneObject>(doomed));
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"pooled exit left", "left exit pooled"}));
    EXPECT_EQ(physics.contactCount(), 0u);
}

TEST_F(PhysicsScene, WorldBoxFollowsOffsetAndScaleOfTheObjectAndItsParents) {
    struct Case {
        Vec3 parentScale;
        Vec3 localScale;
        Vec2 offset;
        Vec2 size;
        WorldBox expected;
    };
    // Third row: the parent stands at (1, 1) with scale 2, so the centre is 1 + 1*1*2 = 3 across
    // and 1 + 2*0.5*2 = 3 up. The size becomes 2 by 2, which gives (2, 2) to (4, 4). In the last
    // row the negative scale mirrors the offset, yet min must stay below max.
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}, {0, 0}, {2, 4}, {{0, -1}, {2, 3}}},
        {{1, 1, 1}, {1, 1, 1}, {0, 0.5f}, {1, 3}, {{0.5f, 0}, {1.5f, 3}}},
        {{2, 2, 1}, {1, 0.5f, 1}, {1, 2}, {1, 2}, {{2, 2}, {4, 4}}},
        {{-1, 1, 1}, {1, 1, 1}, {1, 0}, {2, 2}, {{-1, 0}, {1, 2}}},
    };
    for (const Case& c : cases) {
        SceneObject& parent = engine.createObject("parent");
        parent.setPosition({1, 1, 0});
        parent.setLocalScale(c.parentScale);
        SceneObject& child = engine.createObject("child", Ref<SceneObject>(parent));
        child.setLocalScale(c.localScale);
        auto& collider = child.addComponent<BoxCollider2D>();
        collider.offset = c.offset;
        collider.size = c.size;
        const WorldBox box = collider.worldBox();
        EXPECT_FLOAT_EQ(box.min.x, c.expected.min.x);
        EXPECT_FLOAT_EQ(box.min.y, c.expected.min.y);
        EXPECT_FLOAT_EQ(box.max.x, c.expected.max.x);
        EXPECT_FLOAT_EQ(box.max.y, c.expected.max.y);
    }
}
