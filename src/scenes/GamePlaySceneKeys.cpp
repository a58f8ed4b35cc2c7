#include "scenes/GamePlaySceneKeys.h"

#include <algorithm>
#include <array>
#include <utility>

#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/input/SdlKeys.h"
#include "platform/ui/PanelStack.h"
#include "state/PlayerOptions.h"
#include "ui/Popup_Conversation.h"

namespace {
using platform::Key;
// The arrow keys always play the lanes, in lane order; the player's own four
// keys (D F J K unless rebound in the options) play them too.
constexpr std::array<Key, 4> ARROW_KEYS{Key::Left, Key::Down, Key::Up, Key::Right};
} // namespace

platform::Key GamePlaySceneKeys::laneKey(int lane) {
    return ARROW_KEYS.at(static_cast<std::size_t>(lane));
}

void GamePlaySceneKeys::start() {
    auto& input = engine().input();
    const PlayerOptions options = PlayerOptions::load(engine().prefs());
    std::vector<std::pair<Key, int>> laneKeys;
    for (int lane = 0; lane < 4; ++lane) {
        const auto lanes = static_cast<std::size_t>(lane);
        laneKeys.emplace_back(ARROW_KEYS[lanes], lane);
        const auto own = platform::keyFromName(options.laneKeys[lanes]);
        if (own && std::find(ARROW_KEYS.begin(), ARROW_KEYS.end(), *own) == ARROW_KEYS.end())
            laneKeys.emplace_back(*own, lane);
    }
    auto& stack = platform::PanelStack::of(engine());
    for (const auto& [key, lane] : laneKeys) {
        auto& held = held_[static_cast<std::size_t>(key)];
        bindings_.push_back(input.bindKey(
            key,
            // Over an open panel the arrows move its focus ring instead; a
            // press there is no lane press, and its release no lane release.
            [lane = lane, &stack, &held] {
                if (stack.top())
                    return;
                held = true;
                if (auto* game = GameManger::THIS.get())
                    game->PressLane(lane);
            },
            [lane = lane, &held] {
                if (!held)
                    return;
                held = false;
                if (auto* game = GameManger::THIS.get())
                    game->ReleaseLane(lane);
            }));
    }
    // An open panel (the dialogue, a popup) takes Escape; only the bare stage pauses on it.
    bindings_.push_back(input.bindKey(Key::Escape, [&stack = platform::PanelStack::of(engine())] {
        if (stack.escape())
            return;
        if (auto* game = GameManger::THIS.get())
            game->Button_Pause();
    }));
    appListener_ = input.onAppEvent([](platform::AppEvent event) {
        if (auto* game = GameManger::THIS.get())
            game->PauseWhenAway(event == platform::AppEvent::Background);
    });
    for (const Key next : {Key::Enter, Key::Space}) {
        bindings_.push_back(input.bindKey(next, [] {
            if (auto* dialogue = Popup_Conversation::THIS.get();
                dialogue != nullptr && dialogue->isWaitingForTap()) {
                dialogue->NextConversationStart();
            }
        }));
    }
}

void GamePlaySceneKeys::onDestroy() {
    auto& input = engine().input();
    for (const int id : bindings_)
        input.unbindKey(id);
    bindings_.clear();
    input.removeAppListener(appListener_);
}
