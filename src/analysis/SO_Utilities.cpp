/*
 * Builds the quoted log line from the asset name.
 */
#include "analysis/SO_Utilities.h"

#include "platform/core/Log.h"

#include <string>

void SO_Utilities::Save(std::string_view assetName) {
    platform::Log::line("SAVED '" + std::string(assetName) + "'");
}
