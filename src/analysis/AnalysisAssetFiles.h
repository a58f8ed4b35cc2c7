#pragma once
// The analysis assets on disk: one JSON file per asset, "<folder>/<name>.json",
// every field by name and every curve as its list of keys. An asset that
// refers to another (peaks to bands, notes to peaks) stores that asset's name,
// and loading follows the reference in the same folder. Writes go to a
// temporary file that is renamed over the old one, so a file is never half-written.
#include "analysis/SO_Bands.h"
#include "analysis/SO_Notes.h"
#include "analysis/SO_Peaks.h"
#include "platform/core/Result.h"

#include <memory>
#include <string>

class AnalysisAssetFiles {
  public:
    explicit AnalysisAssetFiles(std::string folder) : folder_(std::move(folder)) {}

    // $XDG_DATA_HOME/singoff/analysis: where the analysis scene and the offline analyser keep them.
    static std::string DefaultFolder();

    // The file of the asset called `name`; fails for a name that is not a plain file name.
    platform::Result<std::string> PathOf(const std::string& name) const;

    platform::Status SaveBands(const SO_Bands& asset) const;
    platform::Status SavePeaks(const SO_Peaks& asset) const;
    platform::Status SaveNotes(const SO_Notes& asset) const;
    // The three assets of a song, in the order they are made from one another;
    // stops at the first that cannot be written.
    platform::Status SaveAll(const SO_Bands& bands, const SO_Peaks& peaks, const SO_Notes& notes) const;

    // Loading fails with the file and the member at fault.
    platform::Result<std::shared_ptr<SO_Bands>> LoadBands(const std::string& name) const;
    platform::Result<std::shared_ptr<SO_Peaks>> LoadPeaks(const std::string& name) const;
    platform::Result<std::shared_ptr<SO_Notes>> LoadNotes(const std::string& name) const;

    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
};
