/*
 * Builds the scene pieces a song needs without loading one: camera, controller, lanes, judgement
 * and combo templates, and the health bar. The constructor wires them into the controller before
 * it runs a frame; after that a test adds arrows, starts a song position and steps frames.
 */
#include "GameplayStage.h"

#include "platform/audio/SongClock.h"
#include "platform/engine/EngineConfig.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"
#include "scenes/GamePlaySceneLayout.h"
#include "scenes/GamePlaySceneParts.h"

GameplayStage::GameplayStage() : engine_(std::make_unique<platform::Engine>(platform::EngineConfig{})) {
    buildCamera(*engine_);
    auto& holder = engine_->createObject("GameManger");
    game_ = &holder.addComponent<GameManger>();
    // A duration: the arrows' speed is distanceTwoArrow divided by this.
    game_->travel().speedMoveArrow = gameplay_layout::TRAVEL_SECONDS;
    const auto pictures = std::make_shared<const GamePlayScenePictures>();
    buildLanes(*engine_, game_->hud(), pictures);
    game_->hud().objSick = judgementTemplate(Type_EffectText::Sick, pictures);
    game_->hud().objGood = judgementTemplate(Type_EffectText::Good, pictures);
    game_->hud().objBad = judgementTemplate(Type_EffectText::Bad, pictures);
    game_->hud().objShit = judgementTemplate(Type_EffectText::Shit, pictures);
    game_->hud().objcombo = comboTemplate(pictures);

    auto& bar = engine_->createObject("Bar").addComponent<platform::Slider>();
    // The range goes in before the value, so the starting health is set against the real limits.
    bar.minValue = 0.0f;
    bar.maxValue = SongScore::HEALTH_MAX;
    bar.setValue(SongScore::HEALTH_START);
    game_->hud().sliderScore = platform::Ref<platform::Slider>(&bar);
    game_->score().numScore = 350.0f;
    // Lane presses are ignored while this is false.
    game_->progress().isStart = true;
    // The controller measures its lanes one frame after it is made.
    frames(2);
}

TargetArrow& GameplayStage::receptor(int lane) {
    return *game_->lane(lane).receptor;
}

void GameplayStage::frames(int count) {
    for (int i = 0; i < count; ++i)
        engine_->frame();
}

ArrowMove& GameplayStage::arrow(const Note& note) {
    // noteData must name a lane of the layout, as it indexes LANE_X directly.
    const auto lane = static_cast<std::size_t>(note.noteData);
    const auto made = engine_->instantiate(game_->lane(note.noteData).arrow,
                                           {gameplay_layout::LANE_X[lane], gameplay_layout::SPAWN_Y, 0.0f});
    auto& arrow = *made->getComponent<ArrowMove>();
    // The sustain goes from milliseconds to seconds (1500 becomes 1.5), and each arrow uses up one
    // idArrow.
    arrow.Move(game_->travel().speedMoveArrow, note.sustainLength / 1000.0f, game_->notes().idArrow++, note);
    return arrow;
}

void GameplayStage::playSong(double from) {
    // The first read gives `from` itself and later ones add the frame's time: from 0.9 the reads
    // are 0.9, then 0.9 + 1/60.
    playSong([position = from, first = true](double realDelta) mutable {
        if (!first)
            position += realDelta;
        first = false;
        return position;
    });
}

void GameplayStage::playSong(std::function<double(double)> step) {
    // Kept in the stage because the clock's callback reaches it through `this`; the stage must
    // stay in place while the clock follows it.
    song_ = std::move(step);
    // The clock reads the position once a frame, at the frame's stamp.
    engine_->service<platform::SongClock>().follow(
        [this] { return song_(engine_->time().unscaledDeltaTime); });
}

Note GameplayStage::note(float ms, int lane, bool player, float sustainMs) {
    Note made(ms, lane, 0);
    made.mustPress = player;
    made.sustainLength = sustainMs;
    return made;
}
