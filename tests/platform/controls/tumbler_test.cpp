// The tumbler template on its own and with a TumblerView of its own making: wrapping that follows the model
// until it is set, the current index with and without a view, the values it refuses, what it hands the view
// (items on the path, their sizes and attached displacements) and the attached object elsewhere.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/controls/tumbler.h>
#include <velk/controls/tumbler_view.h>

#include "../skiv/document_fixture.h"

namespace {

// A tumbler 80 by 300 with paddings of 10 and 20 whose view has a straight path down its middle.
std::string tumblerDocument(const std::string &lines)
{
    // The given lines go into the body of the tumbler, so they can set properties or add a view.
    // The delegate copies the attached values into shift and owner, where the tests read them;
    // stray does the same from an item that no view holds.
    return R"(import VelkSkiv
import VelkSkiv.Templates as T
import VelkSkiv.Controls.impl
T.Tumbler {
    id: control
    width: 80; height: 300
    leftPadding: 10; rightPadding: 10; topPadding: 20; bottomPadding: 20
    )" + lines +
           R"(
    delegate: Item {
        required property var modelData
        property real shift: T.Tumbler.displacement
        property Item owner: T.Tumbler.tumbler
    }
    property Item stray: Item { property real shift: T.Tumbler.displacement; property Item owner: T.Tumbler.tumbler }
})";
}

// The view takes its model and delegate from the control by binding, but not its wrap or current
// index, so those can only arrive through the tumbler itself. The path is one entry longer than
// the visible ones.
constexpr const char *withView = R"(contentItem: TumblerView {
        id: view
        model: control.model
        delegate: control.delegate
        path: Path {
            startX: view.width / 2; startY: 0
            PathLine { x: view.width / 2; y: (control.visibleItemCount + 1) * control.availableHeight / control.visibleItemCount }
        }
    })";

class Tumbler : public SkivDocument
{
protected:
    VelSkivTumbler *tumbler() const { return velobject_cast<VelSkivTumbler>(root.get()); }
    // A failing script comes back as text that begins with "error: ". Searching backwards from
    // position 0 matches at the very start only, so the words further inside a result do no harm.
    void run(const std::string &script) { EXPECT_EQ(eval(script).rfind("error: ", 0), std::string::npos) << script; }
};

struct WrapCase
{
    const char *name;
    const char *lines;
    const char *script;   // run before reading; may be empty
    const char *expected; // [count, wrap, currentIndex]
};

void PrintTo(const WrapCase &c, std::ostream *out) { *out << c.name; }

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// beside the one the document fixture already has.
class TumblerWithoutView : public Tumbler, public testing::WithParamInterface<WrapCase>
{};

// Unless wrap is set, the tumbler wraps when the model has at least visibleItemCount entries, 5 by
// default: 5 entries wrap, 4 do not, and 4 with 3 visible do. A current index lost to a shrinking
// model moves to the last entry, 6 of 8 becoming 2 of 3, but one that is already too large at
// loading becomes 0. Without entries it is -1.
const WrapCase wrapCases[] = {
    {"AsManyEntriesAsVisibleWrap", "model: 5", "", "[5,true,0]"},
    {"FewerEntriesDoNot", "model: 4", "", "[4,false,0]"},
    {"FewerVisibleThenWrap", "model: 4; visibleItemCount: 3", "", "[4,true,0]"},
    {"TheModelGrowingBringsWrapping", "model: 4", "control.model = [1, 2, 3, 4, 5, 6]", "[6,true,0]"},
    {"SetWrapStaysThroughTheModel", "model: 4; wrap: true", "control.model = 1", "[1,true,0]"},
    {"ResetWrapFollowsAgain", "model: 4; wrap: true", "control.wrap = undefined", "[4,false,0]"},
    {"AListModel", "model: [\"a\", \"b\", \"c\", \"d\", \"e\", \"f\"]; currentIndex: 5", "", "[6,true,5]"},
    {"AnEmptyModelHasNoCurrent", "model: []", "", "[0,false,-1]"},
    {"ANegativeCountIsNoEntries", "model: -3", "", "[0,false,-1]"},
    {"TheIndexShrinksWithTheModel", "model: 8; currentIndex: 6", "control.model = 3", "[3,false,2]"},
    {"AnIndexPastTheModelAtCompletion", "model: 3; currentIndex: 7", "", "[3,false,0]"},
};

TEST_P(TumblerWithoutView, FollowsItsModel)
{
    ASSERT_TRUE(load(tumblerDocument(GetParam().lines))) << testing::PrintToString(errors());
    // Rows with an empty script read the state right after loading.
    if (*GetParam().script)
        run(GetParam().script);
    EXPECT_EQ(eval("[control.count, control.wrap, control.currentIndex]"), GetParam().expected);
    EXPECT_EQ(eval("[control.moving, control.currentItem]"), "[false,null]");
}

INSTANTIATE_TEST_SUITE_P(Tumbler, TumblerWithoutView, testing::ValuesIn(wrapCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Three entries allow the indices 0 to 2. The 7 from loading is replaced by 0, while the later bad
// values leave what is there: -2, 3 as the first index past the end, and a visible count of 0.
TEST_F(Tumbler, RefusesWhatShowsNothing)
{
    ASSERT_TRUE(load(tumblerDocument("model: 3; currentIndex: 7"))) << testing::PrintToString(errors());
    run("control.currentIndex = -2");
    run("control.currentIndex = 3");
    run("control.visibleItemCount = 0");
    EXPECT_EQ(eval("[control.currentIndex, control.visibleItemCount]"), "[0,5]");
    // The tumbler opens on the fourth line of the document, after the three imports; another
    // import there would change this position.
    const std::string at = "/skiv-test/main.morl:4:1: ";
    EXPECT_THAT(log.messages(),
                testing::ElementsAre(at + "currentIndex 7 is not an entry of the 3 of the model; it is 0",
                                     at + "currentIndex -2 is not an entry of the 3 of the model; it stays 0",
                                     at + "currentIndex 3 is not an entry of the 3 of the model; it stays 0",
                                     at + "a visibleItemCount of 0 shows no entry; it stays 5"));
}

TEST_F(Tumbler, HandsItsViewTheEntriesAndReadsItBack)
{
    ASSERT_TRUE(load(tumblerDocument(std::string("model: 10; currentIndex: 4\n    ") + withView)))
        << testing::PrintToString(errors());
    auto *view = velobject_cast<VelSkivTumblerView>(object("view"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->tumbler(), tumbler());
    // Six entries to the path's length of 312 (the available height 260 over five, times six).
    EXPECT_EQ(eval("[view.pathItemCount, view.wrap, view.currentIndex, view.preferredHighlightBegin]"),
              "[6,true,4,0.5]");
    // The item gets the width within the paddings, 80 - 10 - 10 = 60, and a fifth of the available
    // height, 260 / 5 = 52.
    EXPECT_EQ(
        eval("[control.currentItem === view.itemAtIndex(4), control.currentItem.width, control.currentItem.height]"),
        "[true,60,52]");
    // The displacement is the current index less the item's own: 4 - 2 = 2 and 4 - 5 = -1.
    EXPECT_EQ(eval("[view.itemAtIndex(2).shift, view.itemAtIndex(5).shift, view.itemAtIndex(4).owner === control]"),
              "[2,-1,true]");

    run("control.currentIndex = 8");
    // With wrapping the shorter way round counts: from entry 1 to entry 8 of ten is 7 one way, so
    // the displacement is 7 - 10 = -3.
    EXPECT_EQ(eval("[view.currentIndex, control.currentItem.modelData, view.itemAtIndex(1).shift]"), "[8,8,-3]");
    // Now the other way: an index changed in the view has to reach the control.
    run("view.currentIndex = 3");
    EXPECT_EQ(eval("control.currentIndex"), "3");
    run("control.visibleItemCount = 3");
    // Three visible entries make 3 + 1 = 4 on the path, each 260 / 3 high.
    EXPECT_EQ(eval("[view.pathItemCount, control.currentItem.height]"), "[4,86.66666666666667]");
    run("control.wrap = false");
    EXPECT_EQ(eval("view.wrap"), "false");
    run("control.model = 2");
    // Index 3 is gone with a model of two and becomes the last one, 1. That is no error, so the
    // log stays empty.
    EXPECT_EQ(eval("[control.count, control.currentIndex, view.count]"), "[2,1,2]");
    EXPECT_THAT(log.messages(), testing::IsEmpty());
}

TEST_F(Tumbler, TheAttachedObjectElsewhereHasNoTumbler)
{
    ASSERT_TRUE(load(tumblerDocument("model: 3"))) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[control.stray.shift, control.stray.owner]"), "[0,null]");
}

} // namespace
