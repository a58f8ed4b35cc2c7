#pragma once
// A vertical recycling scroller: keeps only the visible cells, asking its
// delegate for the cell count, each cell's size and each cell's content.
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/ScrollInertia.h"

#include <vector>

namespace platform {

class ScrollerCell;
class ScrollerDelegate;

class Scroller : public Component {
  public:
    // The delegate: a component of a live object implementing ScrollerDelegate.
    void setDelegate(Ref<Component> delegate);
    // Drops every cell and lays out again at a scroll position (0 = start, 1 = end).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // A cell from the template, reusing a released one when it can.
    ScrollerCell& GetCellView(const Prefab& cellTemplate);
    // Scroll offset from the top in canvas units.
    float scrollPosition() const { return scroll_; }
    void setScrollPosition(float position);
    // Scrolls by a drag (canvas units, positive moves content up) or a wheel notch count.
    void dragBy(float delta);
    void wheel(float notches);
    // The cells shown now.
    std::vector<ScrollerCell*> activeCells() const;

    void update() override;

    // Height of the viewport in canvas units.
    float viewportHeight() const;
    // The furthest scroll position: the list's end at the viewport's bottom.
    float maxScroll() const;

  private:
    ScrollerDelegate* liveDelegate() const;
    void layout();
    void release(std::size_t activeIndex);
    Ref<Component> delegate_;
    std::vector<Ref<ScrollerCell>> active_;
    std::vector<Ref<ScrollerCell>> recycled_;
    // Top of each cell from the list start, plus the total height at the end.
    std::vector<float> offsets_{0.0f};
    float scroll_ = 0.0f;
    ScrollInertia inertia_;
};

} // namespace platform
