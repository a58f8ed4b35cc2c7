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
// A controller plays the lanes on its d-pad and, for the other hand, on the
// face buttons where they sit: X left, A down, Y up, B right.
constexpr std::array<std::pair<Key, int>, 8> PAD_LANES{{{Key::PadLeft, 0},
                                                        {Key::PadDown, 1},
                                                        {Key::PadUp, 2},
                                                        {Key::PadRight, 3},
                                                        {Key::PadX, 0},
                                                        {Key::PadA, 1},
                                                        {Key::PadY, 2},
                                                        {Key::PadB, 3}}};
} // namespace

platform::Key GamePlaySceneKeys::laneKey(int lane) {
    return ARROW_KEYS.at(static_cast<std::size_t>(lane));
}

void GamePlaySceneKeys::BindLanes(const PlayerOptions& options) {
    // A key unbound while down would never send its release: its lane lets go
    // now, and the key starts from up if it is bound again.
    for (const auto& [key, lane] : laneKeys_) {
        auto& held = held_[static_cast<std::size_t>(key)];
        if (!held)
            continue;
        held = false;
        if (auto* game = GameManger::THIS.get())
            game->ReleaseLane(lane);
    }
    UnbindLanes();
    auto& input = engine().input();
    auto& laneKeys = laneKeys_;
    laneKeys.clear();
    for (int lane = 0; lane < 4; ++lane) {
        const auto lanes = static_cast<std::size_t>(lane);
        laneKeys.emplace_back(ARROW_KEYS[lanes], lane);
        const auto own = platform::keyFromName(options.laneKeys[lanes]);
        if (own && std::find(ARROW_KEYS.begin(), ARROW_KEYS.end(), *own) == ARROW_KEYS.end())
            laneKeys.emplace_back(*own, lane);
    }
    laneKeys.insert(laneKeys.end(), PAD_LANES.begin(), PAD_LANES.end());
    auto& stack = platform::PanelStack::of(engine());
    for (const auto& [key, lane] : laneKeys) {
        auto& held = held_[static_cast<std::size_t>(key)];
        laneBindings_.push_back(input.bindKey(
            key,
            [lane = lane, &held] {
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
            },
            // Over an open panel the arrows (and the pad, as its menu keys)
            // move its focus ring instead; a press there is no lane press, and
            // its release no lane release.
            [&stack] { return !stack.top(); }));
    }
}

void GamePlaySceneKeys::UnbindLanes() {
    auto& input = engine().input();
    for (const int id : laneBindings_)
        input.unbindKey(id);
    laneBindings_.clear();
}

void GamePlaySceneKeys::start() {
    auto& input = engine().input();
    BindLanes(PlayerOptions::load(engine().prefs()));
    auto& stack = platform::PanelStack::of(engine());
    // An open panel (the dialogue, a popup) takes Escape; only the bare stage
    // pauses on it. A controller's Start does the same.
    for (const Key pause : {Key::Escape, Key::PadStart}) {
        bindings_.push_back(input.bindKey(pause, [&stack] {
            if (stack.escape())
                return;
            if (auto* game = GameManger::THIS.get())
                game->Button_Pause();
        }));
    }
    // Focus lost pauses only by the player's setting; a pad pulled out pauses
    // like leaving the app, since its player can no longer play.
    appListener_ = input.onAppEvent([](platform::AppEvent event) {
        if (auto* game = GameManger::THIS.get())
            game->PauseWhenAway(event != platform::AppEvent::FocusLost);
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
    UnbindLanes();
    input.removeAppListener(appListener_);
}
