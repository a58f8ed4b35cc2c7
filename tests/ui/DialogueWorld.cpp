/*
 * Drives the real game from its boot scene into the tutorial's gameplay and on through its
 * dialogue. The constructor writes the chart and silent tracks, registers the scenes and loads the
 * first; startTutorial then waits for home, selects the song and asks the loader for gameplay.
 * Tests move on by taps and clicks, with waits between them that run frames until a state is seen.
 * The controller and popup are reached through static THIS handles, so startTutorial must have
 * succeeded before game() or dialogue() is used.
 */
#include "ui/DialogueWorld.h"

#include <gtest/gtest.h>

#include "platform/ads/HouseAdvertService.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/BootScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/TemplateCharacterTypes.h"
#include "state/ObjectPooling.h"
#include "state/Run.h"
#include "ui/Loading.h"

namespace {

constexpr ID_MUSIC TUTORIAL_SONG{22};
constexpr ID_STORY TUTORIAL_STORY{1};

// One player note, early enough to be missed when nobody presses it.
constexpr const char* TUTORIAL_CHART =
    R"({"song": {"song": "Tutorial", "bpm": 96, "needsVoices": true, "speed": 1.0,
  "notes": [{"lengthInSteps": 16, "bpm": 96, "mustHitSection": true, "typeOfSection": 0,
             "sectionNotes": [[500.0, 0, 0]]}]}})";

// Both lookups are dereferenced unchecked, so the loaded tables must hold story 1 with song 22 by
// the time this is called.
const ConversationMuiscEmpty& tutorialScripts(const ObjectPooling& pool) {
    return *pool.conversationData.find(TUTORIAL_STORY)->find(TUTORIAL_SONG);
}

} // namespace

DialogueWorld::DialogueWorld() {
    // No advert ever fills, so every interstitial's step runs one frame later
    // and the dialogue flows need no advert to be closed.
    platform::HouseAdvertService::find(engine)->setFault(platform::AdvertFault::NoFill);
    // Written before the boot scene loads, so the files are in place for whatever reads them
    // first.
    data.write("Data/tutorial-easy.json", TUTORIAL_CHART);
    writeSilence("Music/tutorial.wav", TRACK_SECONDS);
    writeSilence("Voices/tutorial.wav", TRACK_SECONDS);
    TemplateCharacterTypes::registerGameCharacters();
    registerBootScene(engine);
    engine.scenes().registerScene("Home", [](platform::Engine&) {});
    registerGamePlayScene(engine);
    engine.scenes().loadScene(BOOT_SCENE);
}

ObjectPooling& DialogueWorld::pool() const {
    return *ObjectPooling::THIS;
}

bool DialogueWorld::startTutorial(std::optional<ID_ENEMY> opponent) {
    const bool home = runUntil([&] {
                          auto* loader = ObjectPooling::LoadingScene.as<Loading>().get();
                          return loader != nullptr && engine.scenes().activeSceneName() == "Home" &&
                                 loader->cgThis->alpha == 0.0f;
                      }) > 0;
    if (!home)
        return false;
    pool().run().startTutorial();
    // Set after the run's own selection, so that a given opponent is the one that stands.
    if (opponent)
        pool().idEnemy = *opponent;
    ObjectPooling::sceneLoader()->LoadNewScene("GamePlay", false);
    // With an empty handle there is no earlier controller to wait out.
    return waitForScene({});
}

bool DialogueWorld::waitForNewScene() {
    // Passing the controller still up lets waitForScene tell the old scene from the new. Call this
    // before the next scene is up, or the wait is for that one to go.
    return waitForScene(GameManger::THIS);
}

bool DialogueWorld::waitForScene(platform::Ref<GameManger> previous) {
    // Up once the new controller has built its notes: the dialogue (or the countdown) has begun.
    return runUntil([&] {
               auto* game = GameManger::THIS.get();
               return game != nullptr && !previous && Popup_Conversation::THIS &&
                      game->notes().countNote > 0 &&
                      ObjectPooling::LoadingScene.as<Loading>()->cgThis->alpha == 0.0f;
           }) > 0;
}

void DialogueWorld::tap() {
    const platform::Vec2 size = engine.renderer().screenSize();
    const platform::Vec2 middle{size.x / 2, size.y / 2};
    engine.input().simulatePointerDown(middle);
    engine.input().simulatePointerUp(middle);
    engine.frame();
}

void DialogueWorld::click(const std::string& name) {
    auto found = engine.find(name);
    if (!found) {
        ADD_FAILURE() << "no active " << name;
        return;
    }
    // The button is pressed through its component, not by a pointer, so its place on the screen
    // plays no part.
    auto* button = found->getComponent<platform::Button>();
    button->press();
    button->release(true);
    engine.frame();
}

bool DialogueWorld::waitForLine() {
    // The limit is 2 * 60 = 120 frames. At least one frame runs even if the line is already
    // waiting, since the check follows the frame.
    return runUntil([&] { return dialogue().isWaitingForTap(); }, framesFor(2.0f)) > 0;
}

bool DialogueWorld::waitForCountdown() {
    return runUntil([&] { return game().hud().cgStart->alpha == 1.0f; }, framesFor(2.0f)) > 0;
}

const std::vector<Conversation>& DialogueWorld::startLines() const {
    return tutorialScripts(pool()).listConversationStart;
}

const std::vector<Conversation>& DialogueWorld::endLines() const {
    return tutorialScripts(pool()).listConversationEnd;
}
