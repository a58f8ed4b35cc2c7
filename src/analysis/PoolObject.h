#pragma once
// The demo player's markers: inactive ones are reused, and a new one is made
// from the template when none is free (the pool only grows).
#include "analysis/Node.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

#include <vector>

class PoolObject : public platform::Component {
  public:
    static platform::Ref<PoolObject> instance;

    std::vector<platform::Ref<Node>> pool;
    // Copied when the pool has no free marker.
    platform::Prefab nodeToPool;

    void awake() override;
    // A free marker, or a new one.
    Node* InsNode();
    // The first inactive marker in pool order, or none.
    Node* GetNodeInPool();
    Node* NewNode();
};
