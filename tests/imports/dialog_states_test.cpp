// The Estrel Dialog in each state an application brings it to: the flyout box, the title in its header label,
// the standard buttons in the footer's button box, the header and footer around the content and in the implicit
// size, the dimmers while open, and how its buttons accept and reject it; in both themes, with every binding
// evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include <velk/morl/input_simulator.h>

#include "estrel_popup_states.h"

namespace {

// The fixed size makes the sums easy to follow: with paddings of 24 at either side and 18 above
// and below, a dialog without header and footer is 50 + 48 = 98 wide and 30 + 36 = 66 high, and
// the content sits at 24,18.
const char *const content = "Rectangle { id: inner; implicitWidth: 50; implicitHeight: 30 }";
// Counts dialogs and their dimmers together: 0 with all closed, 1 for an open dialog without a
// dimmer, 2 for a modal one, and 4 for two open dialogs with a dimmer each. A dimmer left behind
// after closing would show here.
const char *const overlayCount = "anchor.overlay.children.length";
// All three are true when open and all false when closed. The last one shows that closing also
// takes the dialog's item out of the overlay and does not merely hide it.
const char *const shown = "[button.visible, button.opened, button.popupItem.parent === anchor.overlay]";
const char *const okAndCancel = "standardButtons: Dialog.Ok | Dialog.Cancel";
// Declared on the application and not in the dialog, since the handlers write to app.accepts and
// app.rejects. Rows that use counting have to pass this as their second string.
const char *const counted = "property int accepts: 0; property int rejects: 0";
// Counting both signals tells apart a dialog that was rejected from one closed by done(7), which
// keeps its result of 7 but emits neither.
const char *const counting = "onAccepted: app.accepts += 1; onRejected: app.rejects += 1";

// Rows run their steps in order and then compare expressions. A header or footer adds its height
// plus one spacing, but nothing at all when its height is 0. With spacing 6 and a header 40 high,
// the content starts at 18 + 40 + 6 = 64 and the dialog is 66 + 46 = 112 high; with a header of no
// height these stay 18 and 66. Widths are not added up: the widest of content with paddings,
// header and footer wins, so a header of 300 gives 300. An unknown flag is dropped with a warning
// and known ones beside it are kept; alone, it leaves 0 and no buttons.
const std::vector<EstrelControlState> dialogStates = {
    {"ClosedShowsNothing", "", content, {}, {{shown, "[false,false,false]"}, {overlayCount, "0"}}},
    {"OpenShowsTheFlyoutBoxWithItsPaddings",
     "",
     content,
     {"button.open()"},
     {{shown, "[true,true,true]"},
      {"[button.background.color, button.background.border.color, button.background.border.width]",
       "[{chromeMediumLow},{chromeHigh},1]"},
      {"[button.padding, button.verticalPadding, button.leftPadding, button.rightPadding, button.topPadding, "
       "button.bottomPadding]",
       "[24,18,24,24,18,18]"},
      {"[button.implicitWidth, button.implicitHeight, button.contentItem.x, button.contentItem.y]", "[98,66,24,18]"},
      {overlayCount, "1"}}},
    {"TheTitleShowsInTheHeaderLabel",
     "",
     "title: \"Delete the file?\"",
     {"button.open()"},
     {{"[button.header.text, button.header.visible, button.header.elide === Text.ElideRight]",
       "[\"Delete the file?\",true,true]"},
      {"[button.header.topPadding, button.header.leftPadding, button.header.rightPadding, button.header.bottomPadding]",
       "[18,24,24,0]"},
      {"[button.header.font.pixelSize, button.header.x, button.header.y, button.header.parent === button.popupItem]",
       "[20,0,0,true]"},
      {"[button.header.width === button.width, button.header.height === button.header.implicitHeight]", "[true,true]"},
      {"[button.implicitHeaderWidth === button.header.implicitWidth, "
       "button.implicitHeaderHeight === button.header.implicitHeight, button.implicitHeaderHeight > 18]",
       "[true,true,true]"},
      {"[button.header.background.x, button.header.background.y, button.header.background.color]",
       "[1,1,{chromeMediumLow}]"},
      {"[button.header.background.width === button.header.width - 2, "
       "button.header.background.height === button.header.height - 1]",
       "[true,true]"},
      {"button.header.color", "{baseHigh}"}}},
    {"AnEmptyTitleHidesTheHeader",
     "",
     content,
     {"button.open()"},
     {{"[button.header.visible, button.implicitHeaderWidth, button.implicitHeaderHeight]", "[false,0,0]"},
      {"[button.implicitHeight, button.contentItem.y]", "[66,18]"}}},
    {"ClearingTheTitleHidesTheHeaderAgain",
     "",
     "title: \"Title\"",
     {"button.open()", "button.title = \"\""},
     {{"[button.header.visible, button.implicitHeaderHeight]", "[false,0]"}}},
    {"ALongTitleIsElidedAtItsRightEnd",
     "",
     "width: 120; title: \"A title far too long for a dialog only a hundred and twenty units wide\"",
     {"button.open()"},
     {{"[button.header.width, button.header.truncated]", "[120,true]"}}},
    {"AHeaderOfHeightFortyAndSpacingSixAddsFortySix",
     "",
     "spacing: 6; header: Item { implicitWidth: 10; implicitHeight: 40 } Rectangle { id: inner; implicitWidth: 50; "
     "implicitHeight: 30 }",
     {"button.open()"},
     {{"[button.implicitHeaderHeight, button.implicitHeight, button.contentItem.y, button.contentItem.height]",
       "[40,112,64,30]"}}},
    {"AHeaderOfNoHeightAddsNothing",
     "",
     "spacing: 6; header: Item { implicitWidth: 10 } Rectangle { id: inner; implicitWidth: 50; implicitHeight: 30 }",
     {"button.open()"},
     {{"[button.implicitHeaderHeight, button.implicitHeight, button.contentItem.y]", "[0,66,18]"}}},
    {"TheWidestPartGivesTheWidth",
     "",
     "header: Item { implicitWidth: 300; implicitHeight: 20 }",
     {"button.open()"},
     {{"[button.implicitHeaderWidth, button.implicitWidth, button.header.width]", "[300,300,300]"}}},
    {"TheStandardButtonsGoToTheFootersBox",
     "",
     okAndCancel,
     {"button.open()"},
     {{"[button.footer.count, button.footer.visible, button.footer.position === DialogButtonBox.Footer]",
       "[2,true,true]"},
      {"[button.footer.itemAt(0).text, button.footer.itemAt(1).text]", "[\"OK\",\"Cancel\"]"},
      {"[button.footer.standardButton(Dialog.Ok) === button.footer.itemAt(0), button.footer.spacing]", "[true,4]"},
      {"[button.footer.topPadding, button.footer.bottomPadding, button.footer.leftPadding]", "[6,24,24]"},
      {"[button.footer.background.color, button.footer.alignment]", "[{chromeMediumLow},0]"},
      {"[button.implicitFooterWidth === button.footer.implicitWidth, "
       "button.implicitFooterHeight === button.footer.implicitHeight, button.implicitFooterHeight >= 32]",
       "[true,true,true]"},
      {"[button.footer.x, button.footer.width === button.width, "
       "button.footer.y === button.height - button.footer.height]",
       "[0,true,true]"}}},
    {"TheImplicitSizeCountsHeaderAndFooter",
     "",
     "title: \"Title\"; standardButtons: Dialog.Ok | Dialog.Cancel; spacing: 6; Rectangle { id: inner; "
     "implicitWidth: 50; implicitHeight: 30 }",
     {"button.open()"},
     {{"button.implicitHeight === 66 + button.implicitHeaderHeight + 6 + button.implicitFooterHeight + 6", "true"},
      {"button.implicitWidth === Math.max(98, button.implicitHeaderWidth, button.implicitFooterWidth)", "true"},
      {"button.contentItem.y === 18 + button.implicitHeaderHeight + 6", "true"},
      {"button.contentItem.y + button.contentItem.height + 18 + 6 === button.footer.y", "true"}}},
    {"NoButtonsHideTheFooter",
     "",
     content,
     {"button.open()"},
     {{"[button.footer.count, button.footer.visible, button.implicitFooterWidth, button.implicitFooterHeight]",
       "[0,false,0,0]"}}},
    {"DroppingTheButtonsHidesTheFooter",
     "",
     okAndCancel,
     {"button.open()", "button.standardButtons = Dialog.NoButton"},
     {{"[button.footer.count, button.footer.visible, button.implicitFooterHeight]", "[0,false,0]"}}},
    {"OneButtonIsHalfTheAvailableWidthAtTheRight",
     "",
     "width: 348; standardButtons: Dialog.Ok",
     {"button.open()"},
     {{"[button.footer.alignment, button.footer.availableWidth, button.footer.itemAt(0).width]", "[2,300,150]"},
      {"[button.footer.contentItem.x, button.footer.contentItem.width]", "[174,150]"}}},
    {"AModalDialogHasOneModalDimmerUnderIt",
     "",
     "modal: true",
     {"button.open()", "button.open()"},
     {{overlayCount, "2"},
      {"anchor.overlay.children[1] === button.popupItem", "true"},
      {"[anchor.overlay.children[0].color, anchor.overlay.children[0].width]", "[{baseLow},400]"}}},
    {"TwoOpenDialogsHaveADimmerEach",
     "Dialog { id: second; dim: true }",
     "modal: true",
     {"button.open()", "second.open()"},
     {{overlayCount, "4"},
      {"[anchor.overlay.children[0].color, anchor.overlay.children[2].color]", "[{baseLow},{baseLow}]"}}},
    {"ClosingOneOfTwoTakesOnlyItsDimmer",
     "Dialog { id: second; dim: true }",
     "modal: true",
     {"button.open()", "second.open()", "second.close()"},
     {{overlayCount, "2"}}},
    {"AThemeChangeRecoloursEveryPart",
     "",
     "modal: true; title: \"Title\"; standardButtons: Dialog.Ok",
     {"button.open()", "app.Estrel.theme = Estrel.Dark"},
     {{"[button.background.color, button.background.border.color, button.header.background.color]",
       "[#FF2B2B2B,#FF767676,#FF2B2B2B]"},
      {"[button.footer.background.color, anchor.overlay.children[0].color]", "[#FF2B2B2B,#33FFFFFF]"}}},
    {"AcceptClosesItAccepted",
     counted,
     counting,
     {"button.open()", "button.accept()"},
     {{shown, "[false,false,false]"}, {"[button.result, app.accepts, app.rejects]", "[1,1,0]"}}},
    {"RejectClosesItRejected",
     counted,
     counting,
     {"button.open()", "button.reject()"},
     {{shown, "[false,false,false]"}, {"[button.result, app.accepts, app.rejects]", "[0,0,1]"}}},
    {"DoneWithAnotherResultClosesItWithNeither",
     counted,
     counting,
     {"button.open()", "button.done(7)"},
     {{shown, "[false,false,false]"}, {"[button.result, app.accepts, app.rejects]", "[7,0,0]"}}},
    {"AnUnknownStandardButtonIsIgnored",
     "",
     "modal: true; standardButtons: 0x2 | Dialog.Ok",
     {"button.open()", "button.close()"},
     {{"[button.standardButtons === Dialog.Ok, button.footer.count]", "[true,1]"},
      {shown, "[false,false,false]"},
      {overlayCount, "0"}},
     {"{at}: standardButtons: 0x2 names no standard button; ignored"}},
    {"AnUnknownStandardButtonSetWhileOpenKeepsTheButtons",
     "",
     "modal: true; standardButtons: Dialog.Ok",
     {"button.open()", "button.standardButtons = 0x40000000", "button.close()"},
     {{"[button.standardButtons, button.footer.count]", "[0,0]"}, {overlayCount, "0"}},
     {"{at}: standardButtons: 0x40000000 names no standard button; ignored"}},
};

// An empty subclass gives this table a suite of its own, so that its rows are not instantiated for
// other tests built on EstrelPopupStates.
class EstrelDialogState : public EstrelPopupStates
{};

// Only the type's name is passed here; the row and the theme come from the fixture's parameter.
TEST_P(EstrelDialogState, ShowsItsLook) { expectPopup("Dialog"); }

// Colours in braces stand for the theme's own value, so one row serves both themes. Rows that
// switch to the dark theme as a step name the dark colours outright, which are right from either
// starting theme.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelDialogState, estrelInBothThemes(dialogStates),
                         estrelThemedName<EstrelControlState>);

// A click on a standard button in the footer: the box answers for the dialog by the button's role.
struct DialogClick
{
    // Used both for the trace that names a failing pass and as the name of the state built from
    // it.
    const char *name;
    const char *button; // the standard button clicked
    const char *shows;  // [visible, result, accepts, rejects] after the click
};

// The result is 1 after accepting, but 0 both after rejecting and while nothing has been decided.
// CancelRejects and HelpLeavesItOpen are therefore told apart by the visible flag and the reject
// count: "[false,0,0,1]" against "[true,0,0,0]".
const DialogClick dialogClicks[] = {
    {"OkAccepts", "Dialog.Ok", "[false,1,1,0]"},         {"CancelRejects", "Dialog.Cancel", "[false,0,0,1]"},
    {"YesAccepts", "Dialog.Yes", "[false,1,1,0]"},       {"NoRejects", "Dialog.No", "[false,0,0,1]"},
    {"HelpLeavesItOpen", "Dialog.Help", "[true,0,0,0]"},
};

// The fixture's own parameter goes unused: each click runs as the state it makes, in the light theme.
class EstrelDialogClick : public EstrelPopupStates
{};

TEST_F(EstrelDialogClick, StandardButtonsAnswerByTheirRole)
{
    // Each click needs a fresh dialog: most of them close it, and the expected result and counts
    // start from 0.
    for (const DialogClick &click : dialogClicks) {
        SCOPED_TRACE(click.name);
        // All five buttons are present in every pass and only the clicked one changes, so the
        // outcome can only come from that button's role and not from which buttons the footer
        // holds. The string is a named local because the state keeps just its c_str().
        const std::string buttons =
            std::string("standardButtons: Dialog.Ok | Dialog.Cancel | Dialog.Yes | Dialog.No | Dialog.Help; ") +
            counting;
        // The dialog is opened as a step, so that the button is on show in the overlay before the
        // click. The expressions and warnings are left out and stay empty; the lambda does the
        // checking.
        const EstrelControlState state{click.name, counted, buttons.c_str(), {"button.open()"}};
        // The lambda works on the running application, after the opening step, and captures by
        // reference; click and the strings above outlive the call.
        expectPopupState("Dialog", state, EstrelTheme::Light, [&] {
            // The button is looked up through the footer, which is the box that holds the dialog's
            // standard buttons. The name in the table already includes "Dialog.", so it is added
            // without a prefix: "button.footer.standardButton(Dialog.Ok)".
            const std::string expression = std::string("button.footer.standardButton(") + click.button + ")";
            VelObject *pressed = engine->evaluate(root.get(), expression).value.object();
            // Guards the simulator calls against a missing button. It leaves the lambda only, so
            // the remaining clicks are still tried.
            ASSERT_NE(pressed, nullptr) << expression;
            VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
            // Press and release are checked apart, so a failure tells which half of the click was
            // not taken.
            EXPECT_TRUE(input->press(pressed));
            EXPECT_TRUE(input->release(pressed));
            // One comparison covers closing, result and signals together. For Ok it must read
            // "[false,1,1,0]": closed, accepted, and onAccepted run exactly once, so a button
            // answered by both the box and the dialog would fail with a count of 2.
            EXPECT_EQ(eval("[button.visible, button.result, app.accepts, app.rejects]"), click.shows);
            // Ends the hover in the shared simulator before the next pass. The button is still
            // used here after its dialog has closed, so this relies on closing to keep the
            // footer's buttons alive.
            input->unhover(pressed);
        });
    }
}

} // namespace
