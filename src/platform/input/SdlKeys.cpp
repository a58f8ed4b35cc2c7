/*
 * Translates between SDL's identifiers and Key in both directions: keycodes and controller buttons
 * become a Key, and a Key becomes a text name that reads back to the same Key. The tables and the
 * enum arithmetic lean on the order of Key's members, so a change to that enum has to be carried
 * over here. What SDL knows but Key lacks comes out as nullopt.
 */
#include "platform/input/SdlKeys.h"

#include <SDL.h>

#include <iterator>
#include <string_view>

namespace platform {
namespace {

// A controller button's name is SDL's, after this prefix, so that it never
// reads as a keyboard key.
constexpr std::string_view PAD_PREFIX = "pad:";

// In the order of Key from PadLeft on: entry i stands for PadLeft + i, so A at index 4 is PadA.
// The assertion below compares the counts, not the order.
constexpr SDL_GameControllerButton PAD_BUTTONS[] = {
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,          SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK};
static_assert(std::size(PAD_BUTTONS) == KEY_COUNT - static_cast<int>(Key::PadLeft));

} // namespace

std::optional<Key> keyFromPadButton(int sdlButton) {
    for (std::size_t i = 0; i < std::size(PAD_BUTTONS); ++i)
        if (PAD_BUTTONS[i] == sdlButton)
            return static_cast<Key>(static_cast<int>(Key::PadLeft) + static_cast<int>(i));
    return std::nullopt;
}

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
    // Both Enter keys share one Key, which keyName names after SDLK_RETURN.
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
        // The enum puts D, F, J and K ahead of the other letters, so an offset from Key::A would
        // not do. SDLK_c - SDLK_a is 2, which picks Key::C.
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
    if (isPadButton(key)) {
        const auto button = PAD_BUTTONS[static_cast<int>(key) - static_cast<int>(Key::PadLeft)];
        return std::string(PAD_PREFIX) + SDL_GameControllerGetStringForButton(button);
    }
    // Indexed by the Key's own value, so it follows the enum from Left to Num9: Key::A is 12 and
    // finds SDLK_a.
    static constexpr SDL_Keycode CODES[] = {
        SDLK_LEFT,   SDLK_DOWN,  SDLK_UP,  SDLK_RIGHT, SDLK_d, SDLK_f, SDLK_j, SDLK_k, SDLK_ESCAPE,
        SDLK_RETURN, SDLK_SPACE, SDLK_F11, SDLK_a,     SDLK_b, SDLK_c, SDLK_e, SDLK_g, SDLK_h,
        SDLK_i,      SDLK_l,     SDLK_m,   SDLK_n,     SDLK_o, SDLK_p, SDLK_q, SDLK_r, SDLK_s,
        SDLK_t,      SDLK_u,     SDLK_v,   SDLK_w,     SDLK_x, SDLK_y, SDLK_z, SDLK_0, SDLK_1,
        SDLK_2,      SDLK_3,     SDLK_4,   SDLK_5,     SDLK_6, SDLK_7, SDLK_8, SDLK_9};
    return SDL_GetKeyName(CODES[static_cast<int>(key)]);
}

// The prefix decides which SDL lookup applies. An unknown button name gives SDL's invalid button,
// which equals no table entry, so the result is nullopt.
std::optional<Key> keyFromName(const std::string& name) {
    if (name.starts_with(PAD_PREFIX))
        return keyFromPadButton(SDL_GameControllerGetButtonFromString(name.c_str() + PAD_PREFIX.size()));
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN)
        return std::nullopt;
    // A key SDL knows need not be bindable: "Tab" gets this far and still ends as nullopt.
    return keyFromSdl(code);
}

} // namespace platform
