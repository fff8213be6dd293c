// The list view: entries of each kind of model laid out along an orientation, items made only around the view
// and reused while it scrolls, an item list's own items placed, the highlight band, snapping, the attached
// ListView object and what goes wrong with a delegate or a model that changes under a moving view.

#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/input_simulator.h>
#include <velk/skiv/item_list.h>
#include <velk/skiv/list_view.h>
#include <velk/skiv/repeater.h>

#include "document_fixture.h"

namespace {

class ListViewDocument : public SkivDocument
{
protected:
    VelSkivListView *list() const { return velobject_cast<VelSkivListView>(object("list")); }

    // The band's items as "index:label" for the entries first..last.
    std::string labels(int first, int last) const
    {
        std::string text;
        for (int i = first; i <= last; ++i) {
            VelSkivItem *item = list()->itemAtIndex(i);
            text += (text.empty() ? "" : " ") + std::to_string(i) + ":" +
                    (item ? item->property("label").toString() : std::string("-"));
        }
        return text;
    }
};

// Reaches the view's resting position as the flickable's drag and flick end ask for it.
struct RestingPosition : VelSkivListView
{
    static double of(const VelSkivListView &view, double position)
    {
        return (view.*&RestingPosition::restingPosition)(VelSkivNamespace::Vertical, position);
    }
};

struct ModelCase
{
    const char *name;
    const char *model;
    int count;
    const char *labels; // of the entries 0 to 2
};

void PrintTo(const ModelCase &c, std::ostream *out) { *out << c.name; }

class ListViewModel : public ListViewDocument, public ::testing::WithParamInterface<ModelCase>
{};

const ModelCase modelCases[] = {
    {"Number", "3", 3, "0:0 1:1 2:2"},
    {"FractionRoundsDown", "2.7", 2, "0:0 1:1 2:-"},
    {"List", "[\"a\", \"b\", \"c\", \"d\"]", 4, "0:a 1:b 2:c"},
    {"ObjectList", "[first, second]", 2, "0:first 1:second 2:-"},
    {"SingleText", "\"alone\"", 1, "0:alone 1:- 2:-"},
    {"SingleObject", "first", 1, "0:first 1:- 2:-"},
    {"NegativeNumber", "-4", 0, "0:- 1:- 2:-"},
    {"NotANumber", "NaN", 0, "0:- 1:- 2:-"},
    {"Infinite", "Infinity", 0, "0:- 1:- 2:-"},
    {"Nothing", "undefined", 0, "0:- 1:- 2:-"},
};

TEST_P(ListViewModel, ShowsEachEntryOnceWithItsIndexAndModelData)
{
    ASSERT_TRUE(load(std::string(R"(import VelkSkiv
Item {
    Item { id: first; objectName: "first" }
    Item { id: second; objectName: "second" }
    ListView {
        id: list
        width: 100; height: 200
        model: )") + GetParam().model +
                     R"(
        delegate: Item {
            required property int index
            required property var modelData
            property string label: typeof modelData === "object" ? modelData.objectName : "" + modelData
            width: 100; height: 20
        }
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(list()->count(), GetParam().count);
    EXPECT_EQ(labels(0, 2), GetParam().labels);
    EXPECT_EQ(list()->contentHeight(), 20 * GetParam().count);
    EXPECT_TRUE(log.messages().empty()) << testing::PrintToString(log.messages());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ListViewModel, ::testing::ValuesIn(modelCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct LayoutCase
{
    const char *orientation;
    bool vertical;
};

class ListViewLayout : public ListViewDocument, public ::testing::WithParamInterface<LayoutCase>
{};

// Entries of growing extent (10, 15, 20, ...) with spacing 4: each starts after the last and its spacing, and
// once all have items the content length is exact.
TEST_P(ListViewLayout, PlacesEntriesOneAfterAnotherWithSpacing)
{
    ASSERT_TRUE(load(std::string(R"(import VelkSkiv
ListView {
    id: list
    width: 300; height: 300
    spacing: 4
    orientation: ListView.)") +
                     GetParam().orientation +
                     R"(
    model: 4
    delegate: Rectangle { property string label: index; width: 10 + index * 5; height: 10 + index * 5 }
})")) << testing::PrintToString(errors());
    const double starts[] = {0, 14, 33, 57};
    for (int i = 0; i < 4; ++i) {
        VelSkivItem *item = list()->itemAtIndex(i);
        ASSERT_TRUE(item);
        EXPECT_EQ(GetParam().vertical ? item->y() : item->x(), starts[i]) << i;
        EXPECT_EQ(GetParam().vertical ? item->x() : item->y(), 0) << i;
    }
    const double length = 57 + 25;
    EXPECT_EQ(GetParam().vertical ? list()->contentHeight() : list()->contentWidth(), length);
    EXPECT_EQ(GetParam().vertical ? list()->contentWidth() : list()->contentHeight(), -1);
    // Spacing and extents that change later move the entries after them.
    eval("spacing = 0");
    eval("list.itemAtIndex(0).width = 30");
    eval("list.itemAtIndex(0).height = 30");
    VelSkivItem::flushPolish();
    EXPECT_EQ(GetParam().vertical ? list()->itemAtIndex(1)->y() : list()->itemAtIndex(1)->x(), 30);
    EXPECT_EQ(GetParam().vertical ? list()->contentHeight() : list()->contentWidth(), 30 + 15 + 20 + 25);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ListViewLayout,
                         ::testing::Values(LayoutCase{"Vertical", true}, LayoutCase{"Horizontal", false}),
                         [](const auto &info) { return std::string(info.param.orientation); });

struct ReuseCase
{
    const char *name;
    const char *declarations; // of the delegate: how it reads index and modelData
};

void PrintTo(const ReuseCase &c, std::ostream *out) { *out << c.name; }

class ListViewReuse : public ListViewDocument, public ::testing::WithParamInterface<ReuseCase>
{};

// 100,000 entries in a 500-pixel view of 40-pixel delegates: items for the view and a band around it only, and
// scrolling through the model page by page makes none after the band is full; each reused item shows its new
// entry.
TEST_P(ListViewReuse, MakesItemsForTheViewOnlyAndReusesThemWhileScrolling)
{
    ASSERT_TRUE(load(std::string(R"(import VelkSkiv
ListView {
    id: list
    width: 100; height: 500
    model: 100000
    delegate: Item {
        )") + GetParam().declarations +
                     R"(
        property string label: index + "/" + modelData
        width: 100; height: 40
    }
})")) << testing::PrintToString(errors());
    // The view and half its length before and after it: 1000 pixels of 40-pixel entries.
    EXPECT_LE(list()->createdItemCount(), 1000 / 40 + 2);
    EXPECT_EQ(list()->contentHeight(), 4000000);
    list()->setContentY(1000);
    const int band = list()->createdItemCount();
    EXPECT_LE(band, 1000 / 40 + 2);
    for (int page = 3; page <= 50; ++page)
        list()->setContentY(page * 500);
    const int madeWhileScrolling = list()->createdItemCount() - band;
    EXPECT_EQ(madeWhileScrolling, 0);
    EXPECT_EQ(labels(625, 626), "625:625/625 626:626/626");
    // A jump far away reuses the same items.
    list()->setContentY(3000000);
    EXPECT_EQ(labels(75000, 75001), "75000:75000/75000 75001:75001/75001");
    EXPECT_EQ(list()->itemAtIndex(75000)->y(), 3000000);
    EXPECT_EQ(list()->createdItemCount() - band, madeWhileScrolling);
    EXPECT_TRUE(log.messages().empty()) << testing::PrintToString(log.messages());
}

INSTANTIATE_TEST_SUITE_P(Names, ListViewReuse,
                         ::testing::Values(ReuseCase{"RequiredProperties",
                                                     "required property int index; required property var modelData"},
                                           ReuseCase{"ContextNames", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// Entries that are their own items: placed in order, following inserts, moves and removals, never made or
// destroyed by the view.
TEST_F(ListViewDocument, PlacesTheItemsOfAnItemListInTheirOrder)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    ListView { id: list; width: 300; height: 40; orientation: ListView.Horizontal; spacing: 2 }
    Item { id: a; objectName: "a"; width: 10 }
    Item { id: b; objectName: "b"; width: 20 }
    Item { id: c; objectName: "c"; width: 30 }
})")) << testing::PrintToString(errors());
    VelSkivItemList items;
    for (const char *id : {"a", "b", "c"})
        items.append(item(id));
    list()->setModel(VelVariant(static_cast<VelObject *>(&items)));
    VelSkivItem::flushPolish();
    const auto placement = [&] {
        std::string text;
        for (int i = 0; i < list()->count(); ++i) {
            VelSkivItem *entry = list()->itemAtIndex(i);
            EXPECT_EQ(entry->parentItem(), list()->contentItem());
            text += entry->objectName() + "@" + std::to_string(int(entry->x())) + " ";
        }
        return text + "length " + std::to_string(int(list()->contentWidth()));
    };
    EXPECT_EQ(placement(), "a@0 b@12 c@34 length 64");
    items.move(2, 0);
    VelSkivItem::flushPolish();
    EXPECT_EQ(placement(), "c@0 a@32 b@44 length 64");
    items.remove(1);
    VelSkivItem::flushPolish();
    EXPECT_EQ(placement(), "c@0 b@32 length 52");
    EXPECT_EQ(item("a")->parentItem(), nullptr);
    items.insert(1, item("a"));
    VelSkivItem::flushPolish();
    EXPECT_EQ(placement(), "c@0 a@32 b@44 length 64");
    delete item("b");
    VelSkivItem::flushPolish();
    EXPECT_EQ(placement(), "c@0 a@32 length 42");
    EXPECT_EQ(list()->createdItemCount(), 0);
    list()->setModel(VelVariant());
    VelSkivItem::flushPolish();
    EXPECT_EQ(item("c")->parentItem(), nullptr);
}

// A tab bar whose current tab is set before its tabs arrive: once they do, the list brings the tab into view.
TEST_F(ListViewDocument, AnItemListFollowsACurrentIndexSetBeforeItsItems)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    ListView {
        id: list
        width: 300; height: 48
        orientation: ListView.Horizontal
        highlightRangeMode: ListView.ApplyRange
        highlightMoveDuration: 100
        preferredHighlightBegin: 48
        preferredHighlightEnd: width - 48
        currentIndex: 9
    }
    Repeater { id: tabs; model: 10; delegate: Item { width: 80; height: 48 } }
})")) << testing::PrintToString(errors());
    VelSkivItemList items;
    list()->setModel(VelVariant(static_cast<VelObject *>(&items)));
    auto *repeater = velobject_cast<VelSkivRepeater>(object("tabs"));
    for (int i = 0; i < repeater->count(); ++i)
        items.append(repeater->itemAt(i));
    VelSkivItem::flushPolish();
    advance(100);
    EXPECT_EQ(list()->contentX(), 800 - 300);
    EXPECT_EQ(list()->currentItem(), repeater->itemAt(9));
    items.remove(0); // the content shrinks: the view stays within its bounds
    VelSkivItem::flushPolish();
    advance(100);
    EXPECT_EQ(list()->contentX(), 720 - 300);
    EXPECT_EQ(list()->currentItem(), nullptr);
}

// The tab bar's list: a 300-wide list has the band 48..252; selecting an entry outside it brings the entry
// into the band within the move's duration, and the band follows the list's width.
TEST_F(ListViewDocument, BringsTheCurrentEntryIntoTheHighlightBand)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
ListView {
    id: list
    width: 300; height: 48
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.AutoFlickIfNeeded
    snapMode: ListView.SnapToItem
    highlightMoveDuration: 100
    highlightRangeMode: ListView.ApplyRange
    preferredHighlightBegin: 48
    preferredHighlightEnd: width - 48
    model: 10
    delegate: Item { width: 80; height: 48 }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[preferredHighlightBegin, preferredHighlightEnd]"), "[48,252]");
    const auto inView = [&](int index) { return list()->itemAtIndex(index)->x() - list()->contentX(); };
    eval("currentIndex = 5"); // 400..480, to lie within 48..252: contentX 228
    advance(50);
    EXPECT_GT(list()->contentX(), 0);
    EXPECT_LT(list()->contentX(), 228);
    advance(50);
    EXPECT_EQ(list()->contentX(), 228);
    EXPECT_EQ(inView(5) + 80, 252);
    EXPECT_EQ(list()->currentItem(), list()->itemAtIndex(5));
    eval("currentIndex = 1"); // back: its start at 48
    advance(100);
    EXPECT_EQ(inView(1), 48);
    // A narrower list: the band 48..152 moves its end, and the current entry follows.
    eval("currentIndex = 4");
    eval("width = 200");
    advance(100);
    EXPECT_EQ(eval("preferredHighlightEnd"), "152");
    EXPECT_GE(inView(4), 48);
    EXPECT_LE(inView(4) + 80, 152);
    // Where the bounds do not allow the band: the last entry ends at the content's end.
    eval("currentIndex = 9");
    advance(100);
    EXPECT_EQ(list()->contentX(), 800 - 200);
}

TEST_F(ListViewDocument, SnapToItemRestsOnAnEntryBoundaryWithinTheBounds)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
ListView {
    id: list
    width: 100; height: 100
    spacing: 5
    snapMode: ListView.SnapToItem
    model: 20
    delegate: Item { width: 100; height: 35 }
})")) << testing::PrintToString(errors());
    // Boundaries every 40; the content is 795 long, so positions go up to 695.
    const double cases[][2] = {{0, 0}, {19, 0}, {21, 40}, {139, 120}, {600, 600}, {685, 680}, {690, 695}, {-30, 0}};
    for (const auto &[position, rest] : cases)
        EXPECT_EQ(RestingPosition::of(*list(), position), rest) << position;
    // Far beyond the band, by the estimate.
    list()->setContentY(400);
    EXPECT_EQ(RestingPosition::of(*list(), 61), 80);
    eval("snapMode = ListView.NoSnap");
    EXPECT_EQ(RestingPosition::of(*list(), 61), 61);
}

TEST_F(ListViewDocument, EntriesReadTheirViewAndWhetherTheyAreCurrentThroughTheAttachedObject)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
ListView {
    id: list
    width: 120; height: 100
    currentIndex: 1
    model: 3
    delegate: Item {
        width: ListView.view.width
        height: 20
        property bool current: ListView.isCurrentItem
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[itemAtIndex(0).width, itemAtIndex(0).current, itemAtIndex(1).current]"), "[120,false,true]");
    eval("width = 80");
    eval("currentIndex = 2");
    EXPECT_EQ(eval("[itemAtIndex(2).width, itemAtIndex(1).current, itemAtIndex(2).current]"), "[80,false,true]");
    EXPECT_EQ(eval("itemAtIndex(0).ListView.view === list"), "true");
    EXPECT_TRUE(log.messages().empty()) << testing::PrintToString(log.messages());
}

TEST_F(ListViewDocument, ADelegateThatFailsIsReportedOnceAndTheViewStaysEmpty)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
ListView {
    id: list
    width: 100; height: 500
    model: 1000
    delegate: Item { required property string title; height: 10 }
})")) << testing::PrintToString(errors());
    list()->setContentY(300);
    EXPECT_EQ(eval("[count, contentHeight, itemAtIndex(0)]"), "[1000,0,null]");
    EXPECT_THAT(log.messages(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("main.morl:6:"), testing::HasSubstr("title"))));
}

// The model changes while the content moves: the view lays out the new entries where the content is, brings
// the content back within the new bounds and ends sound.
TEST_F(ListViewDocument, TheModelChangingWhileTheContentMovesLeavesTheViewSound)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
ListView {
    id: list
    width: 100; height: 200
    highlightMoveDuration: 1000
    model: 500
    delegate: Item { property string label: modelData; width: 100; height: 20 }
})")) << testing::PrintToString(errors());
    eval("currentIndex = 300");
    advance(300);
    ASSERT_GT(list()->contentY(), 500);
    eval("model = 4");
    advance(50);
    EXPECT_EQ(list()->contentY(), 0);
    eval("model = ['x', 'y', 'z', 'w', 'v', 'u', 't', 's', 'r', 'q', 'p']");
    advance(5000);
    EXPECT_EQ(list()->count(), 11);
    EXPECT_GE(list()->contentY(), 0);
    EXPECT_LE(list()->contentY(), list()->maximumContentPosition(VelSkivNamespace::Vertical));
    EXPECT_EQ(labels(0, 1), "0:x 1:y");
    EXPECT_EQ(list()->itemAtIndex(11), nullptr);
    EXPECT_EQ(list()->contentHeight(), 220);
}

// A list 100 by 100 of 20 entries 35 high with spacing 5 (boundaries every 40, maximum contentY 695), driven by
// the simulated pointer.
class ListViewInput : public ListViewDocument
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    width: 300; height: 300
    ListView {
        id: list
        width: 100; height: 100
        spacing: 5
        boundsBehavior: Flickable.StopAtBounds
        model: 20
        delegate: Item { property string label: modelData; width: 100; height: 35 }
    }
})")) << testing::PrintToString(errors());
    }
    void TearDown() override
    {
        input.unhover(root.get());
        ListViewDocument::TearDown();
    }

    // Presses at (50, y), then moves the pointer by dy in steps, 16 ms apart.
    void pressAndDrag(double y, double dy, int steps)
    {
        input.pointer(list(), 50, y);
        input.press(list());
        for (int step = 1; step <= steps; ++step) {
            advance(16);
            input.pointer(list(), 50, y + dy * step / steps);
        }
    }

    bool onBoundary() const { return std::fmod(list()->contentY(), 40) == 0 || list()->contentY() == 695; }

    VelSkivInputSimulator &input = VelSkivInputSimulator::instance();
};

TEST_F(ListViewInput, SnapToItemBringsDragsAndFlicksToRestOnAnEntryBoundary)
{
    eval("list.snapMode = ListView.SnapToItem");
    pressAndDrag(90, -60, 4);
    input.release(list());
    EXPECT_TRUE(list()->isFlicking());
    advance(3000);
    EXPECT_FALSE(list()->isMoving());
    EXPECT_GT(list()->contentY(), 40);
    EXPECT_TRUE(onBoundary()) << list()->contentY();
    const double rest = list()->contentY();
    pressAndDrag(80, -27, 3); // 17 pixels past the threshold, then held: back to the nearer boundary
    advance(300);
    input.release(list());
    advance(1000);
    EXPECT_EQ(list()->contentY(), rest);
    pressAndDrag(80, -35, 3); // 25 past: on to the next one
    advance(300);
    input.release(list());
    advance(1000);
    EXPECT_EQ(list()->contentY(), rest + 40);
}

TEST_F(ListViewInput, StrictlyEnforceRangeMakesTheEntryInTheBandCurrentWhileDragging)
{
    eval("list.highlightRangeMode = ListView.StrictlyEnforceRange");
    eval("list.preferredHighlightEnd = 40");
    eval("list.currentIndex = 0");
    pressAndDrag(90, -100, 5); // 90 past the threshold: entry 2 (80..115) lies at the band's start
    EXPECT_TRUE(list()->isDragging());
    EXPECT_EQ(list()->currentIndex(), 2);
    EXPECT_EQ(list()->contentY(), 90);
    advance(300);
    input.release(list());
    advance(1000);
    EXPECT_EQ(list()->currentIndex(), 2);
}

// The model changes under a flick: the view lays out the new entries where the content is, and the flick ends
// within the new bounds.
TEST_F(ListViewInput, TheModelChangingWhileTheViewFlicksLeavesItSound)
{
    eval("list.model = 500");
    pressAndDrag(90, -80, 4);
    input.release(list());
    advance(50);
    ASSERT_TRUE(list()->isFlicking());
    eval("list.model = 4");
    advance(50);
    eval("list.model = ['x', 'y', 'z', 'w', 'v', 'u', 't', 's', 'r', 'q', 'p']");
    advance(5000);
    EXPECT_FALSE(list()->isMoving());
    EXPECT_EQ(list()->count(), 11);
    EXPECT_GE(list()->contentY(), 0);
    EXPECT_LE(list()->contentY(), list()->maximumContentPosition(VelSkivNamespace::Vertical));
    list()->setContentY(0);
    EXPECT_EQ(labels(0, 1), "0:x 1:y");
    EXPECT_EQ(list()->itemAtIndex(11), nullptr);
}

} // namespace
