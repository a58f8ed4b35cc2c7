#pragma once
// Where a song's chart lives and which form it is in.
#include <string>
#include <string_view>

// "Data/" + song text name + difficulty suffix ("-hard") + ".json", relative to the data folder.
std::string chartRelativePath(std::string_view songName, std::string_view difficultySuffix);

// dataFolder + "/" + chartRelativePath.
std::string chartPath(std::string_view dataFolder, std::string_view songName,
                      std::string_view difficultySuffix);

// Whether the song id's chart is in the version-4 form (ids 23, 24, 25, 32);
// decided by the id alone, never by the file's content.
bool usesVersion4Form(int idMusic);
