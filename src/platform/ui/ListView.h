#pragma once
// The typed adapter base of a recycling list view: derive from ListView<MyRow>
// and override the typed hooks.
#include "platform/ui/ListViewBase.h"

#include <memory>

namespace platform {

template <typename Holder> class ListView : public ListViewBase {
  protected:
    // A new row for the item; use instantiateRow() for its root.
    virtual std::unique_ptr<Holder> CreateViewsHolder(int itemIndex) = 0;
    // Binds a row (new or recycled) to the item at row.itemIndex.
    virtual void UpdateViewsHolder(Holder& row) = 0;

  private:
    std::unique_ptr<ListRowHolder> createViewsHolder(int itemIndex) final {
        return CreateViewsHolder(itemIndex);
    }
    void updateViewsHolder(ListRowHolder& row) final { UpdateViewsHolder(static_cast<Holder&>(row)); }
};

} // namespace platform
