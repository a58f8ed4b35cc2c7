#pragma once
// The class form of the older song record, and its two readers.
#include "chart/SwagSong.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Song {
  public:
    std::string song;
    std::vector<SwagSection> notes;
    std::int32_t bpm = 0;
    bool needsVoices = true;
    float speed = 1;
    std::string player1 = "bf";
    std::string player2 = "dad";

    Song(std::string song, std::vector<SwagSection> notes, std::int32_t bpm)
        : song(std::move(song)), notes(std::move(notes)), bpm(bpm) {}

    // Reads rawJson (a SwagSong object at the top level) and sets validScore;
    // fails with the reason when the text is not such a record.
    static platform::Result<SwagSong> ParseJSONshit(std::string_view rawJson);

    // Reads the file lower-case folder + "/" + lower-case jsonInput under the data
    // folder (no extension is added) and parses it with ParseJSONshit; failures
    // name the file.
    static platform::Result<SwagSong> LoadFromJson(std::string_view dataFolder, std::string_view jsonInput,
                                                   std::string_view folder);
};
