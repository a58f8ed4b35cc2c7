/*
 * Checks that a list view makes rows only for what its viewport shows, and binds them again when
 * items change or scroll. Items go into the ListItemStore, which drives the list; the list calls
 * back to create a row or to bind one. RecordingList counts those calls, and shown() reads back
 * which item each visible row was last bound to.
 */
#include "UiTestScene.h"

#include "platform/input/Input.h"
#include "platform/ui/ListItemStore.h"
#include "platform/ui/ListView.h"

#include <map>

namespace platform {
namespace {

struct Row : ListRowHolder {
    int boundTo = -1;
};

// A list of 100-unit rows in a 300-unit viewport that records what it binds.
class RecordingList : public ListView<Row> {
  public:
    int created = 0;
    std::map<int, int> bindsPerItem;

  protected:
    std::unique_ptr<Row> CreateViewsHolder(int) override {
        ++created;
        auto row = std::make_unique<Row>();
        row->root = instantiateRow();
        return row;
    }
    void UpdateViewsHolder(Row& row) override {
        // Copied at binding time, so a row that moved to another item without being bound again
        // would show up in shown() with its old number.
        row.boundTo = row.itemIndex;
        ++bindsPerItem[row.itemIndex];
    }
};

class UiListViewTest : public UiTestScene {
  protected:
    // The order matters: the list is added to the viewport, and the store is built on the finished
    // list.
    SceneObject& viewport = box("List", {640, 360}, {400, 300});
    RecordingList& list = makeList();
    ListItemStore<int> items{list};

    RecordingList& makeList() {
        auto& l = viewport.addComponent<RecordingList>();
        l.settings.rowTemplate = {"Row",
                                  [](Engine&, SceneObject& root) { root.addComponent<RectTransform>(); }};
        l.settings.rowHeight = 100;
        // The row template and height are set before the view starts.
        l.startView();
        return l;
    }
    std::vector<int> shown() const {
        std::vector<int> out;
        for (ListRowHolder* r : list.visibleRows())
            out.push_back(static_cast<Row*>(r)->boundTo);
        return out;
    }
};

TEST_F(UiListViewTest, EveryVisibleRowIsBoundAndOnlyThoseAreMade) {
    items.append({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // A viewport of 300 units holds three rows of 100, so seven of the ten items get no row.
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.created, 3);
    EXPECT_EQ(list.bindsPerItem, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}}));
}

TEST_F(UiListViewTest, DataChangedBindsEveryVisibleRowAgain) {
    items.append({0, 1, 2, 3, 4, 5});
    items.notifyDataChanged();
    EXPECT_EQ(list.bindsPerItem, (std::map<int, int>{{0, 2}, {1, 2}, {2, 2}}));
}

TEST_F(UiListViewTest, ScrollingRecyclesRowsAndBindsTheNewlyShownItems) {
    items.append({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Two wheel steps move the list by 200 units, two whole rows, so the three existing rows are
    // enough.
    engine.input().simulateWheel({640, 360}, 2);
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(list.created, 3);
    // Dragging up by 150 units shows items 3.5 .. 6.5.
    engine.input().simulatePointerDown({640, 400});
    engine.input().simulatePointerMove({640, 250});
    engine.input().simulatePointerUp({640, 250});
    EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5, 6}));
    // 200 from the wheel plus 150 from the drag. The view then spans 350 to 650 and cuts the first
    // and last rows, which is why four are shown.
    EXPECT_FLOAT_EQ(list.scrollPosition(), 350);
}

TEST_F(UiListViewTest, InsertRemoveAndReplaceKeepTheShownRowsBoundToTheirItems) {
    items.append({10, 11, 12, 13});
    items.insert(0, {9});
    EXPECT_EQ(items[0], 9);
    EXPECT_EQ(items.count(), 5);
    // The arguments are a start and a count: 9, 10, 11, 12, 13 loses the three items from index 1
    // and leaves 9 and 13.
    items.removeRange(1, 3);
    EXPECT_EQ(items.count(), 2);
    EXPECT_EQ(items[1], 13);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1}));
    items.replaceAll({});
    EXPECT_TRUE(shown().empty());
}

} // namespace
} // namespace platform
