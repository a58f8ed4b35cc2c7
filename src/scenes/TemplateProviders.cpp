// The "Enemy/" and "BG/" template providers: characters and backgrounds built
// from their JSON templates in the data folder.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/BackdropCover.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/engine/Engine.h"
#include "platform/files/TextFile.h"
#include "platform/json/JsonText.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneObject.h"
#include "scenes/GamePlaySceneLayout.h"
#include "scenes/TemplateCharacterTypes.h"
#include "scenes/Templates.h"

namespace {

// Characters stand in front of the backgrounds and behind the lanes.
constexpr int CHARACTER_ORDER = -40;

// Returns a copy that outlives the address view: "Enemy/Rocco" with the prefix "Enemy/" gives
// "Rocco", and an address without the prefix comes back whole.
std::string nameAfter(std::string_view prefix, std::string_view address) {
    return std::string{address.starts_with(prefix) ? address.substr(prefix.size()) : address};
}

platform::Result<platform::Json> readTemplate(const platform::Engine& engine, const std::string& file) {
    auto text = platform::readTextFile(engine.dataPath(file));
    if (!text)
        return platform::Error{text.error()};
    auto json = platform::parseJson(*text);
    if (!json)
        return platform::Error{file + ": " + json.error()};
    // Callers look keys up in the result straight away, so valid JSON that is a list or a bare
    // number is turned away here.
    if (!json->is_object())
        return platform::Error{file + ": a template is a JSON object"};
    return std::move(*json);
}

// Accepts exactly two numbers: [3, -1.5] gives x 3 and y -1.5, while [3] or [3, "a"] gives
// nothing. The size is tested before either element is touched.
std::optional<platform::Vec2> readPoint(const platform::Json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return std::nullopt;
    return platform::Vec2{value[0].get<float>(), value[1].get<float>()};
}

// A missing key and a wrong value are kept apart: without "scale" the caller gets the fallback,
// but "scale": "2" gives nothing, so the mistake is reported instead of being replaced by the
// default.
std::optional<float> readNumber(const platform::Json& object, const char* key, float fallback) {
    if (!object.contains(key))
        return fallback;
    if (!object[key].is_number())
        return std::nullopt;
    return object[key].get<float>();
}

std::optional<std::string> readString(const platform::Json& object, const char* key) {
    if (!object.contains(key) || !object[key].is_string())
        return std::nullopt;
    return object[key].get<std::string>();
}

// Checks the whole template up front, so a bad field or an unknown class fails here and no prefab
// is made. The animation controller is the exception: it is loaded only when an object is built.
platform::Result<platform::Prefab> characterTemplate(const platform::Engine& engine,
                                                     std::string_view address) {
    const std::string name = nameAfter("Enemy/", address);
    const std::string file = "Enemy/" + name + ".json";
    auto json = readTemplate(engine, file);
    if (!json)
        return platform::Error{json.error()};
    const auto component = readString(*json, "component");
    const auto animator = readString(*json, "animator");
    // A template without a position stands at the origin; one that is present but malformed leaves
    // this empty and is refused below.
    const auto position = json->contains("position") ? readPoint((*json)["position"]) : platform::Vec2{0, 0};
    const auto scale = readNumber(*json, "scale", 1.0f);
    if (!component || !animator || !position || !scale) {
        return platform::Error{
            file +
            ": needs \"component\" and \"animator\" names, a [x, y] \"position\" and a number \"scale\""};
    }
    const auto* addCharacter = TemplateCharacterTypes::find(*component);
    if (addCharacter == nullptr)
        return platform::Error{file + ": no character class named \"" + *component + "\""};

    // The builder runs after this function has returned, so it captures copies of everything it
    // uses. That includes the factory: registering the class name again later doesn't change a
    // prefab already made.
    return platform::Prefab{
        name, [name, controller = *animator, at = *position, size = *scale,
               addCharacter = *addCharacter](platform::Engine& engine, platform::SceneObject& root) {
            root.name = name;
            // Lifted with the player, clear of the advert banner.
            root.setLocalPosition({at.x, at.y + gameplay_layout::STAGE_LIFT, 0.0f});
            root.setLocalScale({size, size, size});
            auto& sprite = root.addComponent<platform::SpriteRenderer>();
            sprite.sortingOrder = CHARACTER_ORDER;
            // The character component takes the animator of its object when it is
            // created, so the animator comes first.
            auto& animator = root.addComponent<platform::Animator>();
            if (auto resource = engine.assets().loadAnimatorController(controller)) {
                animator.setController(*resource);
            } else {
                // A controller that fails to load is only logged, and the character is still
                // built, with an animator that has no controller.
                platform::Log::problem("character " + name + ": animation controller \"" + controller +
                                       "\": " + resource.error());
            }
            addCharacter(root);
        }};
}

struct BackgroundLayer {
    std::shared_ptr<const platform::Picture> picture;
    platform::Vec2 position;
    float scale = 1.0f;
    int order = -200;
    // Animation controller resource that plays the layer's frames (a sign that blinks, lights
    // that chase); empty for a still picture.
    std::string animator;
};

// One bad layer refuses the whole background. Pictures are fetched here, so a missing one fails
// the template, while a layer's animation controller is loaded only when the background is built.
// An empty "layers" list passes and builds a root with no children.
platform::Result<platform::Prefab> backgroundTemplate(platform::Engine& engine, std::string_view address) {
    const std::string name = nameAfter("BG/", address);
    const std::string file = "BG/" + name + ".json";
    auto json = readTemplate(engine, file);
    if (!json)
        return platform::Error{json.error()};
    if (!json->contains("layers") || !(*json)["layers"].is_array()) {
        return platform::Error{file + ": needs a \"layers\" list"};
    }
    std::vector<BackgroundLayer> layers;
    for (const auto& entry : (*json)["layers"]) {
        // Each lookup is guarded by is_object(), since an entry may be a bare string or number.
        // Such an entry has no path and so fails the check below, even though its position falls
        // back to the origin.
        const auto path = entry.is_object() ? readString(entry, "picture") : std::nullopt;
        const auto position = entry.is_object() && entry.contains("position")
                                  ? readPoint(entry["position"])
                                  : std::optional{platform::Vec2{0, 0}};
        const auto scale = entry.is_object() ? readNumber(entry, "scale", 1.0f) : std::nullopt;
        const auto order = entry.is_object() ? readNumber(entry, "order", -200.0f) : std::nullopt;
        if (!path || !position || !scale || !order) {
            return platform::Error{
                file +
                ": each layer needs a \"picture\" path, a [x, y] \"position\", a \"scale\" and an \"order\""};
        }
        // The animator may be left out, which makes a still layer; only one that is present but
        // not a string, such as 5, is an error.
        const auto animator = entry.is_object() && entry.contains("animator")
                                  ? readString(entry, "animator")
                                  : std::optional<std::string>{""};
        if (!animator)
            return platform::Error{file + ": a layer's \"animator\" is the name of a controller"};
        auto picture = engine.assets().picture(*path);
        if (!picture)
            return platform::Error{file + ": the layer picture " + *path + " cannot be shown"};
        // The order was read as a float, so the cast drops any fraction towards zero: -150.5
        // becomes -150.
        layers.push_back({std::move(picture), *position, *scale, static_cast<int>(*order), *animator});
    }

    // The prefab owns its layer list, and the shared picture pointers in it keep the pictures
    // alive. Building only reads the list, so the same prefab can be built again.
    return platform::Prefab{
        name, [name, layers = std::move(layers)](platform::Engine& engine, platform::SceneObject& root) {
            root.name = name;
            // The loop variable must stay a reference: the backdrop is recognised below by
            // comparing its address with that of the list's front, which a copy would never match.
            // Being first in the list decides this, whatever the layer's order number.
            for (const auto& layer : layers) {
                auto& child =
                    engine.createObject(layer.picture->name, platform::Ref<platform::SceneObject>(&root));
                child.setLocalPosition({layer.position.x, layer.position.y, 0.0f});
                child.setLocalScale({layer.scale, layer.scale, 1.0f});
                auto& sprite = child.addComponent<platform::SpriteRenderer>();
                sprite.picture = layer.picture;
                sprite.sortingOrder = layer.order;
                // The first layer is the backdrop, which covers any screen shape.
                if (&layer == &layers.front())
                    child.addComponent<BackdropCover>();
                // Still layers leave the loop body here, so a step meant for every layer has to go
                // above this line.
                if (layer.animator.empty())
                    continue;
                auto& animator = child.addComponent<platform::Animator>();
                if (auto resource = engine.assets().loadAnimatorController(layer.animator)) {
                    animator.setController(*resource);
                } else {
                    platform::Log::problem("background " + name + ": animation controller \"" +
                                           layer.animator + "\": " + resource.error());
                }
            }
        }};
}

} // namespace

// The providers keep a reference to the engine, so it must outlive them. The game's classes are
// registered first, which replaces any factory already stored under one of their names. Class
// names are looked up when an address is requested, so classes registered after this call are
// found too.
void registerTemplateProviders(platform::Engine& engine) {
    TemplateCharacterTypes::registerGameCharacters();
    engine.assets().registerTemplateProvider(
        "Enemy/", [&engine](std::string_view address) { return characterTemplate(engine, address); });
    engine.assets().registerTemplateProvider(
        "BG/", [&engine](std::string_view address) { return backgroundTemplate(engine, address); });
}
