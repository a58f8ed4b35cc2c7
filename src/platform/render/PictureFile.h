#pragma once
// Reads PNG files into pictures. The size is checked from the header before
// anything is decoded, so a small file claiming a huge picture costs nothing.
#include "platform/core/Result.h"
#include "platform/render/Picture.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Largest side and largest decoded size (RGBA) of a picture.
constexpr int MAX_PICTURE_SIDE = 8192;
constexpr long long MAX_PICTURE_BYTES = 64LL << 20;

// Decodes a PNG file; files under an "art/pixel/" folder get nearest sampling.
Result<std::shared_ptr<Picture>> loadPictureFile(const std::string& path);
// Decodes PNG bytes; `name` is the file they came from.
Result<std::shared_ptr<Picture>> decodePicture(std::string_view bytes, const std::string& name);

} // namespace platform
