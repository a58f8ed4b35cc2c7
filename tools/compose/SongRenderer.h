#pragma once
// Renders an arranged song into its finished, mastered music and vocal tracks.
#include "Arrangement.h"
#include "StereoBuffer.h"

namespace compose {

// The two tracks the game plays together.
struct RenderedSong {
    StereoBuffer music;
    StereoBuffer vocals;
};

// Length of the rendered tracks in frames: the form plus a ringing-out tail.
std::size_t songFrames(const Arrangement& song);

// Renders and masters both tracks of a song, fading out after the last sung note.
RenderedSong renderSong(const Arrangement& song);

// Renders the instruments only, as a seamless loop exactly as long as the form.
StereoBuffer renderLoop(const Arrangement& song);

} // namespace compose
