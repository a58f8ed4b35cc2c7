/*
 * Works out world transforms and activity from the parent chain on demand; no world value is
 * stored, so moving a parent needs no update of its children. A change of activity, direct or
 * through a new parent, goes through refreshRunning(), which compares each component's running_
 * flag with what should now hold and then descends to the children.
 */
#include "platform/scene/SceneObject.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {
Vec3 rotate(Vec3 v, float degrees) {
    if (degrees == 0)
        return v;
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// A zero scale on an axis has no inverse; 0 keeps infinities and NaN out of the local position.
float safeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}
} // namespace

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    refreshRunning();
}

bool SceneObject::activeInHierarchy() const {
    if (!active_)
        return false;
    SceneObject* p = parent_.get();
    return !p || p->activeInHierarchy();
}

Vec3 SceneObject::position() const {
    SceneObject* p = parent_.get();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

// Scales, then rotates, then moves. With position (10, 0), scale 2 and rotation 90, local (1, 0)
// becomes (2, 0), then (0, 2), then world (10, 2).
Vec3 SceneObject::transformPoint(Vec3 local) const {
    return position() + rotate(lossyScale() * local, rotationZ());
}

void SceneObject::setPosition(Vec3 world) {
    SceneObject* p = parent_.get();
    if (!p) {
        localPosition_ = world;
        return;
    }
    // Undoes transformPoint() of the parent in reverse order: world (10, 2) gives offset (0, 2),
    // turned back to (2, 0), divided by scale 2 to (1, 0).
    const Vec3 offset = rotate(world - p->position(), -p->rotationZ());
    const Vec3 scale = p->lossyScale();
    localPosition_ = {safeDivide(offset.x, scale.x), safeDivide(offset.y, scale.y),
                      safeDivide(offset.z, scale.z)};
}

Vec3 SceneObject::lossyScale() const {
    SceneObject* p = parent_.get();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

float SceneObject::rotationZ() const {
    SceneObject* p = parent_.get();
    return p ? p->rotationZ() + rotationZ_ : rotationZ_;
}

void SceneObject::setParent(Ref<SceneObject> parent, bool keepWorldPosition) {
    // Both are read before the link changes, since they depend on the old ancestors.
    const Vec3 world = position();
    const bool wasActive = activeInHierarchy();
    if (SceneObject* old = parent_.get())
        old->removeChild(this);
    parent_ = parent;
    if (SceneObject* p = parent_.get())
        p->children_.push_back(Ref<SceneObject>(this));
    if (keepWorldPosition)
        setPosition(world);
    if (wasActive != activeInHierarchy())
        refreshRunning();
}

Ref<SceneObject> SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index] : Ref<SceneObject>();
}

// Each level takes the first child of that name and does not go back to a later namesake if the
// rest of the path fails. An empty path gives an empty handle.
Ref<SceneObject> SceneObject::findChild(std::string_view path) const {
    const SceneObject* current = this;
    Ref<SceneObject> found;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        found = {};
        for (const auto& c : current->children_)
            if (c && c->name == part) {
                found = c;
                break;
            }
        if (!found)
            return {};
        current = found.get();
    }
    return found;
}

SceneObject& SceneObject::root() {
    SceneObject* current = this;
    while (SceneObject* p = current->parent_.get())
        current = p;
    return *current;
}

bool SceneObject::callOperation(std::string_view operation) {
    // Copy the list: an operation may add components.
    std::vector<Component*> list;
    for (const auto& c : components_)
        list.push_back(c.get());
    for (Component* c : list)
        if (c->offers(operation))
            return c->callOffered(operation);
    return false;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    // The owner is set before registration, so the engine gets a component whose object() already
    // works.
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_->registerComponent(ref);
}

void SceneObject::removeChild(const SceneObject* child) {
    // Handles that have become empty are dropped in the same pass.
    std::erase_if(children_, [&](const Ref<SceneObject>& c) { return c.get() == child || !c; });
}

void SceneObject::refreshRunning() {
    const bool hierarchyActive = activeInHierarchy();
    // Indexed, with the size read anew each time, because a callback may add components and
    // reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        const bool should = c.awoken_ && c.enabled_ && hierarchyActive;
        if (should && !c.running_) {
            // The flag changes before the callback, so a nested refresh does not deliver the same
            // hook again.
            c.running_ = true;
            c.onEnable();
        } else if (!should && c.running_) {
            c.running_ = false;
            c.onDisable();
        }
        // An inactive object runs no sequences, like a stopped machine.
        if (!hierarchyActive)
            engine_->stopSequencesOf(c);
    }
    // The children as they are now, whatever their callbacks change, copied
    // onto one stack kept from call to call (nested calls push above): showing
    // or hiding a pooled object allocates nothing.
    thread_local std::vector<Ref<SceneObject>> visiting;
    const std::size_t from = visiting.size();
    visiting.insert(visiting.end(), children_.begin(), children_.end());
    const std::size_t to = visiting.size();
    // Indices stay valid when nested calls make the vector grow. With three children from 0, the
    // first child's own children go in from 3, and its call trims back to 3 before the second is
    // visited.
    for (std::size_t i = from; i < to; ++i)
        if (SceneObject* child = visiting[i].get())
            child->refreshRunning();
    visiting.resize(from);
}

} // namespace platform
