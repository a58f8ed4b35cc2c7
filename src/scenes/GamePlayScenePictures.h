#pragma once
// The pictures of the gameplay scene, taken from the engine's cache when the
// scene is built and shared by its templates. A picture that cannot be read is
// reported and left empty: the stage shows without it rather than not at all.
#include <array>
#include <memory>

#include "platform/render/Picture.h"

namespace platform {
class Engine;
}

struct GamePlayScenePictures {
    using PictureRef = std::shared_ptr<const platform::Picture>;

    // Per lane, left to right.
    std::array<PictureRef, 4> playerHead;
    std::array<PictureRef, 4> opponentHead;
    std::array<PictureRef, 4> playerTrail;
    std::array<PictureRef, 4> opponentTrail;
    std::array<PictureRef, 4> receptor;
    std::array<PictureRef, 4> laneGlow;
    PictureRef hitFlash;
    // Sick, Good, Bad, Shit.
    std::array<PictureRef, 4> judgement;
    std::array<PictureRef, 10> digit;
    PictureRef healthFrame;
    PictureRef healthPlayer;
    PictureRef healthOpponent;
    PictureRef pauseButton;
    // The pixel-art songs show pixel receptors and lane glows, and drive them
    // with the receptors' pixel animations.
    bool pixelArt = false;

    static std::shared_ptr<const GamePlayScenePictures> load(platform::Engine& engine, bool pixelArt);
};
