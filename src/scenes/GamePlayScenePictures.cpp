#include "scenes/GamePlayScenePictures.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/PictureFile.h"

namespace {

constexpr std::array<const char*, 4> LANES{"left", "down", "up", "right"};
constexpr std::array<const char*, 4> JUDGEMENTS{"sick", "good", "bad", "shit"};

} // namespace

GamePlayScenePictures::PictureRef GamePlayScenePictures::read(const platform::Engine& engine, std::string_view path) {
    const std::string file = engine.dataPath("art/" + std::string{path} + ".png");
    auto picture = platform::loadPictureFile(file);
    if (!picture) {
        platform::Log::problem(picture.error());
        return nullptr;
    }
    return *picture;
}

std::shared_ptr<const GamePlayScenePictures> GamePlayScenePictures::load(const platform::Engine& engine) {
    auto pictures = std::make_shared<GamePlayScenePictures>();
    for (std::size_t i = 0; i < LANES.size(); ++i) {
        const std::string lane = LANES[i];
        pictures->playerHead[i] = read(engine, "arrows/player_" + lane);
        pictures->opponentHead[i] = read(engine, "arrows/opponent_" + lane);
        pictures->playerTrail[i] = read(engine, "arrows/trail_player_" + lane);
        pictures->opponentTrail[i] = read(engine, "arrows/trail_opponent_" + lane);
        pictures->receptor[i] = read(engine, "arrows/receptor_" + lane);
        pictures->laneGlow[i] = read(engine, "arrows/lane_mask_" + lane);
        pictures->judgement[i] = read(engine, std::string{"judge/"} + JUDGEMENTS[i]);
    }
    pictures->hitFlash = read(engine, "arrows/hit_flash");
    for (std::size_t n = 0; n < pictures->digit.size(); ++n) pictures->digit[n] = read(engine, "judge/digit_" + std::to_string(n));
    pictures->healthFrame = read(engine, "ui/healthbar_frame");
    pictures->healthPlayer = read(engine, "ui/healthbar_fill_player");
    pictures->healthOpponent = read(engine, "ui/healthbar_fill_opponent");
    pictures->pauseButton = read(engine, "ui/button_pause");
    return pictures;
}
