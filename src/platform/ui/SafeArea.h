#pragma once
// The part of the screen a phone keeps clear of notches, rounded corners and
// the home indicator, as the screen pixels to keep free along each edge. SDL
// 2 does not report it, so the player (or a test) sets it: the service is
// there once someone does, and a screen without it is safe to its edges.
namespace platform {

struct SafeArea {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

} // namespace platform
