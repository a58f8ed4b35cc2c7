/*
 * Turns an asset address into a kind, judged by its leading folder, and that kind into the files
 * that may hold it. The disk is not touched, so the caller has to find out which of them exist.
 */
#include "platform/assets/AssetAddress.h"

#include <array>
#include <string>

namespace platform {
namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace

AssetKind assetKindOf(std::string_view address) {
    for (auto prefix : {"Music/", "Voices/", "Voicesp/", "Sounds/"})
        if (startsWith(address, prefix))
            return AssetKind::AudioClip;
    for (auto prefix : {"Conversation/", "art/"})
        if (startsWith(address, prefix))
            return AssetKind::Picture;
    for (auto prefix : {"Enemy/", "BG/"})
        if (startsWith(address, prefix))
            return AssetKind::TemplateObject;
    return AssetKind::Unknown;
}

std::vector<std::filesystem::path> assetFilesFor(const std::filesystem::path& dataFolder,
                                                 std::string_view address) {
    // An address never leaves the data folder.
    if (address.empty() || address.front() == '/' || address.find("..") != std::string_view::npos)
        return {};
    // Joining an absolute path would discard dataFolder, which is why a leading '/' is refused
    // above.
    std::filesystem::path base = dataFolder / std::filesystem::path(std::string(address));
    // += appends to the whole name, where replace_extension would cut at the last dot: "art/v1.2"
    // gives "art/v1.2.png", not "art/v1.png".
    auto with = [&](const char* extension) {
        auto p = base;
        p += extension;
        return p;
    };
    switch (assetKindOf(address)) {
    case AssetKind::AudioClip:
        return {with(".ogg"), with(".wav"), with(".flac"), with(".opus"), with(".mp3")};
    case AssetKind::Picture:
        return {with(".png")};
    case AssetKind::TemplateObject:
        return {with(".json")};
    case AssetKind::Unknown:
        break;
    }
    return {};
}

} // namespace platform
