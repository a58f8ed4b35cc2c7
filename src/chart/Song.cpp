/*
 * Loads the older song record from text or from a file under the data folder. The file route
 * builds a lower-case path, reads the text under the chart size ceiling, then hands it to the text
 * route, adding the path to any parse error.
 */
#include "chart/Song.h"

#include "chart/ChartJson.h"
#include "chart/ChartReader.h"
#include "platform/files/TextFile.h"

#include <algorithm>
#include <cctype>

namespace {
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}
} // namespace

platform::Result<SwagSong> Song::ParseJSONshit(std::string_view rawJson) {
    platform::Result<SwagSong> song = platform::parseRecord<SwagSong>(rawJson, CHART_JSON_LIMITS);
    if (song)
        song->validScore = true;
    return song;
}

platform::Result<SwagSong> Song::LoadFromJson(std::string_view dataFolder, std::string_view jsonInput,
                                              std::string_view folder) {
    // The data folder keeps its case; only the two names after it are lowered.
    const std::string path = std::string{dataFolder} + "/" + lowerCase(folder) + "/" + lowerCase(jsonInput);
    platform::Result<std::string> text = platform::readTextFile(path, CHART_JSON_LIMITS.maxBytes);
    if (!text)
        return platform::Error{"song record " + text.error()};
    platform::Result<SwagSong> song = ParseJSONshit(*text);
    if (!song)
        return platform::Error{"song record " + path + ": " + song.error()};
    return song;
}
