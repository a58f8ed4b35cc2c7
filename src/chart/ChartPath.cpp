/*
 * Builds chart paths and picks a chart's form from its song id.
 */
#include "chart/ChartPath.h"

std::string chartRelativePath(std::string_view songName, std::string_view difficultySuffix) {
    std::string path = "Data/";
    path += songName;
    path += difficultySuffix;
    path += ".json";
    return path;
}

// The slash is added here, so dataFolder comes without one: "content", "abc" and "-hard" give
// "content/Data/abc-hard.json".
std::string chartPath(std::string_view dataFolder, std::string_view songName,
                      std::string_view difficultySuffix) {
    std::string path{dataFolder};
    path += '/';
    path += chartRelativePath(songName, difficultySuffix);
    return path;
}

bool usesVersion4Form(int idMusic) {
    return idMusic == 23 || idMusic == 24 || idMusic == 25 || idMusic == 32;
}
