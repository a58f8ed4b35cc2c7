/*
 * Keeps one SDL handle per connected controller. open() takes a device index but files the handle
 * under its instance id, which is what close() looks up.
 */
#include "platform/input/Gamepads.h"

#include <SDL.h>

namespace platform {

Gamepads::~Gamepads() {
    // Handles are closed while the subsystem is still up, before this object's hold on it is given
    // back.
    for (const auto& [id, controller] : open_)
        SDL_GameControllerClose(controller);
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start() {
    // A failed first try is remembered as well: later calls return false without asking SDL again.
    if (tried_)
        return started_;
    tried_ = true;
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return started_;
}

bool Gamepads::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex))
        return false;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return false;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL may announce a pad twice (once at start-up, once as added); the
    // second open only raised its reference count.
    if (const auto found = open_.find(id); found != open_.end()) {
        SDL_GameControllerClose(controller);
        return true;
    }
    open_[id] = controller;
    return true;
}

bool Gamepads::close(int instanceId) {
    const auto found = open_.find(instanceId);
    if (found == open_.end())
        return false;
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    return true;
}

} // namespace platform
