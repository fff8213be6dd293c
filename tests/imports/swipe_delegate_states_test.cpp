// The Estrel SwipeDelegate in each state a user brings it to, by the pointer, the keyboard and the test clock:
// the base rectangle, the state layer over it and the focus overlay over both, the icon and the text, the
// implicit size and the paddings, where the swipe has moved the content and the background, and whether the
// press clicked; and in each state every binding of the delegate evaluated natively and by the interpreter
// alike.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/morl/test_clock.h>
#include <velk/controls/swipe.h>
#include <velk/controls/swipe_delegate.h>
#include <velk/testing/native_binding_check.h>

#include "estrel_delegate_states.h"

namespace {

// What the theme gives the delegate: the base rectangle, the state layer at rest, hovered and down, the
// icon and text at full strength and faded, the focus overlay's opacity.
struct SwipePalette
{
    // Colours are compared as whole 32-bit values in the digit order of the rows' strings: a row
    // that assigns "#FF112233" expects 0xFF112233.
    std::uint32_t base, idle, hover, down, ink, faded;
    // Compared in each row, even where the overlay is hidden, because the opacity follows the
    // theme and not the focus.
    double overlayOpacity;
};

// Both palettes are filled by position in the field order of SwipePalette, so a field added in the
// middle of that struct shifts the values after it.
constexpr SwipePalette light = {0xFFFFFFFF, lightAltMediumLow, lightListLow, lightListMedium,
                                lightInk,   lightFadedInk,     0.4};
constexpr SwipePalette dark = {0xFF000000, darkAltMediumLow, darkListLow, darkListMedium, darkInk, darkFadedInk, 0.6};

// Selects one of the palette's three state layer colours. Down wins over Hover: a delegate that is
// hovered and then pressed is expected in the down colour.
enum class Layer { Idle, Hover, Down };
// Which of the icon and the text are faded.
enum class Ink { Full, Faded, TextFaded };

// The defaults describe a delegate with no focus, at full strength, with the cobalt accent, so a
// plain row names only its palette and layer.
struct SwipeLook
{
    // Points at `light` or `dark`, which live as long as the program. The test dereferences it
    // unchecked, so a row must set it.
    const SwipePalette *palette;
    Layer layer;
    // Whether the focus overlay is visible. It is expected for focus gained by Tab and for
    // `highlighted`, but not for focus gained by a press.
    bool overlay = false;
    Ink ink = Ink::Full;
    // The overlay's colour, checked even where the overlay is hidden.
    std::uint32_t accent = cobaltAccent;
    // Without a value the palette's base colour is expected.
    std::optional<std::uint32_t> base = std::nullopt; // where a background or a foreground is assigned
    // Replaces only the full-strength colour: whatever `ink` marks as faded is still expected in
    // the palette's faded colour.
    std::optional<std::uint32_t> foreground = std::nullopt;
};

// Where the swipe stands (compared to 1e-9: the clock's steps give the eased values inexactly), whether the
// delegate is down (and pressed, unless the row sets `down` itself), and how often `clicked` and `canceled`
// were emitted.
struct SwipeHold
{
    // A fraction of the delegate's width from -1, fully open to the left, to 1, fully open to the
    // right. At a width of 200, 0.4 means that the content has moved 80 to the right.
    double position = 0;
    // False also while a drag has left the delegate: with the pointer at x 500 the position stays
    // at 1, but the delegate is neither down nor hovered.
    bool down = false;
    // Counted over all the steps of the row, not just the last one.
    int clicks = 0;
    // A release that ends a swipe counts here and not as a click, even when the drag came back to
    // its start. Opening the delegate and then dragging it closed gives 2.
    int cancels = 0;
};

// The implicit width is `width` plus, when `withText`, the advance of the text "Save"; the implicit height
// `height` plus, when `textHeight`, the text's line height.
struct SwipeSize
{
    // The part of the width that does not depend on the font. By default it is 12 + 12 padding, 20
    // icon and 12 spacing, which makes 56; with the icon alone the spacing goes too and 44 is
    // left.
    double width;
    bool withText;
    // By default 11 + 13 padding and the 20 of the icon, which makes 44. With the text under the
    // icon it is 24 + 20 + 12 = 56 plus the text's line height.
    double height;
    bool textHeight = false;
};

// Rows fill this by position, so a row that needs a late field writes {} for those before it. For
// `hold`, `also` and `warnings` that equals the default, but an explicit {} for `size` or
// `paddings` gives zeros and not the defaults written here, so those must be spelled out once a
// later field is wanted.
struct SwipeDelegateState
{
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char *name;
    EstrelApplicationSource source;
    // As EstrelApplication::act, and "advance MS" moves the test clock, "focus ID" gives ID active focus,
    // "key NAME" presses a key for the item with active focus.
    std::vector<const char *> steps;
    // What the delegate shows once all the steps are done; nothing is checked between steps.
    SwipeLook look;
    SwipeHold hold = {};
    // Further expressions with the exact text that each must evaluate to, for what only a few rows
    // are about.
    std::vector<std::pair<const char *, const char *>> also = {};
    // The complete list of messages expected in the log, in order. Left empty, it demands that
    // nothing was logged.
    std::vector<std::string> warnings = {};
    // The implicit size follows the paddings, so a row that changes the padding must give both: 20
    // on each side makes 20 + 20 + 20 + 12 = 72 wide and 19 + 21 + 20 = 60 high.
    SwipeSize size = {56, true, 44};
    // The top is one less and the bottom one more than the nominal padding: 12 gives 11 and 13,
    // and 20 gives 19 and 21.
    double paddings[4] = {11, 13, 12, 12}; // top, bottom, left, right
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const SwipeDelegateState &state, std::ostream *out) { *out << state.name; }

using enum Layer;
using enum Ink;

// Joins the parts in order, so that rows can build on a shared sequence. Only the pointers are
// copied, not the text, so the steps must be string literals or live as long as the table.
std::vector<const char *> steps(std::initializer_list<std::vector<const char *>> parts)
{
    std::vector<const char *> all;
    for (const std::vector<const char *> &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The swipe delegate is 200 wide: pressed at x 10, a drag to x 150 is at 0.7, past half.
const std::vector<const char *> draggedPastHalf = {"pointer 10,20", "press", "pointer 150,20"};
// Past half, the release at 0.7 has 0.3 left to go; at 3 per second that takes 100 ms, so
// advancing by 1000 is well beyond the end. Must stay above the table, as these objects are
// initialised in the order in which they are written.
const std::vector<const char *> swipedOpen = steps({draggedPastHalf, {"release", "advance 1000"}});

// Compared whole, with its line and column, so a change that moves this place in the application's
// source needs a new text here.
const std::string notANumber = "/estrel-test/Application.morl:7:5: a swipe position that is not a number is ignored";
// Lasts a fixed 100 ms whatever the distance. Put in at 0.85 on the way to 1, it has covered half
// of the remaining 0.15 after 50 ms, hence the 0.925 expected below.
const char *const otherTransition = "Transition { id: other; NumberAnimation { duration: 100 } }";

// Positions in the swipe rows are the pointer's travel over the width of 200, added to where the
// swipe stood at the press. A press at 0.85 followed by a move from x 150 to x 110 gives 0.85 -
// 0.2 = 0.65; an open delegate dragged from x 190 to x 40 is at 1 - 0.75 = 0.25 and so closes on
// release. The release opens only past half: from x 10 to x 110 is exactly 0.5 and goes back. A
// row that changes the width, the inset or the padding after opening still expects position 1,
// since the position is relative.
const SwipeDelegateState swipeDelegateStates[] = {
    // The look in each state, in both themes.
    {"IdleShowsTheBackground",
     {},
     {},
     {&light, Idle},
     {},
     {{"[button.background.visible, button.background.implicitWidth, button.background.implicitHeight]", "[true,0,0]"},
      {"[button.contentItem.alignment, button.contentItem.spacing, button.contentItem.text]", "[1,12,\"Save\"]"},
      {"[button.contentItem.icon === button.icon, button.contentItem.font === button.font]", "[true,true]"},
      {"[button.icon.width, button.icon.height, button.highlighted]", "[20,20,false]"},
      {"[button.swipe.transition.animations.length, button.swipe.transition.from, button.swipe.transition.to]",
       "[1,\"*\",\"*\"]"},
      {"[button.swipe.transition.animations[0].velocity, button.swipe.transition.animations[0].easing.type]",
       "[3,7]"}}},
    {"DarkIdleShowsTheBackground", {"Estrel.theme: Estrel.Dark"}, {}, {&dark, Idle}},
    {"Hovered", {}, {"hover"}, {&light, Hover}},
    {"DarkHovered", {"Estrel.theme: Estrel.Dark"}, {"hover"}, {&dark, Hover}},
    {"PressingAHoveredDelegateShowsDown", {}, {"hover", "press"}, {&light, Down}, {0, true}},
    {"DarkPressingAHoveredDelegateShowsDown",
     {"Estrel.theme: Estrel.Dark"},
     {"hover", "press"},
     {&dark, Down},
     {0, true}},
    {"AClickIsNoSwipe", {}, {"press", "release"}, {&light, Hover}, {0, false, 1}},
    {"DisabledUnderThePointer",
     {"", "enabled: false"},
     {"hover"},
     {&light, Idle, false, Faded},
     {},
     {{"[button.hovered, button.contentItem.enabled]", "[false,false]"}}},
    {"DarkDisabledUnderThePointer",
     {"Estrel.theme: Estrel.Dark", "enabled: false"},
     {"hover"},
     {&dark, Idle, false, Faded}},
    {"StateLayerDisabledAloneIgnoresTheHover",
     {},
     {"hover", "button.background.children[0].enabled = false"},
     {&light, Idle},
     {},
     {{"button.hovered", "true"}}},
    {"DarkStateLayerDisabledAloneIgnoresTheHover",
     {"Estrel.theme: Estrel.Dark"},
     {"hover", "button.background.children[0].enabled = false"},
     {&dark, Idle}},
    {"StateLayerDisabledAloneStillShowsDown",
     {},
     {"hover", "button.background.children[0].enabled = false", "press"},
     {&light, Down},
     {0, true}},
    // The down test reads no `enabled`: a disabled delegate held down shows down.
    {"DisabledAndDownShowsDown", {"", "down: true; enabled: false"}, {}, {&light, Down, false, Faded}, {0, true}},
    {"DarkDisabledAndDownShowsDown",
     {"Estrel.theme: Estrel.Dark", "down: true; enabled: false"},
     {},
     {&dark, Down, false, Faded},
     {0, true}},
    {"DisabledAndHighlightedShowsTheOverlay",
     {"", "highlighted: true; enabled: false"},
     {},
     {&light, Idle, true, Faded}},
    {"DarkDisabledAndHighlightedShowsTheOverlay",
     {"Estrel.theme: Estrel.Dark", "highlighted: true; enabled: false"},
     {},
     {&dark, Idle, true, Faded}},
    {"FocusedByTab",
     {"Item { id: before; activeFocusOnTab: true }"},
     {"focus before", "key Tab"},
     {&light, Idle, true},
     {},
     {{"[button.activeFocus, button.visualFocus]", "[true,true]"}}},
    {"DarkFocusedByTab",
     {"Estrel.theme: Estrel.Dark; Item { id: before; activeFocusOnTab: true }"},
     {"focus before", "key Tab"},
     {&dark, Idle, true}},
    {"FocusedByAPressShowsNoOverlay",
     {},
     {"press", "release", "unhover"},
     {&light, Idle},
     {0, false, 1},
     {{"[button.activeFocus, button.visualFocus]", "[true,false]"}}},
    {"BackgroundDisabledAloneKeepsTheFocusOverlay",
     {"Item { id: before; activeFocusOnTab: true }"},
     {"focus before", "key Tab", "button.background.enabled = false"},
     {&light, Idle, true}},
    {"HighlightedAndHovered", {"", "highlighted: true"}, {"hover"}, {&light, Hover, true}},
    {"DarkHighlightedAndDown",
     {"Estrel.theme: Estrel.Dark", "highlighted: true"},
     {"press"},
     {&dark, Down, true},
     {0, true}},
    {"ThemeTurnedDarkAtRunTime", {"", "highlighted: true"}, {"app.Estrel.theme = Estrel.Dark"}, {&dark, Idle, true}},
    {"ThemeOfTheControlItself", {"", "highlighted: true; Estrel.theme: Estrel.Dark"}, {}, {&dark, Idle, true}},
    {"AssignedBackgroundStaysInTheDarkTheme",
     {"Estrel.theme: Estrel.Dark; Estrel.background: \"#FF112233\""},
     {},
     {&dark, Idle, false, Full, cobaltAccent, 0xFF112233}},
    {"AccentOfTheApplicationColoursTheOverlay",
     {"Estrel.accent: Estrel.Red", "highlighted: true"},
     {},
     {&light, Idle, true, Full, redAccent}},
    {"AssignedForegroundColoursIconAndText",
     {"Estrel.theme: Estrel.Dark; Estrel.foreground: \"#FF112233\""},
     {},
     {&dark, Idle, false, Full, cobaltAccent, std::nullopt, 0xFF112233}},
    {"TextItemDisabledAlone", {}, {"button.contentItem.enabled = false"}, {&light, Idle, false, TextFaded}},
    {"IconOnlyIsCentred",
     {"", "display: AbstractButton.IconOnly"},
     {},
     {&light, Idle},
     {},
     {{"button.contentItem.alignment", "132"}},
     {},
     {44, false, 44}},
    {"TextUnderIconIsCentred",
     {"", "display: AbstractButton.TextUnderIcon"},
     {},
     {&light, Idle},
     {},
     {{"button.contentItem.alignment", "132"}},
     {},
     {24, true, 56, true}},
    {"TextOnlyIsAlignedLeft",
     {"", "display: AbstractButton.TextOnly"},
     {},
     {&light, Idle},
     {},
     {{"button.contentItem.alignment", "1"}},
     {},
     {24, true, 24, true}},
    {"Padding20MovesTopAndBottom",
     {"", "padding: 20"},
     {},
     {&light, Idle},
     {},
     {},
     {},
     {72, true, 60},
     {19, 21, 20, 20}},
    {"ThroughTheControlSetWithTheStyleSelected", {"", "", "VelkSkiv.Controls"}, {"hover"}, {&light, Hover}},

    // Swiping.
    {"DragFollowsThePointer", {}, {"pointer 10,20", "press", "pointer 90,20"}, {&light, Down}, {0.4, true}},
    {"DarkDragFollowsThePointer",
     {"Estrel.theme: Estrel.Dark"},
     {"pointer 10,20", "press", "pointer 90,20"},
     {&dark, Down},
     {0.4, true}},
    {"DragLeftFollowsThePointer", {}, {"pointer 190,20", "press", "pointer 60,20"}, {&light, Down}, {-0.65, true}},
    {"AVerticalMoveIsNoSwipe", {}, {"press", "pointer 100,35", "release"}, {&light, Hover}, {0, false, 1}},
    {"ReleasedBeforeHalfStartsBack",
     {},
     {"pointer 10,20", "press", "pointer 90,20", "release"},
     {&light, Hover},
     {0.4, false, 0, 1},
     {{"button.swipe.transition.running", "true"}}},
    // 0.4 at 3 per second takes 133 ms; halfway along the in-out cubic is halfway back.
    {"ReleasedBeforeHalfIsHalfwayBack",
     {},
     {"pointer 10,20", "press", "pointer 90,20", "release", "advance 66.66666666666667"},
     {&light, Hover},
     {0.2, false, 0, 1}},
    {"ReleasedBeforeHalfIsBackAtRest",
     {},
     {"pointer 10,20", "press", "pointer 90,20", "release", "advance 134"},
     {&light, Hover},
     {0, false, 0, 1},
     {{"button.swipe.transition.running", "false"}}},
    {"ReleasedAtExactlyHalfGoesBack",
     {},
     {"pointer 10,20", "press", "pointer 110,20", "release", "advance 1000"},
     {&light, Hover},
     {0, false, 0, 1}},
    {"ReleasedPastHalfIsHalfwayToTheSide",
     {},
     steps({draggedPastHalf, {"release", "advance 50"}}),
     {&light, Hover},
     {0.85, false, 0, 1}},
    {"ReleasedPastHalfOpensToTheRight", {}, swipedOpen, {&light, Hover}, {1, false, 0, 1}},
    {"DarkReleasedPastHalfOpensToTheRight",
     {"Estrel.theme: Estrel.Dark"},
     swipedOpen,
     {&dark, Hover},
     {1, false, 0, 1}},
    {"ReleasedPastHalfOpensToTheLeft",
     {},
     {"pointer 190,20", "press", "pointer 40,20", "release", "advance 1000"},
     {&light, Hover},
     {-1, false, 0, 1}},
    {"DraggedBackToTheStartIsNoClick",
     {},
     {"pointer 10,20", "press", "pointer 90,20", "pointer 10,20", "release"},
     {&light, Hover},
     {0, false, 0, 1}},
    {"DraggedBeyondTheWidthStopsAtTheSide",
     {},
     {"pointer 10,20", "press", "pointer 500,20"},
     {&light, Idle},
     {1, false},
     {{"[button.pressed, button.hovered]", "[false,false]"}}},
    {"DraggedBeyondTheWidthAndBackFollowsThePointer",
     {},
     {"pointer 10,20", "press", "pointer 500,20", "pointer 150,20"},
     {&light, Down},
     {0.7, true}},
    {"DraggedBeyondTheLeftEdgeStopsAtTheSide",
     {},
     {"pointer 190,20", "press", "pointer -400,20"},
     {&light, Idle},
     {-1, false}},
    {"ReleasedBeyondTheWidthOpens",
     {"width: 400; height: 100"},
     {"pointer 10,20", "press", "pointer 300,20", "release app", "advance 1000"},
     {&light, Idle},
     {1, false, 0, 1}},
    {"OpenedDelegateDraggedBackCloses",
     {},
     steps({swipedOpen, {"pointer 190,20", "press", "pointer 40,20", "release", "advance 1000"}}),
     {&light, Hover},
     {0, false, 0, 2},
     {{"button.contentItem.x", "12"}}},
    {"APressWhileSettlingCatchesTheContent",
     {},
     steps({draggedPastHalf, {"release", "advance 50", "press", "pointer 110,20", "advance 1000"}}),
     {&light, Down},
     {0.65, true, 0, 1}},
    {"DisabledWhileDraggedSettles",
     {},
     steps({draggedPastHalf, {"app.enabled = false", "advance 1000"}}),
     {&light, Idle, false, Faded},
     {1, false, 0, 1}},
    {"WithoutATransitionTheReleaseJumps",
     {},
     steps({{"button.swipe.transition = null"}, draggedPastHalf, {"release"}}),
     {&light, Hover},
     {1, false, 0, 1}},
    {"ResizedWhileOpen", {}, steps({swipedOpen, {"button.width = 300"}}), {&light, Hover}, {1, false, 0, 1}},
    {"InsetWhileOpen", {}, steps({swipedOpen, {"button.leftInset = 5"}}), {&light, Hover}, {1, false, 0, 1}},
    {"PaddingWhileOpen",
     {},
     steps({swipedOpen, {"button.padding = 20"}}),
     {&light, Hover},
     {1, false, 0, 1},
     {},
     {},
     {72, true, 60},
     {19, 21, 20, 20}},
    {"PositionSetByTheApplication", {}, {"button.swipe.position = -0.25"}, {&light, Idle}, {-0.25}},
    {"PositionBeyondTheSideIsClamped", {}, {"button.swipe.position = 3"}, {&light, Idle}, {1}},

    // Input the swipe cannot take.
    {"NotANumberPositionIsIgnored",
     {},
     steps({draggedPastHalf, {"button.swipe.position = NaN"}}),
     {&light, Down},
     {0.7, true},
     {},
     {notANumber}},
    {"NotANumberWidthLeavesThePartsAtRest",
     {},
     steps({draggedPastHalf, {"button.width = NaN", "pointer 160,20"}}),
     {&light, Idle},
     {0.7, false},
     {{"[button.contentItem.x, button.background.x]", "[12,0]"}}},
    {"NotANumberWidthStillSettles",
     {},
     steps({draggedPastHalf, {"button.width = NaN", "release", "advance 1000", "button.width = 200", "unhover"}}),
     {&light, Idle},
     {1, false, 0, 1}},
    {"TransitionReplacedWhileRunningGoesOnFromThere",
     {otherTransition},
     steps({draggedPastHalf, {"release", "advance 50", "button.swipe.transition = other", "advance 50"}}),
     {&light, Hover},
     {0.925, false, 0, 1},
     {{"other.running", "true"}}},
    {"TransitionReplacedWhileRunningEndsAtRest",
     {otherTransition},
     steps({draggedPastHalf, {"release", "advance 50", "button.swipe.transition = other", "advance 100"}}),
     {&light, Hover},
     {1, false, 0, 1}},
    {"TransitionRemovedWhileRunningJumpsToRest",
     {},
     steps({draggedPastHalf, {"release", "advance 50", "button.swipe.transition = null"}}),
     {&light, Hover},
     {1, false, 0, 1}},
    {"TransitionWithoutAnimationsRestsAtOnce",
     {"Transition { id: empty }"},
     steps({{"button.swipe.transition = empty"}, draggedPastHalf, {"release"}}),
     {&light, Hover},
     {1, false, 0, 1}},
    {"TransitionThatMovesSomethingElseEndsAtRest",
     {"Transition { id: elsewhere; NumberAnimation { target: app; property: \"x\"; to: 5; duration: 100 } }"},
     steps({{"button.swipe.transition = elsewhere"}, draggedPastHalf, {"release", "advance 100"}}),
     {&light, Hover},
     {1, false, 0, 1},
     {{"app.x", "5"}}},
};

// The base class supplies the application, the evaluation of expressions and the common steps; the
// parameter interface supplies the row through GetParam().
class EstrelSwipeDelegate : public EstrelApplication, public testing::WithParamInterface<SwipeDelegateState>
{
protected:
    // Set in the constructor, so the type is already in place when the test body calls load().
    EstrelSwipeDelegate() { controlType = "SwipeDelegate"; }

    // Carries out one step of a row. A failed expectation is reported, but the steps after it
    // still run.
    void step(std::string_view step)
    {
        // Used for input that goes to an item other than the delegate, such as `before` or `app`,
        // and for keys.
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        // For a step without a space, find() gives npos and npos + 1 wraps to 0, so the argument
        // is the whole step. That does no harm, as the branches that read the argument match a
        // prefix ending in a space.
        const std::string argument(step.substr(step.find(' ') + 1));
        // Words known only here are tested first and the rest falls through to act(), so a new
        // word needs its branch before the last one. "release app" is matched whole, because a
        // plain "release" belongs to act(); it serves the row whose pointer ends at x 300, beyond
        // the delegate but inside the application. The time may be a fraction, such as 66.67 for
        // halfway through 133 ms.
        if (step.starts_with("advance "))
            engine->clock().advance(std::stod(argument));
        else if (step.starts_with("focus "))
            EXPECT_TRUE(input->focus(object(argument))) << step;
        else if (step.starts_with("key "))
            EXPECT_TRUE(input->key(argument)) << step;
        else if (step == "release app")
            EXPECT_TRUE(input->release(object("app")));
        else
            act(step);
    }
};

// Loads the row's application, plays its steps and then compares the final state with the row,
// from the rectangles outward to the box. Apart from the two assertions that stop the test, each
// check reports on its own, so one run shows all the differences of a row.
TEST_P(EstrelSwipeDelegate, ShowsItsLook)
{
    const SwipeDelegateState &state = GetParam();
    // The fixed size comes first and the row's own lines follow on a new line. The swipe rows rely
    // on this width of 200 for their positions.
    const std::string buttonLines = std::string("width: 200; height: 40\n        ") + state.source.button;
    // A copy, because the row is const and shared. `source.button` then points into `buttonLines`,
    // which must therefore outlive the call to load().
    EstrelApplicationSource source = state.source;
    source.button = buttonLines.c_str();
    // Stops the test on failure, since everything below needs a loaded delegate.
    ASSERT_TRUE(load(source)) << testing::PrintToString(errors());
    int clicks = 0, cancels = 0;
    // The signals are looked up by name at run time.
    const VelMetaObject *meta = button()->effectiveMetaObject();
    // Connected after loading and before the first step, so the counts cover the steps alone.
    const VelConnection clicked =
        VelObject::connect(button(), meta->indexOfSignal("clicked"), nullptr, [&clicks](void **) { ++clicks; });
    const VelConnection canceled =
        VelObject::connect(button(), meta->indexOfSignal("canceled"), nullptr, [&cancels](void **) { ++cancels; });
    // The steps depend on one another: a press, for example, lands where the last pointer step
    // left the pointer.
    for (const char *s : state.steps)
        step(s);
    // The lambdas hold references to the local counters, while the delegate belongs to the fixture
    // and outlives this function. Disconnecting here keeps a later emission, even one during
    // teardown, from writing to counters that are gone.
    VelObject::disconnect(clicked);
    VelObject::disconnect(canceled);

    // The three rectangles, each over the one before and as large.
    const SwipeLook &look = state.look;
    const SwipePalette &palette = *look.palette;
    // The rectangles are nested: the state layer is the first child of the background, and the
    // overlay is the first child of the state layer. Another child put before either would make
    // these paths name the wrong item.
    const std::string layer = "button.background.children[0]";
    const std::string overlay = layer + ".children[0]";
    // An assigned background replaces the palette's base colour only; the state layer over it
    // keeps the theme's colour.
    EXPECT_EQ(eval("[button.background.visible, button.background.color]"),
              "[true," + colour(look.base.value_or(palette.base)) + "]");
    // The state layer stays visible in each state and only changes its colour, so the idle colour
    // is checked as strictly as the others.
    const std::uint32_t layerColour = look.layer == Down    ? palette.down
                                      : look.layer == Hover ? palette.hover
                                                            : palette.idle;
    EXPECT_EQ(eval("[" + layer + ".visible, " + layer + ".color]"), "[true," + colour(layerColour) + "]");
    // Colour and opacity are checked even while the overlay is hidden, so a wrong accent shows up
    // in rows without focus too.
    EXPECT_EQ(eval("[" + overlay + ".visible, " + overlay + ".color, " + overlay + ".opacity]"),
              "[" + boolean(look.overlay) + "," + colour(look.accent) + "," + number(palette.overlayOpacity) + "]");
    // Evaluated afresh and compared as text. The row that ends with a NaN width can therefore
    // match as well, which a comparison of doubles would not allow.
    const std::string size = "[button.background.width, button.background.height]";
    EXPECT_EQ(eval("[" + layer + ".width, " + layer + ".height]"), eval(size));
    EXPECT_EQ(eval("[" + overlay + ".width, " + overlay + ".height]"), eval(size));
    // The full-strength colour for both the icon and the text: the assigned foreground if the row
    // has one, otherwise the palette's.
    const std::uint32_t ink = look.foreground.value_or(palette.ink);
    // The icon fades only with Faded, while the text below fades with TextFaded too: disabling the
    // content item alone dims the text and leaves the icon as it is.
    EXPECT_EQ(eval("button.icon.color"), colour(look.ink == Faded ? palette.faded : ink));
    EXPECT_EQ(eval("button.contentItem.color"), colour(look.ink == Full ? ink : palette.faded));

    // The swipe, and the content and the background moved by it.
    const auto *delegate = velobject_cast<VelSkivSwipeDelegate>(button());
    // The pointer is used directly below, so a delegate of another type must end the test here.
    ASSERT_NE(delegate, nullptr);
    const SwipeHold &hold = state.hold;
    // The measured position, not the row's, goes into the expected offsets below, so that a
    // rounding difference within the tolerance does not change the text compared there.
    const double position = delegate->swipe()->position();
    EXPECT_NEAR(position, hold.position, 1e-9);
    // Checked apart from the value, because the tolerance above would let a position slightly
    // beyond the side pass.
    EXPECT_EQ(eval("[button.swipe.position >= -1, button.swipe.position <= 1]"), "[true,true]");
    const double width = delegate->width();
    // With a NaN width there is no offset to compute; the row that ends so expects the parts at
    // rest, at 12 and 0, through its `also` list.
    if (std::isfinite(width)) {
        // Content and background move by the same distance, each from its own resting place. At
        // 0.7 of 200 the content is at 12 + 140 = 152 and the background at 0 + 140 = 140; opened
        // and then widened to 300, they are at 312 and 300.
        EXPECT_EQ(eval("[button.contentItem.x, button.background.x]"),
                  "[" + number(delegate->leftPadding() + position * width) + "," +
                      number(delegate->leftInset() + position * width) + "]");
    }
    // Where the source sets `down` itself, the delegate is down without being pressed. The search
    // is for this exact spelling, so a row must write "down: true" with one space.
    const bool downSet = std::string_view(state.source.button).find("down: true") != std::string_view::npos;
    EXPECT_EQ(eval("[button.down, button.pressed]"),
              "[" + boolean(hold.down) + "," + boolean(hold.down && !downSet) + "]");
    EXPECT_EQ(clicks, hold.clicks);
    EXPECT_EQ(cancels, hold.cancels);

    // The delegate box.
    const EstrelTextSize text = textSize();
    const SwipeSize &expected = state.size;
    EXPECT_EQ(eval("[button.implicitWidth, button.implicitHeight]"),
              "[" + number(expected.width + (expected.withText ? text.width : 0)) + "," +
                  number(expected.height + (expected.textHeight ? text.height : 0)) + "]");
    const double *p = state.paddings;
    // The spacing is 12 in each row, also where the padding is changed.
    EXPECT_EQ(
        eval("[button.topPadding, button.bottomPadding, button.leftPadding, button.rightPadding, button.spacing]"),
        "[" + number(p[0]) + "," + number(p[1]) + "," + number(p[2]) + "," + number(p[3]) + ",12]");
    for (const auto &[expression, value] : state.also)
        EXPECT_EQ(eval(expression), value) << expression;

    // Runs over the tree from the root in the state that the steps have left, so each row compares
    // the bindings for a different set of values.
    const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
    // Without this, a check that found no bindings at all would pass with an empty list of
    // mismatches.
    EXPECT_GT(check.checked, 0);
    EXPECT_THAT(check.mismatches, testing::ElementsAre());
    // Read last, so that messages caused by the evaluations above count as well.
    EXPECT_THAT(log.messages(), testing::ElementsAreArray(state.warnings));
}

// The row's name replaces the running index, which gives names such as
// Estrel/EstrelSwipeDelegate.ShowsItsLook/Hovered that a test filter can select.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelSwipeDelegate, testing::ValuesIn(swipeDelegateStates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
