/*
 * Keeps one program-wide table from behaviour names to factories, which registerType fills and
 * create calls.
 */
#include "platform/animation/StateMachineBehaviour.h"

#include <map>
#include <utility>

namespace platform {
namespace {

// Built on first use, so registration during static initialisation already finds a map.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& registry() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void StateMachineBehaviour::registerType(std::string name, Factory factory) {
    // Registering a name again replaces its earlier factory.
    registry().insert_or_assign(std::move(name), std::move(factory));
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::create(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second();
}

} // namespace platform
