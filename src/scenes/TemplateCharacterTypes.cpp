/*
 * Keeps one process-wide table from a character class name to the function that adds that
 * component to an object. Registration writes to it, and building a character from its template
 * looks names up in it. A name must be registered before it is looked up.
 */
#include "scenes/TemplateCharacterTypes.h"

#include <map>
#include <utility>

#include "gameplay/Bitbot.h"
#include "gameplay/Dottie.h"
#include "gameplay/GirlController.h"
#include "gameplay/Grumble.h"
#include "gameplay/Maestro.h"
#include "gameplay/Marlo.h"
#include "gameplay/Mirt.h"
#include "gameplay/Nova.h"
#include "gameplay/Rocco.h"
#include "gameplay/Sable.h"
#include "gameplay/Vexa.h"
#include "gameplay/Yuki.h"

namespace {

std::map<std::string, TemplateCharacterTypes::Factory, std::less<>>& types() {
    // Built on the first call, so registration works even during static initialisation. Entries
    // are never erased and map nodes don't move, so pointers from find() stay valid as more
    // classes are added.
    static std::map<std::string, TemplateCharacterTypes::Factory, std::less<>> table;
    return table;
}

} // namespace

void TemplateCharacterTypes::registerType(std::string className, Factory factory) {
    types()[std::move(className)] = std::move(factory);
}

const TemplateCharacterTypes::Factory* TemplateCharacterTypes::find(std::string_view className) {
    const auto found = types().find(className);
    return found != types().end() ? &found->second : nullptr;
}

void TemplateCharacterTypes::registerGameCharacters() {
    registerType<Mirt>("Mirt");
    registerType<GirlController>("GirlController");
    registerType<Rocco>("Rocco");
    registerType<Vexa>("Vexa");
    registerType<Grumble>("Grumble");
    registerType<Maestro>("Maestro");
    registerType<Marlo>("Marlo");
    registerType<Dottie>("Dottie");
    registerType<Yuki>("Yuki");
    registerType<Sable>("Sable");
    registerType<Nova>("Nova");
    registerType<Bitbot>("Bitbot");
}
