#pragma once
// Where an address like "Music/x" or "art/bg/sky" points in the data folder.
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

// The kind of asset an address names.
enum class AssetKind { AudioClip, Picture, TemplateObject, Unknown };

// The kind of an address, from its prefix.
AssetKind assetKindOf(std::string_view address);
// True for the audio that plays as long tracks (music and voices): it streams from its file.
bool assetStreams(std::string_view address);
// Candidate files for an address, in the order they are tried.
std::vector<std::filesystem::path> assetFilesFor(const std::filesystem::path& dataFolder,
                                                 std::string_view address);

} // namespace platform
