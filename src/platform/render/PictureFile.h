#pragma once
// Reads PNG files into pictures.
#include "platform/core/Result.h"
#include "platform/render/Picture.h"

#include <memory>
#include <string>

namespace platform {

// Decodes a PNG file; files under an "art/pixel/" folder get nearest sampling.
Result<std::shared_ptr<Picture>> loadPictureFile(const std::string& path);

} // namespace platform
