#include "chart/ChartPath.h"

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

std::string chartPath(std::string_view dataFolder, std::string_view songName, int difficult) {
    std::string path{dataFolder};
    path += '/';
    path += chartRelativePath(songName, difficult);
    return path;
}

bool usesVersion4Form(int idMusic) {
    return idMusic == 23 || idMusic == 24 || idMusic == 25 || idMusic == 32;
}
