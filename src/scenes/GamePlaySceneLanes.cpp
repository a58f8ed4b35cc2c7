// The four lanes: receptors with their boxes and pressed looks, the spawn
// points below the screen, the lane glows and the arrow templates.
#include <string>

#include "gameplay/SongHud.h"
#include "gameplay/TargetArrow.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GamePlaySceneLayout.h"
#include "scenes/GamePlaySceneParts.h"
#include "state/ObjectTag.h"

namespace {

using namespace gameplay_layout;

// Indexed by lane, 0 left to 3 right, like LANE_X and the picture arrays. The names become part of
// object names and of the receptor's animator controller name, so changing one also changes which
// asset is loaded.
constexpr std::array<const char*, 4> LANE_NAMES{"Left", "Down", "Up", "Right"};
// Must keep the same lane order as LANE_NAMES, since both are read with one index.
const std::array<std::string, 4> LANE_TAGS{ObjectTag::tag_Left, ObjectTag::tag_Down, ObjectTag::tag_Up,
                                           ObjectTag::tag_Right};
// The glow rises from the receptor row down the lane.
constexpr float GLOW_CENTRE_BELOW_RECEPTOR = 3.9f;
constexpr float GLOW_WIDTH_SCALE = 0.75f;

// Builds a receptor as two objects: the root holds the position, tag, trigger box and TargetArrow,
// while a child holds the sprite and animator. The receptor scale is set on the child alone, so
// the root carrying the box stays unscaled. The returned reference is to the component on the
// root.
TargetArrow& buildReceptor(platform::Engine& engine, std::size_t lane, const ScenePictures& pictures,
                           const platform::Ref<platform::SceneObject>& effectText) {
    auto& receptor = engine.createObject(std::string{"Receptor"} + LANE_NAMES[lane]);
    receptor.tag = LANE_TAGS[lane];
    receptor.setPosition({LANE_X[lane], RECEPTOR_Y, 0.0f});
    auto& box = receptor.addComponent<platform::BoxCollider2D>();
    box.isTrigger = true;
    box.size = RECEPTOR_BOX;

    auto& visual = engine.createObject("Visual", platform::Ref<platform::SceneObject>(&receptor));
    visual.setLocalScale({RECEPTOR_SCALE, RECEPTOR_SCALE, RECEPTOR_SCALE});
    auto& sprite = visual.addComponent<platform::SpriteRenderer>();
    sprite.picture = pictures->receptor[lane];
    sprite.sortingOrder = ORDER_RECEPTOR;
    auto& animator = visual.addComponent<platform::Animator>();
    // Lane 0 gives "ReceptorLeft", or "ReceptorLeft Pixel" for a pixel art song; the space belongs
    // to the name.
    const std::string controllerName =
        std::string{"Receptor"} + LANE_NAMES[lane] + (pictures->pixelArt ? " Pixel" : "");
    // A controller that fails to load does not stop the build: the receptor keeps its still
    // picture and is wired as usual, with no controller set on its animator.
    if (auto controller = engine.assets().loadAnimatorController(controllerName)) {
        animator.setController(*controller);
    }

    auto& target = receptor.addComponent<TargetArrow>();
    target.anim = platform::Ref<platform::Animator>(&animator);
    target.visual = platform::Ref<platform::SceneObject>(&visual);
    target.posEffectText = effectText;
    target.EffectTrue = hitFlashTemplate(pictures);
    return target;
}

// Places the glow's centre at 3.5 - 3.9 = -0.4, on the lane's own x, and narrows it to three
// quarters of its width. Returns the mask, through which the HUD record reaches the glow.
platform::SpriteMask& buildLaneGlow(platform::Engine& engine, std::size_t lane,
                                    const ScenePictures& pictures) {
    auto& glow = engine.createObject(std::string{"Glow"} + LANE_NAMES[lane]);
    glow.setPosition({LANE_X[lane], RECEPTOR_Y - GLOW_CENTRE_BELOW_RECEPTOR, 0.0f});
    glow.setLocalScale({GLOW_WIDTH_SCALE, 1.0f, 1.0f});
    auto& sprite = glow.addComponent<platform::SpriteRenderer>();
    sprite.picture = pictures->laneGlow[lane];
    sprite.sortingOrder = ORDER_LANE_GLOW;
    auto& mask = glow.addComponent<platform::SpriteMask>();
    // The glow starts switched off, so a lane shows none until its object is activated.
    glow.setActive(false);
    return mask;
}

} // namespace

// Fills the four lane entries of the HUD record, each with a receptor, spawn point, glow mask and
// arrow template. All receptors share one anchor for the judgement words, so it is created before
// the loop.
void buildLanes(platform::Engine& engine, SongHud& hud, const ScenePictures& pictures) {
    auto& effectText = engine.createObject("EffectText");
    effectText.setPosition(EFFECT_TEXT_AT);
    const platform::Ref<platform::SceneObject> effectAnchor(&effectText);

    for (std::size_t lane = 0; lane < 4; ++lane) {
        SongLane& wired = hud.lanes.at(static_cast<std::size_t>(lane));
        wired.receptor = platform::Ref<TargetArrow>(&buildReceptor(engine, lane, pictures, effectAnchor));
        auto& spawn = engine.createObject(std::string{"Spawn"} + LANE_NAMES[lane]);
        // Shares its x with the receptor, so the way between them is straight up: from -5.1 to
        // 3.5, 8.6 units.
        spawn.setPosition({LANE_X[lane], SPAWN_Y, 0.0f});
        wired.button = platform::Ref<platform::SceneObject>(&spawn);
        wired.mask = platform::Ref<platform::SpriteMask>(&buildLaneGlow(engine, lane, pictures));
        wired.arrow = arrowTemplate(static_cast<int>(lane), pictures);
    }
}
