#pragma once
// An object of the scene: name, tag, active flag, 2D transform with a parent
// and children, and the components that give it behaviour. Objects are
// created, copied and destroyed through the Engine; destruction is deferred
// to the end of the frame.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Engine;

class SceneObject : public Tracked {
  public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag;

    Engine& engine() const { return *engine_; }

    // Activation: an object runs only while it and all its ancestors are active.
    void setActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;

    // Transform, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) { localPosition_ = position; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }
    // Rotation about the screen axis, in degrees, relative to the parent.
    float localRotationZ() const { return rotationZ_; }
    void setLocalRotationZ(float degrees) { rotationZ_ = degrees; }
    // World position, scale and rotation.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotationZ() const;
    // A local point of this object in world coordinates.
    Vec3 transformPoint(Vec3 local) const;

    // Hierarchy.
    Ref<SceneObject> parent() const { return parent_; }
    // Moves the object under another (or to the top with an empty handle).
    void setParent(Ref<SceneObject> parent, bool keepWorldPosition = true);
    const std::vector<Ref<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Ref<SceneObject> child(std::size_t index) const;
    // A descendant by a path of names, "Panel/Button/Label".
    Ref<SceneObject> findChild(std::string_view path) const;
    // The topmost ancestor (itself when it has no parent).
    SceneObject& root();

    // Components.
    template <typename T, typename... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <typename T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get()))
                return found;
        return nullptr;
    }
    template <typename T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* f = dynamic_cast<T*>(c.get()))
                found.push_back(f);
        return found;
    }
    // The first T on this object or any descendant, depth first.
    template <typename T> T* getComponentInChildren() const {
        if (T* here = getComponent<T>())
            return here;
        for (const auto& c : children_)
            if (c)
                if (T* found = c->template getComponentInChildren<T>())
                    return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation offered by the first component that offers it.
    bool callOperation(std::string_view name);

    // True once destroy has been requested for it or an ancestor.
    bool destroying() const { return destroying_; }

  private:
    friend class Engine;
    friend class Component;
    void attach(std::unique_ptr<Component> component);
    void removeChild(const SceneObject* child);
    // Delivers onEnable/onDisable to components whose running state changed.
    void refreshRunning();

    Engine* engine_;
    bool active_ = true;
    bool destroying_ = false;
    Vec3 localPosition_{};
    Vec3 localScale_ = Vec3::one();
    float rotationZ_ = 0;
    Ref<SceneObject> parent_;
    std::vector<Ref<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace platform
