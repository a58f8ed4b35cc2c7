#include "scenes/GamePlaySceneKeys.h"

#include <array>
#include <utility>

#include "gameplay/GameManger.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/ui/PanelStack.h"
#include "ui/Popup_Conversation.h"

namespace {
using platform::Key;
// The arrow keys first, in lane order.
constexpr std::array<std::pair<Key, int>, 8> LANE_KEYS{{
    {Key::Left, 0}, {Key::Down, 1}, {Key::Up, 2}, {Key::Right, 3},
    {Key::D, 0}, {Key::F, 1}, {Key::J, 2}, {Key::K, 3},
}};
} // namespace

platform::Key GamePlaySceneKeys::laneKey(int lane) { return LANE_KEYS.at(static_cast<std::size_t>(lane)).first; }

void GamePlaySceneKeys::start() {
    auto& input = engine().input();
    for (const auto& binding : LANE_KEYS) {
        const int lane = binding.second;
        bindings_.push_back(input.bindKey(
            binding.first,
            [lane] {
                if (auto* game = GameManger::THIS.get()) game->PressLane(lane);
            },
            [lane] {
                if (auto* game = GameManger::THIS.get()) game->ReleaseLane(lane);
            }));
    }
    // An open panel (the dialogue, a popup) takes Escape; only the bare stage pauses on it.
    bindings_.push_back(input.bindKey(Key::Escape, [&stack = platform::PanelStack::of(engine())] {
        if (stack.escape()) return;
        if (auto* game = GameManger::THIS.get()) game->Button_Pause();
    }));
    for (const Key next : {Key::Enter, Key::Space}) {
        bindings_.push_back(input.bindKey(next, [] {
            if (auto* dialogue = Popup_Conversation::THIS.get(); dialogue != nullptr && dialogue->isWaitingForTap()) {
                dialogue->NextConversationStart();
            }
        }));
    }
}

void GamePlaySceneKeys::onDestroy() {
    auto& input = engine().input();
    for (const int id : bindings_) input.unbindKey(id);
    bindings_.clear();
}
