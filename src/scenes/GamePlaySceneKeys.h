#pragma once
// The keyboard of the gameplay scene: the arrow keys and the player's four
// lane keys (D F J K unless rebound in the options) play the lanes
// through the same operations as the lane buttons, Escape pauses (unless a
// panel is open: then it goes to the panel on top), Enter and Space go on to
// the next dialogue line. A game controller plays the lanes on its d-pad and
// face buttons and pauses on Start; over a panel it acts as the menu keys.
// Leaving the app, pulling out a controller or (by the player's setting)
// losing the keyboard pauses a song in play. The bindings live as long as the scene's
// controller; the lane keys follow a rebinding in the options at once.
#include <array>
#include <utility>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Component.h"

struct PlayerOptions;

class GamePlaySceneKeys : public platform::Component {
  public:
    // The arrow key that plays a lane (0 left … 3 right); input scripts press it.
    static platform::Key laneKey(int lane);

    void start() override;
    void onDestroy() override;
    // Binds the lanes to `options`' lane keys instead of the ones bound so far.
    void BindLanes(const PlayerOptions& options);

  private:
    void UnbindLanes();

    std::vector<int> bindings_;
    std::vector<int> laneBindings_;
    // What laneBindings_ bound: each key and its lane.
    std::vector<std::pair<platform::Key, int>> laneKeys_;
    // Keys whose press reached a lane, by key.
    std::array<bool, platform::KEY_COUNT> held_{};
    int appListener_ = 0;
};
