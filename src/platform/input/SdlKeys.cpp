#include "platform/input/SdlKeys.h"

#include <SDL.h>

namespace platform {

std::optional<Key> keyFromSdl(int code) {
    switch (code) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_UP:
        return Key::Up;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_d:
        return Key::D;
    case SDLK_f:
        return Key::F;
    case SDLK_j:
        return Key::J;
    case SDLK_k:
        return Key::K;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_F11:
        return Key::F11;
    default:
        break;
    }
    if (code >= SDLK_a && code <= SDLK_z) {
        static constexpr Key LETTERS[] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G,
                                          Key::H, Key::I, Key::J, Key::K, Key::L, Key::M, Key::N,
                                          Key::O, Key::P, Key::Q, Key::R, Key::S, Key::T, Key::U,
                                          Key::V, Key::W, Key::X, Key::Y, Key::Z};
        return LETTERS[code - SDLK_a];
    }
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    return std::nullopt;
}

std::string keyName(Key key) {
    static constexpr SDL_Keycode CODES[] = {
        SDLK_LEFT,   SDLK_DOWN,  SDLK_UP,  SDLK_RIGHT, SDLK_d, SDLK_f, SDLK_j, SDLK_k, SDLK_ESCAPE,
        SDLK_RETURN, SDLK_SPACE, SDLK_F11, SDLK_a,     SDLK_b, SDLK_c, SDLK_e, SDLK_g, SDLK_h,
        SDLK_i,      SDLK_l,     SDLK_m,   SDLK_n,     SDLK_o, SDLK_p, SDLK_q, SDLK_r, SDLK_s,
        SDLK_t,      SDLK_u,     SDLK_v,   SDLK_w,     SDLK_x, SDLK_y, SDLK_z, SDLK_0, SDLK_1,
        SDLK_2,      SDLK_3,     SDLK_4,   SDLK_5,     SDLK_6, SDLK_7, SDLK_8, SDLK_9};
    return SDL_GetKeyName(CODES[static_cast<int>(key)]);
}

std::optional<Key> keyFromName(const std::string& name) {
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN)
        return std::nullopt;
    return keyFromSdl(code);
}

} // namespace platform
