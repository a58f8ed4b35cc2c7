#include "platform/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {

Result<std::shared_ptr<Picture>> loadPictureFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return Error{"cannot read picture " + path + ": " + IMG_GetError()};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Error{"cannot convert picture " + path + ": " + SDL_GetError()};
    auto picture = std::make_shared<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    picture->name = path;
    picture->nearest = path.find("art/pixel/") != std::string::npos;
    picture->pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&picture->pixels[static_cast<std::size_t>(y) * rgba->w * 4], static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

} // namespace platform
