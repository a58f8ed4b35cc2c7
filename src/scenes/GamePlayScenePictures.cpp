/*
 * Reads the gameplay scene's pictures through the engine's asset loader into one shared set,
 * handed back read-only. Most of them are filled by index in a single loop, so the name tables
 * below and the arrays of the set must keep the same order. Once the set is complete, its pictures
 * are also passed to the renderer, if the engine has one, and the set is returned either way.
 */
#include "scenes/GamePlayScenePictures.h"

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace {

// The index is the lane number the arrow templates use too: lane 2 reads "arrows/player_up" into
// playerHead[2].
constexpr std::array<const char*, 4> LANES{"left", "down", "up", "right"};
// judgementTemplate finds its picture here by enum value minus one, so value 1 shows "sick" and
// value 4 the last word.
constexpr std::array<const char*, 4> JUDGEMENTS{"sick", "good", "bad", "shit"};

} // namespace

std::shared_ptr<const GamePlayScenePictures> GamePlayScenePictures::load(platform::Engine& engine,
                                                                         bool pixelArt) {
    auto read = [&assets = engine.assets()](const std::string& path) {
        return assets.picture("art/" + path);
    };
    auto pictures = std::make_shared<GamePlayScenePictures>();
    pictures->pixelArt = pixelArt;
    // Only receptors and lane glows follow this folder; arrow heads and trails come from "arrows/"
    // in both styles.
    const std::string lanePictures = pixelArt ? "pixel/arrows/" : "arrows/";
    for (std::size_t i = 0; i < LANES.size(); ++i) {
        const std::string lane = LANES[i];
        pictures->playerHead[i] = read("arrows/player_" + lane);
        pictures->opponentHead[i] = read("arrows/opponent_" + lane);
        pictures->playerTrail[i] = read("arrows/trail_player_" + lane);
        pictures->opponentTrail[i] = read("arrows/trail_opponent_" + lane);
        pictures->receptor[i] = read(lanePictures + "receptor_" + lane);
        pictures->laneGlow[i] = read(lanePictures + "lane_mask_" + lane);
        // The judgement words share the lane loop only because there are four of each; a fifth
        // word would need a loop of its own.
        pictures->judgement[i] = read(std::string{"judge/"} + JUDGEMENTS[i]);
    }
    pictures->hitFlash = read("arrows/hit_flash");
    for (std::size_t n = 0; n < pictures->digit.size(); ++n)
        pictures->digit[n] = read("judge/digit_" + std::to_string(n));
    pictures->healthFrame = read("ui/healthbar_frame");
    pictures->healthPlayer = read("ui/healthbar_fill_player");
    pictures->healthOpponent = read("ui/healthbar_fill_opponent");
    pictures->pauseButton = read("ui/button_pause");
    // Any of them may first show mid-song (a word, a digit, a trail): made ready before the song.
    if (auto* renderer = engine.findService<platform::Renderer>()) {
        std::vector<PictureRef> all;
        for (const auto* lanes :
             {&pictures->playerHead, &pictures->opponentHead, &pictures->playerTrail,
              &pictures->opponentTrail, &pictures->receptor, &pictures->laneGlow, &pictures->judgement})
            all.insert(all.end(), lanes->begin(), lanes->end());
        all.insert(all.end(), pictures->digit.begin(), pictures->digit.end());
        all.insert(all.end(), {pictures->hitFlash, pictures->healthFrame, pictures->healthPlayer,
                               pictures->healthOpponent, pictures->pauseButton});
        renderer->keepReady(all);
    }
    return pictures;
}
