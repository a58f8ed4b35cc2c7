// A stage layer with an animation controller plays its frames during the song: the diner's OPEN
// sign flickers while the player sings.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HomeGame.h"
#include "app/CommandLine.h"
#include "gameplay/GameManger.h"
#include "platform/animation/Animator.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

TEST(StageLayersTest, AnAnimatedLayerShowsItsFramesInTurn) {
    HomeGame game(false, [](CommandLine& c) { c.play = "milkshake"; });
    ASSERT_TRUE(game.runUntil([] { return GameManger::THIS.get() != nullptr; }, 10.0f));
    // A set, so a picture that stays up for many engine frames counts once and only a new one adds
    // an entry.
    std::set<std::string> shown;
    game.runUntil(
        [&] {
            for (platform::Animator* animator : game.engine.findObjectsOfType<platform::Animator>()) {
                const auto* sprite = animator->object().getComponent<platform::SpriteRenderer>();
                // The search is for animators of any kind, so those without a sprite and those
                // showing something else are passed over.
                if (sprite != nullptr && sprite->picture != nullptr &&
                    sprite->picture->name.find("diner/sign_pink") != std::string::npos)
                    shown.insert(sprite->picture->name);
            }
            // Ends the wait at the second picture; a sign stuck on one runs the three seconds out
            // and fails the count below.
            return shown.size() >= 2;
        },
        3.0f);
    EXPECT_EQ(shown.size(), 2u) << "the sign's lit and dark frames";
}

} // namespace
