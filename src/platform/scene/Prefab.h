#pragma once
// A template object: a named builder that fills a freshly created root object
// with its components and children. Copying the template runs the builder.
#include <functional>
#include <string>

namespace platform {

class Engine;
class SceneObject;

struct Prefab {
    std::string name;
    std::function<void(Engine&, SceneObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace platform
