#pragma once
// The popup of type Popup in the open scenes (one gameplay scene at a time), or nullptr.
#include "platform/engine/Engine.h"

template <class Popup> Popup* findPopup(const platform::Engine& engine) {
    const auto found = engine.template findObjectsOfType<Popup>();
    return found.empty() ? nullptr : found.front();
}
