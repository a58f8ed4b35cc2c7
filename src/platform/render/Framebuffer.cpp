/*
 * Rasterises textured or flat quads into a byte image on the CPU. draw inverts the quad's two edge
 * vectors so that each candidate pixel centre yields a place inside the quad, samples the picture
 * there, tints the result and blends it over what the bytes already hold. Because each quad mixes
 * with earlier ones, they go in back to front, after clear has laid the background.
 */
#include "platform/render/Framebuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Texel {
    float r, g, b, a;
};

inline float wrap01(float v) {
    return v - std::floor(v);
}

inline Texel fetch(const Picture& p, int x, int y) {
    const std::uint8_t* t = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {t[0] / 255.0f, t[1] / 255.0f, t[2] / 255.0f, t[3] / 255.0f};
}

// Samples a picture at repeating coordinates u, v (0..1 spans the picture).
Texel sample(const Picture& p, float u, float v) {
    const float fx = wrap01(u) * p.width;
    const float fy = wrap01(v) * p.height;
    // wrap01 can round up to exactly 1 for a tiny negative coordinate, so the index is held to the
    // last texel.
    if (p.nearest)
        return fetch(p, std::min(static_cast<int>(fx), p.width - 1),
                     std::min(static_cast<int>(fy), p.height - 1));
    // Texel centres lie at half positions, hence the 0.5 shift: in a picture 4 wide, u = 0.5 gives
    // fx 2 and sx 1.5, an even mix of texels 1 and 2. The clamp keeps the border texels from
    // mixing with the opposite edge, even where the picture repeats.
    const float sx = std::clamp(fx - 0.5f, 0.0f, static_cast<float>(p.width - 1));
    const float sy = std::clamp(fy - 0.5f, 0.0f, static_cast<float>(p.height - 1));
    const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
    const int x1 = std::min(x0 + 1, p.width - 1), y1 = std::min(y0 + 1, p.height - 1);
    const float tx = sx - x0, ty = sy - y0;
    const Texel a = fetch(p, x0, y0), b = fetch(p, x1, y0), c = fetch(p, x0, y1), d = fetch(p, x1, y1);
    // Interpolating premultiplied colour keeps transparent edges from turning dark.
    auto mixc = [&](float Texel::*ch) {
        const float top = a.*ch * a.a * (1 - tx) + b.*ch * b.a * tx;
        const float bottom = c.*ch * c.a * (1 - tx) + d.*ch * d.a * tx;
        return top * (1 - ty) + bottom * ty;
    };
    const float alpha = (a.a * (1 - tx) + b.a * tx) * (1 - ty) + (c.a * (1 - tx) + d.a * tx) * ty;
    // Leaving here keeps the division below, which turns the colour back to straight alpha, from
    // dividing by zero.
    if (alpha <= 0.0f)
        return {0, 0, 0, 0};
    return {mixc(&Texel::r) / alpha, mixc(&Texel::g) / alpha, mixc(&Texel::b) / alpha, alpha};
}

} // namespace

// The image starts as transparent black; clear is what makes it opaque.
Framebuffer::Framebuffer(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0) {}

// Unchecked: x and y must lie inside the image.
std::array<std::uint8_t, 4> Framebuffer::pixel(int x, int y) const {
    const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Framebuffer::clear(float r, float g, float b) {
    const auto to8 = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = to8(r);
        bytes_[i + 1] = to8(g);
        bytes_[i + 2] = to8(b);
        bytes_[i + 3] = 255;
    }
}

void Framebuffer::draw(const DrawQuad& q) {
    // A picture without pixels (not decoded, or unreadable) shows nothing rather than a flat block.
    if (q.a <= 0.0f || (q.picture && q.picture->pixels.size() <
                                         static_cast<std::size_t>(q.picture->width) * q.picture->height * 4))
        return;
    const ScreenPoint o = q.corners[0];
    // The quad is a parallelogram: local s runs along the top edge, t down the left edge.
    const float ex = q.corners[1].x - o.x, ey = q.corners[1].y - o.y;
    const float fx = q.corners[3].x - o.x, fy = q.corners[3].y - o.y;
    // Signed area of the parallelogram. A mirrored quad makes it negative and still draws, as the
    // inverse below divides by the same sign; one squashed to a line has no inverse and is
    // skipped.
    const float det = ex * fy - ey * fx;
    if (std::abs(det) < 1e-6f)
        return;
    // Corner 2 takes part only in this bounding box; the mapping itself rests on corners 0, 1 and
    // 3.
    float minX = o.x, maxX = o.x, minY = o.y, maxY = o.y;
    for (const ScreenPoint& c : q.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // The ranges are half-open and widened to whole pixels: a clip from 10.4 to 20.2 keeps columns
    // 10 to 20. The default clip of 1e9 either way still fits an int, so an unclipped quad needs
    // no case of its own.
    const int x0 =
        std::max({0, static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(q.clip.left))});
    const int x1 =
        std::min({width_, static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(q.clip.right))});
    const int y0 =
        std::max({0, static_cast<int>(std::floor(minY)), static_cast<int>(std::floor(q.clip.top))});
    const int y1 =
        std::min({height_, static_cast<int>(std::ceil(maxY)), static_cast<int>(std::ceil(q.clip.bottom))});
    // Inverse of [e f]: pixel offset (dx, dy) → (s, t).
    const float ds_dx = fy / det, ds_dy = -fx / det, dt_dx = -ey / det, dt_dy = ex / det;
    const float du = q.u1 - q.u0, dv = q.v1 - q.v0;
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f - o.y;
        // s and t are computed anew for each row and only stepped along it, so rounding errors do
        // not build up down the quad.
        float s = (x0 + 0.5f - o.x) * ds_dx + py * ds_dy;
        float t = (x0 + 0.5f - o.x) * dt_dx + py * dt_dy;
        std::uint8_t* dst = &bytes_[(static_cast<std::size_t>(y) * width_ + x0) * 4];
        for (int x = x0; x < x1; ++x, s += ds_dx, t += dt_dx, dst += 4) {
            // The far edges are excluded, so a pixel centre lying exactly on a shared edge is not
            // blended by both neighbours.
            if (s < 0.0f || s >= 1.0f || t < 0.0f || t >= 1.0f)
                continue;
            Texel c{1, 1, 1, 1};
            if (q.picture)
                c = sample(*q.picture, q.u0 + s * du, q.v0 + t * dv);
            const float alpha = c.a * q.a;
            if (alpha <= 0.0f)
                continue;
            const float keep = 1.0f - alpha;
            // Adding 0.5 makes the truncating cast round: white at alpha 0.5 over a byte of 100 is
            // 127.5 + 50 + 0.5, stored as 178.
            dst[0] = static_cast<std::uint8_t>(c.r * q.r * alpha * 255.0f + dst[0] * keep + 0.5f);
            dst[1] = static_cast<std::uint8_t>(c.g * q.g * alpha * 255.0f + dst[1] * keep + 0.5f);
            dst[2] = static_cast<std::uint8_t>(c.b * q.b * alpha * 255.0f + dst[2] * keep + 0.5f);
            // Half-transparent paint over an opaque pixel sums to 255.5, which the cap brings back
            // to 255.
            dst[3] = static_cast<std::uint8_t>(std::min(255.0f, alpha * 255.0f + dst[3] * keep + 0.5f));
        }
    }
}

Status Framebuffer::savePng(const std::string& path) const {
    // The surface borrows bytes_ rather than copying it, so freeing the surface leaves the image
    // intact. Saving only reads the pixels, which is why the const_cast is acceptable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bytes_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return Error{std::string("screenshot: ") + SDL_GetError()};
    const int failed = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (failed)
        return Error{"cannot write screenshot " + path + ": " + IMG_GetError()};
    return {};
}

} // namespace platform
