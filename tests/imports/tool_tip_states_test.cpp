// The Estrel ToolTip in each state an application brings it to: centred above the item it is declared in from
// its implicit size, its paddings, the wrapping text and the flyout box in both themes, the delay and the
// time-out, and the close policy (the Escape key, and presses and releases outside its parent item only); in
// each state every binding evaluated natively and by the interpreter alike.

#include <vector>

#include "estrel_popup_states.h"

namespace {

// Checks visibility and parentage together: an open tip must also have its item in the anchor's
// overlay, and a closed one must have left it, so the rows expect either both true or both false.
const char *const shown = "[button.visible, button.popupItem.parent === anchor.overlay]";
// Fixes the size so that positions do not depend on font metrics.
const char *const sized = "implicitWidth: 80; implicitHeight: 30";

// x is half the difference between the parent's width and the implicit width: (200 - 80) / 2 = 60,
// (200 - 260) / 2 = -30, and 110 once the anchor is 300 wide. y is the negative height less 16, so
// 30 gives -46 whatever the anchor's height. The popup item's 160 and 54 are the same place offset
// by 100 each way. Vertical paddings follow `padding` less 3 above and less 1 below: 10 gives 7
// and 9. Width 60 leaves the text 60 - 8 - 8 = 44.
const std::vector<EstrelControlState> toolTipStates = {
    {"CentredOnItsParentFromItsImplicitWidth",
     "",
     sized,
     {"button.open()"},
     {{"[button.x, button.y]", "[60,-46]"},
      {"[button.popupItem.x, button.popupItem.y, button.popupItem.width, button.popupItem.height]", "[160,54,80,30]"}}},
    {"ItsImplicitWidthNotItsWidthCentresIt",
     "",
     "implicitWidth: 80; implicitHeight: 30; width: 120",
     {"button.open()"},
     {{"[button.x, button.popupItem.x, button.popupItem.width]", "[60,160,120]"}}},
    {"WiderThanItsParentItOverhangsBothSides", "", "implicitWidth: 260", {}, {{"button.x", "-30"}}},
    {"RecentredWhenItsParentGrows", "", sized, {"button.open()", "anchor.width = 300"}, {{"button.x", "110"}}},
    {"WithoutAParentItsXIsZero", "", "implicitWidth: 80; parent: null", {}, {{"button.x", "0"}}},
    {"ItsHeightAloneGivesItsY", "", "implicitHeight: 30", {"anchor.height = 400"}, {{"button.y", "-46"}}},
    {"ItsSizeIsTheTextsAndThePaddings",
     "",
     "text: \"Saved\"",
     {},
     {{"[button.contentWidth === button.contentItem.implicitWidth, button.contentWidth > 0]", "[true,true]"},
      {"[button.implicitWidth - button.contentWidth, button.implicitHeight - button.contentHeight]", "[16,12]"}}},
    {"ItsPaddings",
     "",
     "",
     {},
     {{"[button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding, button.margins]",
       "[8,8,5,7,8]"}}},
    {"AnApplicationPaddingMovesThemAll",
     "",
     "padding: 10",
     {},
     {{"[button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]", "[10,10,7,9]"}}},
    {"NarrowerThanItsTextItWraps",
     "",
     "width: 60; text: \"A tool tip with a rather long text\"",
     {"button.open()"},
     {{"[button.contentItem.wrapMode, button.contentItem.width, button.contentItem.lineCount > 1]", "[4,44,true]"}}},
    {"TheFlyoutBoxAndTheText",
     "",
     "text: \"Saved\"",
     {"button.open()"},
     {{"[button.background.color, button.background.border.color, button.background.border.width]",
       "[{chromeMediumLow},{chromeHigh},1]"},
      {"[button.contentItem.text, button.contentItem.color, button.contentItem.opacity]", "[\"Saved\",{foreground},1]"},
      {"button.contentItem.font.pixelSize === button.font.pixelSize", "true"}}},
    {"DisabledFadesTheTextOnly",
     "",
     "enabled: false; text: \"Saved\"",
     {"button.open()"},
     {{"[button.contentItem.opacity, button.background.color]", "[0.2,{chromeMediumLow}]"}}},
    {"AThemeChangeRecoloursItWhileShown",
     "",
     "text: \"Saved\"",
     {"button.open()", "app.Estrel.theme = Estrel.Dark"},
     {{"[button.background.color, button.background.border.color, button.contentItem.color]",
       "[#FF2B2B2B,#FF767676,#FFFFFFFF]"}}},
    {"ItsClosePolicy",
     "",
     "",
     {},
     {{"button.closePolicy === (T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | "
       "T.Popup.CloseOnReleaseOutsideParent)",
       "true"}}},
    {"EscapeClosesIt", "", "", {"button.open()", "key Escape"}, {{shown, "[false,false]"}}},
    {"APressOnItsParentKeepsIt", "", "", {"button.open()", "press anchor", "release anchor"}, {{shown, "[true,true]"}}},
    {"APressOutsideItsParentClosesIt",
     "",
     "",
     {"button.open()", "press other", "release other"},
     {{shown, "[false,false]"}, {"other.taps", "1"}}},
    {"AReleaseOutsideItsParentClosesIt",
     "",
     "",
     {"button.open()", "press anchor", "pointer other 10,10", "release other"},
     {{shown, "[false,false]"}}},
    {"ShownOnlyAfterItsDelay", "", "delay: 100", {"button.open()", "advance 99"}, {{shown, "[false,false]"}}},
    {"ShownOnceItsDelayIsOver", "", "delay: 100", {"button.open()", "advance 100"}, {{shown, "[true,true]"}}},
    {"ClosedByItsTimeout", "", "timeout: 500", {"button.open()", "advance 499"}, {{shown, "[true,true]"}}},
    {"ClosedOnceItsTimeoutIsOver", "", "timeout: 500", {"button.open()", "advance 500"}, {{shown, "[false,false]"}}},
};

// The closing and timing rows need no code here: their steps, such as "key Escape", "press other"
// and "advance 99", are plain text in the table for the base class to carry out. A press outside
// the parent closes the tip and still counts as a tap on `other`. The release row presses on the
// anchor first, since a press on `other` would close the tip before the release was tested.
class EstrelToolTipState : public EstrelPopupStates
{};

// Both time limits are inclusive in the rows this runs: a delay of 100 still hides the tip at 99
// and shows it at 100, and a timeout of 500 still shows it at 499 and has closed it at 500.
TEST_P(EstrelToolTipState, ShowsItsLook) { expectPopup("ToolTip"); }

// Rows without "button.open()" read sizes and positions from a tip that was never opened, so those
// bindings must hold while it is closed, in either theme.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelToolTipState, estrelInBothThemes(toolTipStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
