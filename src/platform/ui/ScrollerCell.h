#pragma once
// The base of a recycling scroller's cell, on the cell's root object.
#include "platform/scene/Component.h"

#include <string>

namespace platform {

class ScrollerCell : public Component {
  public:
    // Cells with the same identifier are interchangeable for reuse.
    std::string cellIdentifier;
    // Position among the laid-out cells, and the record index it shows.
    int cellIndex = -1;
    int dataIndex = -1;
    // False while the cell sits in the recycle bin.
    bool active = false;
};

} // namespace platform
