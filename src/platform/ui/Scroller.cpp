/*
 * Shows the part of a list that overlaps the viewport, using a table of cell offsets that
 * ReloadData() builds from the delegate's count and sizes. Drags, wheel steps and flings go
 * through setScrollPosition(), which clamps and then calls layout(). Cells leaving the viewport
 * move from active_ to recycled_, where GetCellView() finds them again when the delegate asks for
 * one. Changed counts or sizes therefore need a ReloadData() before they take effect.
 */
#include "platform/ui/Scroller.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollerCell.h"
#include "platform/ui/ScrollerDelegate.h"

#include <algorithm>

namespace platform {
namespace {

// Canvas units scrolled per wheel notch.
constexpr float WHEEL_STEP = 120.0f;

} // namespace

// Resolved on each use, so a delegate that is gone or does not implement the interface yields
// null.
ScrollerDelegate* Scroller::liveDelegate() const {
    Component* c = delegate_.get();
    return c ? dynamic_cast<ScrollerDelegate*>(c) : nullptr;
}

// Only stores the reference; the offsets stay as they were until ReloadData().
void Scroller::setDelegate(Ref<Component> delegate) {
    delegate_ = delegate;
}

float Scroller::viewportHeight() const {
    const RectTransform* rect = object().getComponent<RectTransform>();
    return rect ? rect->size().y : 0.0f;
}

// Erasing shifts the later cells down, so loops that release cells run from the back. A destroyed
// cell is dropped without being recycled.
void Scroller::release(std::size_t i) {
    if (ScrollerCell* cell = active_[i].get()) {
        cell->active = false;
        cell->object().setActive(false);
        recycled_.push_back(active_[i]);
    }
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
}

void Scroller::ReloadData(float scrollPositionFactor) {
    while (!active_.empty())
        release(active_.size() - 1);
    ScrollerDelegate* d = liveDelegate();
    // Heights 100 and 50 give offsets 0, 100, 150. The leading 0 stays even without a delegate, so
    // back() is always valid.
    offsets_.assign(1, 0.0f);
    if (d) {
        const int count = d->GetNumberOfCells(*this);
        for (int i = 0; i < count; ++i)
            offsets_.push_back(offsets_.back() + std::max(0.0f, d->GetCellViewSize(*this, i)));
    }
    // A factor of 0.5 with 1000 units of cells and a viewport of 400 gives 0.5 * 600 = 300.
    scroll_ = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * maxScroll();
    layout();
}

// Returns a cell that is not yet in active_; layout() adds it and sets its indices.
ScrollerCell& Scroller::GetCellView(const Prefab& cellTemplate) {
    for (std::size_t i = 0; i < recycled_.size(); ++i) {
        ScrollerCell* cell = recycled_[i].get();
        if (cell && cell->cellIdentifier == cellTemplate.name) {
            recycled_.erase(recycled_.begin() + static_cast<std::ptrdiff_t>(i));
            return *cell;
        }
    }
    Ref<SceneObject> made = engine().instantiate(cellTemplate, Ref<SceneObject>(&object()));
    ScrollerCell* cell = made->getComponent<ScrollerCell>();
    if (!cell)
        cell = &made->addComponent<ScrollerCell>();
    // The template's name replaces any identifier the cell came with, as the search above matches
    // on it.
    cell->cellIdentifier = cellTemplate.name;
    return *cell;
}

std::vector<ScrollerCell*> Scroller::activeCells() const {
    std::vector<ScrollerCell*> cells;
    for (const auto& c : active_)
        if (ScrollerCell* cell = c.get())
            cells.push_back(cell);
    return cells;
}

float Scroller::maxScroll() const {
    // A list shorter than the viewport gives 0 and cannot scroll.
    return std::max(0.0f, offsets_.back() - viewportHeight());
}

void Scroller::setScrollPosition(float position) {
    scroll_ = std::clamp(position, 0.0f, maxScroll());
    layout();
}

void Scroller::dragBy(float delta) {
    // step() returns 0 for the frame of a drag, so the distance applied here is not added twice.
    inertia_.dragged(delta);
    setScrollPosition(scroll_ + delta);
}

void Scroller::wheel(float notches) {
    // Otherwise a running fling would go on moving the list after the wheel step.
    inertia_.stop();
    setScrollPosition(scroll_ + notches * WHEEL_STEP);
}

void Scroller::layout() {
    ScrollerDelegate* d = liveDelegate();
    const int count = static_cast<int>(offsets_.size()) - 1;
    const float bottom = scroll_ + viewportHeight();
    // A cell that only touches an edge is not visible: with heights of 100, scroll 100 and a
    // viewport of 200, cells 1 and 2 are shown.
    const auto visible = [&](int i) {
        return i < count && offsets_[i + 1] > scroll_ && offsets_[i] < bottom;
    };
    for (std::size_t i = active_.size(); i-- > 0;) {
        ScrollerCell* cell = active_[i].get();
        if (!cell || !visible(cell->dataIndex))
            release(i);
    }
    if (!d)
        return;
    int cellIndex = 0;
    for (int i = 0; i < count; ++i) {
        if (!visible(i))
            continue;
        // A cell already showing this record is only repositioned; the delegate is asked just for
        // records coming into view.
        auto shown = std::find_if(active_.begin(), active_.end(),
                                  [i](const Ref<ScrollerCell>& c) { return c && c->dataIndex == i; });
        ScrollerCell* cell = shown != active_.end() ? shown->get() : nullptr;
        if (!cell) {
            cell = &d->GetCellView(*this, i, cellIndex);
            // The next layout() recognises the cell by this index.
            cell->dataIndex = i;
            active_.push_back(Ref<ScrollerCell>(cell));
        }
        cell->cellIndex = cellIndex++;
        cell->active = true;
        SceneObject& root = cell->object();
        root.setActive(true);
        RectTransform* rect = root.getComponent<RectTransform>();
        if (!rect)
            rect = &root.addComponent<RectTransform>();
        // Full width, hung from the viewport's top edge. As y points up, a cell at offset 200 with
        // scroll 150 gets y -50.
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        rect->sizeDelta = {0, offsets_[i + 1] - offsets_[i]};
        rect->anchoredPosition = {0, -(offsets_[i] - scroll_)};
    }
}

void Scroller::update() {
    if (const float distance = inertia_.step(engine().time().unscaledDeltaTime); distance != 0.0f)
        setScrollPosition(scroll_ + distance);
}

} // namespace platform
