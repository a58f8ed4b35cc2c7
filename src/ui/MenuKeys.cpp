#include "ui/MenuKeys.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListViewBase.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/UiSystem.h"

namespace {

// Buttons whose centres lie within this many canvas units of height share a row.
constexpr float ROW_TOLERANCE = 40.0f;
// How far the ring stands out round the focused button.
constexpr float RING_MARGIN = 10.0f;
// Wheel notches a list may move for one key press before the focus leaves it.
constexpr int MAX_NOTCHES = 8;

// A button the player can reach: shown, live, drawn (not an invisible touch
// area such as the space beside a card), and not under a hidden or deaf group.
bool reachable(const platform::Button& button, const platform::SceneObject& panel) {
    if (!button.interactable || !button.object().activeInHierarchy())
        return false;
    if (const auto* image = button.object().getComponent<platform::Image>();
        image != nullptr && image->color.a <= 0.0f)
        return false;
    for (platform::Ref<platform::SceneObject> node(&button.object()); node; node = node->parent()) {
        if (const auto* group = node->getComponent<platform::CanvasGroup>();
            group != nullptr && node.get() != &panel && (!group->interactable || group->alpha <= 0.0f))
            return false;
        if (node.get() == &panel)
            break;
    }
    return true;
}

void collectButtons(const platform::SceneObject& node, const platform::SceneObject& panel,
                    std::vector<platform::Button*>& into) {
    if (!node.activeSelf())
        return;
    if (auto* button = node.getComponent<platform::Button>(); button != nullptr && reachable(*button, panel))
        into.push_back(button);
    for (const auto& child : node.children())
        if (child)
            collectButtons(*child, panel, into);
}

platform::Rect rectOf(const platform::Button& button) {
    const auto* rect = button.object().getComponent<platform::RectTransform>();
    return rect != nullptr ? rect->canvasRect() : platform::Rect{};
}

// A scrolling list a button can be a row or cell of: a recycling list view or
// a recycling scroller, which scroll alike.
class ScrollingList {
  public:
    ScrollingList() = default;
    explicit ScrollingList(platform::ListViewBase* list) : component_(list), list_(list) {}
    explicit ScrollingList(platform::Scroller* scroller) : component_(scroller), scroller_(scroller) {}

    explicit operator bool() const { return component_ != nullptr; }
    bool operator!=(const ScrollingList& other) const { return component_ != other.component_; }
    float position() const {
        return list_ != nullptr ? list_->scrollPosition() : scroller_->scrollPosition();
    }
    void setPosition(float position) const {
        if (list_ != nullptr)
            list_->setScrollPosition(position);
        else
            scroller_->setScrollPosition(position);
    }
    void wheel(float notches) const {
        if (list_ != nullptr)
            list_->wheel(notches);
        else
            scroller_->wheel(notches);
    }
    const platform::RectTransform* view() const {
        return component_->object().getComponent<platform::RectTransform>();
    }

  private:
    platform::Component* component_ = nullptr;
    platform::ListViewBase* list_ = nullptr;
    platform::Scroller* scroller_ = nullptr;
};

// The scrolling list a button is a row of, or an empty one.
ScrollingList listOf(const platform::Button& button) {
    for (platform::Ref<platform::SceneObject> node = button.object().parent(); node; node = node->parent()) {
        if (auto* list = node->getComponent<platform::ListViewBase>())
            return ScrollingList(list);
        if (auto* scroller = node->getComponent<platform::Scroller>())
            return ScrollingList(scroller);
    }
    return {};
}

// A focused row button half out of its list scrolls the list until it shows.
void bringIntoView(const platform::Button& button) {
    const ScrollingList list = listOf(button);
    const auto* view = list ? list.view() : nullptr;
    if (view == nullptr)
        return;
    const platform::Rect shown = view->canvasRect();
    const platform::Rect rect = rectOf(button);
    if (rect.y + rect.height > shown.y + shown.height)
        list.setPosition(list.position() - (rect.y + rect.height - shown.y - shown.height));
    else if (rect.y < shown.y)
        list.setPosition(list.position() + (shown.y - rect.y));
}

platform::Vec2 centreOf(const platform::Button& button) {
    const platform::Rect rect = rectOf(button);
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// The button nearest `from` toward `direction`, or nullptr: a button off to
// the side counts twice its sideways distance, so Down picks the one below
// before one diagonally nearer.
platform::Button* nearestToward(const std::vector<platform::Button*>& buttons, const platform::Button& from,
                                platform::Vec2 origin, platform::Vec2 direction) {
    platform::Button* best = nullptr;
    float bestScore = 0.0f;
    for (platform::Button* button : buttons) {
        if (button == &from)
            continue;
        const platform::Vec2 centre = centreOf(*button);
        const float dx = centre.x - origin.x;
        const float dy = centre.y - origin.y;
        const float along = dx * direction.x + dy * direction.y;
        const float aside = std::abs(dx * direction.y - dy * direction.x);
        // Within 60 degrees either side of the direction.
        if (along <= 1.0f || aside > along * 1.8f)
            continue;
        const float score = along + 2.0f * aside;
        if (best == nullptr || score < bestScore) {
            best = button;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

void MenuKeys::start() {
    auto& input = engine().input();
    const platform::Ref<MenuKeys> self(this);
    auto move = [self](platform::Vec2 direction) {
        return [self, direction] {
            if (auto* keys = self.get())
                keys->MoveToward(direction);
        };
    };
    using platform::Key;
    bindings_.push_back(input.bindKey(Key::Left, move({-1.0f, 0.0f})));
    bindings_.push_back(input.bindKey(Key::Up, move({0.0f, 1.0f})));
    bindings_.push_back(input.bindKey(Key::Right, move({1.0f, 0.0f})));
    bindings_.push_back(input.bindKey(Key::Down, move({0.0f, -1.0f})));
    if (!takesEscape)
        return;
    bindings_.push_back(input.bindKey(Key::Escape, [self] {
        if (auto* keys = self.get())
            keys->Back();
    }));
}

void MenuKeys::onDestroy() {
    auto& input = engine().input();
    for (const int id : bindings_)
        input.unbindKey(id);
    bindings_.clear();
    engine().ui().setFocusedButton({});
}

std::vector<platform::Button*> MenuKeys::buttonsOf(const platform::SceneObject& panel) const {
    std::vector<platform::Button*> buttons;
    collectButtons(panel, panel, buttons);
    // A row scrolled mostly out of its list cannot be seen, so it cannot be reached either.
    std::erase_if(buttons, [](const platform::Button* button) {
        const ScrollingList list = listOf(*button);
        const auto* view = list ? list.view() : nullptr;
        if (view == nullptr)
            return false;
        const platform::Rect rect = rectOf(*button);
        return !view->canvasRect().contains({rect.x + rect.width / 2, rect.y + rect.height / 2});
    });
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const platform::Button* a, const platform::Button* b) {
                         const platform::Rect ra = rectOf(*a);
                         const platform::Rect rb = rectOf(*b);
                         const float ya = ra.y + ra.height / 2;
                         const float yb = rb.y + rb.height / 2;
                         if (std::abs(ya - yb) > ROW_TOLERANCE)
                             return ya > yb;
                         return ra.x < rb.x;
                     });
    return buttons;
}

void MenuKeys::Move(int step) {
    const platform::Ref<platform::SceneObject> panel = platform::PanelStack::of(engine()).top();
    if (!panel)
        return;
    std::vector<platform::Button*> buttons = buttonsOf(*panel);
    if (buttons.empty())
        return;
    platform::Button* current = engine().ui().focusedButton().get();
    auto target = [&] {
        const auto count = static_cast<int>(buttons.size());
        const auto found = std::find(buttons.begin(), buttons.end(), current);
        if (found == buttons.end())
            return step < 0 ? count - 1 : 0;
        return ((static_cast<int>(found - buttons.begin()) + step) % count + count) % count;
    };
    int index = target();
    // Leaving a list that has more rows that way: the list moves on instead,
    // a notch at a time, until its next row comes into reach.
    if (const ScrollingList list = current != nullptr ? listOf(*current) : ScrollingList{}; list) {
        for (int notch = 0; notch < MAX_NOTCHES && listOf(*buttons[static_cast<std::size_t>(index)]) != list;
             ++notch) {
            const float before = list.position();
            list.wheel(step > 0 ? 1.0f : -1.0f);
            if (list.position() == before)
                break;
            buttons = buttonsOf(*panel);
            index = target();
        }
    }
    focus(*buttons[static_cast<std::size_t>(index)]);
}

void MenuKeys::focus(platform::Button& button) {
    engine().ui().setFocusedButton(platform::Ref<platform::Button>(&button));
    bringIntoView(button);
}

void MenuKeys::MoveToward(platform::Vec2 direction) {
    const platform::Ref<platform::SceneObject> panel = platform::PanelStack::of(engine()).top();
    if (!panel)
        return;
    std::vector<platform::Button*> buttons = buttonsOf(*panel);
    platform::Button* current = engine().ui().focusedButton().get();
    // Nothing focused yet: the first button in reading order, or the last going back.
    if (current == nullptr || std::find(buttons.begin(), buttons.end(), current) == buttons.end())
        return Move(direction.x - direction.y > 0.0f ? 1 : -1);
    platform::Button* next = nearestToward(buttons, *current, centreOf(*current), direction);
    // Leaving a list up or down that has more rows that way: the list moves
    // on instead, a notch at a time, until its next row comes into reach.
    if (const ScrollingList list = listOf(*current); list && direction.y != 0.0f) {
        for (int notch = 0; notch < MAX_NOTCHES && (next == nullptr || listOf(*next) != list); ++notch) {
            const float before = list.position();
            list.wheel(direction.y < 0.0f ? 1.0f : -1.0f);
            if (list.position() == before)
                break;
            buttons = buttonsOf(*panel);
            next = nearestToward(buttons, *current, centreOf(*current), direction);
        }
    }
    // At the edge the focus goes round to the far side, in the same column or row.
    constexpr float FAR_SIDE = 100000.0f;
    if (next == nullptr)
        next = nearestToward(buttons, *current, centreOf(*current) - direction * FAR_SIDE, direction);
    if (next == nullptr)
        return;
    focus(*next);
}

void MenuKeys::Back() {
    platform::PanelStack::of(engine()).escape();
}

void MenuKeys::update() {
    auto* ring = focusRing.get();
    if (ring == nullptr)
        return;
    platform::Button* focused = engine().ui().focusedButton().get();
    const platform::Ref<platform::SceneObject> panel = platform::PanelStack::of(engine()).top();
    if (focused != nullptr && panel) {
        const auto buttons = buttonsOf(*panel);
        if (std::find(buttons.begin(), buttons.end(), focused) == buttons.end()) {
            engine().ui().setFocusedButton({});
            focused = nullptr;
        }
    }
    ring->object().setActive(focused != nullptr);
    if (focused == nullptr)
        return;
    const platform::Rect rect = rectOf(*focused);
    ring->anchorMin = {0, 0};
    ring->anchorMax = {0, 0};
    ring->pivot = {0, 0};
    ring->anchoredPosition = {rect.x - RING_MARGIN, rect.y - RING_MARGIN};
    ring->sizeDelta = {rect.width + 2 * RING_MARGIN, rect.height + 2 * RING_MARGIN};
}
