#pragma once
// Menu pictures by picture path ("art/icons/Rocco"), each read from the data
// folder once and shared by every label and row that shows it.
#include <map>
#include <memory>
#include <string>

#include "platform/render/Picture.h"

namespace platform {
class Engine;
}

class PictureShelf {
public:
    // The picture at `path` within the engine's data folder; nullptr for an
    // empty path or one that cannot be read (reported once, so a missing
    // picture shows up on stderr).
    std::shared_ptr<const platform::Picture> get(const platform::Engine& engine, const std::string& path);

private:
    std::map<std::string, std::shared_ptr<const platform::Picture>> pictures_;
};
