// The template objects of the gameplay scene: arrows, judgement words, the
// combo counter and the hit flash.
#include <string>

#include "gameplay/ArrowMove_Down.h"
#include "gameplay/ArrowMove_Left.h"
#include "gameplay/ArrowMove_Right.h"
#include "gameplay/ArrowMove_Up.h"
#include "gameplay/ComboText.h"
#include "gameplay/EffectText.h"
#include "gameplay/Effect_Arrow.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GamePlaySceneLayout.h"
#include "scenes/GamePlaySceneParts.h"

namespace {

// Names the template objects only, in the same lane order as the pictures: lane 2 becomes
// "ArrowUp".
constexpr std::array<const char*, 4> LANE_NAMES{"Left", "Down", "Up", "Right"};

// Each lane has its own arrow class, returned as the common ArrowMove so that arrowTemplate fills
// the fields in one place. Lane 3 is taken by the default branch, which also satisfies the
// compiler that every path returns.
ArrowMove& addArrowComponent(platform::SceneObject& root, int lane) {
    switch (lane) {
    case 0:
        return root.addComponent<ArrowMove_Left>();
    case 1:
        return root.addComponent<ArrowMove_Down>();
    case 2:
        return root.addComponent<ArrowMove_Up>();
    default:
        return root.addComponent<ArrowMove_Right>();
    }
}

// Digit slots of the combo counter, in world units at scale 1.
constexpr float DIGIT_SPACING = 0.42f;
// Shrinks each digit but not the gaps, as the slot positions are measured in the row's units.
constexpr float DIGIT_SCALE = 0.7f;
// The digits hang this far under the counter's own place (which its judgement
// word sets just under its middle), so the count reads below the word's
// letters instead of over them, wherever in their hop they are.
constexpr float DIGIT_DROP = 1.0f;

} // namespace

// `lane` must be 0 to 3, because it indexes the name table and the picture arrays without a check.
// The build function holds its own share of the pictures, so they live as long as the template
// does.
platform::Prefab arrowTemplate(int lane, ScenePictures pictures) {
    const auto index = static_cast<std::size_t>(lane);
    return platform::Prefab{std::string{"Arrow"} + LANE_NAMES[index],
                            [lane, index, pictures](platform::Engine& engine, platform::SceneObject& root) {
                                root.addComponent<platform::SpriteRenderer>();
                                root.addComponent<platform::Rigidbody2D>();
                                auto& box = root.addComponent<platform::BoxCollider2D>();
                                box.isTrigger = true;
                                // The trail is a child of the arrow, so it moves along with it and
                                // needs no movement of its own.
                                auto& trailObject =
                                    engine.createObject("Trail", platform::Ref<platform::SceneObject>(&root));
                                auto& trail = trailObject.addComponent<platform::SpriteRenderer>();
                                // Tiled repeats the picture along the trail's length instead of
                                // stretching it.
                                trail.drawMode = platform::SpriteDrawMode::Tiled;
                                // Switched off to begin with, so a new arrow shows no trail until
                                // it is enabled.
                                trail.setEnabled(false);

                                // Added after the sprite, body, collider and trail, so these are
                                // already there when the arrow component arrives.
                                auto& arrow = addArrowComponent(root, lane);
                                arrow.sprTrail = platform::Ref<platform::SpriteRenderer>(&trail);
                                // Both sides' heads and trails are supplied, since one template
                                // serves the player's and the opponent's notes.
                                arrow.sprCanPress = pictures->playerHead[index];
                                arrow.sprCanNotPress = pictures->opponentHead[index];
                                arrow.sprTailHold = pictures->playerTrail[index];
                                arrow.sprTailNotClick = pictures->opponentTrail[index];
                            }};
}

platform::Prefab judgementTemplate(Type_EffectText judgement, ScenePictures pictures) {
    // The enum's words start at 1 and the pictures at 0, so value 3 gives index 2. Value 0 would
    // give -1, which turns into a huge unsigned number; the size check below catches it and leaves
    // the picture empty.
    const auto index = static_cast<std::size_t>(static_cast<int>(judgement) - 1);
    return platform::Prefab{
        "Judgement", [judgement, index, pictures](platform::Engine&, platform::SceneObject& root) {
            // Made inactive before any component is added, so the word doesn't start playing while
            // it is still being built.
            root.setActive(false);
            auto& sprite = root.addComponent<platform::SpriteRenderer>();
            sprite.picture = index < pictures->judgement.size() ? pictures->judgement[index] : nullptr;
            // The hit effects are layered around this order: the flash one below, the word on it
            // and the combo digits one above.
            sprite.sortingOrder = gameplay_layout::ORDER_EFFECT;
            auto& text = root.addComponent<EffectText>();
            text.typeEffect = judgement;
            text.sprText = platform::Ref<platform::SpriteRenderer>(&sprite);
        }};
}

platform::Prefab comboTemplate(ScenePictures pictures) {
    return platform::Prefab{
        "Combo", [pictures](platform::Engine& engine, platform::SceneObject& root) {
            root.setActive(false);
            auto& combo = root.addComponent<ComboText>();
            // The position in the list is the digit itself: list_number[7] is the picture of a 7.
            combo.list_number.assign(pictures->digit.begin(), pictures->digit.end());
            // The digits hop about their row on their own; the row is what hangs low.
            auto& row = engine.createObject("Digits", platform::Ref<platform::SceneObject>(&root));
            row.setLocalPosition({0.0f, -DIGIT_DROP, 0.0f});
            for (int i = 0; i < 4; ++i) {
                auto& slot = engine.createObject("Digit" + std::to_string(i),
                                                 platform::Ref<platform::SceneObject>(&row));
                // Centres four slots on the row, from right to left: 1.5 × 0.42 puts slot 0 at x =
                // 0.63, then come 0.21, -0.21 and -0.63. A different number of slots needs a
                // different middle than 1.5.
                slot.setLocalPosition({(1.5f - static_cast<float>(i)) * DIGIT_SPACING, 0.0f, 0.0f});
                slot.setLocalScale({DIGIT_SCALE, DIGIT_SCALE, DIGIT_SCALE});
                // The slot starts without a picture; the component holds both the slots and the
                // digit pictures to fill them from.
                auto& sprite = slot.addComponent<platform::SpriteRenderer>();
                sprite.sortingOrder = gameplay_layout::ORDER_EFFECT + 1;
                // Appended in creation order, so list_spr[0] is the rightmost slot, the lowest
                // digit.
                combo.list_spr.emplace_back(&sprite);
            }
        }};
}

// Built inactive like the judgement word, and at 0.6 scale on the root itself, so the scale
// applies to the whole flash.
platform::Prefab hitFlashTemplate(ScenePictures pictures) {
    return platform::Prefab{"HitFlash", [pictures](platform::Engine&, platform::SceneObject& root) {
                                root.setActive(false);
                                root.setLocalScale({0.6f, 0.6f, 0.6f});
                                auto& sprite = root.addComponent<platform::SpriteRenderer>();
                                sprite.picture = pictures->hitFlash;
                                sprite.sortingOrder = gameplay_layout::ORDER_EFFECT - 1;
                                root.addComponent<Effect_Arrow>();
                            }};
}
