// The Estrel SpinBox in each state a user brings it to: hovering and pressing each indicator (the one under
// the pointer), focus by Tab, which turns the spin box to the light palette even in a dark window and back to
// the inherited one when it leaves, typing a value and committing it, disabled and mirrored; the paddings
// that make room for the indicators (none for an absent one), the implicit size, the validator's ordered
// range, in both themes; and in each state every binding evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_control_states.h"

namespace {

// Order: left, right, top, bottom. A side with an indicator gets the indicator's width plus 12, so
// 28 + 12 = 40; widened to 50 it gets 62, and with the indicator removed only 12 remains.
// Mirroring swaps which side each indicator counts for.
constexpr const char *paddings = "[button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]";
// The frame, the fill and the text.
constexpr const char *look = "[button.background.border.color, button.background.color, button.contentItem.color]";
// Child 1 of an indicator is its arrow image and child 0 the highlight behind it, so these indices
// depend on the order in which the template declares them.
constexpr const char *arrows = "[button.up.indicator.children[1].color, button.down.indicator.children[1].color]";
// Colour and opacity are read even while the highlight is hidden, so a row also pins what would
// appear on hovering. Unfocused, the opacity stays 1 and the colour tells hover from press;
// focused, the colour is the accent in both cases and the opacity tells them apart, 0.4 for hover
// and 1 for press.
constexpr const char *upHighlight = "[button.up.indicator.children[0].visible, button.up.indicator.children[0].color, "
                                    "button.up.indicator.children[0].opacity]";
// Kept apart from the up indicator's so that a row can show one highlighted and the other
// untouched.
constexpr const char *downHighlight = "[button.down.indicator.children[0].visible, "
                                      "button.down.indicator.children[0].color, "
                                      "button.down.indicator.children[0].opacity]";
// Up first: [132,0] normally, where 132 = 160 - 28, and [0,132] when mirrored.
constexpr const char *places = "[button.up.indicator.x, button.down.indicator.x]";
// The up indicator's image comes first, wherever that indicator is placed.
constexpr const char *sources = "[button.up.indicator.children[1].source, button.down.indicator.children[1].source]";
// Hovered and pressed for up, then for down. Pressed does not outlast the pointer leaving: dragged
// to the text, all four are false, although the step already made stays.
constexpr const char *buttons = "[button.up.hovered, button.up.pressed, button.down.hovered, button.down.pressed]";
// True whenever the spin box has its window's theme. In a light window that also holds while it is
// focused, so only the dark run proves that leaving focus restores the theme; focused rows
// therefore read the theme's value, 0, instead.
constexpr const char *inheritsTheme = "button.Estrel.theme === app.Estrel.theme";
// The value, its formatted text and the text shown in the field. Rows read them after a commit or
// a key step, when all three have to agree.
constexpr const char *edited = "[button.value, button.displayText, button.contentItem.text]";

// The expected `sources` when not mirrored: the up indicator is at the right and points right.
// Addresses print without quotes, unlike strings such as "5".
constexpr const char *rightArrowThenLeft = "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/rightarrow.png,"
                                           "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/leftarrow.png]";
// The same two images when mirrored, with the up indicator now at the left.
constexpr const char *leftArrowThenRight = "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/leftarrow.png,"
                                           "velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/rightarrow.png]";

// 160 by 40: the down indicator spans 0..28, the up one 132..160, the text lies between.
constexpr const char *sized = "width: 160; height: 40; value: 5";
// The range shapes the typing rows. A 5 typed after 20 would make 205, above 99, so it is kept
// out; a lone 5 is accepted as the start of a longer number and only becomes 10 on Enter.
constexpr const char *editable = "width: 160; height: 40; value: 20; from: 10; to: 99; editable: true";
// Inside 132..160, at mid height.
constexpr const char *overUp = "pointer 150,20";
// Inside 0..28. When mirrored, this same point lies over the up indicator, which
// MirroredHoverFollowsTheIndicators relies on.
constexpr const char *overDown = "pointer 10,20";

// A focused spin box is drawn in the light palette whatever its window's theme: its values are the light ones.
constexpr const char *focusedLook = "[#FF3E65FF,#FFFFFFFF,#FF000000]";
// Literal for the same reason as the look above: in a dark window {baseHigh} would name the dark
// colour.
constexpr const char *focusedArrows = "[#FF000000,#FF000000]";

// A press steps the value at once and the release adds nothing: 5 becomes 6 and stays 6. Steps
// stop at the range's end, 9 + 4 giving 10. Rows with Velk.TabFocus exist because a press
// otherwise focuses the spin box and replaces {baseMediumLow} with the accent. The implicit size
// is the larger of background plus insets, 88 + 3 + 4 = 95 by 28 + 10 + 10 = 48, and text plus
// paddings, where 80 is 40 + 40 and 12 is 5 + 7. An arrow is centred at (28 - 12) / 2 = 8 and (44
// - 12) / 2 = 16.
const std::vector<EstrelControlState> spinBoxStates = {
    {"Default",
     "",
     sized,
     {},
     {{paddings, "[40,40,5,7]"},
      {look, "[{chromeDisabledLow},{background},{foreground}]"},
      {arrows, "[{baseHigh},{baseHigh}]"},
      {upHighlight, "[false,#00000000,1]"},
      {downHighlight, "[false,#00000000,1]"},
      {places, "[132,0]"},
      {sources, rightArrowThenLeft},
      {inheritsTheme, "true"},
      {"[button.up.indicator.width, button.up.indicator.height, button.up.indicator.y]", "[28,44,-2]"},
      {"[button.up.indicator.children[0].x, button.up.indicator.children[0].y, button.up.indicator.children[0].width, "
       "button.up.indicator.children[0].height]",
       "[2,4,24,36]"},
      {"[button.background.border.width, button.background.implicitWidth, button.background.implicitHeight]",
       "[2,88,28]"},
      {"[button.contentItem.text, button.contentItem.readOnly, button.contentItem.clip, "
       "button.contentItem.horizontalAlignment, button.contentItem.verticalAlignment]",
       "[\"5\",true,false,4,128]"},
      {"[button.contentItem.selectionColor, button.contentItem.selectedTextColor]", "[{accent},#FFFFFFFF]"},
      {"[button.validator.locale, button.validator.bottom, button.validator.top, button.contentItem.validator]",
       "[\"C\",0,99,IntValidator]"}}},
    // The arrows are centred by their own size, 12 by 12 at density 1.
    {"ArrowsCentredInTheirIndicators",
     "",
     sized,
     {},
     {{"[button.up.indicator.children[1].x, button.up.indicator.children[1].y, button.down.indicator.children[1].x]",
       "[8,16,8]"}}},
    {"ImplicitSize",
     "",
     "value: 5",
     {},
     {{"button.implicitWidth === Math.max(88, button.contentItem.implicitWidth + 80)", "true"},
      {"button.implicitHeight === Math.max(28, button.contentItem.implicitHeight + 12)", "true"},
      {"[button.up.implicitIndicatorWidth, button.up.implicitIndicatorHeight, button.down.implicitIndicatorHeight]",
       "[28,0,0]"}}},
    {"ImplicitSizeWithInsets",
     "",
     "value: 5; leftInset: 3; rightInset: 4; topInset: 10; bottomInset: 10",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[95,48]"}}},
    {"ALongValueWidensAndClipsWhenNarrow",
     "",
     "to: 2000000000; value: 2000000000",
     {"button.width = 100"},
     {{"button.implicitWidth === button.contentItem.implicitWidth + 80", "true"},
      {"[button.contentItem.width, button.contentItem.clip]", "[20,true]"}}},
    {"HoveringTheTextShowsOnlyInTheFrame",
     "",
     sized,
     {"pointer 80,20"},
     {{look, "[{baseMedium},{background},{foreground}]"},
      {buttons, "[false,false,false,false]"},
      {upHighlight, "[false,#00000000,1]"},
      {downHighlight, "[false,#00000000,1]"},
      {arrows, "[{baseHigh},{baseHigh}]"}}},
    {"HoveringTheUpIndicator",
     "",
     sized,
     {overUp},
     {{buttons, "[true,false,false,false]"},
      {upHighlight, "[true,{baseLow},1]"},
      {downHighlight, "[false,#00000000,1]"},
      {look, "[{baseMedium},{background},{foreground}]"}}},
    {"HoveringTheDownIndicator",
     "",
     sized,
     {overDown},
     {{buttons, "[false,false,true,false]"},
      {upHighlight, "[false,#00000000,1]"},
      {downHighlight, "[true,{baseLow},1]"}}},
    {"FromOneIndicatorToTheOther",
     "",
     sized,
     {overUp, "pointer 80,20", overDown},
     {{buttons, "[false,false,true,false]"}}},
    // Without click focus the press leaves the spin box unfocused.
    {"PressingTheUpIndicatorWithoutFocus",
     "",
     "width: 160; height: 40; value: 5; focusPolicy: Velk.TabFocus",
     {overUp, "press"},
     {{buttons, "[true,true,false,false]"},
      {upHighlight, "[true,{baseMediumLow},1]"},
      {downHighlight, "[false,#00000000,1]"},
      {"[button.value, button.displayText, button.activeFocus]", "[6,\"6\",false]"}}},
    {"PressingTheDownIndicatorWithoutFocus",
     "",
     "width: 160; height: 40; value: 5; focusPolicy: Velk.TabFocus",
     {overDown, "press"},
     {{buttons, "[false,false,true,true]"}, {downHighlight, "[true,{baseMediumLow},1]"}, {"button.value", "4"}}},
    {"APressFocusesAndShowsTheAccent",
     "",
     sized,
     {overUp, "press"},
     {{"[button.activeFocus, button.Estrel.theme, button.value]", "[true,0,6]"},
      {upHighlight, "[true,#FF3E65FF,1]"},
      {look, focusedLook}}},
    {"ReleasedStaysHovered",
     "",
     sized,
     {overUp, "press", "release"},
     {{buttons, "[true,false,false,false]"}, {upHighlight, "[true,#FF3E65FF,0.4]"}, {"button.value", "6"}}},
    {"DraggedOffTheIndicatorLetsGo",
     "",
     sized,
     {overUp, "press", "pointer 80,20"},
     {{buttons, "[false,false,false,false]"}, {upHighlight, "[false,#FF3E65FF,0.4]"}, {"button.value", "6"}}},
    {"PressesStopAtTheEnd",
     "",
     "width: 160; height: 40; to: 10; value: 9; stepSize: 4",
     {overUp, "press", "release", "press"},
     {{"button.value", "10"}}},
    {"FocusedByTab",
     "",
     sized,
     {"focus"},
     {{"[button.activeFocus, button.visualFocus, button.Estrel.theme]", "[true,true,0]"},
      {look, focusedLook},
      {arrows, focusedArrows},
      {upHighlight, "[false,#FF3E65FF,0.4]"}}},
    {"FocusedAndHoveringAnIndicator",
     "",
     sized,
     {"focus", overDown},
     {{downHighlight, "[true,#FF3E65FF,0.4]"}, {upHighlight, "[false,#FF3E65FF,0.4]"}}},
    {"FocusLeaves",
     "",
     sized,
     {"focus", "unfocus"},
     {{inheritsTheme, "true"},
      {look, "[{chromeDisabledLow},{background},{foreground}]"},
      {arrows, "[{baseHigh},{baseHigh}]"}}},
    // The text item takes active focus from a press on it, and so holds it instead of the spin box.
    {"TheTextItemHoldsFocus",
     "",
     sized,
     {"pointer 80,20", "press"},
     {{"[button.contentItem.activeFocus, button.activeFocus]", "[true,false]"},
      {"button.contentItem.color", "{chromeBlackHigh}"},
      {inheritsTheme, "true"}}},
    {"Disabled",
     "",
     "width: 160; height: 40; enabled: false",
     {},
     {{look, "[{baseLow},{baseLow},{chromeDisabledLow}]"}, {arrows, "[{chromeDisabledLow},{chromeDisabledLow}]"}}},
    {"DisabledWhileFocusedShowsNoAccent",
     "",
     sized,
     {"focus", "button.enabled = false"},
     {{look, "[{baseLow},{baseLow},{chromeDisabledLow}]"}, {inheritsTheme, "true"}}},
    {"Mirrored",
     "",
     "width: 160; height: 40; LayoutMirroring.enabled: true",
     {},
     {{places, "[0,132]"}, {sources, leftArrowThenRight}, {paddings, "[40,40,5,7]"}}},
    {"MirroredHoverFollowsTheIndicators",
     "",
     "width: 160; height: 40; LayoutMirroring.enabled: true",
     {overDown},
     {{buttons, "[true,false,false,false]"}}},
    {"AWiderUpIndicatorWidensTheRightPadding",
     "",
     sized,
     {"button.up.indicator.width = 50"},
     {{paddings, "[40,62,5,7]"}, {places, "[110,0]"}}},
    {"MirroredTheUpIndicatorWidensTheLeftPadding",
     "",
     "width: 160; height: 40; LayoutMirroring.enabled: true",
     {"button.up.indicator.width = 50"},
     {{paddings, "[62,40,5,7]"}}},
    {"NoUpIndicatorLeavesThePadding",
     "",
     sized,
     {"button.up.indicator = null"},
     {{paddings, "[40,12,5,7]"}, {"button.up.implicitIndicatorWidth", "0"}}},
    {"NoDownIndicatorMirroredLeavesTheRightPadding",
     "",
     "width: 160; height: 40; LayoutMirroring.enabled: true",
     {"button.down.indicator = null"},
     {{paddings, "[40,12,5,7]"}}},
    {"NoIndicatorToPress", "", sized, {"button.up.indicator = null", overUp, "press"}, {{"button.value", "5"}}},
    {"FromAboveTo",
     "",
     "from: 100; to: 0; value: 50",
     {},
     {{"[button.validator.bottom, button.validator.top, button.value]", "[0,100,50]"}}},
    {"FromEqualTo",
     "",
     "from: 7; to: 7",
     {},
     {{"[button.validator.bottom, button.validator.top, button.value, button.displayText]", "[7,7,7,\"7\"]"}}},
    {"Editable", "", editable, {}, {{"button.contentItem.readOnly", "false"}}},
    {"TypedAndReturned",
     "",
     editable,
     {"focus", "key Backspace", "key Backspace", "type 42", "key Return"},
     {{edited, "[42,\"42\",\"42\"]"}, {"button.Estrel.theme", "0"}}},
    {"TypedAndLeft",
     "",
     editable,
     {"focus", "key Backspace", "type 7", "unfocus"},
     {{edited, "[27,\"27\",\"27\"]"}, {inheritsTheme, "true"}}},
    {"TypedBelowTheRangeIsClamped",
     "",
     editable,
     {"focus", "key Backspace", "key Backspace", "type 5", "key Enter"},
     {{edited, "[10,\"10\",\"10\"]"}}},
    {"TextTheValidatorRefusesIsKeptOut",
     "",
     editable,
     {"focus", "type x", "type 5", "key Return"},
     {{edited, "[20,\"20\",\"20\"]"}}},
    {"TypedIntoTheTextItemItself",
     "",
     editable,
     {"pointer 80,20", "press", "release", "key Backspace", "type 3", "key Return"},
     {{edited, "[23,\"23\",\"23\"]"}}},
    {"NotEditableTakesNoText", "", sized, {"focus", "type 3", "key Return"}, {{edited, "[5,\"5\",\"5\"]"}}},
    {"UpAndDownKeysStep", "", sized, {"focus", "key Up", "key Up", "key Down"}, {{edited, "[6,\"6\",\"6\"]"}}},
};

// Holds no state of its own; the row and its theme arrive as one parameter from the instantiation
// below.
class EstrelSpinBoxState : public EstrelControlStates,
                           public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{};

// Runs once for a row in each theme, so a row may use literal colours only where the theme cannot
// change them, as in the focused look.
TEST_P(EstrelSpinBoxState, ShowsItsLook)
{
    // Binds by reference to the parameter, which googletest keeps alive for the whole test, so the
    // row is not copied. The order of the names follows the pair: state, then theme.
    const auto &[state, theme] = GetParam();
    expectState("SpinBox", state, theme);
}

// Names that repeat within the table would be rejected by googletest when the tests are
// registered.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelSpinBoxState, estrelInBothThemes(spinBoxStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
