/*
 * Drives the characters' sung and missed poses through SetAnim and reads them back as animator
 * parameters. Apart from the one without an Animator, the tests load a controller through
 * animated() and add the character to the same object. SetAnim changes the parameters at once,
 * while release timers and state changes need frames to run, so the tests step the stage to just
 * before and just after the expected change.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameplayStage.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Player_SingingFail_FMS.h"
#include "gameplay/Rocco.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

// Callers reach the new object through the returned Animator to add the character beside it. If
// loading fails, the Animator comes back with no controller set.
platform::Animator& animated(GameplayStage& stage, const char* controller) {
    auto& object = stage.engine().createObject(controller);
    auto& animator = object.addComponent<platform::Animator>();
    auto loaded = platform::AnimatorController::load(
        stage.engine().dataPath(std::string{"Animators/"} + controller + ".json"));
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value.
    EXPECT_TRUE(loaded) << loaded.error();
    if (loaded)
        animator.setController(*loaded);
    return animator;
}

TEST(CharacterTest, TapNotePoseIsHeldForFiveOverTheSpeedRatio) {
    GameplayStage stage;
    auto& animator = animated(stage, "Rocco");
    auto& rocco = animator.object().addComponent<Rocco>();
    const auto& game = stage.game();
    const float hold = 5.0f / (game.travel().distanceTwoArrow / game.travel().speedMoveArrow);
    EXPECT_FLOAT_EQ(
        BaseEnemy::releaseSeconds(0.0f, game.travel().distanceTwoArrow, game.travel().speedMoveArrow), hold);
    // A first argument of 0.5 leaves the result at 5 / (8 / 2) = 1.25.
    EXPECT_FLOAT_EQ(BaseEnemy::releaseSeconds(0.5f, 8.0f, 2.0f), 5.0f / 4.0f);

    rocco.SetAnim(StatusObject::Singing_Left, 0.0f);
    EXPECT_TRUE(animator.getBool("isLeft"));
    const int heldFrames = static_cast<int>(hold * 60.0f);
    // The hold is cut to whole frames, so the pose is checked two frames before that count and two
    // after it, not on the exact frame.
    stage.frames(heldFrames - 2);
    EXPECT_TRUE(animator.getBool("isLeft"));
    stage.frames(4);
    EXPECT_FALSE(animator.getBool("isLeft"));
}

TEST(CharacterTest, NewNoteCutsThePreviousPoseAndItsTimer) {
    GameplayStage stage;
    auto& animator = animated(stage, "Rocco");
    auto& rocco = animator.object().addComponent<Rocco>();
    rocco.SetAnim(StatusObject::Singing_Left, 0.0f);
    stage.frames(30);
    rocco.SetAnim(StatusObject::Singing_Down, 0.0f);
    EXPECT_FALSE(animator.getBool("isLeft"));
    EXPECT_TRUE(animator.getBool("isDown"));
    const auto& game = stage.game();
    const float hold =
        BaseEnemy::releaseSeconds(0.0f, game.travel().distanceTwoArrow, game.travel().speedMoveArrow);
    // The first note's timer would have ended here; only the second one runs.
    stage.frames(static_cast<int>(hold * 60.0f) - 32);
    // Here the second pose is still 32 frames short of its hold; the 36 below carry it 4 past.
    EXPECT_TRUE(animator.getBool("isDown"));
    stage.frames(36);
    EXPECT_FALSE(animator.getBool("isDown"));
}

TEST(CharacterTest, WithoutAnimatorNothingHappens) {
    GameplayStage stage;
    auto& rocco = stage.engine().createObject("Bare").addComponent<Rocco>();
    rocco.SetAnim(StatusObject::Singing_Up, 0.0f);
    EXPECT_EQ(rocco.statusCur, StatusObject::None);
    EXPECT_FALSE(rocco.releaseTimer);
}

TEST(CharacterTest, PlayerMissPicksOneOfFourMissAnimations) {
    GameplayStage stage;
    auto& animator = animated(stage, "Player");
    auto& player = animator.object().addComponent<PlayerController>();
    std::set<int> seen;
    // With even odds, the chance that 200 draws leave out one of the four values is about 4 *
    // 0.75^200, far too small to matter.
    for (int i = 0; i < 200; ++i) {
        player.SetAnim(StatusObject::Singing_Left);
        player.SetAnim(StatusObject::Singing_Fail);
        const int miss = animator.getInteger("isFail");
        ASSERT_GE(miss, 1);
        ASSERT_LE(miss, 4);
        EXPECT_FALSE(animator.getBool("isLeft"));
        seen.insert(miss);
        player.EnterSingin_Fail();
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(CharacterTest, EnteringTheMissStateResetsTheSelector) {
    Player_SingingFail_FMS::registerType();
    GameplayStage stage;
    auto& animator = animated(stage, "Player");
    auto& player = animator.object().addComponent<PlayerController>();
    player.SetAnim(StatusObject::Singing_Fail);
    // Without this, a selector that was never set would pass the check for 0 below.
    ASSERT_NE(animator.getInteger("isFail"), 0);
    // The controller moves into the miss state, whose behaviour resets it.
    stage.frames(2);
    EXPECT_EQ(animator.getInteger("isFail"), 0);
}

} // namespace
