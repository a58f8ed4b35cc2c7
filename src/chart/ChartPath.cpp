#include "chart/ChartPath.h"

#include "platform/files/DataFolder.h"

std::string_view difficultySuffix(int difficult) {
    switch (difficult) {
    case 2:
        return "-normal";
    case 3:
        return "-hard";
    default:
        return "-easy";
    }
}

std::string chartRelativePath(std::string_view songName, int difficult) {
    std::string path = "Data/";
    path += songName;
    path += difficultySuffix(difficult);
    path += ".json";
    return path;
}

std::string chartPath(std::string_view songName, int difficult) {
    return platform::dataPath(chartRelativePath(songName, difficult));
}

bool usesVersion4Form(int idMusic) {
    return idMusic == 23 || idMusic == 24 || idMusic == 25 || idMusic == 32;
}
