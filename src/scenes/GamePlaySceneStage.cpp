// The stage: camera, the partner and the player, the countdown animation and
// the track players.
#include <string>

#include "gameplay/AnimStart.h"
#include "gameplay/BaseEnemy.h"
#include "gameplay/Mirt.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ScreenFit.h"
#include "gameplay/SongHud.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/WorldTouchTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GamePlaySceneLayout.h"
#include "scenes/GamePlaySceneParts.h"
#include "scenes/TemplatesUi.h"

namespace {

using namespace gameplay_layout;

// Animation controller resources of the scene's own characters.
constexpr const char* PLAYER_ANIMATOR = "Player";
constexpr const char* PARTNER_ANIMATOR = "Girl";
constexpr const char* COUNTDOWN_ANIMATOR = "Countdown";

// Gives the object a sprite at the given drawing order and an animator running the named
// controller. If the controller can't be loaded, the problem is logged and the animator is
// returned without one, so callers can always keep the reference and the scene is still built.
platform::Animator& addAnimated(platform::Engine& engine, platform::SceneObject& object,
                                const char* controllerName, int order) {
    auto& sprite = object.addComponent<platform::SpriteRenderer>();
    sprite.sortingOrder = order;
    auto& animator = object.addComponent<platform::Animator>();
    if (auto controller = engine.assets().loadAnimatorController(controllerName)) {
        animator.setController(*controller);
    } else {
        platform::Log::problem(std::string{"animation controller "} + controllerName + ": " +
                               controller.error());
    }
    return animator;
}

} // namespace

platform::SceneObject& buildCamera(platform::Engine& engine) {
    auto& holder = engine.createObject("Main Camera");
    // The camera's banner strip is a share of the height and the canvas's is a fixed number of
    // units. Both must describe the same strip, so changing one without the other stops the build
    // here.
    static_assert(BANNER_SHARE * CANVAS_REFERENCE.y == ui_kit::BANNER_HEIGHT);
    auto& camera = holder.addComponent<platform::Camera>();
    frameStage(camera, CAMERA_SIZE);
    return holder;
}

// For each character the HUD receives a Ref to its component and two places: the one it stands at
// here and the one for the wide versus layout. The object is deactivated last, once its components
// are added and set to Idle, and the Ref is how it is reached while hidden.
void buildCharacters(platform::Engine& engine, SongHud& hud) {
    auto& partner = engine.createObject("Partner");
    partner.setPosition(PARTNER_AT);
    addAnimated(engine, partner, PARTNER_ANIMATOR, ORDER_PARTNER);
    auto& mirt = partner.addComponent<Mirt>();
    mirt.statusCur = StatusObject::Idle;
    partner.setActive(false);
    // Held as BaseEnemy, so the users of the HUD don't depend on which character class the partner
    // is.
    hud.girl = platform::Ref<BaseEnemy>(&mirt);
    hud.posGirCur = PARTNER_AT;
    hud.posGirVsParent = PARTNER_AT_VS_WIDE;

    auto& player = engine.createObject("Player");
    player.setPosition(PLAYER_AT);
    addAnimated(engine, player, PLAYER_ANIMATOR, ORDER_PLAYER);
    auto& singer = player.addComponent<PlayerController>();
    singer.statusCur = StatusObject::Idle;
    // Only the player gets a touch target; the partner has none.
    player.addComponent<platform::WorldTouchTarget>();
    player.addComponent<Player>();
    player.setActive(false);
    hud.playerController_Main = platform::Ref<PlayerController>(&singer);
    hud.posMainCur = PLAYER_AT;
    hud.posMainVsParent = PLAYER_AT_VS_WIDE;
}

void buildCountdown(platform::Engine& engine, SongHud& hud) {
    auto& countdown = engine.createObject("Countdown");
    countdown.setPosition(COUNTDOWN_AT);
    auto& animator = addAnimated(engine, countdown, COUNTDOWN_ANIMATOR, ORDER_COUNTDOWN);
    countdown.addComponent<AnimStart>();
    countdown.setActive(false);
    // The HUD keeps the animator, not the object, since the animation is what the countdown
    // drives.
    hud.animStart = platform::Ref<platform::Animator>(&animator);
    // The speed is only handed to the HUD; the animator itself is left at its own speed here.
    hud.speedAnim = COUNTDOWN_SPEED;
}

// All three sources sit on one object and so share its lifetime. They get no clip here, only their
// volume group.
void buildTracks(platform::Engine& engine, SongHud& hud) {
    auto& tracks = engine.createObject("Tracks");
    hud.audioSourceMain = platform::Ref<platform::AudioSource>(&tracks.addComponent<platform::AudioSource>());
    hud.audioSourceVoices =
        platform::Ref<platform::AudioSource>(&tracks.addComponent<platform::AudioSource>());
    hud.audioSourceVoicesp =
        platform::Ref<platform::AudioSource>(&tracks.addComponent<platform::AudioSource>());
    hud.audioSourceMain->group = platform::AudioGroup::Music;
    // Both voice tracks are in the Voice group, so they follow one setting, apart from the music.
    hud.audioSourceVoices->group = platform::AudioGroup::Voice;
    hud.audioSourceVoicesp->group = platform::AudioGroup::Voice;
}
