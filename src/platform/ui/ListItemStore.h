#pragma once
// The items of a recycling list view. Every change tells the view, which
// binds the rows that show changed items.
#include "platform/core/Ref.h"
#include "platform/ui/ListViewBase.h"

#include <vector>

namespace platform {

template <typename Model> class ListItemStore {
  public:
    // A store bound to a view; `keepVelocity` keeps scrolling when the count changes.
    explicit ListItemStore(ListViewBase& view, bool keepVelocity = true)
        : view_(&view), keepVelocity_(keepVelocity) {}

    int count() const { return static_cast<int>(items_.size()); }
    // Look-up by index.
    Model& operator[](int index) { return items_[static_cast<std::size_t>(index)]; }
    const Model& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
    // Adds items at the end.
    void append(std::vector<Model> items) { insert(count(), std::move(items)); }
    // Adds items before position `index`.
    void insert(int index, std::vector<Model> items) {
        items_.insert(items_.begin() + index, std::make_move_iterator(items.begin()),
                      std::make_move_iterator(items.end()));
        changed();
    }
    // Removes `n` items from position `index`.
    void removeRange(int index, int n) {
        items_.erase(items_.begin() + index, items_.begin() + index + n);
        changed();
    }
    // Replaces every item.
    void replaceAll(std::vector<Model> items) {
        items_ = std::move(items);
        changed();
    }
    // The items changed from outside: binds every visible row again.
    void notifyDataChanged() { changed(); }

  private:
    void changed() {
        if (ListViewBase* v = view_.get())
            v->itemsChanged(count(), keepVelocity_);
    }
    std::vector<Model> items_;
    Ref<ListViewBase> view_;
    bool keepVelocity_;
};

} // namespace platform
