// The dialogue popup of the gameplay scene: the dim over the stage that takes
// the taps, the two portraits at the screen's sides, the speech panel across
// the bottom with its pointers toward either speaker, and the skip and home
// buttons in the top corners.
#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaFit.h"
#include "scenes/Templates.h"
#include "scenes/TemplatesUi.h"
#include "ui/Popup_Conversation.h"

using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace {

// Native sizes of the dialogue art.
constexpr Vec2 DIALOGUE_PANEL_SIZE{1640, 320};
constexpr Vec2 POINTER_SIZE{160, 120};
constexpr Vec2 SKIP_SIZE{250, 100};
constexpr Vec2 HOME_SIZE{110, 110};
// A portrait's rectangle before the speaker's 1.5 scale: 432-pixel busts drawn 450 wide.
constexpr Vec2 PORTRAIT_SIZE{300, 300};
// Where a portrait stands: its bottom on the panel's top edge, near the
// screen's side, so the 500-unit slide of its hidden position takes it off screen.
constexpr float PORTRAIT_FROM_SIDE = 290;
constexpr float PORTRAIT_FEET = ui_kit::BANNER_HEIGHT + 300;
constexpr float PANEL_BOTTOM = ui_kit::BANNER_HEIGHT + 20;
// Pointers stand on the panel's top edge, beside the speaker's portrait.
constexpr Vec2 POINTER_AT{380, DIALOGUE_PANEL_SIZE.y / 2 + POINTER_SIZE.y / 2 - 14};

// A rectangle anchored at `anchor` of its parent, its pivot at the same point.
SceneObject& anchored(platform::Engine& engine, const std::string& name, SceneObject& parent, Vec2 anchor,
                      Vec2 position, Vec2 size, Vec2 pivot) {
    auto& node = engine.createObject(name, Ref<SceneObject>(&parent));
    auto& rect = node.addComponent<platform::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return node;
}

// A portrait at its hidden position inside a spot on one side of the screen.
Ref<platform::Image> portrait(platform::Engine& engine, const std::string& name, SceneObject& root,
                              Vec2 anchor, float fromSide, Vec2 hidden) {
    auto& spot =
        anchored(engine, name + "Spot", root, anchor, {fromSide, PORTRAIT_FEET}, PORTRAIT_SIZE, {0.5f, 0.0f});
    auto& face = anchored(engine, name, spot, {0.5f, 0.0f}, hidden, PORTRAIT_SIZE, {0.5f, 0.0f});
    auto& image = ui_kit::picture(face, platform::Color::white());
    image.preserveAspect = true;
    image.raycastTarget = false;
    // Shown once a line gives it a speaker.
    image.setEnabled(false);
    face.setLocalScale({Popup_Conversation::PORTRAIT_SCALE, Popup_Conversation::PORTRAIT_SCALE, 1.0f});
    return Ref<platform::Image>(&image);
}

void loadTypingSound(platform::Engine& engine, Popup_Conversation& popup) {
    engine.assets()
        .loadAudioClip("Sounds/typing")
        .completed([ref = Ref<Popup_Conversation>(&popup)](
                       platform::AsyncOperationHandle<platform::AudioClip>& done) {
            auto* target = ref.get();
            if (target != nullptr && done.status() == platform::AsyncStatus::Succeeded)
                target->soundText = done.result();
        });
}

} // namespace

Ref<Popup_Conversation> buildConversationPopup(platform::Engine& engine, SceneObject& canvas) {
    // The popup reads its song's scripts when it wakes, which needs it wired.
    const platform::Engine::AwakeBatch batch(engine);
    auto& root = ui_kit::fill(engine, "Popup_Conversation", canvas);
    ui_kit::picture(root, platform::Color::white(), "art/ui/dialogue/dim");
    auto& group = root.addComponent<platform::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    auto& voice = root.addComponent<platform::AudioSource>();
    voice.loop = true;
    auto& popup = root.addComponent<Popup_Conversation>();
    const Ref<Popup_Conversation> ref(&popup);
    root.addComponent<platform::Button>().onClick.addPersistentListener([ref] {
        if (auto* target = ref.get())
            target->NextConversationStart();
    });
    loadTypingSound(engine, popup);

    popup.imgEnemy = portrait(engine, "imgEnemy", root, {0.0f, 0.0f}, PORTRAIT_FROM_SIDE, popup.posOffNPC);
    popup.imgPlayer =
        portrait(engine, "imgPlayer", root, {1.0f, 0.0f}, -PORTRAIT_FROM_SIDE, popup.posOffPlayer);

    auto& spot = anchored(engine, "PanelSpot", root, {0.5f, 0.0f}, {0, PANEL_BOTTOM}, DIALOGUE_PANEL_SIZE,
                          {0.5f, 0.0f});
    auto& panel = anchored(engine, "rectPanelShow", spot, {0.5f, 0.0f}, popup.posOnPanelShow,
                           DIALOGUE_PANEL_SIZE, {0.5f, 0.0f});
    popup.rectPanelShow = Ref<platform::RectTransform>(panel.getComponent<platform::RectTransform>());
    auto& frame = ui_kit::fill(engine, "rectPanelShowImage", panel);
    popup.rectPanelShowImage = Ref<platform::RectTransform>(frame.getComponent<platform::RectTransform>());
    auto& frameImage = ui_kit::picture(frame, platform::Color::white());
    frameImage.raycastTarget = false;
    popup.imgConversation = Ref<platform::Image>(&frameImage);
    auto& towardPlayer = ui_kit::box(engine, "objToldPlayer", panel, POINTER_AT, POINTER_SIZE);
    ui_kit::picture(towardPlayer, platform::Color::white(), "art/ui/dialogue/pointer_player").raycastTarget =
        false;
    auto& towardNpc = ui_kit::box(engine, "objToldNpc", panel, {-POINTER_AT.x, POINTER_AT.y}, POINTER_SIZE);
    ui_kit::picture(towardNpc, platform::Color::white(), "art/ui/dialogue/pointer_npc").raycastTarget = false;
    popup.objToldPlayer = Ref<SceneObject>(&towardPlayer);
    popup.objToldNpc = Ref<SceneObject>(&towardNpc);
    auto& text =
        ui_kit::label(engine, "txtConversation", panel, {-40, -30}, {1400, 190}, "", 46, ui_kit::paper());
    text.alignment = platform::TextAlignment::UpperLeft;
    // The cartoon face is heavy already: without the label's own bold the
    // lines' <b> words are drawn heavier, and in gold, so they stand out.
    text.bold = false;
    text.colorBold = true;
    text.boldColor = ui_kit::gold();
    popup.txtConversation = Ref<platform::Text>(&text);

    // The corner buttons keep clear of a phone's notch and rounded corners.
    auto& safe = ui_kit::fill(engine, "SafeArea", root);
    safe.addComponent<platform::SafeAreaFit>();
    // SKIP sits below the song's pause button, which the dialogue hides, so that it is never taken for it.
    auto& corner = anchored(engine, "Corner", safe, {1.0f, 1.0f}, {-40, -170}, SKIP_SIZE, {1.0f, 1.0f});
    popup.btn_skip = Ref<platform::Button>(
        &ui_kit::button(engine, "btn_skip", corner, {0, 0}, SKIP_SIZE, "art/ui/dialogue/button_skip", [ref] {
            if (auto* target = ref.get())
                target->Button_Skip();
        }));
    auto& homeCorner = anchored(engine, "HomeCorner", safe, {0.0f, 1.0f}, {40, -40}, HOME_SIZE, {0.0f, 1.0f});
    ui_kit::button(engine, "btn_Home", homeCorner, {0, 0}, HOME_SIZE, "art/ui/dialogue/button_home", [ref] {
        if (auto* target = ref.get())
            target->Button_Home();
    });
    return ref;
}
