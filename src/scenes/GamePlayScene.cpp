/*
 * Registers the gameplay scene's builder and, when the scene is built, puts the stage together in
 * a fixed order. The controller is created early because the later builders are handed it or its
 * HUD record and store their references there. The HUD comes last: its key hints follow the
 * receptors that the lanes have wired by then.
 */
#include "scenes/GamePlayScene.h"

#include "gameplay/GameManger.h"
#include "gameplay/Player_SingingFail_FMS.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GamePlaySceneKeys.h"
#include "scenes/GamePlaySceneLayout.h"
#include "scenes/GamePlaySceneParts.h"
#include "state/ObjectPooling.h"
#include "state/ObjectTag.h"

void registerGamePlayScene(platform::Engine& engine) {
    Player_SingingFail_FMS::registerType();
    engine.scenes().registerScene(ObjectTag::Scene_GamePlay, buildGamePlayScene);
}

void buildGamePlayScene(platform::Engine& engine) {
    buildCamera(engine);
    const auto* pool = ObjectPooling::THIS.get();
    // Without a game-state object the song counts as not pixel art, so the scene still builds with
    // the ordinary pictures.
    const bool pixelArt = pool != nullptr && pool->characterTraits.isPixelArtSong(pool->iD_MUSIC);
    const ScenePictures pictures = GamePlayScenePictures::load(engine, pixelArt);

    // The controller comes first, so it runs before the objects it drives
    // within each frame; its references are wired as the scene grows.
    auto& holder = engine.createObject("GameManger");
    auto& game = holder.addComponent<GameManger>();
    // Must sit on the controller's own object before the HUD is built: buildHud looks it up there
    // to pass on rebound lane keys.
    holder.addComponent<GamePlaySceneKeys>();
    game.travel().speedMoveArrow = gameplay_layout::TRAVEL_SECONDS;
    game.hud().objSick = judgementTemplate(Type_EffectText::Sick, pictures);
    game.hud().objGood = judgementTemplate(Type_EffectText::Good, pictures);
    game.hud().objBad = judgementTemplate(Type_EffectText::Bad, pictures);
    game.hud().objShit = judgementTemplate(Type_EffectText::Shit, pictures);
    game.hud().objcombo = comboTemplate(pictures);

    buildTracks(engine, game.hud());
    buildLanes(engine, game.hud(), pictures);
    buildCharacters(engine, game.hud());
    buildCountdown(engine, game.hud());
    buildHud(engine, game, pictures);
}
