#pragma once
// What a recycling scroller asks of its owner.
namespace platform {

class Scroller;
class ScrollerCell;

class ScrollerDelegate {
  public:
    virtual ~ScrollerDelegate() = default;
    // Number of records to show.
    virtual int GetNumberOfCells(Scroller& scroller) = 0;
    // Height of the cell of a record, in canvas units.
    virtual float GetCellViewSize(Scroller& scroller, int dataIndex) = 0;
    // The bound cell for a record, usually from scroller.GetCellView(template).
    virtual ScrollerCell& GetCellView(Scroller& scroller, int dataIndex, int cellIndex) = 0;
};

} // namespace platform
