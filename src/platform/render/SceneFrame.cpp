/*
 * Flattens the scene into one list of quads in back-to-front order, since later quads are drawn
 * over earlier ones. Sprites are filtered, sorted and projected through the main camera; UI
 * elements then follow in the order they were collected, already in screen coordinates. The quads
 * point at pictures and animation frames owned by the scene, so the list is good only while those
 * objects live unchanged. Working lists are kept per thread to reuse their storage.
 */
#include "platform/render/SceneFrame.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/PictureFile.h"
#include "platform/render/RichText.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {
namespace {

// Screen corners of a world-space rectangle (local left/right/bottom/top) of an object.
std::array<ScreenPoint, 4> worldCorners(const Camera& camera, SceneObject& object, float left, float right,
                                        float bottom, float top) {
    // Scales each corner, then rotates it about the object's position, then projects it. The order
    // matters: with unequal scales, rotating first would skew the rectangle.
    const Vec3 p = object.position();
    const Vec3 s = object.lossyScale();
    const float a = object.rotationZ() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), sn = std::sin(a);
    auto corner = [&](float lx, float ly) {
        const float x = lx * s.x, y = ly * s.y;
        const Vec2 screen = camera.worldToScreen({p.x + x * c - y * sn, p.y + x * sn + y * c, p.z});
        return ScreenPoint{screen.x, screen.y};
    };
    // Clockwise from the top left; texture coordinates are matched to corners by this order, (u0,
    // v0) going to the first.
    return {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
}

// Smallest upright box around the corners. A turned mask therefore clips to its bounding box, not
// to its turned outline.
ScreenClip bounds(const std::array<ScreenPoint, 4>& corners) {
    ScreenClip b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const ScreenPoint& p : corners) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

void addSprites(Engine& engine, const Camera& camera, SceneFrame& frame) {
    // Masked sprites show only inside a visible mask; with none shown they are hidden.
    std::optional<ScreenClip> mask;
    if (const SpriteMask* m = engine.findFirstObjectOfType<SpriteMask>(
            [](const SpriteMask& m) { return m.isActiveAndEnabled(); }))
        mask = bounds(
            worldCorners(camera, m->object(), -m->size.x / 2, m->size.x / 2, -m->size.y / 2, m->size.y / 2));
    // Per thread and kept, so that drawing a frame allocates nothing once warm.
    thread_local std::vector<SpriteRenderer*> found;
    // The number is the sprite's place in the found list after filtering, which breaks ties
    // between equal sorting orders.
    thread_local std::vector<std::pair<int, SpriteRenderer*>> sprites;
    // Room for twice as many as last time, so a few more arrows than ever before need no new storage.
    if (found.capacity() < 2 * found.size() + 64)
        found.reserve(4 * found.size() + 64);
    engine.findObjectsOfType(found);
    sprites.clear();
    if (sprites.capacity() < found.capacity())
        sprites.reserve(found.capacity());
    // Masked sprites are dropped here when there is no mask, which is what makes reading *mask
    // below valid.
    for (SpriteRenderer* s : found)
        if (s->isActiveAndEnabled() && s->picture && s->color.a > 0 && (!s->maskedBySprite || mask))
            sprites.emplace_back(static_cast<int>(sprites.size()), s);
    // By drawing order, then creation order (a stable sort without its buffer).
    std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) {
        return a.second->sortingOrder != b.second->sortingOrder
                   ? a.second->sortingOrder < b.second->sortingOrder
                   : a.first < b.first;
    });
    for (const auto& [position, s] : sprites) {
        const Vec2 size = s->worldSize();
        // The pivot is a fraction of the size and lands on the object's position: pivot (0.5, 0)
        // with size 2 x 3 spans -1 to 1 across and 0 to 3 up.
        const float left = -s->pivot.x * size.x, bottom = -s->pivot.y * size.y;
        DrawQuad q;
        q.picture = s->picture.get();
        q.corners = worldCorners(camera, s->object(), left, left + size.x, bottom, bottom + size.y);
        if (s->drawMode == SpriteDrawMode::Tiled) {
            // Coordinates above 1 repeat the picture: a sprite 5 wide with a picture 2 wide gets
            // u1 = 2.5, two and a half tiles.
            q.u1 = size.x / s->picture->worldWidth();
            q.v1 = size.y / s->picture->worldHeight();
        }
        // Flips swap the coordinates after tiling has set them, so the repeat count is kept.
        if (s->flipX)
            std::swap(q.u0, q.u1);
        if (s->flipY)
            std::swap(q.v0, q.v1);
        q.r = s->color.r;
        q.g = s->color.g;
        q.b = s->color.b;
        q.a = s->color.a;
        if (s->maskedBySprite)
            q.clip = *mask;
        if (!s->frames.empty() && s->drawMode == SpriteDrawMode::Simple)
            q.frames = &s->frames;
        frame.quads.push_back(q);
    }
}

void addImage(const Image& image, const UiElement& e, SceneFrame& frame) {
    DrawQuad q;
    q.picture = image.picture.get();
    ScreenClip r = e.screen;
    // Fits the picture inside the element and centres it. A 50 x 100 picture in a 200 x 100 box
    // has want = 0.5, so fitW = min(200, 50) = 50 and fitH = 100. The height check guards the
    // division.
    if (image.preserveAspect && image.picture && image.picture->height > 0) {
        const float want = static_cast<float>(image.picture->width) / image.picture->height;
        const float w = r.right - r.left, h = r.bottom - r.top;
        const float fitW = std::min(w, h * want), fitH = fitW / want;
        const float cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        r = {cx - fitW / 2, cy - fitH / 2, cx + fitW / 2, cy + fitH / 2};
    }
    q.corners = {ScreenPoint{r.left, r.top}, ScreenPoint{r.right, r.top}, ScreenPoint{r.right, r.bottom},
                 ScreenPoint{r.left, r.bottom}};
    if (e.mirrorX)
        std::swap(q.u0, q.u1);
    if (e.mirrorY)
        std::swap(q.v0, q.v1);
    q.r = image.color.r;
    q.g = image.color.g;
    q.b = image.color.b;
    q.a = image.color.a * e.alpha;
    q.clip = e.clip;
    frame.quads.push_back(q);
}

// Translates a label into a layout style; sizes are in canvas units and are multiplied by the
// element's scale to get pixels.
void addText(const Text& text, const UiElement& e, GlyphCache& glyphs, SceneFrame& frame) {
    const std::vector<StyledChar>& chars = text.styledChars();
    TextStyle style;
    style.pixelSize = text.fontSize * e.scale;
    style.scale = e.scale;
    // Relies on the alignment values running row by row, three to a row: 5 gives column 2 and row
    // 1, so alignX = 1 and alignY = 0.5.
    const int a = static_cast<int>(text.alignment);
    style.alignX = static_cast<float>(a % 3) * 0.5f;
    style.alignY = static_cast<float>(a / 3) * 0.5f;
    style.bold = text.bold;
    style.wrap = text.wrap;
    // Counts characters left after the tags are removed, so markup does not slow a reveal. Ten
    // characters at 0.25 give 2.5, rounded to 3.
    style.visibleCount = static_cast<std::size_t>(
        std::lround(std::clamp(text.visibleFraction, 0.0f, 1.0f) * static_cast<float>(chars.size())));
    style.r = text.color.r;
    style.g = text.color.g;
    style.b = text.color.b;
    style.a = text.color.a * e.alpha;
    style.outline = text.outline;
    style.outlineR = text.outlineColor.r;
    style.outlineG = text.outlineColor.g;
    style.outlineB = text.outlineColor.b;
    style.clip = e.clip;
    // All characters are passed, with visibleCount telling how many to show.
    layoutText(chars, style, e.screen.left, e.screen.top, e.screen.right - e.screen.left,
               e.screen.bottom - e.screen.top, glyphs, frame.quads);
}

} // namespace

void buildSceneFrame(Engine& engine, Vec2 screenSize, GlyphCache* glyphs, SceneFrame& frame) {
    frame.quads.clear();
    // Without a main camera no sprites are added and the frame keeps the background colour it
    // already had, while the UI is still built.
    if (const Camera* camera = Camera::main(engine)) {
        frame.r = camera->backgroundColor.r;
        frame.g = camera->backgroundColor.g;
        frame.b = camera->backgroundColor.b;
        addSprites(engine, *camera, frame);
    }
    thread_local std::vector<UiElement> elements;
    collectUi(engine, screenSize, elements);
    for (const UiElement& e : elements) {
        if (e.alpha <= 0)
            continue;
        // The image goes in before the text, so a label on the same object is drawn over its
        // picture.
        if (const Image* image = e.object->getComponent<Image>(); image && image->enabled())
            addImage(*image, e, frame);
        if (const Text* text = e.object->getComponent<Text>(); text && text->enabled() && glyphs)
            addText(*text, e, *glyphs, frame);
    }
}

// Run after the quads are built and before they are drawn from pixels. The scratch list belongs to
// the caller, so its storage can be reused from frame to frame.
void decodeFramePictures(const SceneFrame& frame, std::vector<const Picture*>& scratch) {
    scratch.clear();
    for (const DrawQuad& q : frame.quads)
        if (q.picture && q.picture->needsDecoding())
            scratch.push_back(q.picture);
    decodePixels(scratch);
}

} // namespace platform
