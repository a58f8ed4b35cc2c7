// The house adverts show the game's own songs as they are: each names a song
// of the tables, on that song's real stage, with its real opponent, and at
// the song's own tempo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

nlohmann::json table(const std::string& name) {
    std::ifstream in(std::filesystem::path(SINGOFF_SOURCE_DIR) / "content" / name);
    return nlohmann::json::parse(in);
}

// The first entry of `list` whose `key` equals `value`, or null.
nlohmann::json firstWhere(const nlohmann::json& list, const char* key, const nlohmann::json& value) {
    for (const auto& entry : list)
        if (entry.at(key) == value)
            return entry;
    return nullptr;
}

TEST(HouseAdvertCopyTest, EveryAdvertShowsItsSongsStageOpponentAndTempo) {
    const auto adverts = table("tables/ads.json").at("house").at("adverts");
    const auto songs = table("tables/songs.json").at("listSong");
    const auto stages = table("tables/backgrounds.json").at("listBg");
    const auto icons = table("tables/icons.json").at("listIcons");
    ASSERT_FALSE(adverts.empty());
    for (const auto& advert : adverts) {
        const std::string title = advert.at("title");
        SCOPED_TRACE(title);
        const auto song = firstWhere(songs, "textName", advert.at("song"));
        ASSERT_FALSE(song.is_null()) << "no song " << advert.at("song");
        EXPECT_EQ(song.at("nameSong"), title);
        const auto stage = firstWhere(stages, "idMusic", song.at("idSong"));
        ASSERT_FALSE(stage.is_null());
        const auto layers =
            table("BG/BG_" + std::to_string(stage.at("idBG").get<int>()) + ".json").at("layers");
        EXPECT_EQ(advert.at("backdrop"), layers.at(0).at("picture")) << "the song's own stage";
        const auto icon = firstWhere(icons, "idEnemy", stage.at("idEnemy"));
        ASSERT_FALSE(icon.is_null());
        EXPECT_EQ(advert.at("icon"), icon.at("sprIcon")) << "the song's own opponent";
        const std::string bpm = std::to_string(song.at("bpm").get<int>()) + " BPM";
        const std::string copy =
            advert.at("tagline").get<std::string>() + advert.at("banner").get<std::string>();
        if (copy.find("BPM") != std::string::npos) {
            EXPECT_NE(copy.find(bpm), std::string::npos) << "the tempo the copy gives is the song's";
        }
    }
}

} // namespace
