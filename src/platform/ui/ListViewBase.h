#pragma once
// A vertical list that keeps only the visible rows alive and hands rows that
// scroll out back for reuse. Rows are made and bound by the derived adapter.
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/ListRowHolder.h"
#include "platform/ui/ScrollInertia.h"

#include <memory>
#include <vector>

namespace platform {

class RectTransform;

// Authored settings of a list view.
struct ListViewSettings {
    // Template of every row.
    Prefab rowTemplate;
    // The viewport's content area that rows are placed in (the list's own rectangle when empty).
    Ref<RectTransform> content;
    // Height of a row and gap between rows, in canvas units.
    float rowHeight = 100.0f;
    float spacing = 0.0f;
};

class ListViewBase : public Component {
  public:
    ListViewSettings settings;

    // Starts laying out rows; called from the adapter's start().
    void startView();
    // Number of items currently shown by the list.
    int itemCount() const { return itemCount_; }
    // Scroll offset from the top in canvas units, and its velocity.
    float scrollPosition() const { return scroll_; }
    void setScrollPosition(float position);
    float velocity() const { return inertia_.velocity(); }
    // Scrolls by a drag (canvas units, positive moves content up) or a wheel notch count.
    void dragBy(float delta);
    void wheel(float notches);
    // Height of the viewport in canvas units.
    float viewportHeight() const;
    // The rows alive now, visible first.
    std::vector<ListRowHolder*> visibleRows() const;

    // Called by the item store after any change: every visible row is bound again.
    void itemsChanged(int newCount, bool keepVelocity);
    // Binds every visible row again.
    void rebindVisibleRows();

    void update() override;
    void onDestroy() override;

  protected:
    // A new row for an item; the adapter makes its root from settings.rowTemplate.
    virtual std::unique_ptr<ListRowHolder> createViewsHolder(int itemIndex) = 0;
    // A row (new or reused) is about to show the item at row.itemIndex.
    virtual void updateViewsHolder(ListRowHolder& row) = 0;
    // A row goes to the recycle bin or is disabled.
    virtual void onBeforeRecycleOrDisableViewsHolder(ListRowHolder& row, int newItemIndex);
    // Makes a row's root from the template under the content area.
    Ref<SceneObject> instantiateRow();

  private:
    void layout();
    void recycle(std::size_t visibleIndex);
    RectTransform* contentRect() const;
    std::vector<std::unique_ptr<ListRowHolder>> visible_;
    std::vector<std::unique_ptr<ListRowHolder>> recycled_;
    int itemCount_ = 0;
    float scroll_ = 0.0f;
    ScrollInertia inertia_;
    bool started_ = false;
};

} // namespace platform
