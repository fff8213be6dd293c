// Repeater and window documents: items made from a delegate for each model entry, and the attached Window.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/context_names.h>
#include <velk/skiv/repeater.h>
#include <velk/skiv/row.h>

#include "document_fixture.h"
#include "signal_counter.h"

namespace {

// One model, as script text, and what a Repeater makes of it.
struct ModelCase
{
    const char *name;
    const char *model;
    const char *texts; // what the delegates made, as "index:modelData" joined by spaces
};

void PrintTo(const ModelCase &c, std::ostream *out) { *out << c.name; }

class RepeaterModel : public SkivDocument, public ::testing::WithParamInterface<ModelCase>
{};

// 2.7 makes two items, with the indexes 0 and 1. A negative number and undefined both make none,
// and neither keeps the document from loading.
const ModelCase modelCases[] = {
    {"Number", "3", "0:0 1:1 2:2"},        {"FractionRoundsDown", "2.7", "0:0 1:1"},
    {"List", "[\"a\", \"b\"]", "0:a 1:b"}, {"NegativeNumber", "-1", ""},
    {"Nothing", "undefined", ""},
};

TEST_P(RepeaterModel, MakesOneItemPerEntryInItsParent)
{
    // Each delegate item appends its own "index:modelData" to the row's `made` when it completes,
    // with a space only if something is there already. The text therefore shows the order in which
    // the items were completed as well as their data.
    ASSERT_TRUE(load(std::string(R"(import VelkSkiv
Row {
    id: row
    property string made: ""
    Repeater {
        id: repeater
        model: )") + GetParam().model +
                     R"(
        delegate: Item {
            required property int index
            required property var modelData
            width: 10
            Component.onCompleted: row.made += (row.made ? " " : "") + index + ":" + modelData
        }
    }
})")) << testing::PrintToString(errors());
    // eval gives a string in its quotes, so the expected text gets them too; for no items that is
    // a pair of quotes with nothing between.
    EXPECT_EQ(eval("made"), std::string("\"") + GetParam().texts + "\"");
    auto *row = static_cast<VelSkivRow *>(root.get());
    auto *repeater = velobject_cast<VelSkivRepeater>(object("repeater"));
    ASSERT_TRUE(repeater);
    // The row holds the repeater and the items it made, placed side by side.
    ASSERT_EQ(row->childItems().size(), std::size_t(1 + repeater->count()));
    // Items are 10 wide and the row has no spacing, so the third starts at 20. The repeater is
    // itself a child of the row but must not push them along.
    for (int i = 0; i < repeater->count(); ++i) {
        EXPECT_EQ(repeater->itemAt(i)->parentItem(), row);
        EXPECT_EQ(repeater->itemAt(i)->x(), 10 * i);
    }
}

INSTANTIATE_TEST_SUITE_P(Items, RepeaterModel, ::testing::ValuesIn(modelCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, RepeaterRemakesItsItemsWhenTheModelChangesAndDelegatesSeeContextNames)
{
    // The delegate declares no required property: `index` reaches it as a context name.
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    property int count: 2
    Repeater { id: repeater; model: root.count; delegate: Item { x: index * 5 } }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("repeater.count"), "2");
    EXPECT_EQ(eval("repeater.itemAt(1).x"), "5");
    eval("count = 4");
    EXPECT_EQ(eval("[repeater.count, repeater.itemAt(3).x]"), "[4,15]");
    eval("count = 0");
    // An index without an item gives null and not an error.
    EXPECT_EQ(eval("[repeater.count, repeater.itemAt(0)]"), "[0,null]");
    // The one child left is the repeater itself, so the four items made before are out of the
    // parent.
    EXPECT_EQ(static_cast<VelSkivItem *>(root.get())->childItems().size(), 1u);
}

TEST_F(SkivDocument, ARepeaterInARowTakesNoPlaceBetweenItsItems)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
Row {
    id: row
    spacing: 7
    Item { id: first; width: 5; height: 5 }
    Repeater { id: repeater; model: 2; delegate: Item { width: 5; height: 5 } }
})")) << testing::PrintToString(errors());
    // The first item ends at 5, so with a spacing of 7 the next starts at 12, the last at 17 + 7 =
    // 24, and the row ends at 29. Were the repeater given a place of its own, another 7 would come
    // in before its items.
    EXPECT_EQ(eval("[repeater.itemAt(0).x, repeater.itemAt(1).x, row.implicitWidth]"), "[12,24,29]");
}

// A page indicator's dots: the template offers `pressed` to the delegate, each dot's colour reads it (and logs
// each run), and pressing the second dot runs the second's binding only.
TEST_F(SkivDocument, RepeaterDelegatesReadANameOfferedToTheirComponentEachItsOwn)
{
    // `pages` starts at 0 so that no dot exists before the name is offered. The comma in the
    // colour binding logs the run and then yields the colour.
    ASSERT_TRUE(load(R"(import VelkSkiv
Row {
    id: control
    property int pages: 0
    property int currentIndex: 0
    property Component delegate: Rectangle {
        required property int index
        width: 5; height: 5
        color: (console.warn("dot", index), index === control.currentIndex ? "#000000" : pressed ? "#808080" : "#ffffff")
    }
    Repeater { id: repeater; model: control.pages; delegate: control.delegate }
})")) << testing::PrintToString(errors());
    auto *repeater = velobject_cast<VelSkivRepeater>(object("repeater"));
    ASSERT_TRUE(repeater && repeater->delegate());
    // Offered to the component ahead of the items: each dot made from it afterwards starts with
    // `pressed` as false, and can be given a value of its own.
    velMorlOfferContextName(repeater->delegate(), "pressed", VelVariant(false));
    eval("pages = 3");
    ASSERT_EQ(repeater->count(), 3);
    const auto colors = [&] {
        return eval("[repeater.itemAt(0).color, repeater.itemAt(1).color, repeater.itemAt(2).color]");
    };
    EXPECT_EQ(colors(), "[#FF000000,#FFFFFFFF,#FFFFFFFF]");
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr("dot 0"), testing::HasSubstr("dot 1"),
                                                     testing::HasSubstr("dot 2")));
    // Drops the messages of the first runs, so that what is logged from here on comes from
    // bindings that ran again.
    log.clear();
    // Watches the neighbours on both sides of the dot that is pressed; a value shared between the
    // dots would show as a change of the third.
    const SignalCounter first(repeater->itemAt(0), {"colorChanged"}), third(repeater->itemAt(2), {"colorChanged"});
    ASSERT_TRUE(velMorlSetContextName(repeater->itemAt(1), "pressed", VelVariant(true)));
    EXPECT_EQ(colors(), "[#FF000000,#FF808080,#FFFFFFFF]");
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr("dot 1")));
    EXPECT_TRUE(first.fired().empty());
    EXPECT_TRUE(third.fired().empty());
}

// A document whose model changes, or is too large, while its items are being made, and the state
// that it has to end in.
struct ChangeWhileCreatingCase
{
    const char *name;
    const char *delegateHandler; // in each delegate item, with its index
    const char *repeaterHandler; // on the repeater
    // The repeater's count, the value of n and the number of the root's children; the last is one
    // more than the count, for the repeater itself.
    const char *countAndModel;
    const char *warning; // after the document location of the repeater; empty for none
};

void PrintTo(const ChangeWhileCreatingCase &c, std::ostream *out) { *out << c.name; }

class RepeaterModelChangedWhileCreating : public SkivDocument,
                                          public ::testing::WithParamInterface<ChangeWhileCreatingCase>
{};

// In GrownByADelegate the remade second item sets n to 5 again, which changes nothing, so the
// making ends. In DelegateGrowingItsOwnModel every completed item raises n, so it would never end;
// n goes from 3 to 11, eight changes, before the repeater gives up and keeps no items.
// MoreThanTheLimit leaves n at 1e9 and holds back only the items.
const ChangeWhileCreatingCase changeWhileCreatingCases[] = {
    {"EmptiedByADelegate", "Component.onCompleted: { if (index == 1) root.n = 0 }", "", "[0,0,1]", ""},
    {"GrownByADelegate", "Component.onCompleted: { if (index == 1) root.n = 5 }", "", "[5,5,6]", ""},
    {"ShrunkOnItemAdded", "", "onItemAdded: { if (index == 2) root.n = 1 }", "[1,1,2]", ""},
    {"DelegateGrowingItsOwnModel", "Component.onCompleted: root.n = root.n + 1", "", "[0,11,1]",
     "the Repeater's model or delegate changed each time its items were made; it stays without items"},
    {"MoreThanTheLimit", "", "", "[100000,1000000000,100001]",
     "the Repeater's model has 1000000000 entries, more than the 100000 a Repeater makes items for; it makes "
     "the first 100000"},
};

TEST_P(RepeaterModelChangedWhileCreating, EndsWithTheItemsOfTheModel)
{
    const ChangeWhileCreatingCase &c = GetParam();
    // The starting value hangs on the name of the case: renaming MoreThanTheLimit in the table
    // alone would start it with 3.
    const std::string n = std::string(c.name) == "MoreThanTheLimit" ? "1e9" : "3";
    // The Repeater stands on the fifth line, four spaces in, and the expected warning names that
    // place as 5:5; a line added above it would shift the number. The handlers come after it and
    // do not.
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    id: root
    property int n: )" +
                     n + R"(
    Repeater {
        id: repeater
        model: root.n
        )" + c.repeaterHandler +
                     R"(
        Item { )" + c.delegateHandler +
                     R"( }
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[repeater.count, root.n, root.children.length]"), c.countAndModel);
    // A warning has to come exactly once, however often the items were remade; a case without one
    // must log nothing at all.
    if (*c.warning)
        EXPECT_THAT(log.messages(), testing::ElementsAre(std::string("/skiv-test/main.morl:5:5: ") + c.warning));
    else
        EXPECT_THAT(log.messages(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Items, RepeaterModelChangedWhileCreating, ::testing::ValuesIn(changeWhileCreatingCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, TheAttachedWindowFollowsTheItemsWindow)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Window
Window {
    id: window
    width: 320; height: 240
    Item {
        id: inner
        property real seenHeight: Window.height
        property bool inWindow: Window.window === window
    }
})")) << testing::PrintToString(errors());
    // The item's parent is the window's content item, not the window, though it is written
    // directly inside the window.
    EXPECT_EQ(eval("[inner.seenHeight, inner.inWindow, inner.parent === window.contentItem]"), "[240,true,true]");
    eval("window.height = 100");
    EXPECT_EQ(eval("inner.seenHeight"), "100");
    // Out of the window the attached height falls to 0 and the window no longer matches, so
    // bindings on them must run again on this change too.
    eval("inner.parent = null");
    EXPECT_EQ(eval("[inner.seenHeight, inner.inWindow]"), "[0,false]");
}

} // namespace

namespace {

TEST_F(SkivDocument, ARepeaterWhoseDelegateFailsReportsItOnceNotPerEntry)
{
    // The document loads, since the missing `title` shows only when an item is made. All 50
    // entries would fail for the same reason, yet one message is expected, at the delegate on the
    // sixth line.
    ASSERT_TRUE(load(R"(import VelkSkiv
Item {
    Repeater {
        id: repeater
        model: 50
        delegate: Item { required property string title }
    }
})")) << testing::PrintToString(errors());
    EXPECT_EQ(eval("repeater.count"), "0");
    EXPECT_THAT(log.messages(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("main.morl:6:"), testing::HasSubstr("title"))));
}

} // namespace
