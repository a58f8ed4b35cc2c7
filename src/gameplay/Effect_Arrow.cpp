/*
 * Each enabling starts a wait of timeDestroy seconds that ends by destroying the component.
 */
#include "gameplay/Effect_Arrow.h"

#include "platform/engine/Engine.h"

void Effect_Arrow::onEnable() {
    startSequence(RemoveSelf());
}

platform::Sequence Effect_Arrow::RemoveSelf() {
    co_await platform::waitSeconds(timeDestroy);
    engine().destroy(*this);
}
