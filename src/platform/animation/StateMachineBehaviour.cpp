/*
 * Keeps one map from names to factories, which registerType fills and create searches.
 */
#include "platform/animation/StateMachineBehaviour.h"

#include <map>

namespace platform {
namespace {
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& factories() {
    // Built on first use, so a static initialiser elsewhere can register safely before main.
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> registry;
    return registry;
}
} // namespace

void StateMachineBehaviour::registerType(std::string name, Factory factory) {
    // Registering a name again replaces its earlier factory.
    factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::create(std::string_view name) {
    auto it = factories().find(name);
    return it == factories().end() ? nullptr : it->second();
}

} // namespace platform
