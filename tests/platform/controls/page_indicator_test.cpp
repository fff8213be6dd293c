// The page indicator's presses, sent straight to the template with positions: which delegate is pressed as
// the pointer goes, which page a release makes current, what a press does while the indicator is not
// interactive, and the delegates or their number changing under a press. The dots are 10 wide, 10 apart, from
// x 0: dot i covers 20 i to 20 i + 10.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/input_event.h>
#include <velk/skiv/repeater.h>
#include <velk/controls/page_indicator.h>

#include "../skiv/document_fixture.h"

namespace {

// The row puts dots at 0, 20, 40, 60 and 80, leaving 90 to 100 free on the right. `square` is a
// second delegate for the step that swaps delegates during a press; unlike the first it declares
// no `index`. Both show `pressed` through a binding, so the test sees what a document would see.
const char *indicatorDocument = R"(import VelkSkiv
import VelkSkiv.Templates as T
T.PageIndicator {
    id: control
    width: 100
    height: 10
    count: 5
    spacing: 10
    delegate: Rectangle {
        required property int index
        implicitWidth: 10
        implicitHeight: 10
        property bool shownPressed: pressed
    }
    property Component square: Rectangle {
        implicitWidth: 10
        implicitHeight: 10
        property bool shownPressed: pressed
    }
    contentItem: Row {
        spacing: control.spacing
        Repeater { id: repeater; model: control.count; delegate: control.delegate }
    }
})";

// A pointer event at (x, 5), or script run in the document.
struct Step
{
    // The pointer kinds use `x` and `inside`, a script uses `script`; Ungrab uses neither, as the
    // test sends it fixed values.
    enum Kind { Press, Move, Release, Ungrab, Script } kind;
    double x = 0;
    const char *script = nullptr;
    // Passed on with the event and independent of `x`: "ReleasedOutsideTheIndicatorKeepsThePage"
    // stays at 45, over dot 2, so the flag alone makes the difference.
    bool inside = true;
    // Then each dot's `pressed`, "x" for true and "-" for false; null: not checked.
    const char *pressed = nullptr;
};

struct PressCase
{
    const char *name;
    std::vector<Step> steps;
    // Expected after the last step. The indicator starts at 0, so 0 mostly means that no page was
    // set.
    int currentIndex;
    // Checked at each press step; false in the one row that leaves the indicator not interactive.
    bool pressTaken = true;
    // The whole log is compared with this, so a row without warnings also requires that nothing
    // was logged.
    std::vector<std::string> warnings = {};
};

void PrintTo(const PressCase &c, std::ostream *out) { *out << c.name; }

Step script(const char *text, const char *pressed = nullptr) { return {Step::Script, 0, text, true, pressed}; }
Step press(double x, const char *pressed) { return {Step::Press, x, nullptr, true, pressed}; }
Step move(double x, const char *pressed, bool inside = true) { return {Step::Move, x, nullptr, inside, pressed}; }
// The default expects five dots with none pressed. After a step that lowers the count, the row has
// to pass a shorter string.
Step release(double x, bool inside = true, const char *pressed = "-----")
{
    return {Step::Release, x, nullptr, inside, pressed};
}

// The first step of the rows that press, since an indicator takes no press until this is set, as
// the first row shows.
const Step interactive = script("interactive = true");

// Dots are hit at 5, 25, 45, 65 and 85; 15, 35 and 95 lie beside them. With the count cut from 5
// to 3 during a press, the pressed dot 4 is gone but the press goes on: moving to 25 presses dot
// 1, and releasing at 45 makes page 2 current, while releasing at 85, where no dot is left, keeps
// page 0.
const PressCase pressCases[] = {
    {"NotInteractiveTakesNoPress", {press(25, "-----"), release(25)}, 0, false},
    {"PressedDotUntilReleasedThenCurrent", {interactive, press(25, "-x---"), release(25)}, 1},
    {"DragFollowsThePointer", {interactive, press(25, "-x---"), move(65, "---x-"), move(85, "----x"), release(85)}, 4},
    {"DragOffEveryDotPressesNone", {interactive, press(25, "-x---"), move(35, "-----"), move(45, "--x--")}, 0},
    {"ReleaseOffEveryDotKeepsThePage", {interactive, press(25, "-x---"), move(15, "-----"), release(15)}, 0},
    {"PressOffEveryDotIsTakenAndPressesNone",
     {interactive, press(95, "-----"), move(5, "x----"), move(95, "-----"), release(95)},
     0},
    {"ReleasedOutsideTheIndicatorKeepsThePage",
     {interactive, press(45, "--x--"), move(45, "-----", false), release(45, false)},
     0},
    {"PointerBackInsidePressesAgain",
     {interactive, press(45, "--x--"), move(45, "-----", false), move(45, "--x--")},
     0},
    {"UngrabEndsThePressWithoutAPage",
     {interactive, press(45, "--x--"), {Step::Ungrab, 0, nullptr, false, "-----"}},
     0},
    {"InteractiveTurnedOffDuringThePressSetsNoPage",
     {interactive, press(45, "--x--"), script("interactive = false", "-----"), release(45)},
     0},
    {"PressingTheCurrentDotKeepsIt", {script("currentIndex = 3"), interactive, press(65, "---x-"), release(65)}, 3},
    {"NegativeCountIsRefusedAndStays",
     {script("count = -2", "-----"), interactive, press(85, "----x"), release(85)},
     4,
     true,
     {"/controls-test/main.morl:3:1: a count of -2 pages is negative; the count stays 5"}},
    {"DelegateReplacedWhileADotIsPressed",
     {interactive, press(45, "--x--"), script("delegate = square", "-----"), move(65, "---x-"), release(65)},
     3},
    {"CountReducedWhileTheLastDotIsPressed",
     {interactive, press(85, "----x"), script("count = 3", "---"), move(85, "---"), move(25, "-x-"),
      release(85, true, "---")},
     0},
    {"CountReducedAndReleasedOverAStayingDot",
     {interactive, press(85, "----x"), script("count = 3", "---"), release(45, true, "---")},
     2},
};

class PageIndicatorPresses : public SkivDocument, public ::testing::WithParamInterface<PressCase>
{
protected:
    // Hides the fixture's own `load` to give the document a fixed address; the expected warning
    // about the negative count starts with its path.
    VelObject *load(std::string_view source)
    {
        return instantiate(std::make_unique<VelMorlEngine>(), VelUrl("file:///controls-test/main.morl"), source);
    }

    VelSkivPageIndicator *indicator() const { return velobject_cast<VelSkivPageIndicator>(root.get()); }

    // Each dot's `pressed` as its binding shows it.
    std::string pressedDots()
    {
        // One character per delegate, so comparing the string checks the number of dots as well as
        // their state.
        std::string dots;
        const auto *repeater = velobject_cast<VelSkivRepeater>(object("repeater"));
        for (int i = 0; i < repeater->count(); ++i)
            dots += repeater->itemAt(i)->property("shownPressed").toBool() ? 'x' : '-';
        return dots;
    }

    // Whether the indicator took the event.
    bool send(VelSkivInputEvent::Kind kind, double x, bool inside)
    {
        // Sent to the indicator directly, with no window in between to hit-test or to track who
        // holds the pointer. That is why a row sends Ungrab itself. A y of 5 is halfway down the
        // height of 10.
        VelSkivInputEvent event(kind, inside, {x, 5}, {x, 5});
        indicator()->event(&event);
        return event.isAccepted();
    }
};

TEST_P(PageIndicatorPresses, PressTheDelegateUnderThePointer)
{
    ASSERT_TRUE(load(indicatorDocument)) << testing::PrintToString(errors());
    EXPECT_EQ(pressedDots(), "-----");
    int index = 0;
    for (const Step &step : GetParam().steps) {
        switch (step.kind) {
        // Whether the event was taken matters for the press alone; the result is dropped for the
        // other kinds.
        case Step::Press: EXPECT_EQ(send(VelSkivInputEvent::MousePress, step.x, true), GetParam().pressTaken); break;
        case Step::Move: send(VelSkivInputEvent::MouseMove, step.x, step.inside); break;
        case Step::Release: send(VelSkivInputEvent::MouseRelease, step.x, step.inside); break;
        case Step::Ungrab: send(VelSkivInputEvent::MouseUngrab, 0, false); break;
        case Step::Script: eval(step.script); break;
        }
        if (step.pressed) {
            // The index counts from 0 and includes script steps, so for most rows step 0 is the
            // one that makes the indicator interactive.
            EXPECT_EQ(pressedDots(), step.pressed) << "after step " << index;
        }
        ++index;
    }
    EXPECT_EQ(indicator()->currentIndex(), GetParam().currentIndex);
    EXPECT_THAT(log.messages(), testing::ElementsAreArray(GetParam().warnings));
}

INSTANTIATE_TEST_SUITE_P(Controls, PageIndicatorPresses, ::testing::ValuesIn(pressCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Where the delegates are found: by the content item's children, mapped through it, in page order, whatever
// else the content item holds.
TEST_F(SkivDocument, PageIndicatorFindsItsDelegatesInTheContentItem)
{
    ASSERT_TRUE(load(R"(import VelkSkiv
import VelkSkiv.Templates as T
T.PageIndicator {
    id: control
    count: 3
    padding: 4
    delegate: Rectangle { implicitWidth: 10; implicitHeight: 10 }
    contentItem: Row {
        Rectangle { id: other; implicitWidth: 10; implicitHeight: 10 }
        Repeater { id: repeater; model: control.count; delegate: control.delegate }
    }
})")) << testing::PrintToString(errors());
    // With the padding of 4 and no spacing, `other` covers x 4 to 14 and the three delegates start
    // at 14, 24 and 34, all from y 4 to 14.
    auto *indicator = velobject_cast<VelSkivPageIndicator>(root.get());
    const auto *repeater = velobject_cast<VelSkivRepeater>(object("repeater"));
    ASSERT_EQ(repeater->count(), 3);
    // The row starts at the padding; its first child is not a delegate.
    EXPECT_EQ(indicator->delegateAt({9, 9}), nullptr);
    EXPECT_EQ(indicator->delegateAt({19, 9}), repeater->itemAt(0));
    // x 39 lies in the third delegate, 34 to 44. At y 13.9 it is still hit; at 14.5, below its end
    // at 14, it is not.
    EXPECT_EQ(indicator->delegateAt({39, 13.9}), repeater->itemAt(2));
    EXPECT_EQ(indicator->delegateAt({39, 14.5}), nullptr);
    // Pages count delegates and not children of the row: the third delegate is its fourth item,
    // yet page 2. An item that is no delegate, or null, gives -1.
    EXPECT_EQ(indicator->pageOf(repeater->itemAt(2)), 2);
    EXPECT_EQ(indicator->pageOf(item("other")), -1);
    EXPECT_EQ(indicator->pageOf(nullptr), -1);
    // Without a content item there is nothing to search, so the point that found the first
    // delegate now gives null.
    eval("contentItem = null");
    EXPECT_EQ(indicator->delegateAt({19, 9}), nullptr);
}

} // namespace
