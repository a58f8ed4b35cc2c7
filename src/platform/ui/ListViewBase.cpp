/*
 * Shows a long list with few row objects: layout() finds the item indexes that meet the viewport,
 * recycles rows outside that range and reuses or creates rows for the missing ones. Dragging, the
 * wheel and inertia all go through setScrollPosition(), which clamps the offset and lays out.
 * Before startView() the item count and offset are kept but no rows are made. visible_ and
 * recycled_ own the rows between them.
 */
#include "platform/ui/ListViewBase.h"

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Inertia lost per second once a drag ends.

void placeRow(SceneObject& root, float top, float height) {
    RectTransform* rect = root.getComponent<RectTransform>();
    if (!rect)
        rect = &root.addComponent<RectTransform>();
    // The anchors span the parent's top edge and the pivot is the row's top middle, so top counts
    // downwards and is negated below.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, height};
    rect->anchoredPosition = {0, -top};
}

} // namespace

RectTransform* ListViewBase::contentRect() const {
    if (RectTransform* content = settings.content.get())
        return content;
    return object().getComponent<RectTransform>();
}

float ListViewBase::viewportHeight() const {
    const RectTransform* rect = object().getComponent<RectTransform>();
    return rect ? rect->size().y : 0.0f;
}

void ListViewBase::startView() {
    started_ = true;
    layout();
}

void ListViewBase::setScrollPosition(float position) {
    const float stride = settings.rowHeight + settings.spacing;
    // The last row has no gap after it: 10 rows of 50 with spacing 10 in a viewport of 200 give
    // 600 - 10 - 200 = 390. A list shorter than the viewport gives 0.
    const float maxScroll = std::max(0.0f, itemCount_ * stride - settings.spacing - viewportHeight());
    scroll_ = std::clamp(position, 0.0f, maxScroll);
    layout();
}

void ListViewBase::dragBy(float delta) {
    inertia_.dragged(delta);
    setScrollPosition(scroll_ + delta);
}

void ListViewBase::wheel(float notches) {
    inertia_.stop();
    setScrollPosition(scroll_ + notches * (settings.rowHeight + settings.spacing));
}

std::vector<ListRowHolder*> ListViewBase::visibleRows() const {
    std::vector<ListRowHolder*> rows;
    for (const auto& row : visible_)
        rows.push_back(row.get());
    return rows;
}

void ListViewBase::itemsChanged(int newCount, bool keepVelocity) {
    itemCount_ = newCount;
    if (!keepVelocity)
        inertia_.stop();
    if (!started_)
        return;
    // Items may have shifted: every row still visible shows its index afresh.
    for (std::size_t i = visible_.size(); i-- > 0;)
        if (visible_[i]->itemIndex >= itemCount_)
            recycle(i);
    // Rows past the new end are already recycled, so no row is bound to an index that no longer
    // exists.
    for (const auto& row : visible_)
        updateViewsHolder(*row);
    // A shorter list may end before the old offset, so it is clamped again.
    setScrollPosition(scroll_);
}

void ListViewBase::rebindVisibleRows() {
    for (const auto& row : visible_)
        updateViewsHolder(*row);
}

// Gets -1 when a row leaves the view, and the new index when it is reused, while itemIndex still
// holds the old one.
void ListViewBase::onBeforeRecycleOrDisableViewsHolder(ListRowHolder&, int) {}

Ref<SceneObject> ListViewBase::instantiateRow() {
    RectTransform* content = contentRect();
    return engine().instantiate(settings.rowTemplate,
                                Ref<SceneObject>(content ? &content->object() : &object()));
}

void ListViewBase::recycle(std::size_t i) {
    std::unique_ptr<ListRowHolder> row = std::move(visible_[i]);
    visible_.erase(visible_.begin() + static_cast<std::ptrdiff_t>(i));
    onBeforeRecycleOrDisableViewsHolder(*row, -1);
    if (SceneObject* root = row->root.get())
        root->setActive(false);
    recycled_.push_back(std::move(row));
}

void ListViewBase::layout() {
    if (!started_)
        return;
    const float stride = settings.rowHeight + settings.spacing;
    if (stride <= 0)
        return;
    // With a stride of 60, a scroll of 90 and a viewport of 200, first is 1 and last is ceil(4.83)
    // - 1 = 4, if there are that many items.
    const int first = std::max(0, static_cast<int>(std::floor(scroll_ / stride)));
    const int last =
        std::min(itemCount_ - 1, static_cast<int>(std::ceil((scroll_ + viewportHeight()) / stride)) - 1);
    // Runs backwards because recycle() erases from visible_ and shifts the later entries.
    for (std::size_t i = visible_.size(); i-- > 0;)
        if (visible_[i]->itemIndex < first || visible_[i]->itemIndex > last || !visible_[i]->root)
            recycle(i);
    for (int index = first; index <= last; ++index) {
        const bool shown = std::any_of(visible_.begin(), visible_.end(),
                                       [index](const auto& r) { return r->itemIndex == index; });
        if (shown)
            continue;
        std::unique_ptr<ListRowHolder> row;
        while (!recycled_.empty() && !row) {
            row = std::move(recycled_.back());
            recycled_.pop_back();
            // A row whose root object is gone is dropped and the next one tried.
            if (!row->root)
                row.reset();
        }
        if (row) {
            onBeforeRecycleOrDisableViewsHolder(*row, index);
            row->itemIndex = index;
        } else {
            row = createViewsHolder(index);
            // The index stays without a row until a later layout tries again.
            if (!row || !row->root)
                continue;
            row->itemIndex = index;
        }
        row->root->setActive(true);
        updateViewsHolder(*row);
        visible_.push_back(std::move(row));
    }
    std::sort(visible_.begin(), visible_.end(),
              [](const auto& a, const auto& b) { return a->itemIndex < b->itemIndex; });
    // Offsets include the scroll, so every visible row is placed again: at stride 60 and scroll
    // 90, item 1 has top -30.
    for (const auto& row : visible_)
        placeRow(*row->root, row->itemIndex * stride - scroll_, settings.rowHeight);
}

void ListViewBase::update() {
    // Unscaled time lets the list coast on while the game is paused.
    if (const float distance = inertia_.step(engine().time().unscaledDeltaTime); distance != 0.0f)
        setScrollPosition(scroll_ + distance);
}

void ListViewBase::onDestroy() {
    visible_.clear();
    recycled_.clear();
}

} // namespace platform
