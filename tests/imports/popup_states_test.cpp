// The Estrel Popup in each state an application brings it to: the flyout box and its size from the content and
// paddings, where its item lies in the window's overlay, the dimmers it has while open and their colours, the
// style its items inherit, and how presses, releases and the Escape key close it; in both themes, with every
// binding evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_popup_states.h"

namespace {

const char *const content = "Rectangle { id: inner; implicitWidth: 50; implicitHeight: 30 }";
const char *const coloured =
    "Rectangle { id: inner; implicitWidth: 50; implicitHeight: 30; color: Estrel.baseHighColor }";
const char *const overlayCount = "anchor.overlay.children.length";
const char *const shown = "[button.visible, button.opened, button.popupItem.parent === anchor.overlay]";

const std::vector<EstrelControlState> popupStates = {
    {"ClosedShowsNothing", "", content, {}, {{shown, "[false,false,false]"}, {overlayCount, "0"}}},
    {"EmptyIsItsPaddings",
     "",
     "",
     {"button.open()"},
     {{"[button.implicitWidth, button.implicitHeight, button.width, button.height]", "[24,24,24,24]"},
      {"[button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]", "[12,12,12,12]"}}},
    {"OpenShowsTheFlyoutBoxAtItsParentsPlace",
     "",
     coloured,
     {"button.x = 10", "button.y = 20", "button.open()"},
     {{shown, "[true,true,true]"},
      {"[button.contentWidth, button.contentHeight, button.implicitWidth, button.implicitHeight]", "[50,30,74,54]"},
      {"[button.popupItem.x, button.popupItem.y, button.popupItem.width, button.popupItem.height]", "[110,120,74,54]"},
      {"[button.background.color, button.background.border.color, button.background.border.width]",
       "[{chromeMediumLow},{chromeHigh},1]"},
      {"[button.background.width, button.background.height]", "[74,54]"},
      {"[button.contentItem.x, button.contentItem.y, button.contentItem.width, button.contentItem.height]",
       "[12,12,50,30]"},
      {"[inner.x, inner.y, inner.color]", "[0,0,{baseHigh}]"},
      {overlayCount, "1"}}},
    {"ItsItemsInheritThePopupsOwnStyle",
     "",
     coloured,
     {"button.Estrel.theme = Estrel.Dark", "button.open()"},
     {{"[inner.color, button.background.color]", "[#FFFFFFFF,#FF2B2B2B]"}}},
    {"ItsItemsFollowAThemeChangeWhileOpen",
     "",
     coloured,
     {"button.open()", "button.Estrel.theme = Estrel.Dark"},
     {{"inner.color", "#FFFFFFFF"}}},
    {"MarginsKeepItInTheWindow",
     "",
     "x: 350; y: -150; margins: 8; contentWidth: 100; contentHeight: 20",
     {"button.open()"},
     {{"[button.x, button.y, button.popupItem.x, button.popupItem.y]", "[350,-150,268,8]"}}},
    {"ModalHasOneModalDimmerUnderIt",
     "",
     "modal: true",
     {"button.open()", "button.open()"},
     {{overlayCount, "2"},
      {"anchor.overlay.children[1] === button.popupItem", "true"},
      {"[anchor.overlay.children[0].color, anchor.overlay.children[0].width, anchor.overlay.children[0].height]",
       "[{baseLow},400,300]"}}},
    {"VisibleInTheApplicationOpensIt",
     "",
     "visible: true; modal: true",
     {},
     {{shown, "[true,true,true]"}, {overlayCount, "2"}}},
    {"VisibleSetFalseClosesIt", "", "", {"button.open()", "button.visible = false"}, {{shown, "[false,false,false]"}}},
    {"DimHasTheModelessDimmer", "", "dim: true", {"button.open()"}, {{overlayCount, "2"}}},
    {"NeitherModalNorDimHasNoDimmer", "", "", {"button.open()"}, {{overlayCount, "1"}}},
    {"ADimmerFollowsAThemeChange",
     "",
     "modal: true",
     {"button.open()", "app.Estrel.theme = Estrel.Dark"},
     {{"anchor.overlay.children[0].color", "#33FFFFFF"}}},
    {"ADimmerFollowsTheWindowsSize",
     "",
     "dim: true",
     {"button.open()", "app.width = 640"},
     {{"anchor.overlay.children[0].width", "640"}}},
    {"CloseTakesItAndItsDimmerAway",
     "",
     "modal: true",
     {"button.open()", "button.close()"},
     {{shown, "[false,false,false]"}, {overlayCount, "0"}}},
    {"EscapeClosesIt", "", "", {"button.open()", "key Escape"}, {{shown, "[false,false,false]"}}},
    {"EscapeClosesOnlyTheLastOpened",
     "Popup { id: second }",
     "",
     {"button.open()", "second.open()", "key Escape"},
     {{"[button.visible, second.visible]", "[true,false]"}, {overlayCount, "1"}}},
    {"APressOutsideTwoModelessPopupsClosesBoth",
     "Popup { id: second }",
     "",
     {"button.open()", "second.open()", "press other", "release other"},
     {{"[button.visible, second.visible, other.taps]", "[false,false,1]"}}},
    {"APressOutsideClosesIt",
     "",
     "modal: true",
     {"button.open()", "press other", "release other"},
     {{shown, "[false,false,false]"}, {overlayCount, "0"}}},
    {"APressInsideKeepsItOpen",
     "",
     content,
     {"button.open()", "press inner", "release inner"},
     {{shown, "[true,true,true]"}}},
    {"AModalPopupKeepsThePressFromWhatIsBelow",
     "",
     "modal: true; closePolicy: T.Popup.NoAutoClose",
     {"button.open()", "anchor.forceActiveFocus()", "press other", "release other", "key Escape"},
     {{shown, "[true,true,true]"}, {"other.taps", "0"}}},
    {"OnlyAPressOutsideItsParentClosesWithThatPolicy",
     "",
     "closePolicy: T.Popup.CloseOnPressOutsideParent",
     {"button.open()", "anchor.forceActiveFocus()", "press anchor", "release anchor", "key Escape"},
     {{shown, "[true,true,true]"}}},
    {"APressOutsideThatParentClosesWithThatPolicy",
     "",
     "closePolicy: T.Popup.CloseOnPressOutsideParent",
     {"button.open()", "press other", "release other"},
     {{shown, "[false,false,false]"}, {"other.taps", "1"}}},
    {"AReleaseOutsideClosesWithThatPolicy",
     "",
     "closePolicy: T.Popup.CloseOnReleaseOutside",
     {"button.open()", "press other", "release other"},
     {{shown, "[false,false,false]"}}},
    {"TheExitTransitionRunsBeforeItCloses",
     "",
     "exit: Transition { NumberAnimation { target: button; property: \"opacity\"; to: 0; duration: 100 } }",
     {"button.open()", "button.close()", "advance 50"},
     {{shown, "[true,false,true]"}, {"button.opacity", "0.5"}}},
    {"ClosedOnceTheExitTransitionHasRun",
     "",
     "exit: Transition { NumberAnimation { target: button; property: \"opacity\"; to: 0; duration: 100 } }",
     {"button.open()", "button.close()", "advance 100"},
     {{shown, "[false,false,false]"}, {overlayCount, "0"}}},
    {"OpenedOnceTheEnterTransitionHasRun",
     "",
     "enter: Transition { NumberAnimation { target: button; property: \"opacity\"; from: 0; to: 1; duration: 80 } }",
     {"button.open()", "advance 40"},
     {{shown, "[true,false,true]"}}},
    {"ClosingOneThatIsNotOpenDoesNothing", "", "", {"button.close()"}, {{shown, "[false,false,false]"}}},
    {"OpeningOneOutsideAWindowWarns",
     "",
     "modal: true",
     {"button.parent = null", "button.open()"},
     {{shown, "[false,false,false]"}, {overlayCount, "0"}},
     {"{at}: cannot open the popup: its parent item is in no window"}},
};

class EstrelPopupState : public EstrelPopupStates
{};

TEST_P(EstrelPopupState, ShowsItsLook) { expectPopup("Popup"); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelPopupState, estrelInBothThemes(popupStates),
                         estrelThemedName<EstrelControlState>);

// A popup destroyed while open takes its item and its dimmer out of the overlay.
TEST_F(EstrelPopupStates, DestroyedWhileOpenLeavesNothingInTheOverlay)
{
    expectPopupState("Popup", {"DestroyedWhileOpen", "Popup { id: kept }", "modal: true"}, EstrelTheme::Light, [&] {
        actOn("button.open()");
        ASSERT_EQ(eval(overlayCount), "2");
        destroy("button");
        EXPECT_EQ(eval(overlayCount), "0");
        actOn("press other");
        actOn("release other");
        EXPECT_EQ(eval("other.taps"), "1");
    });
}

} // namespace
