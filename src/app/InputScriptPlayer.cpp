/*
 * Feeds a script's events to the engine as simulated key input, once per Input phase. step()
 * replays key lines first, then the lane lines of the current song. Each has its own cursor into a
 * time-ordered list, so a loop can stop at the first event still ahead and resume there next
 * frame.
 */
#include "app/InputScriptPlayer.h"

#include "platform/audio/SongClock.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "scenes/GamePlaySceneKeys.h"

InputScriptPlayer::InputScriptPlayer(platform::Engine& engine, InputScript script)
    : engine_(engine), script_(std::move(script)), startStamp_(engine.now()) {
    engine.onPhase(platform::FramePhase::Input, [this] { step(); });
}

void InputScriptPlayer::step() {
    replayKeys();
    replaySong();
}

void InputScriptPlayer::replayKeys() {
    const double frameStamp = engine_.time().frameStamp;
    // A long frame delivers every event it has passed, each with its own stamp: with a start at
    // 10.0 s, an event at 250 ms is stamped 10.25 even when the frame is at 10.27.
    while (nextKey_ < script_.keys.size()) {
        const InputScript::KeyEvent& e = script_.keys[nextKey_];
        const double stamp = startStamp_ + e.ms / 1000.0;
        if (stamp > frameStamp)
            break;
        ++nextKey_;
        ++delivered_;
        engine_.input().simulateKey(e.key, e.down, stamp);
    }
}

void InputScriptPlayer::replaySong() {
    const auto* clock = engine_.findService<platform::SongClock>();
    if (clock == nullptr || !clock->sampled())
        return;
    // The lane cursor counts within one song's block, so it must restart when the number changes.
    if (clock->songNumber() != song_) {
        song_ = clock->songNumber();
        nextLane_ = 0;
    }
    const auto block = script_.songs.find(song_);
    if (block == script_.songs.end())
        return;
    const auto& events = block->second;
    while (nextLane_ < events.size()) {
        const InputScript::LaneEvent& e = events[nextLane_];
        const double at = e.songMs / 1000.0;
        if (at > clock->songTime())
            break;
        ++nextLane_;
        ++delivered_;
        // A song standing still (its first frame) has no instant for a time
        // it has passed: the event happened now.
        const double stamp = clock->stampAt(at).value_or(engine_.time().frameStamp);
        engine_.input().simulateKey(GamePlaySceneKeys::laneKey(e.lane), e.down, stamp);
    }
}
