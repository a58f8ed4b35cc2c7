/*
 * Turns SDL events and simulated input into calls on the UI, world touch targets, key bindings and
 * app listeners. pollEvents() drains SDL's queue and stamps each event on the frame clock before
 * passing it on; the simulate functions join the same paths further in. A pointer press is offered
 * to the UI first and then to world targets, and whichever takes it also gets the moves and the
 * release that follow. Controller buttons go through padButton() into key(), where an unbound one
 * may act as a keyboard key.
 */
#include "platform/input/Input.h"

#include "platform/engine/Engine.h"
#include "platform/input/SdlKeys.h"
#include "platform/input/WorldTouchTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

// What a controller button does in the menus when no binding takes it.
std::optional<Key> keyboardTwin(Key button) {
    switch (button) {
    case Key::PadLeft:
        return Key::Left;
    case Key::PadDown:
        return Key::Down;
    case Key::PadUp:
        return Key::Up;
    case Key::PadRight:
        return Key::Right;
    case Key::PadA:
    case Key::PadStart:
        return Key::Enter;
    case Key::PadB:
    case Key::PadBack:
        return Key::Escape;
    default:
        return std::nullopt;
    }
}

} // namespace

int Input::bindKey(Key key, std::function<void()> onDown, std::function<void()> onUp) {
    return bindKey(key, std::move(onDown), std::move(onUp), {});
}

int Input::bindKey(Key key, std::function<void()> onDown, std::function<void()> onUp,
                   std::function<bool()> when) {
    // Held by shared_ptr so that key() can keep a binding in hand while its handler adds others
    // and the vector reallocates.
    bindings_.push_back(std::make_shared<Binding>(
        Binding{nextId_, key, std::move(onDown), std::move(onUp), std::move(when)}));
    return nextId_++;
}

void Input::unbindKey(int id) {
    // An id of 0 marks a binding as removed. key() walks the vector by index, so during a dispatch
    // the entry stays in place and is erased when the outermost dispatch ends.
    for (auto& b : bindings_)
        if (b->id == id)
            b->id = 0;
    if (dispatching_ == 0)
        std::erase_if(bindings_, [](const auto& b) { return b->id == 0; });
}

int Input::bindKeyToButton(Key key, Button& button) {
    Ref<Button> target(&button);
    return bindKey(
        key,
        [target] {
            // Only the press asks for interactable: a button disabled while its key is held down
            // still gets its release.
            if (Button* b = target.get(); b && b->interactable)
                b->press();
        },
        [target] {
            if (Button* b = target.get())
                b->release(true);
        });
}

void Input::simulatePointerDown(Vec2 screen) {
    stamp_ = engine_.now();
    pointerDown(screen);
}
void Input::simulatePointerMove(Vec2 screen) {
    stamp_ = engine_.now();
    pointerMove(screen);
}
void Input::simulatePointerUp(Vec2 screen) {
    stamp_ = engine_.now();
    pointerUp(screen);
}

int Input::onAppEvent(std::function<void(AppEvent)> listener) {
    // Ids come from the counter that key bindings use too, so a listener and a binding never share
    // one.
    appListeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Input::removeAppListener(int id) {
    std::erase_if(appListeners_, [id](const AppListener& l) { return l.id == id; });
}

void Input::appEvent(AppEvent event) {
    // A listener may add or remove listeners; it works on a copy.
    const std::vector<AppListener> snapshot = appListeners_;
    // Because of the copy, a listener removed by an earlier one still hears this event, and one
    // just added waits for the next.
    for (const AppListener& l : snapshot)
        if (l.listener)
            l.listener(event);
}

void Input::simulateAppEvent(AppEvent event) {
    appEvent(event);
}

void Input::simulateWheel(Vec2 screen, float notches) {
    engine_.ui().wheel(screen, notches);
}
void Input::simulateKey(Key k, bool down) {
    simulateKey(k, down, engine_.now());
}
void Input::simulateKey(Key k, bool down, double stamp) {
    stamp_ = stamp;
    key(k, down);
}

void Input::clickButton(Button& button) {
    if (!button.interactable)
        return;
    button.press();
    button.release(true);
}

Vec2 Input::worldPoint(Vec2 screen) const {
    const Camera* camera = Camera::main(engine_);
    // With no main camera, screen coordinates stand in for world coordinates unchanged.
    if (!camera)
        return screen;
    const Vec3 w = camera->screenToWorld(screen);
    return {w.x, w.y};
}

void Input::pointerDown(Vec2 screen) {
    const Delivering delivering(delivering_);
    pointer_ = screen;
    // The answer is kept until pointerUp(), so a drag that began on the UI stays with it even
    // after leaving the element.
    pointerOnUi_ = engine_.ui().pointerDown(screen);
    if (pointerOnUi_)
        return;
    const Vec2 at = worldPoint(screen);
    const Vec3 world{at.x, at.y, 0};
    // The front-most target under the touch takes it: by its sprite's drawing order, then the latest made.
    WorldTouchTarget* best = nullptr;
    int bestOrder = 0;
    for (WorldTouchTarget* t : engine_.findObjectsOfType<WorldTouchTarget>()) {
        if (!t->isActiveAndEnabled() || !t->contains(world))
            continue;
        const SpriteRenderer* sprite = t->object().getComponent<SpriteRenderer>();
        const int order = sprite ? sprite->sortingOrder : 0;
        // The test on best lets the first candidate in even when its order is below 0. After that,
        // >= hands ties to the later one: orders 2, 5, 5 pick the third.
        if (!best || order >= bestOrder) {
            best = t;
            bestOrder = order;
        }
    }
    // Stored even when nothing was hit, so moves after a press on empty space reach no target.
    touched_ = Ref<WorldTouchTarget>(best);
    if (best && best->onPress)
        best->onPress(world);
}

void Input::pointerMove(Vec2 screen) {
    const Delivering delivering(delivering_);
    pointer_ = screen;
    if (pointerOnUi_) {
        engine_.ui().pointerMove(screen);
        return;
    }
    const Vec2 at = worldPoint(screen);
    if (WorldTouchTarget* t = touched_.get(); t && t->onDrag)
        t->onDrag({at.x, at.y, 0});
}

void Input::pointerUp(Vec2 screen) {
    const Delivering delivering(delivering_);
    pointer_ = screen;
    if (pointerOnUi_)
        engine_.ui().pointerUp(screen);
    const Vec2 at = worldPoint(screen);
    if (WorldTouchTarget* t = touched_.get(); t && t->onRelease)
        t->onRelease({at.x, at.y, 0});
    // Ends the gesture: until the next press, moves go to neither the UI nor a target.
    touched_.reset();
    pointerOnUi_ = false;
}

void Input::key(Key k, bool down) {
    if (isPadButton(k)) {
        std::optional<Key>& twin = twinDown_[static_cast<std::size_t>(k)];
        if (down) {
            // A binding whose condition currently refuses does not count as taking the button, so
            // the menu key can stand in for it.
            const bool taken = std::any_of(bindings_.begin(), bindings_.end(), [k](const auto& b) {
                return b->key == k && b->id != 0 && (!b->when || b->when());
            });
            // The choice is made on the press and remembered for the release. If PadA went down as
            // Enter, it comes up as Enter, even when a PadA binding was added in between.
            twin = taken ? std::nullopt : keyboardTwin(k);
            if (twin)
                return key(*twin, true);
        } else if (twin) {
            // Copied and cleared before the call, since twin refers to the stored slot and
            // handlers run inside key().
            const Key was = *twin;
            twin.reset();
            return key(was, false);
        }
    }
    const Delivering delivering(delivering_);
    // The focused button gets its press and release together on key down; bindings of Enter still
    // run afterwards.
    if (k == Key::Enter && down)
        if (Button* focused = engine_.ui().focusedButton().get())
            clickButton(*focused);
    // A handler may bind or unbind keys: those bound now wait for the next
    // event, those unbound now are skipped.
    ++dispatching_;
    // Removal is deferred while dispatching_ is above 0, so the vector can only grow here and
    // indexes below count stay valid.
    const std::size_t count = bindings_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (bindings_[i]->key != k || bindings_[i]->id == 0)
            continue;
        const std::shared_ptr<Binding> b = bindings_[i];
        // The condition guards presses only. A release reaches onUp even if the press was refused,
        // so onUp must cope with a release that had no onDown.
        if (down && b->when && !b->when())
            continue;
        if (down && b->onDown)
            b->onDown();
        if (!down && b->onUp)
            b->onUp();
    }
    // A handler may itself cause a key event, raising the count to 2; the inner call brings it
    // back to 1 and leaves the cleanup to the outer one.
    if (--dispatching_ == 0)
        std::erase_if(bindings_, [](const auto& b) { return b->id == 0; });
}

void Input::padButton(int pad, Key button, bool down) {
    // held_ lists each pad and button pair once, so that padRemoved() knows what to release.
    const auto same = [pad, button](const HeldButton& h) { return h.pad == pad && h.button == button; };
    if (down && std::none_of(held_.begin(), held_.end(), same))
        held_.push_back({pad, button});
    if (!down)
        std::erase_if(held_, same);
    key(button, down);
}

void Input::padRemoved(int pad) {
    // A lane held on a pad pulled out must not stay pressed.
    std::vector<Key> letGo;
    // Collected first because padButton() erases from held_, which would invalidate this loop.
    for (const HeldButton& h : held_)
        if (h.pad == pad)
            letGo.push_back(h.button);
    for (const Key button : letGo)
        padButton(pad, button, false);
    // Sent after the releases, and only for a pad that was open, so listeners find its buttons
    // already up.
    if (pads_.close(pad))
        appEvent(AppEvent::ControllerLost);
}

void Input::pollEvents() {
    // Controllers come with the window; a test may start them alone.
    const bool window = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    // Called on each poll, but start() tries only once.
    if (window)
        pads_.start();
    if (!window && SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
        return;
    // Mouse coordinates are window points; the drawing surface may have more pixels (high DPI).
    auto toPixels = [](Uint32 windowId, int x, int y) {
        SDL_Window* window = SDL_GetWindowFromID(windowId);
        SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
        int ww = 1, wh = 1, pw = 1, ph = 1;
        if (window)
            SDL_GetWindowSize(window, &ww, &wh);
        if (renderer)
            SDL_GetRendererOutputSize(renderer, &pw, &ph);
        else
            pw = ww, ph = wh;
        // A 1280-point window on a 2560-pixel surface turns x = 100 into 200. Converting to float
        // first keeps the division from truncating.
        return Vec2{static_cast<float>(x) * pw / ww, static_cast<float>(y) * ph / wh};
    };
    // SDL stamps events in milliseconds of its own tick counter; the game
    // reads them on the frame clock's steady counter.
    const double now = engine_.now();
    const Uint32 ticks = SDL_GetTicks();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // An event stamped after ticks was read, having arrived during this loop, counts as age 0
        // instead of wrapping round. With ticks at 5000, a stamp of 4988 gives 12 ms, so stamp_ is
        // now - 0.012.
        const Uint32 age = ticks >= e.common.timestamp ? ticks - e.common.timestamp : 0;
        stamp_ = now - static_cast<double>(age) / 1000.0;
        switch (e.type) {
        case SDL_QUIT:
            engine_.quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            appEvent(AppEvent::Background);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                appEvent(AppEvent::Background);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                appEvent(AppEvent::FocusLost);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointerDown(toPixels(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                pointerUp(toPixels(e.button.windowID, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Without the left button the move is not delivered, but the position is still
            // recorded because wheel events are aimed at it.
            if (e.motion.state & SDL_BUTTON_LMASK)
                pointerMove(toPixels(e.motion.windowID, e.motion.x, e.motion.y));
            else
                pointer_ = toPixels(e.motion.windowID, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive; the sign is flipped, so scrolling
            // down gives positive notches.
            engine_.ui().wheel(pointer_, static_cast<float>(-e.wheel.y));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here SDL's which is a device index, while in removal and button events it is the
            // instance id.
            pads_.open(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = keyFromPadButton(e.cbutton.button))
                padButton(e.cbutton.which, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (e.key.repeat)
                break;
            const auto k = keyFromSdl(e.key.keysym.sym);
            if (!k)
                break;
            // F11 toggles full screen only when the renderer is a window, and still goes on to the
            // key bindings.
            if (*k == Key::F11 && e.type == SDL_KEYDOWN)
                if (auto* window = dynamic_cast<WindowRenderer*>(&engine_.renderer()))
                    window->toggleFullscreen();
            key(*k, e.type == SDL_KEYDOWN);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace platform
