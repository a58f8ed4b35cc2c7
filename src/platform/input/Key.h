#pragma once
// The keyboard keys and game-controller buttons the game can bind, independent of SDL.
namespace platform {

enum class Key {
    Left,
    Down,
    Up,
    Right,
    D,
    F,
    J,
    K,
    Escape,
    Enter,
    Space,
    F11,
    // The other letters and the digits, for lanes the player rebinds.
    A,
    B,
    C,
    E,
    G,
    H,
    I,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    // A game controller's buttons by their place on the pad: the d-pad, the
    // face buttons (A below, B right, X left, Y above), Start and Back.
    PadLeft,
    PadDown,
    PadUp,
    PadRight,
    PadA,
    PadB,
    PadX,
    PadY,
    PadStart,
    PadBack,
};

// How many keys there are, for tables indexed by key.
inline constexpr int KEY_COUNT = static_cast<int>(Key::PadBack) + 1;

// True for a game controller's button.
constexpr bool isPadButton(Key key) {
    return key >= Key::PadLeft;
}

} // namespace platform
