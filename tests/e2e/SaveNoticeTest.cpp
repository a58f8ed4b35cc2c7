// The player sees, in the window, that progress cannot be saved and why, and
// plays on with it kept in memory.
#include <gtest/gtest.h>

#include <fstream>

#include "HomeGame.h"
#include "app/CommandLine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"
#include "ui/Loading.h"
#include "ui/PopupNotice.h"

namespace {

TEST(SaveNotice, AnUnwritableDataFolderIsToldOverTheHomeMenu) {
    TempFolder elsewhere;
    const std::string blocker = elsewhere.write("singoff", "a file where the folder should be");
    HomeGame game(false, [&](CommandLine& options) { options.dataDir = blocker; });
    ASSERT_TRUE(game.awaitHome());

    const auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
    ASSERT_NE(loader, nullptr);
    PopupNotice* notice = loader->generalNotice.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isOpen()) << "the notice is up while the home menu shows";
    EXPECT_EQ(notice->txtMessage->text, "progress cannot be saved: the data folder is not a folder");
    // Drawn over the home menu: no enclosing group hides it with the overlay.
    float alpha = 1.0f;
    for (platform::SceneObject* o = &notice->object(); o != nullptr; o = o->parent().get())
        if (const auto* group = o->getComponent<platform::CanvasGroup>())
            alpha *= group->alpha;
    EXPECT_GT(alpha, 0.5f);

    // Progress goes on in memory.
    game.engine.prefs().setInt(ObjectTag::COIN, 250);
    game.pool().flushStore();
    EXPECT_EQ(game.engine.prefs().getInt(ObjectTag::COIN), 250);
    EXPECT_TRUE(game.engine.prefs().dirty()) << "kept for the next flush";
}

} // namespace
