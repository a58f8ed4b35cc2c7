/*
 * Checks the reading of picture files and the texture size chosen for drawn sprites. The tests
 * make their own small PNG files in a temporary folder, so the expected pixels are known from the
 * fill colours. Some pass bytes straight to the decoder, whole, cut or altered, and look at the
 * size, pixels or error text that comes back. Another opens a file, decodes it through a batch of
 * requests, then deletes it to reach the failure path. The last needs no file: it compares a
 * quad's screen corners with the size of its picture.
 */
#include "platform/render/PictureFile.h"
#include "platform/render/SdlWindow.h"

#include "TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace platform {
namespace {

// A real 3x2 PNG written by SDL_image, as bytes.
std::string smallPng(const TempFolder& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    const std::string path = (folder.path() / "small.png").string();
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites four bytes in place, highest byte first as PNG stores its numbers: 16384 is 0x4000
// and becomes 00 00 40 00. The string must already hold at + 4 bytes, since indexing does not grow
// it.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

TEST(RenderPictureFileTest, APngDecodesToRgba) {
    TempFolder folder;
    auto picture = decodePicture(smallPng(folder), "small.png");
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ((*picture)->width, 3);
    EXPECT_EQ((*picture)->height, 2);
    // Four bytes a pixel with no row padding: 3 * 2 * 4 = 24. The indexing below relies on this,
    // so a wrong size ends the test.
    ASSERT_EQ((*picture)->pixels.size(), 3u * 2u * 4u);
    EXPECT_EQ((*picture)->pixels[0], 10);
    EXPECT_EQ((*picture)->pixels[2], 30);
}

TEST(RenderPictureFileTest, SizesBeyondTheLimitsAreRefusedFromTheHeader) {
    TempFolder folder;
    const std::string png = smallPng(folder);
    // A 1 MB file of 16384x16384 once took 3.3 GB and 17 s; the header alone now says no.
    const struct {
        // The cases pin down 8192 a side and 16777216 pixels in all: 8192x2048 meets both exactly
        // and passes, 8193x1 breaks the first, and 4097x4096 = 16781312 breaks the second. A zero
        // width is refused with the same message.
        std::uint32_t width, height;
        bool tooLarge;
    } cases[] = {{16384, 16384, true}, {8193, 1, true},     {1, 8193, true}, {4097, 4096, true},
                 {0, 10, true},        {8192, 2048, false}, {3, 2, false}};
    for (const auto& c : cases) {
        std::string bytes = png;
        // A PNG opens with an 8-byte signature, then the header chunk's length and type at 4 bytes
        // each, so the width sits at 16 and the height at 20.
        putBigEndian(bytes, 16, c.width);
        putBigEndian(bytes, 20, c.height);
        auto picture = decodePicture(bytes, "claimed.png");
        // The header's checksum is not rewritten, so an allowed size such as 8192x2048 may still
        // fail to decode. The wording about size tells the two kinds of failure apart.
        const bool refusedForSize = !picture && picture.error().find("larger than") != std::string::npos;
        EXPECT_EQ(refusedForSize, c.tooLarge) << c.width << "x" << c.height << ": " << picture.error();
    }
}

TEST(RenderPictureFileTest, BytesThatAreNoPngOrCutShortAreFailedLoadsNamingTheFile) {
    TempFolder folder;
    const std::string png = smallPng(folder);
    // After the header, a chunk claiming 1.8 GB in a 300-byte file: it once kept libpng busy for seconds.
    const std::string liar = png.substr(0, 33) + "oooooooo" + std::string(250, 'o');
    // The short ones stop at chosen places: 23 bytes end one before the height field does, 30 end
    // inside the 33 bytes of signature and header, and dropping the last 12 removes the closing
    // chunk.
    const std::string cases[] = {"",
                                 std::string(23, 'x'),
                                 png.substr(0, 30),
                                 png.substr(0, png.size() - 12),
                                 liar,
                                 "GIF89a" + std::string(40, '\0')};
    for (const std::string& bytes : cases) {
        auto picture = decodePicture(bytes, "odd.png");
        ASSERT_FALSE(picture) << bytes.size();
        EXPECT_NE(picture.error().find("odd.png"), std::string::npos) << picture.error();
    }
    EXPECT_FALSE(loadPictureFile((folder.path() / "missing.png").string()));
}

// A 40x20 PNG file: its left half red, its right half blue.
std::string halvesPng(const TempFolder& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 250, 0, 0, 255));
    const SDL_Rect right{20, 0, 20, 20};
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 250, 255));
    const std::string path = (folder.path() / "halves.png").string();
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return path;
}

TEST(RenderPictureFileTest, APictureDecodesAtASmallerSizeShowingTheSameAndLeavesThePictureUntouched) {
    TempFolder folder;
    auto picture = openPictureFile(halvesPng(folder));
    ASSERT_TRUE(picture) << picture.error();
    const Picture& halves = **picture;
    // A request of 0x0 is answered at the picture's own size, so the third result is expected to
    // be 40x20 like the second.
    const PictureRequest requests[] = {{&halves, 10, 5}, {&halves, 40, 20}, {&halves, 0, 0}};
    // One slot per request, matched by index. Each starts as an error, so a slot left unfilled
    // fails the ASSERT_TRUE below.
    std::vector<Result<DecodedPixels>> results(std::size(requests), Error{});
    decodeRequests(requests, results);
    const struct { int width, height; } sizes[] = {{10, 5}, {40, 20}, {40, 20}};
    for (std::size_t i = 0; i < std::size(requests); ++i) {
        ASSERT_TRUE(results[i]) << i << ": " << results[i].error();
        const DecodedPixels& got = *results[i];
        ASSERT_EQ(got.width, sizes[i].width) << i;
        ASSERT_EQ(got.height, sizes[i].height) << i;
        ASSERT_EQ(got.rgba.size(), static_cast<std::size_t>(got.width * got.height * 4)) << i;
        // Byte offset of the middle row: for 10x5 it is 2 * 10 * 4 = 80, so the first pixel starts
        // at 80 and the last at 116. These outer columns lie furthest from the colour edge, where
        // scaling would blend red and blue.
        const std::size_t row = static_cast<std::size_t>(got.height / 2) * got.width * 4;
        const std::uint8_t* left = &got.rgba[row];
        const std::uint8_t* right = &got.rgba[row + (got.width - 1) * 4];
        EXPECT_EQ(left[0], 250) << i;
        EXPECT_EQ(left[2], 0) << i;
        EXPECT_EQ(right[0], 0) << i;
        EXPECT_EQ(right[2], 250) << i;
        EXPECT_EQ(right[3], 255) << i;
    }
    EXPECT_FALSE(halves.hasPixels());
    EXPECT_FALSE(halves.unreadable);

    // The picture still holds no pixels, so a decode has to go back to the file, and removing it
    // makes the next request fail.
    std::filesystem::remove(halves.file);
    const PictureRequest gone[] = {{&halves, 10, 5}};
    std::vector<Result<DecodedPixels>> failed(1, Error{});
    decodeRequests(gone, failed);
    ASSERT_FALSE(failed[0]);
    EXPECT_NE(failed[0].error().find("halves.png"), std::string::npos) << failed[0].error();
}

TEST(RenderPictureFileTest, ASpritesFramesGetTexturesOfTheSizeTheyAreDrawnAtAndNeverLarger) {
    Picture pose;
    pose.width = 520;
    pose.height = 560;
    Picture pixelArt = pose;
    pixelArt.nearest = true;
    Picture small;
    small.width = 170;
    small.height = 170;
    // One empty entry is enough, as the quads only borrow the vector's address to count as having
    // frames. It must outlive them.
    const std::vector<std::shared_ptr<const Picture>> frames(1);
    // A quad of the given corners (top-left, top-right, bottom-right, bottom-left).
    auto quad = [&](std::array<ScreenPoint, 4> corners, bool animated, bool mirrored = false) {
        DrawQuad q;
        q.corners = corners;
        q.frames = animated ? &frames : nullptr;
        if (mirrored)
            std::swap(q.u0, q.u1);
        return q;
    };
    const std::array<ScreenPoint, 4> upright{{{100, 50}, {360, 50}, {360, 330}, {100, 330}}};
    // The top edge now runs down the screen, 260 long, and the right edge runs left, 280 long.
    // Measuring along the edges gives 260x280, where a bounding box would give 280x260.
    const std::array<ScreenPoint, 4> turned{{{360, 50}, {360, 310}, {80, 310}, {80, 50}}};
    // The width is 340.7 - 0.5 = 340.2 and the height 366.2, hence 341x367 in the table.
    const std::array<ScreenPoint, 4> fractional{{{0.5f, 0}, {340.7f, 0}, {340.7f, 366.2f}, {0.5f, 366.2f}}};
    const std::array<ScreenPoint, 4> large{{{0, 0}, {800, 0}, {800, 860}, {0, 860}}};
    const struct {
        const char* what;
        DrawQuad quad;
        const Picture* picture;
        int width, height;
    } cases[] = {
        {"a pose drawn at half size", quad(upright, true), &pose, 260, 280},
        {"turned a quarter", quad(turned, true), &pose, 260, 280},
        {"mirrored", quad(upright, true, true), &pose, 260, 280},
        {"a fraction of a pixel rounds up", quad(fractional, true), &pose, 341, 367},
        {"drawn larger than the picture", quad(large, true), &pose, 520, 560},
        {"no frames to show (a backdrop)", quad(upright, false), &pose, 520, 560},
        {"pixel art stays crisp", quad(upright, true), &pixelArt, 520, 560},
        {"a small picture keeps its look", quad({{{0, 0}, {85, 0}, {85, 85}, {0, 85}}}, true), &small, 170,
         170},
    };
    for (const auto& c : cases) {
        const TextureSize got = drawnTextureSize(c.quad, *c.picture);
        EXPECT_EQ(got.width, c.width) << c.what;
        EXPECT_EQ(got.height, c.height) << c.what;
    }
}

} // namespace
} // namespace platform
