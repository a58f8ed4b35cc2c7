#pragma once
// Reads PNG files into pictures. The size is checked from the header before
// anything is decoded, so a small file claiming a huge picture costs nothing.
// A picture opened from a file is its header alone until something draws it.
#include "platform/core/Result.h"
#include "platform/render/Picture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Largest side and largest decoded size (RGBA) of a picture.
constexpr int MAX_PICTURE_SIDE = 8192;
constexpr long long MAX_PICTURE_BYTES = 64LL << 20;

// Decodes a PNG file; files under an "art/pixel/" folder get nearest sampling.
Result<std::shared_ptr<Picture>> loadPictureFile(const std::string& path);
// Decodes PNG bytes; `name` is the file they came from.
Result<std::shared_ptr<Picture>> decodePicture(std::string_view bytes, const std::string& name);
// Reads a PNG file's size and checks its chunks, without decoding the pixels:
// the picture decodes them from `file` when it is first drawn.
Result<std::shared_ptr<Picture>> openPictureFile(const std::string& path);
// Gives every picture in `pictures` that needs decoding its pixels, decoded
// side by side on worker threads; returns once all are done. A file that no
// longer decodes to its header's size is reported once and marks its picture
// unreadable. Called on the thread that draws.
void decodePixels(std::span<const Picture* const> pictures);

// RGBA rows of a picture decoded at some size.
struct DecodedPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
// A picture of a file to decode into pixels of its own at width x height,
// scaled down from the file's size by SDL's linear stretch when smaller.
struct PictureRequest {
    const Picture* picture = nullptr;
    int width = 0, height = 0;
};
// Decodes every request side by side on worker threads, leaving the pictures
// themselves untouched (no pixels stored in them, nothing reported); returns
// once all are done. Safe to call from any thread while the pictures live.
void decodeRequests(std::span<const PictureRequest> requests, std::span<Result<DecodedPixels>> results);

} // namespace platform
