// Path and PathView: points along a path by length, the items of a model placed along it around the current
// entry, spinning them with the pointer and settling on the clock, and the values a view refuses.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/path.h>
#include <velk/skiv/path_view.h>

#include "document_fixture.h"

namespace {

// One path document and the points expected on it; the path text is placed between the braces of a
// Path.
struct PathCase
{
    const char *name;
    const char *path;
    double length;
    // Fractions are of the whole length, not of the number of pieces, and may lie outside 0 to 1.
    std::vector<std::pair<double, VelSkivPoint>> points; // fraction, point
};

void PrintTo(const PathCase &c, std::ostream *out) { *out << c.name; }

// In the first case a fraction of 0.25 is 60 of the 240, so y is -20 + 60 = 40, while 1.5 and -1
// are held at the ends. With two lines of 30 and 10, 0.875 is 35 of 40: all of the first and 5 of
// the second. A piece of no length adds nothing, so half of the remaining 4 leads from y 5 to 7.
const PathCase pathCases[] = {
    {"OneLine",
     "startX: 30; startY: -20; PathLine { x: 30; y: 220 }",
     240,
     {{0, {30, -20}}, {0.5, {30, 100}}, {0.25, {30, 40}}, {1, {30, 220}}, {1.5, {30, 220}}, {-1, {30, -20}}}},
    {"TwoLinesByLength",
     "startX: 0; startY: 0; PathLine { x: 30; y: 0 } PathLine { x: 30; y: 10 }",
     40,
     {{0.5, {20, 0}}, {0.75, {30, 0}}, {0.875, {30, 5}}}},
    {"NoPieceStaysAtTheStart", "startX: 4; startY: 5", 0, {{0, {4, 5}}, {0.5, {4, 5}}}},
    {"APieceOfNoLength", "startX: 4; startY: 5; PathLine { x: 4; y: 5 } PathLine { x: 4; y: 9 }", 4, {{0.5, {4, 7}}}},
};

class PathPoints : public SkivDocument, public testing::WithParamInterface<PathCase>
{};

TEST_P(PathPoints, LieAlongItsPiecesByLength)
{
    ASSERT_TRUE(load(std::string("import VelkSkiv\nPath { ") + GetParam().path + " }"))
        << testing::PrintToString(errors());
    auto *path = velobject_cast<VelSkivPath>(root.get());
    ASSERT_NE(path, nullptr);
    EXPECT_DOUBLE_EQ(path->length(), GetParam().length);
    for (const auto &[fraction, point] : GetParam().points) {
        const VelSkivPoint at = path->pointAt(fraction);
        EXPECT_DOUBLE_EQ(at.x, point.x) << fraction;
        EXPECT_DOUBLE_EQ(at.y, point.y) << fraction;
    }
}

INSTANTIATE_TEST_SUITE_P(Path, PathPoints, testing::ValuesIn(pathCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A view 60 by 200 whose path runs down its middle from -20 to 220: six entries to the length, 40 apart, the
// current one in the middle (y 100); each item is 40 high, so it lies 20 above its point.
std::string viewDocument(const std::string &model, const std::string &more = "")
{
    // The model is script text, so a number and a list both fit. What `more` holds follows the
    // highlight settings of 0.5, and the case HighlightAtTheStart expects its own values to win
    // over them. currentShown reads "none" while there is no current item.
    return R"(import VelkSkiv
PathView {
    id: view
    width: 60; height: 200
    model: )" +
           model + R"(
    pathItemCount: 6
    property string currentShown: currentItem ? currentItem.shown : "none"
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    )" + more +
           R"(
    path: Path {
        startX: 30; startY: -20
        PathLine { id: line; x: 30; y: 220 }
    }
    delegate: Item {
        required property int index
        required property var modelData
        property string shown: String(modelData)
        width: 20; height: 40
    }
})";
}

// Reads the view of the loaded document and works it by script and by pointer; the helpers use the
// root without a check, so a test has to assert that the load succeeded first.
class PathViews : public SkivDocument
{
protected:
    VelSkivPathView *view() const { return velobject_cast<VelSkivPathView>(root.get()); }

    // The entries shown, top to bottom, as "index@y".
    std::vector<std::string> shown() const
    {
        // Paired with the y as a number, since sorting the finished texts would go by index:
        // "0@80" would come before "7@-40".
        std::vector<std::pair<double, std::string>> items;
        // An entry that is not on the path has no item and is left out, so the result also tells
        // which entries the view holds items for.
        for (int i = 0; i < view()->count(); ++i)
            if (VelSkivItem *item = view()->itemAtIndex(i))
                items.emplace_back(item->y(), std::to_string(i) + "@" + number(item->y()));
        std::sort(items.begin(), items.end());
        std::vector<std::string> out;
        for (const auto &[y, text] : items)
            out.push_back(text);
        return out;
    }

    // Prints whole numbers without a fraction, giving "7@-40" where std::to_string would give
    // "7@-40.000000".
    static std::string number(double value) { return VelMorlEngine::printForm(VelMorlValue(value)); }

    // Checks that the script ran without an error. A value that the view refuses still passes, as
    // the refusal is a logged message and not a script error.
    void run(const char *script)
    {
        const VelMorlEvaluation result = engine->evaluate(root.get(), script);
        EXPECT_TRUE(result.ok()) << script;
    }

    // Moves along the middle of the path, x 30, in a single step from press to release. With
    // entries 40 apart, a drag from 180 to 20 is 160 up, or four entries. It leaves the view still
    // settling, so the caller advances the clock.
    void drag(double fromY, double toY)
    {
        simulator->pointer(root.get(), 30, fromY);
        simulator->press(root.get());
        simulator->pointer(root.get(), 30, toY);
        simulator->release(root.get());
    }

    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
};

struct PlacementCase
{
    const char *name;
    const char *model;
    const char *more;
    std::vector<std::string> shown;
};

void PrintTo(const PlacementCase &c, std::ostream *out) { *out << c.name; }

class PathViewPlacement : public PathViews, public testing::WithParamInterface<PlacementCase>
{};

// An entry's y is 100 + 40 * (steps from the current one) - 20. With entry 0 current, 7 of 10 is
// three steps before it: 100 - 120 - 20 = -40; entry 3 is at 200. Both ends of the path count,
// which makes seven items at six intervals. An offset of 0.5 moves all by 20 down the path, so 0
// is at 100 and only six points still lie on it. Three entries are not repeated to fill the path.
const PlacementCase placementCases[] = {
    {"WrappingAroundTheFirstEntry", "10", "", {"7@-40", "8@0", "9@40", "0@80", "1@120", "2@160", "3@200"}},
    {"CurrentInTheMiddle", "10", "currentIndex: 5", {"2@-40", "3@0", "4@40", "5@80", "6@120", "7@160", "8@200"}},
    {"WithoutWrapNothingBeforeTheFirst", "10", "wrap: false", {"0@80", "1@120", "2@160", "3@200"}},
    {"WithoutWrapNothingAfterTheLast", "10", "wrap: false; currentIndex: 9", {"6@-40", "7@0", "8@40", "9@80"}},
    {"FewerEntriesThanThePathHoldsShowOnce", "3", "", {"2@40", "0@80", "1@120"}},
    {"AList",
     "[\"a\", \"b\", \"c\", \"d\", \"e\", \"f\", \"g\", \"h\"]",
     "currentIndex: 7",
     {"4@-40", "5@0", "6@40", "7@80", "0@120", "1@160", "2@200"}},
    {"OffsetBetweenEntries", "10", "offset: 0.5", {"7@-20", "8@20", "9@60", "0@100", "1@140", "2@180"}},
    {"HighlightAtTheStart",
     "10",
     "preferredHighlightBegin: 0; preferredHighlightEnd: 0",
     {"0@-40", "1@0", "2@40", "3@80", "4@120", "5@160", "6@200"}},
    {"NoEntries", "0", "", {}},
};

TEST_P(PathViewPlacement, PlacesTheEntriesAroundTheCurrentOne)
{
    ASSERT_TRUE(load(viewDocument(GetParam().model, GetParam().more))) << testing::PrintToString(errors());
    EXPECT_THAT(shown(), testing::ElementsAreArray(GetParam().shown));
    // The path runs at x 30 and an item is 20 wide, so its left edge is at 30 - 20 / 2 = 20.
    for (VelSkivItem *child : view()->childItems())
        EXPECT_EQ(child->x(), 20) << "an item centred on the path";
    EXPECT_THAT(log.messages(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(PathView, PathViewPlacement, testing::ValuesIn(placementCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PathViews, FollowThePathAndTheirEntries)
{
    ASSERT_TRUE(load(viewDocument("[\"a\", \"b\", \"c\"]"))) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[view.count, view.currentIndex, view.currentItem.shown, view.itemAtIndex(2).shown]"),
              "[3,0,\"a\",\"c\"]");
    // The path is now 480 long, so entries are 80 apart and the middle is at y 220; the current
    // item lies at 220 - 20 = 200 and its neighbours 80 to either side.
    run("line.y = 460");
    EXPECT_THAT(shown(), testing::ElementsAre("2@120", "0@200", "1@280"));
    run("view.model = [\"x\", \"y\"]");
    EXPECT_EQ(eval("[view.count, view.currentIndex, view.currentShown]"), "[2,0,\"x\"]");
    run("view.currentIndex = 1");
    // Entry 1 is current but a model of one entry has none, so the current index falls back to 0.
    run("view.model = 1");
    EXPECT_EQ(eval("[view.count, view.currentIndex]"), "[1,0]");
    // Without entries the index is -1 rather than 0, and currentItem is null, which the document
    // shows as "none".
    run("view.model = undefined");
    EXPECT_EQ(eval("[view.count, view.currentIndex, view.currentShown]"), "[0,-1,\"none\"]");
}

TEST_F(PathViews, ADragSpinsTheEntriesAndTheClockSettlesThem)
{
    ASSERT_TRUE(load(viewDocument("10"))) << testing::PrintToString(errors());
    simulator->pointer(root.get(), 30, 100);
    simulator->press(root.get());
    simulator->pointer(root.get(), 30, 150); // 1.25 entries down
    // The offset counts entries moved down the path, and the current entry is the one nearest the
    // middle: 10 - 1.25 = 8.75, which is closest to 9.
    EXPECT_EQ(eval("[view.moving, view.offset, view.currentIndex]"), "[true,1.25,9]");
    // All lie 50 lower than at rest. Entry 2 would have its point at 230, past the end of the path
    // at 220, so it is gone, while 6 with its point at -10 is still on it.
    EXPECT_THAT(shown(), testing::ElementsAre("6@-30", "7@10", "8@50", "9@90", "0@130", "1@170"));
    simulator->release(root.get());
    EXPECT_EQ(eval("view.moving"), "true");
    // Half the time leaves the view moving; the full duration after it surely passes the end,
    // where the offset is a whole 1.
    advance(VelSkivPathView::settleDuration / 2);
    EXPECT_EQ(eval("view.moving"), "true");
    advance(VelSkivPathView::settleDuration);
    EXPECT_EQ(eval("[view.moving, view.offset, view.currentIndex]"), "[false,1,9]");
    EXPECT_THAT(shown(), testing::ElementsAre("6@-40", "7@0", "8@40", "9@80", "0@120", "1@160", "2@200"));

    // Up past the last entry without wrapping: the view stops at it.
    run("view.wrap = false");
    // The place stays the same but is counted without wrapping: 1 - 10 = -9, the current index
    // negated.
    EXPECT_EQ(eval("[view.offset, view.currentIndex]"), "[-9,9]");
    // 190 up would be 4.75 entries further, but there is nothing past entry 9 to go to.
    drag(190, 0);
    advance(1000);
    EXPECT_EQ(eval("[view.moving, view.offset, view.currentIndex]"), "[false,-9,9]");
    drag(100, 130); // 0.75 entries down: to the one before
    advance(1000);
    EXPECT_EQ(eval("[view.moving, view.currentIndex]"), "[false,8]");
}

TEST_F(PathViews, ASpinThroughManyEntriesReusesTheItemsOnThePath)
{
    ASSERT_TRUE(load(viewDocument("1000"))) << testing::PrintToString(errors());
    // Keeps the item pointers from before the first drag; the end compares against them to see
    // that none was replaced.
    std::vector<VelSkivItem *> made(view()->childItems().begin(), view()->childItems().end());
    for (int turn = 0; turn < 25; ++turn) {
        drag(180, 20); // four entries up
        // Lets each drag settle on a whole entry before the next, so 25 turns of four entries end
        // at exactly 100.
        advance(VelSkivPathView::settleDuration);
    }
    // The text is checked besides the index, since a reused item has to take on the data of its
    // new entry.
    EXPECT_EQ(eval("[view.currentIndex, view.currentItem.shown]"), "[100,\"100\"]");
    EXPECT_THAT(view()->childItems(), testing::UnorderedElementsAreArray(made));
}

TEST_F(PathViews, RefusesWhatPutsNothingOnThePath)
{
    ASSERT_TRUE(load(viewDocument("5", "currentIndex: 2"))) << testing::PrintToString(errors());
    // Each value here is refused and the former one stays. The offset stays 3, which is 5 entries
    // less the current index 2; the NaN adds no message to the four expected below.
    run("view.currentIndex = -1");
    run("view.currentIndex = 5");
    run("view.pathItemCount = 0");
    run("view.preferredHighlightBegin = 1.5");
    run("view.offset = NaN");
    EXPECT_EQ(eval("[view.currentIndex, view.pathItemCount, view.preferredHighlightBegin, view.offset]"),
              "[2,6,0.5,3]");
    // The PathView starts on the second line of the document, after the import, so messages about
    // it name 2:1.
    const std::string at = "/skiv-test/main.morl:2:1: ";
    EXPECT_THAT(log.messages(),
                testing::ElementsAre(at + "currentIndex -1 is not an entry of the 5 of the model; it stays 2",
                                     at + "currentIndex 5 is not an entry of the 5 of the model; it stays 2",
                                     at + "a pathItemCount of 0 puts no entry on the path; it stays 6",
                                     at + "preferredHighlightBegin 1.5 lies off the path (0 to 1); it stays 0.5"));
}

} // namespace
