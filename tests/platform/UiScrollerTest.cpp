/*
 * Checks that a scroller keeps cells only for the records in view and gets each of them from its
 * delegate. Shop plays the delegate: it reports the count and sizes, and on request takes a cell
 * from the scroller, names it and notes it down. The tests compare those notes with the scroller's
 * active cells after loading, jumping and reloading.
 */
#include "UiTestScene.h"

#include "platform/ui/Scroller.h"
#include "platform/ui/ScrollerCell.h"
#include "platform/ui/ScrollerDelegate.h"

#include <algorithm>
#include <map>

namespace platform {
namespace {

// A delegate of `count` cells, 250 units each, that records the cells it hands out.
class Shop : public Component, public ScrollerDelegate {
  public:
    int count = 20;
    Prefab cellTemplate{"Cell", [](Engine&, SceneObject& root) { root.addComponent<ScrollerCell>(); }};
    std::map<int, ScrollerCell*> handedOut;

    int GetNumberOfCells(Scroller&) override { return count; }
    float GetCellViewSize(Scroller&, int) override { return 250; }
    ScrollerCell& GetCellView(Scroller& scroller, int dataIndex, int) override {
        // The cell is asked from the scroller rather than created here, which lets the scroller
        // hand back one that has scrolled away.
        ScrollerCell& cell = scroller.GetCellView(cellTemplate);
        cell.object().name = "Cell " + std::to_string(dataIndex);
        handedOut[dataIndex] = &cell;
        return cell;
    }
};

class UiScrollerTest : public UiTestScene {
  protected:
    Scroller& scroller = box("Scroller", {640, 360}, {500, 600}).addComponent<Scroller>();
    Shop& shop = engine.createObject("Shop").addComponent<Shop>();

    std::vector<int> shownIndices() const {
        std::vector<int> out;
        for (ScrollerCell* c : scroller.activeCells())
            out.push_back(c->dataIndex);
        // Sorted so that the tests do not depend on the order of the active cells, which reuse may
        // change.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(UiScrollerTest, OnlyVisibleCellsExistAndEachCameFromTheDelegateForItsRecord) {
    scroller.setDelegate(Ref<Component>(&shop));
    scroller.ReloadData(0);
    // The view is 600 units high and cells are 250, so the third one, from 500 to 750, is partly
    // visible and counts.
    EXPECT_EQ(shownIndices(), (std::vector<int>{0, 1, 2}));
    for (ScrollerCell* c : scroller.activeCells())
        EXPECT_EQ(shop.handedOut[c->dataIndex], c);

    scroller.setScrollPosition(1000);
    // The view spans 1000 to 1600. Cell 3 ends exactly at 1000 and is left out; cell 6 starts at
    // 1500 and is in.
    EXPECT_EQ(shownIndices(), (std::vector<int>{4, 5, 6}));
    for (ScrollerCell* c : scroller.activeCells())
        EXPECT_EQ(shop.handedOut[c->dataIndex], c);
    // Cells that scrolled away were reused, not made anew.
    EXPECT_EQ(engine.findObjectsOfType<ScrollerCell>().size(), 3u);
}

TEST_F(UiScrollerTest, ReloadingGoesBackToTheStartWithTheNewCount) {
    scroller.setDelegate(Ref<Component>(&shop));
    scroller.ReloadData(0);
    scroller.setScrollPosition(2000);
    // Two cells fill only 500 of the 600 units, so the old position of 2000 would lie far past the
    // end.
    shop.count = 2;
    scroller.ReloadData(0);
    EXPECT_EQ(shownIndices(), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(scroller.scrollPosition(), 0);
}

} // namespace
} // namespace platform
