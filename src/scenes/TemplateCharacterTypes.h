#pragma once
// Character component classes by the name a character template gives
// ("component": "Rocco" in Enemy/Rocco.json). The game's own characters are
// registered with the template providers; a new character class is added with
// registerType<T>("Name") before its template is first instantiated.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/SceneObject.h"

class TemplateCharacterTypes {
  public:
    // Adds the character component of one class to a freshly built object.
    using Factory = std::function<void(platform::SceneObject&)>;

    // Makes `className` buildable; a second registration replaces the first.
    static void registerType(std::string className, Factory factory);
    // Registers T (a BaseEnemy subclass) under `className`.
    template <typename T> static void registerType(std::string className) {
        registerType(std::move(className), [](platform::SceneObject& o) { o.addComponent<T>(); });
    }
    // The factory for `className`, or nullptr when none is registered.
    static const Factory* find(std::string_view className);
    // Registers every character class the game ships, each under its own name.
    static void registerGameCharacters();
};
