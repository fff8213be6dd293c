// The Estrel DialogButtonBox in each state an application brings it to: the strip and the paddings of either
// position, the standard buttons made from the style's Button in a horizontal list, a single button at the right
// at half the available width, what its buttons' clicks emit, and the flags it refuses; in both themes, with every
// binding evaluated natively and by the interpreter alike.

#include <deque>
#include <string>
#include <vector>

#include <velk/morl/input_simulator.h>

#include "estrel_container_states.h"

namespace {

// Reads top, bottom, left, right, in that order. The footer's "[6,24,24,24]" and the header's
// "[24,6,24,24]" therefore differ only in their first two places: the narrow side is at the top in
// a footer and at the bottom in a header.
const char *const paddings = "[button.topPadding, button.bottomPadding, button.leftPadding, button.rightPadding]";
// Finds the button by its flag and not by its index, so the lookup does not depend on where the
// list puts it.
const char *const ok = "button.standardButton(DialogButtonBox.Ok)";
// Belongs in a row's second string, which is declared on the application and not in the box: the
// handlers below reach these as app.accepts and app.rejects. A row that uses counting without this
// has nothing to count in.
const char *const counted = "property int accepts: 0; property int rejects: 0";
// Both signals are counted, so a click that emits the wrong one, or both, shows up as well as one
// that emits nothing.
const char *const counting = "onAccepted: app.accepts += 1; onRejected: app.rejects += 1";

// A row gives its name, what the application declares beside the box, the box's own body, the
// steps to run, pairs of expression and expected text, and the warnings expected, if there are
// any. For a single button at width 348, the paddings 24 + 24 leave 300, so the button is 150 wide
// and the list starts at 24 + 150 = 174. Without a width, the box asks for twice the button's
// implicit width plus 48, so that half the available width is exactly that implicit width. Two
// buttons start at 24 again, 4 apart.
const std::vector<EstrelControlState> buttonBoxStates = {
    {"EmptyIsTheStripsHeight",
     "",
     "",
     {},
     {{"[button.count, button.implicitWidth, button.implicitHeight, button.alignment]", "[0,48,32,0]"},
      {paddings, "[6,24,24,24]"},
      {"[button.spacing, button.position === DialogButtonBox.Footer, button.standardButtons]", "[4,true,0]"},
      {"[button.background.implicitHeight, button.background.color]", "[32,{chromeMediumLow}]"},
      {"[button.background.x, button.background.y, button.background.width, button.background.height]",
       "[1,1,46,30]"}}},
    {"InTheHeaderThePaddingsTurn", "", "position: DialogButtonBox.Header", {}, {{paddings, "[24,6,24,24]"}}},
    {"TheListShowsTheButtonsSideBySide",
     "",
     "standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel | DialogButtonBox.Help",
     {},
     {{"[button.count, button.itemAt(0).text, button.itemAt(1).text, button.itemAt(2).text]",
       "[3,\"OK\",\"Cancel\",\"Help\"]"},
      {"[button.contentItem.model === button.contentModel, button.contentItem.spacing, "
       "button.contentItem.orientation === ListView.Horizontal]",
       "[true,4,true]"},
      {"[button.contentItem.boundsBehavior === Flickable.StopAtBounds, "
       "button.contentItem.snapMode === ListView.SnapToItem]",
       "[true,true]"},
      {"button.itemAt(1).x === button.itemAt(0).width + 4", "true"},
      {"button.itemAt(0).width === button.itemAt(0).implicitWidth", "true"},
      {"button.contentWidth === button.contentItem.contentWidth", "true"},
      {"button.implicitWidth === button.implicitContentWidth + 48", "true"},
      {"button.implicitContentWidth === button.contentItem.contentWidth", "true"},
      {"[button.contentItem.x, button.contentItem.width === button.availableWidth]", "[24,true]"},
      {"button.itemAt(0).background.color", "{baseLow}"}}},
    {"OneButtonIsHalfTheAvailableWidthAtTheRight",
     "",
     "width: 348; standardButtons: DialogButtonBox.Ok",
     {},
     {{"[button.count, button.alignment, button.availableWidth]", "[1,2,300]"},
      {"button.standardButton(DialogButtonBox.Ok).width", "150"},
      {"[button.contentItem.x, button.contentItem.width, button.contentItem.contentWidth]", "[174,150,150]"},
      {"button.implicitContentWidth === button.itemAt(0).implicitWidth", "true"},
      {"button.implicitWidth === button.itemAt(0).implicitWidth * 2 + 48", "true"}}},
    {"OneButtonCountsTheContentWidthTwice",
     "",
     "standardButtons: DialogButtonBox.Save",
     {},
     {{"button.implicitWidth === button.implicitContentWidth * 2 + 48", "true"},
      {"[button.implicitContentWidth > 30, button.implicitContentWidth === button.itemAt(0).implicitWidth]",
       "[true,true]"},
      {"[button.width === button.implicitWidth, button.itemAt(0).width === button.itemAt(0).implicitWidth]",
       "[true,true]"},
      {"button.itemAt(0).width === button.availableWidth / 2", "true"}}},
    {"ASecondButtonResetsTheAlignmentAndTheWidths",
     "",
     "width: 348; standardButtons: DialogButtonBox.Ok",
     {"button.standardButtons = DialogButtonBox.Ok | DialogButtonBox.Cancel"},
     {{"[button.count, button.alignment, button.contentItem.x]", "[2,0,24]"},
      {"[button.itemAt(0).width === button.itemAt(0).implicitWidth, "
       "button.itemAt(1).width === button.itemAt(1).implicitWidth]",
       "[true,true]"},
      {"button.implicitWidth === button.implicitContentWidth + 48", "true"},
      {"button.itemAt(1).x - button.itemAt(0).width", "4"}}},
    {"AnApplicationsButtonCountsToo",
     "",
     "standardButtons: DialogButtonBox.Ok; Button { id: extra; text: \"Extra\" }",
     {},
     {{"[button.count, button.alignment, extra.parent === button.contentItem.contentItem]", "[2,0,true]"}}},
    {"NewFlagsMakeTheButtonsAnew",
     "",
     "standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel",
     {"button.standardButtons = DialogButtonBox.Yes"},
     {{"[button.count, button.itemAt(0).text, button.standardButton(DialogButtonBox.Ok)]", "[1,\"Yes\",null]"},
      {"button.standardButton(DialogButtonBox.Yes) === button.itemAt(0)", "true"}}},
    {"AThemeChangeRecoloursTheStrip",
     "",
     "standardButtons: DialogButtonBox.Ok",
     {"app.Estrel.theme = Estrel.Dark"},
     {{"button.background.color", "#FF2B2B2B"}}},
    {"AnUnknownFlagIsIgnored",
     "",
     "standardButtons: 0x1 | DialogButtonBox.Ok",
     {},
     {{"[button.count, button.standardButtons === DialogButtonBox.Ok]", "[1,true]"}},
     {"{at}: standardButtons: 0x1 names no standard button; ignored"}},
    {"APositionThatIsNeitherIsRefused",
     "",
     "position: DialogButtonBox.Header",
     {"button.position = 5"},
     {{paddings, "[24,6,24,24]"}},
     {"{at}: position: 5 is neither Header nor Footer"}},
    {"AContentItemThatIsNoListGivesNoContentWidth",
     "",
     "standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel; contentItem: Item { }",
     {},
     {{"[button.count, button.contentWidth]", "[2,0]"},
      {"button.implicitContentWidth === button.itemAt(0).implicitWidth + 4 + button.itemAt(1).implicitWidth", "true"}},
     {"velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/DialogButtonBox.morl:13:5: TypeError: Cannot read property "
      "'contentWidth' of null"}},
    {"ADelegateThatMakesNoButtonIsRefused",
     "",
     "standardButtons: DialogButtonBox.Ok; delegate: Component { Item { } }",
     {},
     {{"[button.count, button.standardButton(DialogButtonBox.Ok)]", "[0,null]"}},
     {"{at}: the delegate must make buttons"}},
};

// Serves both the parameterised test over the table and the two plain tests below. Those plain
// tests have no parameter, so they must not call GetParam; they hand expectBox a state and a theme
// of their own.
class EstrelDialogButtonBoxStates : public EstrelContainerApplication,
                                    public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{
protected:
    // Fills in the strip's colour for the theme, then hands the row on to expectState. Other
    // placeholders, such as {baseLow} and {at}, pass through here untouched. The alsoCheck
    // function is for checks that need the running application, such as clicks, and may be left
    // empty.
    void expectBox(const EstrelControlState &state, EstrelTheme theme, const std::function<void()> &alsoCheck = {})
    {
        // A deque, because the row keeps bare pointers from c_str(): adding at the end of a deque
        // leaves the earlier strings where they are, while a growing vector would move them and
        // leave those pointers dangling. It has to live until expectState returns.
        std::deque<std::string> values; // what the themed row's values point at
        // A copy, since the table is const and the same row runs in both themes; each run puts in
        // its own colour.
        EstrelControlState themed = state;
        // Bound by reference, so that the assignment repoints the copy's expected text. In the
        // dark theme "[32,{chromeMediumLow}]" takes the colour 0xFF2B2B2B, the one that
        // AThemeChangeRecoloursTheStrip writes out as #FF2B2B2B.
        for (auto &[expression, expected] : themed.shows)
            expected = values
                           .emplace_back(replaced(expected, "{chromeMediumLow}",
                                                  colour(theme == EstrelTheme::Dark ? 0xFF2B2B2B : 0xFFF2F2F2)))
                           .c_str();
        expectState("DialogButtonBox", themed, theme, alsoCheck);
    }
};

TEST_P(EstrelDialogButtonBoxStates, ShowsItsLook)
{
    const auto &[state, theme] = GetParam();
    expectBox(state, theme);
}

// Each row runs once per theme. Rows that switch to the dark theme themselves spell out the dark
// colour, because it holds whichever theme they started in. Googletest needs the generated names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelDialogButtonBoxStates, estrelInBothThemes(buttonBoxStates),
                         estrelThemedName<EstrelControlState>);

// A click on each standard button, through the simulated pointer: accepted or rejected by its role, or neither.
TEST_F(EstrelDialogButtonBoxStates, ClicksAnswerByTheButtonsRole)
{
    // Three groups by outcome: the first five accept, the next four reject, and the last four emit
    // neither signal.
    const struct
    {
        // Pasted after "DialogButtonBox." to form both the flag and the lookup, so it must be
        // spelled exactly as the enum value.
        const char *button;
        const char *counts; // [accepts, rejects]
    } clicks[] = {
        {"Ok", "[1,0]"},     {"Save", "[1,0]"},    {"Open", "[1,0]"},  {"Yes", "[1,0]"},   {"Retry", "[1,0]"},
        {"Cancel", "[0,1]"}, {"Close", "[0,1]"},   {"No", "[0,1]"},    {"Abort", "[0,1]"}, {"Help", "[0,0]"},
        {"Apply", "[0,0]"},  {"Discard", "[0,0]"}, {"Reset", "[0,0]"},
    };
    // The expected counts are for one click and not running totals, so each button gets a state of
    // its own whose counters start at 0.
    for (const auto &click : clicks) {
        SCOPED_TRACE(click.button);
        // Kept in a named string because the row below holds only its c_str(), which must stay
        // valid throughout expectBox.
        const std::string control = std::string("standardButtons: DialogButtonBox.") + click.button + "; " + counting;
        // The row has no steps and no expressions of its own; what is checked about the click is
        // in the function passed along.
        expectBox({click.button, counted, control.c_str()}, EstrelTheme::Light, [&] {
            const std::string expression = std::string("button.standardButton(DialogButtonBox.") + click.button + ")";
            VelObject *pressed = engine->evaluate(root.get(), expression).value.object();
            // A failed assertion here returns from the lambda only, so the loop still goes on to
            // the other buttons.
            ASSERT_NE(pressed, nullptr) << expression;
            VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
            EXPECT_TRUE(input->press(pressed));
            EXPECT_TRUE(input->release(pressed));
            // The simulator is a single shared instance, so the hover is ended before the next
            // button's turn.
            input->unhover(pressed);
            EXPECT_EQ(eval("[app.accepts, app.rejects]"), click.counts);
        });
    }
}

// An answer that drops the buttons (new flags in onAccepted) takes the clicked one out of the box at once, and
// destroys it once its click is over, at the next change of buttons.
TEST_F(EstrelDialogButtonBoxStates, AnAnswerMayDropTheClickedButton)
{
    // The handler assigns new flags from within the click's own signal, so the box replaces its
    // buttons while the clicked one is still handling its release.
    expectBox({"DropsTheClicked", "",
               "standardButtons: DialogButtonBox.Ok; onAccepted: standardButtons = "
               "DialogButtonBox.Cancel"},
              EstrelTheme::Light, [&] {
                  auto *pressed = velobject_cast<VelSkivItem>(engine->evaluate(root.get(), ok).value.object());
                  ASSERT_NE(pressed, nullptr);
                  // A guarded pointer that reads null once the item is destroyed. From the release
                  // on, the button's life is checked through it and not through the raw pointer,
                  // which could not show that the item is gone.
                  const VelPointer<VelSkivItem> clicked(pressed);
                  VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
                  EXPECT_TRUE(input->press(pressed));
                  EXPECT_TRUE(input->release(pressed));
                  // Still alive straight after the click, as destroying it inside its own signal
                  // would pull it from under the running handler. This must be an assertion that
                  // stops, because the next line dereferences it.
                  ASSERT_NE(clicked.data(), nullptr);
                  EXPECT_EQ(clicked->parentItem(), nullptr);
                  // The dropped button is no longer counted although it still exists, and its
                  // replacement has index 0.
                  EXPECT_EQ(eval("[button.count, button.itemAt(0).text]"), "[1,\"Cancel\"]");
                  // A second change of flags, now outside any click, is what lets the dropped
                  // button be destroyed.
                  act("button.standardButtons = DialogButtonBox.Yes");
                  EXPECT_EQ(clicked.data(), nullptr);
              });
}

} // namespace
