/*
 * Loads the advert settings from a JSON file in the data folder, turning a failed read or a failed
 * parse into a logged problem and a default account.
 */
#include "ads/AdvertAccount.h"

#include "platform/core/Log.h"
#include "platform/files/TextFile.h"
#include "platform/json/JsonRecord.h"

namespace {
constexpr const char* SETTINGS_FILE = "tables/ads.json";
} // namespace

AdvertAccount AdvertAccount::read(const std::string& dataFolder) {
    const std::string path = dataFolder + "/" + SETTINGS_FILE;
    auto text = platform::readTextFile(path);
    if (!text) {
        platform::Log::problem("adverts: " + text.error());
        // The default account still holds the two placeholder identifiers; its other strings are
        // empty.
        return {};
    }
    auto account = platform::parseRecord<AdvertAccount>(*text);
    if (!account) {
        platform::Log::problem("adverts: " + path + ": " + account.error());
        return {};
    }
    return std::move(*account);
}
