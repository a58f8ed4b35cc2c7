#pragma once
// The game controllers plugged in, opened through SDL's game-controller API
// as SDL announces them and closed as they go, so a pad plugged in or pulled
// out while the game runs is taken or let go of at once.
#include <map>

struct _SDL_GameController;

namespace platform {

class Gamepads {
  public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts SDL's game-controller support (tried once); the pads already
    // plugged in then announce themselves like new ones. False when SDL cannot.
    bool start();
    // Opens the controller SDL announced at `deviceIndex`; false when it is
    // no game controller or cannot be opened.
    bool open(int deviceIndex);
    // Closes the controller of SDL's `instanceId`; false when it was not open.
    bool close(int instanceId);
    // How many controllers are open.
    int count() const { return static_cast<int>(open_.size()); }

  private:
    // By SDL's instance id, which button and removal events carry.
    std::map<int, _SDL_GameController*> open_;
    bool tried_ = false;
    bool started_ = false;
};

} // namespace platform
