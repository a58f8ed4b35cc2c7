/*
 * Runs game states over a preference file that outlives the engine, so a test can restart and see
 * what was saved. Each restart drops the old engine, opens the file again and hands the store to
 * the new engine. Problems logged during an action are collected through a temporary log sink.
 */
#include "GameStateFixture.h"

#include "platform/core/Log.h"

namespace {
// Set only while captureProblems runs, as recordProblem has no parameter for its target.
std::vector<std::string>* g_problems = nullptr;

void recordProblem(std::string_view text, bool isProblem) {
    if (isProblem && g_problems)
        g_problems->emplace_back(text);
}

std::string storePath(const TempFolder& folder) {
    return (folder.path() / "prefs.sqlite").string();
}
} // namespace

void GameStateFixture::SetUp() {
    restartGame();
}

void GameStateFixture::TearDown() {
    engine_.reset();
    // These slots are static and would carry over into the next test.
    for (auto* slot : {&ObjectPooling::LoadingScene, &ObjectPooling::MenuHome, &ObjectPooling::advertManager,
                       &ObjectPooling::analytics, &ObjectPooling::soundManager})
        slot->reset();
}

void GameStateFixture::restartGame(const std::string& dataFolder) {
    // The old store goes with its engine before the same file is reopened.
    engine_.reset();
    engine_ = std::make_unique<platform::Engine>(dataFolder);
    auto store = platform::PreferenceStore::open(storePath(folder_));
    ASSERT_EQ(store->saveProblem(), "");
    engine_->adoptService(std::move(store));
}

ObjectPooling& GameStateFixture::startGame() {
    return engine_->createObject("GameState").addComponent<ObjectPooling>();
}

std::unique_ptr<platform::PreferenceStore> GameStateFixture::durableStore() const {
    auto store = platform::PreferenceStore::open(storePath(folder_));
    EXPECT_EQ(store->saveProblem(), "");
    return store;
}

std::vector<std::string> GameStateFixture::captureProblems(const std::function<void()>& action) {
    std::vector<std::string> problems;
    g_problems = &problems;
    platform::Log::setSink(recordProblem);
    action();
    // The sink is removed before the local vector it writes to goes away.
    platform::Log::setSink(nullptr);
    g_problems = nullptr;
    return problems;
}
