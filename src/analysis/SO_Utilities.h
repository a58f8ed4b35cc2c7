#pragma once
// What every analysis asset does when it is saved: the asset files are written
// by AnalysisAssetFiles; this only tells the log.
#include <string_view>

class SO_Utilities {
  public:
    // Logs "SAVED '<name>'".
    static void Save(std::string_view assetName);
};
