#include "platform/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

namespace platform {
namespace {

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The picture's size from its PNG header (signature, then the IHDR chunk), before any decoding.
Status checkPngHeader(std::string_view bytes, const std::string& name) {
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 24 || std::memcmp(p, SIGNATURE, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return Error{"cannot read picture " + name + ": not a PNG file"};
    const std::uint32_t width = bigEndian(p + 16);
    const std::uint32_t height = bigEndian(p + 20);
    if (width == 0 || height == 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE ||
        static_cast<long long>(width) * height * 4 > MAX_PICTURE_BYTES)
        return Error{"cannot read picture " + name + ": " + std::to_string(width) + "x" +
                     std::to_string(height) + " is larger than a picture may be (" +
                     std::to_string(MAX_PICTURE_SIDE) + " a side, " +
                     std::to_string(MAX_PICTURE_BYTES >> 20) + " MB decoded)"};
    // libpng spends seconds skipping a chunk that claims gigabytes; the bytes in hand say it lies.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint64_t length = bigEndian(p + at);
        if (length > bytes.size() - at - 12)
            break;
        if (std::memcmp(p + at + 4, "IEND", 4) == 0)
            return {};
        at += 12 + length;
    }
    return Error{"cannot read picture " + name + ": the file is cut short or corrupt"};
}

// Pixels of PNG bytes whose header was checked, as RGBA rows, scaled down to
// width x height when both are given and smaller.
Result<DecodedPixels> decodeRgba(std::string_view bytes, const std::string& name, int width = 0,
                                 int height = 0) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = source ? IMG_LoadPNG_RW(source) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!loaded)
        return Error{"cannot read picture " + name + ": " + IMG_GetError()};
    // Most of the game's files load as RGBA already: no second whole copy then.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != loaded)
        SDL_FreeSurface(loaded);
    if (!rgba)
        return Error{"cannot convert picture " + name + ": " + SDL_GetError()};
    if (width > 0 && height > 0 && width <= rgba->w && height <= rgba->h &&
        (width < rgba->w || height < rgba->h)) {
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!scaled || SDL_SoftStretchLinear(rgba, nullptr, scaled, nullptr) != 0) {
            SDL_FreeSurface(scaled);
            SDL_FreeSurface(rgba);
            return Error{"cannot scale picture " + name + ": " + SDL_GetError()};
        }
        SDL_FreeSurface(rgba);
        rgba = scaled;
    }
    DecodedPixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

Result<std::string> readPictureBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Error{"cannot read picture " + path + ": cannot open the file"};
    // A compressed picture is far smaller than its decoded limit; a larger file is not one we draw.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > MAX_PICTURE_BYTES)
        return Error{"cannot read picture " + path + ": file too large"};
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), size))
        return Error{"cannot read picture " + path + ": read failed"};
    return bytes;
}

std::shared_ptr<Picture> pictureOf(std::string_view bytes, const std::string& name) {
    auto picture = std::make_shared<Picture>();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    picture->width = static_cast<int>(bigEndian(p + 16));
    picture->height = static_cast<int>(bigEndian(p + 20));
    picture->name = name;
    picture->nearest = name.find("art/pixel/") != std::string::npos;
    return picture;
}

// The pixels of a picture's file at width x height (its own size when 0), or why they cannot be had.
Result<DecodedPixels> decodeFileOf(const Picture& picture, int width = 0, int height = 0) {
    auto bytes = readPictureBytes(picture.file);
    if (!bytes)
        return Error{bytes.error()};
    if (Status header = checkPngHeader(*bytes, picture.file); !header)
        return Error{header.error()};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes->data());
    if (static_cast<int>(bigEndian(p + 16)) != picture.width ||
        static_cast<int>(bigEndian(p + 20)) != picture.height)
        return Error{"cannot read picture " + picture.file +
                     ": the file changed its size while the game ran"};
    return decodeRgba(*bytes, picture.file, width, height);
}

// Pictures decoded at once: enough to keep a scene change short, few enough to leave the audio its cores.
constexpr unsigned MAX_DECODE_THREADS = 4;

// Decoding makes large short-lived buffers (file bytes, whole pictures) on
// several threads. glibc raises its mmap threshold to the largest block freed,
// after which such blocks come from the heap and per-thread arenas and stay
// resident once freed: about 35 MiB more at the peak of a windowed song. A
// fixed threshold, set before anything is allocated, maps the largest (whole
// backdrops) and gives them back when freed; 4 MiB rather than the default
// 128 KiB, as mapping every pose-sized block cost the first frame 30 ms.
#ifdef __GLIBC__
[[maybe_unused]] const bool largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, 4 << 20) != 0;
#endif

// Runs work(i) for every i below count on up to MAX_DECODE_THREADS threads; returns when all are done.
template <class Work> void sideBySide(std::size_t count, Work work) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>({count, cores - 1, MAX_DECODE_THREADS});
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        workers.emplace_back(worker);
}

} // namespace

Result<std::shared_ptr<Picture>> decodePicture(std::string_view bytes, const std::string& name) {
    if (Status header = checkPngHeader(bytes, name); !header)
        return Error{header.error()};
    auto decoded = decodeRgba(bytes, name);
    if (!decoded)
        return Error{decoded.error()};
    auto picture = pictureOf(bytes, name);
    picture->width = decoded->width;
    picture->height = decoded->height;
    picture->pixels = std::move(decoded->rgba);
    return picture;
}

Result<std::shared_ptr<Picture>> openPictureFile(const std::string& path) {
    auto bytes = readPictureBytes(path);
    if (!bytes)
        return Error{bytes.error()};
    if (Status header = checkPngHeader(*bytes, path); !header)
        return Error{header.error()};
    auto picture = pictureOf(*bytes, path);
    picture->file = path;
    return picture;
}

void decodePixels(std::span<const Picture* const> pictures) {
    std::vector<const Picture*> wanted;
    for (const Picture* p : pictures)
        if (p && p->needsDecoding() && std::find(wanted.begin(), wanted.end(), p) == wanted.end())
            wanted.push_back(p);
    if (wanted.empty())
        return;
    std::vector<Result<DecodedPixels>> results(wanted.size(), Error{});
    sideBySide(wanted.size(), [&](std::size_t i) { results[i] = decodeFileOf(*wanted[i]); });
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (results[i]) {
            wanted[i]->pixels = std::move(results[i]->rgba);
        } else {
            wanted[i]->unreadable = true;
            Log::problem("cannot show the picture " + wanted[i]->name + ": " + results[i].error());
        }
    }
}

void decodeRequests(std::span<const PictureRequest> requests, std::span<Result<DecodedPixels>> results) {
    sideBySide(std::min(requests.size(), results.size()), [&](std::size_t i) {
        const PictureRequest& r = requests[i];
        results[i] = r.picture && !r.picture->file.empty()
                         ? decodeFileOf(*r.picture, r.width, r.height)
                         : Result<DecodedPixels>(Error{"no file to decode"});
    });
}

Result<std::shared_ptr<Picture>> loadPictureFile(const std::string& path) {
    auto bytes = readPictureBytes(path);
    if (!bytes)
        return Error{bytes.error()};
    return decodePicture(*bytes, path);
}

} // namespace platform
