#pragma once
// One frame of the scene as quads: world sprites through the main camera
// sorted by drawing order, then every canvas. Every backend draws this list.
#include "platform/core/Math.h"
#include "platform/render/DrawQuad.h"

#include <vector>

namespace platform {

class Engine;
class GlyphCache;

struct SceneFrame {
    std::vector<DrawQuad> quads;
    // The camera's background colour.
    float r = 0, g = 0, b = 0;
};

// Rebuilds `frame` for a screen of the given size; labels are skipped without glyphs.
void buildSceneFrame(Engine& engine, Vec2 screenSize, GlyphCache* glyphs, SceneFrame& frame);
// Decodes the pixels of every picture the frame draws that does not hold them yet.
void decodeFramePictures(const SceneFrame& frame, std::vector<const Picture*>& scratch);

} // namespace platform
