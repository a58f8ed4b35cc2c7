// Fuzz target of the picture decoder: any bytes go through the PNG header
// check and SDL_image. Beyond "no crash, no sanitizer report" it checks that
// a decoded picture is within the size limits and holds all its pixels.
#include "platform/render/PictureFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto picture =
        platform::decodePicture(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.png");
    if (!picture)
        return 0;
    const auto& p = **picture;
    const bool sane =
        p.width > 0 && p.height > 0 && p.width <= platform::MAX_PICTURE_SIDE &&
        p.height <= platform::MAX_PICTURE_SIDE &&
        p.pixels.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
    if (!sane) {
        std::fprintf(stderr, "fuzz_picture_decoder: invariant broken: size limits\n");
        std::abort();
    }
    return 0;
}
