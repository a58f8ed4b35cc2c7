#include "platform/input/SdlKeys.h"

#include <SDL.h>

namespace platform {

std::optional<Key> keyFromSdl(int code) {
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_DOWN: return Key::Down;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_d: return Key::D;
    case SDLK_f: return Key::F;
    case SDLK_j: return Key::J;
    case SDLK_k: return Key::K;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_F11: return Key::F11;
    default: return std::nullopt;
    }
}

std::optional<Key> keyFromName(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN) return std::nullopt;
    return keyFromSdl(code);
}

} // namespace platform
