/*
 * Hands out nodes by scanning the pool for an inactive one and instantiating the template when the
 * scan fails. Nothing here activates a node, so a pooled one that stays inactive is returned again
 * by the next call.
 */
#include "analysis/PoolObject.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

#include <string>

platform::Ref<PoolObject> PoolObject::instance;

void PoolObject::awake() {
    instance = platform::Ref<PoolObject>(this);
}

Node* PoolObject::InsNode() {
    if (Node* free = GetNodeInPool())
        return free;
    return NewNode();
}

Node* PoolObject::GetNodeInPool() {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        Node* node = pool[i].get();
        // Null references are skipped but keep their slot, so indexes stay stable.
        if (!node || node->object().activeSelf())
            continue;
        platform::Log::line(std::to_string(i) + " " + (node->object().activeSelf() ? "True" : "False"));
        platform::Log::line("GetNodeInPool");
        return node;
    }
    return nullptr;
}

Node* PoolObject::NewNode() {
    platform::Log::line("NewNode");
    platform::Ref<platform::SceneObject> made = engine().instantiate(nodeToPool, platform::Vec3{});
    Node* node = made ? made->getComponent<Node>() : nullptr;
    // A failed instantiation or a copy without a Node returns null and adds nothing to the pool.
    if (node)
        pool.emplace_back(node);
    return node;
}
