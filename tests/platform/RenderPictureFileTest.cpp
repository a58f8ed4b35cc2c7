#include "platform/render/PictureFile.h"

#include "TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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
    ASSERT_EQ((*picture)->pixels.size(), 3u * 2u * 4u);
    EXPECT_EQ((*picture)->pixels[0], 10);
    EXPECT_EQ((*picture)->pixels[2], 30);
}

TEST(RenderPictureFileTest, SizesBeyondTheLimitsAreRefusedFromTheHeader) {
    TempFolder folder;
    const std::string png = smallPng(folder);
    // A 1 MB file of 16384x16384 once took 3.3 GB and 17 s; the header alone now says no.
    const struct {
        std::uint32_t width, height;
        bool tooLarge;
    } cases[] = {{16384, 16384, true}, {8193, 1, true},     {1, 8193, true}, {4097, 4096, true},
                 {0, 10, true},        {8192, 2048, false}, {3, 2, false}};
    for (const auto& c : cases) {
        std::string bytes = png;
        putBigEndian(bytes, 16, c.width);
        putBigEndian(bytes, 20, c.height);
        auto picture = decodePicture(bytes, "claimed.png");
        const bool refusedForSize = !picture && picture.error().find("larger than") != std::string::npos;
        EXPECT_EQ(refusedForSize, c.tooLarge) << c.width << "x" << c.height << ": " << picture.error();
    }
}

TEST(RenderPictureFileTest, BytesThatAreNoPngOrCutShortAreFailedLoadsNamingTheFile) {
    TempFolder folder;
    const std::string png = smallPng(folder);
    // After the header, a chunk claiming 1.8 GB in a 300-byte file: it once kept libpng busy for seconds.
    const std::string liar = png.substr(0, 33) + "oooooooo" + std::string(250, 'o');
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

} // namespace
} // namespace platform
