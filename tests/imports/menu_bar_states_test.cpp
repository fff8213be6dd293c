// The Estrel MenuBar in each state an application brings it to: at least 40 high in chromeMediumColor when empty,
// one menu bar item of the style per menu in a row that follows the bar's spacing, a click on an item opening its
// menu below it, and hovering another item while a menu is open switching to that item's menu; in both themes,
// with every binding evaluated natively and by the interpreter alike.

#include <string>
#include <vector>

#include "estrel_popup_states.h"

namespace {

#define MENUS                                                                    \
    "Menu { id: file; title: \"File\"; MenuItem { id: open; text: \"Open\" } } " \
    "Menu { id: edit; title: \"Edit\"; MenuItem { text: \"Cut\" } }"

const char *const shown = "[file.visible, edit.visible]";
// The steps put the pointer on the first item at 10,20 and on the second at 70,20.

const std::vector<EstrelControlState> menuBarStates = {
    {"EmptyIsTheBackgroundsHeight",
     "",
     "",
     {},
     {{"[button.implicitWidth, button.implicitHeight, button.count]", "[0,40,0]"},
      {"[button.background.implicitHeight, button.background.color]", "[40,{chromeMedium}]"},
      {"[button.spacing, button.leftPadding, button.topPadding]", "[0,0,0]"}}},
    {"EmptyWithInsets",
     "",
     "leftInset: 3; rightInset: 4; topInset: 2; bottomInset: 1",
     {},
     {{"[button.implicitWidth, button.implicitHeight]", "[7,43]"}}},
    {"OneItemOfTheStylePerMenu",
     "",
     MENUS,
     {},
     {{"[button.count, button.menus.length, button.menuAt(0) === file, button.menuAt(1) === edit]", "[2,2,true,true]"},
      {"[button.itemAt(0).text, button.itemAt(1).text, button.itemAt(0).menu === file]", "[\"File\",\"Edit\",true]"},
      {"[button.itemAt(0).background.implicitHeight, button.itemAt(0).parent === button.contentItem]", "[40,true]"},
      {"[button.contentWidth === button.itemAt(0).width + button.itemAt(1).width, button.implicitHeight]",
       "[true,42]"}}},
    {"TheRowFollowsTheSpacing",
     "",
     MENUS "spacing: 10",
     {},
     {{"[button.contentItem.spacing, button.itemAt(1).x === button.itemAt(0).width + 10]", "[10,true]"}}},
    {"ATitleChangeRenamesTheItem", "", MENUS, {"file.title = \"Files\""}, {{"button.itemAt(0).text", "\"Files\""}}},
    {"ClickingAnItemOpensItsMenuBelowIt",
     "",
     MENUS,
     {"pointer button 10,20", "press button", "release button"},
     {{shown, "[true,false]"},
      {"[file.parent === button.itemAt(0), file.x, file.y, file.popupItem.x, file.popupItem.y]",
       "[true,0,42,100,142]"}}},
    {"HoveringAnotherItemSwitchesMenus",
     "",
     MENUS,
     {"pointer button 10,20", "press button", "release button", "pointer button 70,20"},
     {{shown, "[false,true]"}, {"edit.parent === button.itemAt(1)", "true"}}},
    {"HoveringWithoutAnOpenMenuOpensNone",
     "",
     MENUS,
     {"pointer button 70,20"},
     {{shown, "[false,false]"}, {"button.itemAt(1).highlighted", "true"}}},
    {"TriggeringAnEntryClosesTheMenu",
     "",
     MENUS,
     {"pointer button 10,20", "press button", "release button", "press open", "release open"},
     {{shown, "[false,false]"}}},
    {"AddMenuAddsAnItem",
     "Menu { id: help; title: \"Help\" }",
     MENUS,
     {"button.insertMenu(0, help)"},
     {{"[button.count, button.menuAt(0) === help, button.itemAt(0).text]", "[3,true,\"Help\"]"}}},
    {"RemoveMenuTakesItsItem",
     "",
     MENUS,
     {"button.removeMenu(file)"},
     {{"[button.count, button.menuAt(0) === edit, file.title]", "[1,true,\"File\"]"}}},
    {"AMenuAddedTwiceIsRefused",
     "",
     MENUS,
     {"button.addMenu(file)"},
     {{"button.count", "2"}},
     {"{at}: insertMenu: the menu is in the bar already"}},
    {"RemovingAMenuNotThereWarns",
     "Menu { id: help }",
     MENUS,
     {"button.removeMenu(help)"},
     {{"button.count", "2"}},
     {"{at}: removeMenu: the menu is not in the bar"}},
};

class EstrelMenuBarState : public EstrelPopupStates
{};

TEST_P(EstrelMenuBarState, ShowsItsLook) { expectPopup("MenuBar"); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelMenuBarState, estrelInBothThemes(menuBarStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
