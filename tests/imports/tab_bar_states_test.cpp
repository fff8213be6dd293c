// The Estrel TabBar in each state an application brings it to: the 200 by 48 background when empty, the size of
// its tabs side by side otherwise, the tabs in a horizontal list that follows the current tab into the band 48
// units from either end within 100 ms, the current tab checked, in both themes; in each state every binding
// evaluated natively and by the interpreter alike.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "estrel_container_states.h"

namespace {

// Tabs 100 wide: three fit a bar of 300, six overflow it.
#define TAB(id) "TabButton { id: " #id "; text: \"" #id "\"; width: 100; height: 40 }"
// Placed side by side without spacing, the three tabs stand at x 0, 100 and 200 and make a content
// width of 300. In a bar of 300 that leaves nothing to scroll. The macro is a run of adjacent
// string literals, so it joins onto lines such as "width: 300; ", which have to end in their own
// separator.
#define THREE_TABS TAB(t0) TAB(t1) TAB(t2)
// The tabs make 600, so a bar of 300 can scroll from contentX 0 to 300. Its band runs from 48 to
// 300 - 48 = 252. Tab t3 ends at 400 and comes to rest at 400 - 252 = 148; coming back, t2 starts
// at 200 and rests at 200 - 48 = 152. Tab t5 would need 600 - 252 = 348, which is held at 300.
#define SIX_TABS THREE_TABS TAB(t3) TAB(t4) TAB(t5)

// A row gives its name, the application's lines, the bar's lines, the steps, then pairs of an
// expression and the value it must have after the steps. Two optional members follow: the messages
// expected and the module that supplies the control. Members are filled by position, so a row that
// names a module without messages needs an empty list between. Sizes add up from the row's own
// numbers: insets 3 and 4 around a background of 200 give 207, and three tabs with a spacing of 10
// give 300 + 2 * 10 = 320.
const std::vector<EstrelControlState> tabBarStates = {
    {"EmptyIsTheBackgroundsSize",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.contentWidth, button.contentHeight]", "[200,48,0,0]"},
      {"[button.count, button.currentIndex, button.currentItem, button.spacing]", "[0,-1,null,0]"},
      {"[button.background.implicitWidth, button.background.implicitHeight, button.background.color]",
       "[200,48,{background}]"},
      {"[button.padding, button.leftPadding, button.topPadding]", "[0,0,0]"}}},
    {"EmptyWithInsets",
     "",
     "leftInset: 3; rightInset: 4; topInset: 2; bottomInset: 1",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[207,51]"}}},
    {"ListShowsTheBarsTabs",
     "",
     "width: 300; " THREE_TABS,
     {},
     {{"[button.contentItem.model === button.contentModel, button.contentItem.count]", "[true,3]"},
      {"[button.contentItem.orientation === ListView.Horizontal, "
       "button.contentItem.boundsBehavior === Flickable.StopAtBounds, "
       "button.contentItem.flickableDirection === Flickable.AutoFlickIfNeeded]",
       "[true,true,true]"},
      {"[button.contentItem.snapMode === ListView.SnapToItem, button.contentItem.highlightMoveDuration, "
       "button.contentItem.highlightRangeMode === ListView.ApplyRange]",
       "[true,100,true]"},
      {"[button.contentItem.preferredHighlightBegin, button.contentItem.preferredHighlightEnd]", "[48,252]"},
      {"[t0.parent === button.contentItem.contentItem, t0.x, t1.x, t2.x]", "[true,0,100,200]"}}},
    {"SizeOfTheTabsSideBySide",
     "",
     THREE_TABS,
     {},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[300,40,300,48]"}}},
    {"SpacingOfTheApplication",
     "",
     "spacing: 10; " THREE_TABS,
     {},
     {{"[button.contentWidth, button.implicitWidth, button.contentItem.spacing, t1.x, t2.x]", "[320,320,10,110,220]"}}},
    {"HigherTabsMakeItHigher",
     "",
     "padding: 2; TabButton { width: 80; height: 60 }",
     {},
     {{"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[80,60,200,64]"}}},
    {"TabsOfTheirImplicitSize",
     "",
     "TabButton { id: a; text: \"Photos\" } TabButton { id: b; text: \"Music\" }",
     {},
     {{"button.contentWidth === a.implicitWidth + b.implicitWidth", "true"},
      {"button.contentHeight === Math.max(a.implicitHeight, b.implicitHeight)", "true"}}},
    {"FirstTabIsCurrentAndChecked",
     "",
     THREE_TABS,
     {},
     {{"[button.currentIndex, button.currentItem === t0, button.contentItem.currentIndex]", "[0,true,0]"},
      {"[t0.checked, t1.checked, t2.checked]", "[true,false,false]"}}},
    {"CurrentIndexOfTheDocument",
     "",
     "currentIndex: 2; " THREE_TABS,
     {},
     {{"[button.currentIndex, button.contentItem.currentIndex]", "[2,2]"},
      {"[t0.checked, t1.checked, t2.checked]", "[false,false,true]"}}},
    {"CurrentIndexOutsideTheTabsIsRefused",
     "",
     "currentIndex: 3; " THREE_TABS,
     {"button.currentIndex = -2"},
     {{"[button.currentIndex, t0.checked]", "[0,true]"}},
     {"{at}: currentIndex: 3 is outside -1..2; it stays 0", "{at}: currentIndex: -2 is outside -1..2; it stays 0"}},
    {"NoCurrentTabOfTheDocument",
     "",
     "currentIndex: -1; " THREE_TABS,
     {},
     {{"[button.currentIndex, button.currentItem, t0.checked, t1.checked, t2.checked]",
       "[-1,null,false,false,false]"}}},
    {"ObjectsThatAreNoItemsAreNoTabs",
     "",
     "PropertyAnimation { id: timer } " THREE_TABS,
     {},
     {{"[button.count, button.contentChildren.length, button.contentChildren[2] === t2, timer.running]",
       "[3,3,true,false]"}}},
    {"CurrentIndexSetAtRunTime",
     "",
     THREE_TABS,
     {"button.currentIndex = 1"},
     {{"[button.contentItem.currentIndex, t0.checked, t1.checked, t2.checked]", "[1,false,true,false]"}}},
    {"ClickedTabBecomesCurrent",
     "",
     "width: 300; " THREE_TABS,
     {"pointer 150,20", "press", "release"},
     {{"[button.currentIndex, button.contentItem.currentIndex]", "[1,1]"},
      {"[t0.checked, t1.checked, t2.checked]", "[false,true,false]"}}},
    {"ClickOnTheCurrentTabKeepsIt",
     "",
     "width: 300; " THREE_TABS,
     {"pointer 50,20", "press", "release"},
     {{"[button.currentIndex, t0.checked, t1.checked]", "[0,true,false]"}}},
    {"CurrentTabBeyondTheBandIsBroughtIntoIt",
     "",
     "width: 300; " SIX_TABS,
     {"button.currentIndex = 3", "advance 100"},
     {{"[button.contentItem.contentX, t3.x - button.contentItem.contentX]", "[148,152]"}}},
    {"HalfwayThereAfterFiftyMilliseconds",
     "",
     "width: 300; " SIX_TABS,
     {"button.currentIndex = 3", "advance 50"},
     {{"button.contentItem.contentX > 0 && button.contentItem.contentX < 148", "true"}}},
    {"CurrentTabBeforeTheBandIsBroughtIntoIt",
     "",
     "width: 300; " SIX_TABS,
     {"button.currentIndex = 5", "advance 100", "button.currentIndex = 2", "advance 100"},
     {{"[button.contentItem.contentX, t2.x - button.contentItem.contentX]", "[152,48]"}}},
    {"BandStopsAtTheEnds",
     "",
     "width: 300; " SIX_TABS,
     {"button.currentIndex = 5", "advance 100"},
     {{"button.contentItem.contentX", "300"}}},
    {"BandFollowsTheBarsWidth",
     "",
     "width: 400; " SIX_TABS,
     {"button.currentIndex = 4", "advance 100", "button.width = 300", "advance 100"},
     {{"[button.contentItem.width, button.contentItem.preferredHighlightEnd]", "[300,252]"},
      {"[button.contentItem.contentX, t4.x + t4.width - button.contentItem.contentX]", "[248,252]"}}},
    {"TabsThatFitDoNotFlick",
     "",
     "width: 300; " THREE_TABS,
     {"pointer 250,20", "press", "advance 16", "pointer 200,20", "advance 16", "pointer 100,20", "advance 16",
      "pointer 20,20", "release", "advance 1000"},
     {{"[button.contentItem.contentX, button.contentItem.moving, button.currentIndex, t2.checked]",
       "[0,false,0,false]"}}},
    {"OverflowingTabsFlickOnlyHorizontally",
     "",
     "width: 300; " SIX_TABS,
     {"pointer 250,20", "press", "advance 16", "pointer 230,30", "advance 16", "pointer 180,45", "advance 16",
      "pointer 150,60", "advance 200", "release", "advance 1000"},
     {{"[button.contentItem.contentY, button.contentItem.contentX > 0, button.contentItem.moving]", "[0,true,false]"}}},
    {"SnapToItemRestsOnATabBoundary",
     "",
     "width: 300; " SIX_TABS,
     {"pointer 250,20", "press", "advance 16", "pointer 230,20", "advance 16", "pointer 180,20", "advance 16",
      "pointer 120,20", "advance 200", "release", "advance 1000"},
     {{"[button.contentItem.contentX % 100, button.contentItem.contentX > 0, button.contentItem.moving]",
       "[0,true,false]"}}},
    {"FlickedTabsRestOnATabBoundary",
     "",
     "width: 300; " SIX_TABS,
     {"pointer 280,20", "press", "advance 10", "pointer 240,20", "advance 10", "pointer 200,20", "advance 10",
      "pointer 160,20", "release", "advance 2000"},
     {{"[button.contentItem.contentX % 100, button.contentItem.moving, button.currentIndex]", "[0,false,0]"}}},
    {"TabAddedGoesToTheEnd",
     "TabButton { id: extra; text: \"extra\"; width: 100 }",
     THREE_TABS,
     {"button.addItem(extra)"},
     {{"[button.count, button.itemAt(3) === extra, extra.parent === button.contentItem.contentItem, extra.x]",
       "[4,true,true,300]"},
      {"[button.currentIndex, extra.checked, button.contentWidth]", "[0,false,400]"}}},
    {"TabMovedBeforeTheCurrentMovesItAlong",
     "",
     "currentIndex: 1; " THREE_TABS,
     {"button.moveItem(2, 0)"},
     {{"[t2.x, t0.x, t1.x, button.currentIndex, button.currentItem === t1, t1.checked]", "[0,100,200,2,true,true]"}}},
    {"CurrentTabRemovedGivesThePrevious",
     "",
     "currentIndex: 2; " THREE_TABS,
     {"button.removeItem(t2)"},
     {{"[button.count, button.currentIndex, t1.checked, t2.parent, button.contentWidth]", "[2,1,true,null,200]"}}},
    {"TabTakenOutKeepsItsOwner",
     "",
     THREE_TABS,
     {"button.takeItem(0)"},
     {{"[button.count, t0.parent, button.itemAt(0) === t1, t1.x, button.currentIndex, t1.checked]",
       "[2,null,true,0,0,true]"}}},
    {"DarkThemeGivenAtRunTime", "", "", {"app.Estrel.theme = Estrel.Dark"}, {{"button.background.color", "#FF000000"}}},
    {"BackgroundOfTheApplication",
     "Estrel.background: \"#FF112233\"",
     "",
     {},
     {{"button.background.color", "#FF112233"}}},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     THREE_TABS,
     {},
     {{"[button.implicitWidth, button.implicitHeight, t0.checked]", "[300,48,true]"}},
     {},
     "VelkSkiv.Controls"},
};

// Empty, because the row and the theme come with the base; the class only gives these tests a
// suite name of their own.
class EstrelTabBarState : public EstrelContainerStates
{};

// Only the type name is passed here, since the row and the theme are the test's parameter.
TEST_P(EstrelTabBarState, ShowsItsLook) { expectContainer("TabBar"); }

// Each row runs once per theme, so what it expects has to hold in both. A colour written out in a
// row is therefore one that the row itself settles, by the background it sets or the theme it
// switches to. Row names become part of the test names and must be unique, of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelTabBarState, estrelInBothThemes(tabBarStates),
                         estrelThemedName<EstrelControlState>);

// A tab destroyed while the bar shows it leaves the bar, the list and the content size.
class EstrelTabBarWithoutATab : public EstrelContainerApplication
{};

// The tab destroyed is the current one in the middle, so the test covers both the choice of a new
// current tab and the closing of the gap.
TEST_F(EstrelTabBarWithoutATab, KeepsItsOtherTabsInOrder)
{
    // The row stops after the bar's lines, with neither steps nor checks; the lambda does both, as
    // it needs the fixture's destroy and the engine's clock.
    expectState("TabBar", {"DestroyedTab", "", "width: 300; currentIndex: 1; " THREE_TABS}, EstrelTheme::Light, [&] {
        destroy("t1");
        // 100 ms is the highlightMoveDuration that the table checks, so a move of the list to the
        // new current tab has its full time before anything is read.
        engine->clock().advance(100);
        // The current index falls from 1 to 0 and t0 becomes checked, the same outcome as when
        // removeItem takes out the current tab. t2 closes up from x 200 to 100.
        EXPECT_EQ(eval("[button.count, button.contentItem.count, button.currentIndex, t0.checked, t2.x]"),
                  "[2,2,0,true,100]");
        // Two tabs of 100 make the content 200 wide, which is also the empty bar's width, so the
        // implicit width ends at 200 as well.
        EXPECT_EQ(eval("[button.contentWidth, button.implicitWidth]"), "[200,200]");
    });
}

// StopAtBounds: however the tabs are dragged or flicked, the list never shows past either end.
struct BoundsCase
{
    // Also the suffix of the test name, so it must be unique here and hold no spaces or
    // punctuation.
    const char *name;
    // In the bar's coordinates. The first position is used twice: to place the pointer before the
    // press, and again as the first move after it, so the list must not be empty.
    std::vector<std::pair<double, double>> moves; // pointer positions from the press, 10 ms apart
    // A contentX: 0 is the start, and 300 the end, from 600 of tabs less the bar's 300.
    double rest;                                  // where the content comes to rest
};

// GoogleTest finds this overload by the parameter's type and prints the name instead of the
// object's bytes.
void PrintTo(const BoundsCase &c, std::ostream *out) { *out << c.name; }

// Takes the application base and brings its own parameter, so the cases don't multiply by theme as
// the table's rows do.
class EstrelTabBarBounds : public EstrelContainerApplication, public testing::WithParamInterface<BoundsCase>
{};

// Resting at the right place is not enough, because a list could run past its end and come back.
// The test therefore reads the position after each move and each frame, keeps the extremes and
// checks those as well as the final rest.
TEST_P(EstrelTabBarBounds, NeverOvershoot)
{
    const BoundsCase &c = GetParam();
    expectState("TabBar", {c.name, "", "width: 300; " SIX_TABS}, EstrelTheme::Light, [&] {
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        // Both start at 0, where the content lies before the press, so lowest can only fall and
        // highest only rise. A lowest still equal to 0 at the end means that no sample was
        // negative.
        double lowest = 0, highest = 0;
        const auto sample = [&] {
            // The engine answers in text; std::stod throws if that text doesn't begin with a
            // number.
            const double x = std::stod(eval("button.contentItem.contentX"));
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        };
        // A failed ASSERT returns from the lambda alone, which is why the lambda has to return
        // void. Without a pointer in place or a press, the moves below would not be a drag.
        ASSERT_TRUE(input->pointer(button(), c.moves.front().first, c.moves.front().second));
        ASSERT_TRUE(input->press(button()));
        for (const auto &[x, y] : c.moves) {
            // The clock goes forward before the move, so successive positions lie 10 ms apart and
            // the drag has a speed: 290 to 200 is 90 units in 10 ms.
            engine->clock().advance(10);
            EXPECT_TRUE(input->pointer(button(), x, y));
            sample();
        }
        // No time passes between the last move and the release, so the list lets go at the speed
        // of the drag instead of from a standstill.
        EXPECT_TRUE(input->release(button()));
        // 200 frames of 16 ms are 3200 ms, time for the flick to run out, and sampling in each one
        // catches an overshoot that is gone again by the end.
        for (int frame = 0; frame < 200; ++frame) {
            engine->clock().advance(16);
            sample();
        }
        EXPECT_EQ(lowest, 0);
        // An upper bound and not an equality, since a drag past the start need never leave 0.
        EXPECT_LE(highest, 300);
        // With a rest of 300 the expected text is "[300,false]"; the false shows that the list has
        // stopped and isn't just passing that position.
        EXPECT_EQ(eval("[button.contentItem.contentX, button.contentItem.moving]"), "[" + number(c.rest) + ",false]");
    });
}

// A pointer moving right pulls the content towards its start, and one moving left towards its end.
// The third case goes left from 290 to 10, stays there for two more moves, or 20 ms, and then goes
// back to 290, so the list has left the start before it is thrown against it.
INSTANTIATE_TEST_SUITE_P(
    Estrel, EstrelTabBarBounds,
    testing::Values(BoundsCase{"DraggedPastTheStart", {{50, 20}, {120, 20}, {200, 20}, {290, 20}}, 0},
                    BoundsCase{"FlickedPastTheEnd", {{290, 20}, {200, 20}, {100, 20}, {10, 20}}, 300},
                    BoundsCase{"FlickedBackPastTheStart",
                               {{290, 20}, {150, 20}, {10, 20}, {10, 20}, {10, 20}, {150, 20}, {290, 20}},
                               0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
