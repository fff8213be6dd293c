// The Estrel MenuItem in each state its template reaches: the state background and the accent overlay, the
// icon, text, check mark and arrow colours, where the check mark and the arrow lie in both layout directions
// and the room the content keeps for them, in both themes; in each state every binding evaluated natively and
// by the interpreter alike. And the content's side paddings reading the arrow and the check mark only where
// the item has a sub-menu or is checkable.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/variant.h>
#include <velk/controls/menu.h>
#include <velk/testing/binding_probe.h>

#include "estrel_control_states.h"

namespace {

// A state of an application around one menu item (text "Save"), which opens a sub-menu when subMenu holds.
struct MenuItemRow
{
    // The same kind of row as for the other controls; wrapping it leaves the shared type unchanged
    // and adds only the sub-menu flag.
    EstrelControlState state;
    // False by default, so a row that needs no sub-menu leaves it out; the others end in "true"
    // after the inner braces.
    bool subMenu = false;
};

// Found by gtest because it stands in the namespace of the row type; a failure then shows the
// row's name instead of the bytes of the object.
void PrintTo(const MenuItemRow &row, std::ostream *out) { *out << row.state.name; }
// The row has no name of its own, so it goes by that of the state inside it.
const char *estrelStateName(const MenuItemRow &row) { return row.state.name; }

// [background, text, icon, check mark, arrow] colours.
const char *const colours = "[button.background.color, button.contentItem.color, button.icon.color, "
                            "button.indicator.color, button.arrow.color]";
// [content's left padding, right padding, check mark shown, arrow shown].
const char *const room = "[button.contentItem.leftPadding, button.contentItem.rightPadding, button.indicator.visible, "
                         "button.arrow.visible]";
// The accent overlay, reached as the first child of the background; its place among the children
// matters here.
const char *const overlay = "button.background.children[0].visible";
// Read together where a row fixes the item's theme: 0.4 is the light opacity and 0.6 the dark one.
const char *const overlayOpacity = "[button.background.children[0].visible, button.background.children[0].opacity]";
// Checked against the accent, which the application can set for the items within it.
const char *const overlayColour = "button.background.children[0].color";

// With a width of 200 and paddings of 12, 176 is left for the content. A checkable item keeps 20
// for the check mark and 12 for the spacing, 32 on the left; a sub-menu keeps 12 + 12 = 24 on the
// right. The arrow lies at 200 - 12 - 12 = 176, its right edge at 188; mirrored, it lies at 12,
// the paddings swap to 24 and 32, and the check mark ends at 188. Without text the check mark is
// centred at 12 + (176 - 20) / 2 = 90. The overlay is 200 - 2 = 198 wide and 42 - 2 = 40 high.
const std::vector<MenuItemRow> menuItemStates = {
    {{"IdleShowsItsBackground",
      "",
      "text: \"Save\"",
      {},
      {{colours, "[{altMediumLow},{baseHigh},{baseHigh},{baseMediumHigh},{baseHigh}]"},
       {room, "[0,0,false,false]"},
       {"[button.indicator.source, button.arrow.source]",
        "[,velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/rightarrow.png]"},
       {"[button.padding, button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding]",
        "[12,12,12,11,13]"},
       {"[button.spacing, button.icon.width, button.icon.height, button.contentItem.alignment]", "[12,20,20,1]"},
       {"[button.background.implicitWidth, button.background.implicitHeight, button.background.visible]",
        "[200,40,true]"},
       {"[button.implicitWidth, button.implicitIndicatorHeight, button.implicitHeight]", "[200,0,42]"},
       {overlay, "false"}}}},
    {{"HoveredOutsideAMenuIsHighlighted",
      "",
      "text: \"Save\"",
      {"hover"},
      {{"[button.hovered, button.highlighted]", "[true,true]"},
       {colours, "[{listLow},{baseHigh},{baseHigh},{baseMediumHigh},{baseHigh}]"},
       {overlay, "false"}}}},
    {{"UnhoveredIsIdleAgain",
      "",
      "text: \"Save\"",
      {"hover", "unhover"},
      {{"button.background.color", "{altMediumLow}"}}}},
    {{"PressedWhileHighlightedIsDown",
      "",
      "text: \"Save\"; checkable: true; checked: true",
      {"hover", "press"},
      {{"[button.down, button.highlighted]", "[true,true]"},
       {colours, "[{listMedium},{baseHigh},{baseHigh},{baseHigh},{baseHigh}]"}}}},
    {{"HighlightedByTheMenuWithoutFocusShowsNoOverlay",
      "",
      "text: \"Save\"",
      {"button.highlighted = true"},
      {{"button.background.color", "{listLow}"}, {overlay, "false"}}}},
    {{"CheckableUncheckedKeepsTheCheckMarksRoom",
      "",
      "text: \"Save\"; checkable: true",
      {},
      {{room, "[32,0,false,false]"},
       {"[button.indicator.source, button.indicator.width, button.indicator.height]",
        "[velres:/velk.dev/imports/VelkSkiv/Controls/Estrel/images/checkmark.png,20,20]"},
       {"[button.indicator.x, button.indicator.y]", "[12,11]"}}}},
    {{"ClickChecksACheckableItem",
      "",
      "text: \"Save\"; checkable: true",
      {"hover", "press", "release"},
      {{"button.checked", "true"},
       {room, "[32,0,true,false]"},
       {colours, "[{listLow},{baseHigh},{baseHigh},{baseMediumHigh},{baseHigh}]"}}}},
    {{"ReturnWithFocusChecksACheckableItem",
      "",
      "text: \"Save\"; checkable: true",
      {"focus", "key Return"},
      {{"[button.checked, button.visualFocus]", "[true,true]"}, {room, "[32,0,true,false]"}}}},
    {{"ClickUnchecksAgain",
      "",
      "text: \"Save\"; checkable: true; checked: true",
      {"press", "release"},
      {{"button.checked", "false"}, {room, "[32,0,false,false]"}}}},
    {{"DisabledIsFilledAndDrawnInBaseLow",
      "",
      "text: \"Save\"; checkable: true; checked: true; enabled: false",
      {"hover"},
      {{"[button.down, button.checked]", "[false,true]"},
       {colours, "[{baseLow},{baseLow},{baseLow},{baseLow},{baseLow}]"},
       {"[button.background.visible, button.background.opacity, button.contentItem.opacity]", "[true,1,1]"}}}},
    {{"DisabledWithTheApplication",
      "enabled: false",
      "text: \"Save\"",
      {},
      {{colours, "[{baseLow},{baseLow},{baseLow},{baseLow},{baseLow}]"}}},
     true},
    {{"EnabledAgainAtRunTime",
      "",
      "text: \"Save\"; enabled: false",
      {"button.enabled = true"},
      {{colours, "[{altMediumLow},{baseHigh},{baseHigh},{baseMediumHigh},{baseHigh}]"}}}},
    {{"KeyboardFocusShowsTheOverlayInsetByOne",
      "",
      "text: \"Save\"",
      {"focus"},
      {{"button.visualFocus", "true"},
       {"[button.background.children[0].x, button.background.children[0].y, button.background.children[0].width, "
        "button.background.children[0].height]",
        "[1,1,198,40]"},
       {overlayColour, "{accent}"},
       {"button.background.color", "{altMediumLow}"}}}},
    {{"KeyboardFocusWhileHighlighted",
      "",
      "text: \"Save\"",
      {"button.highlighted = true", "focus"},
      {{"[button.background.children[0].visible, button.background.color]", "[true,{listLow}]"}}}},
    {{"FocusByAPressShowsNoOverlay",
      "",
      "text: \"Save\"",
      {"press", "release"},
      {{"[button.activeFocus, button.visualFocus, button.background.children[0].visible]", "[true,false,false]"}}}},
    {{"OverlayInTheLightThemeOfTheItem",
      "",
      "text: \"Save\"; Estrel.theme: Estrel.Light",
      {"focus"},
      {{overlayOpacity, "[true,0.4]"}}}},
    {{"OverlayInTheDarkThemeOfTheItem",
      "",
      "text: \"Save\"; Estrel.theme: Estrel.Dark",
      {"focus"},
      {{overlayOpacity, "[true,0.6]"}, {"button.background.color", "#66000000"}}}},
    {{"ThemeChangedOnTheItemAtRunTime",
      "",
      "text: \"Save\"",
      {"focus", "button.Estrel.theme = Estrel.Dark"},
      {{overlayOpacity, "[true,0.6]"},
       {"[button.background.color, button.contentItem.color, button.indicator.color]",
        "[#66000000,#FFFFFFFF,#CCFFFFFF]"}}}},
    {{"AccentOfTheApplicationColoursTheOverlay",
      "Estrel.accent: Estrel.Red",
      "text: \"Save\"",
      {"focus"},
      {{overlayColour, "#FFE51400"}}}},
    {{"SubMenuShowsTheArrowAtTheTrailingEdge",
      "",
      "text: \"Save\"",
      {},
      {{room, "[0,24,false,true]"},
       {"[button.arrow.x + button.arrow.width, button.width, button.arrow.y, button.arrow.width]", "[188,200,14,12]"},
       {"button.arrow.mirror", "false"}}},
     true},
    {{"MirroredSubMenuArrowPointsLeftAndTheTickStays",
      "",
      "text: \"Save\"; checkable: true; checked: true; LayoutMirroring.enabled: true",
      {},
      {{"button.mirrored", "true"},
       {room, "[24,32,true,true]"},
       {"[button.arrow.x, button.arrow.mirror, button.contentItem.mirrored]", "[12,true,true]"},
       {"[button.indicator.x + button.indicator.width, button.indicator.mirror]", "[188,false]"}}},
     true},
    {{"CheckableWithASubMenuKeepsRoomOnBothSides",
      "",
      "text: \"Save\"; checkable: true",
      {},
      {{room, "[32,24,false,true]"}, {"[button.indicator.x, button.arrow.x]", "[12,176]"}}},
     true},
    {{"SubMenuArrowOfADisabledItem",
      "",
      "text: \"Save\"; enabled: false",
      {},
      {{"[button.arrow.enabled, button.arrow.color]", "[false,{baseLow}]"}}},
     true},
    {{"SubMenuWithoutAnArrowKeepsNoRoom",
      "",
      "text: \"Save\"",
      {"button.arrow = null"},
      {{"[button.contentItem.leftPadding, button.contentItem.rightPadding, button.arrow]", "[0,0,null]"}}},
     true},
    // The document's binding is refused before the row's sub-menu is given, the script's assignment after.
    {{"AnObjectThatIsNoMenuIsRefusedAsTheSubMenu",
      "",
      "text: \"Save\"; subMenu: app",
      {"button.subMenu = button"},
      {{"[button.subMenu === null, button.arrow.visible]", "[false,true]"}},
      {"{url}:10:23: Unable to assign Item to Menu", "expression:1:1: Unable to assign MenuItem to Menu"}},
     true},
    {{"CheckedWithoutTextCentresTheTick",
      "",
      "checkable: true; checked: true",
      {},
      {{"[button.indicator.x, button.availableWidth, button.indicator.visible]", "[90,176,true]"}}}},
    {{"MirroredCheckedWithoutTextCentresTheTick",
      "",
      "checkable: true; checked: true; LayoutMirroring.enabled: true",
      {},
      {{"[button.indicator.x, button.mirrored]", "[90,true]"}}}},
    {{"IconOnlyStaysLeftAligned",
      "",
      "text: \"Save\"; display: AbstractButton.IconOnly",
      {},
      {{"[button.contentItem.display, button.contentItem.alignment]", "[0,1]"}}}},
    {{"TextUnderIconStaysLeftAligned",
      "",
      "text: \"Save\"; display: AbstractButton.TextUnderIcon",
      {},
      {{"[button.contentItem.display, button.contentItem.alignment]", "[3,1]"}}}},
    {{"AnImplicitSizeTermThatIsNoNumber",
      "",
      "text: \"Save\"; icon.name: \"star\"",
      {"button.background.implicitWidth = NaN", "button.background.implicitHeight = NaN"},
      {{"[button.implicitWidth, button.implicitHeight]", "[NaN,NaN]"}}}},
    {{"ThroughTheControlSetWithTheStyleSelected",
      "",
      "text: \"Save\"; checkable: true",
      {"hover"},
      {{colours, "[{listLow},{baseHigh},{baseHigh},{baseMediumHigh},{baseHigh}]"}, {room, "[32,0,false,false]"}},
      {},
      "VelkSkiv.Controls"}},
};

// Holds what two suites share, the one that checks looks and the one that checks reads. It takes
// no parameter itself, because each suite adds its own kind.
class EstrelMenuItemStates : public EstrelControlStates
{
protected:
    // As EstrelControlStates::expectState, with the sub-menu given before the steps when the row has one.
    void expectMenuItem(const MenuItemRow &row, EstrelTheme theme)
    {
        // Everything below works on the loaded item, so a document that does not load ends the
        // check here and prints the errors.
        ASSERT_TRUE(loadState("MenuItem", row.state, theme)) << testing::PrintToString(errors());
        if (row.subMenu) {
            // Has to come before the steps: rows such as "button.arrow = null" and "button.subMenu
            // = button" act on an item that has its sub-menu already. In the second, the refused
            // assignment must leave this menu in place, which is why the row expects subMenu ===
            // null to be false. The cast makes the variant hold a plain object pointer.
            ASSERT_TRUE(button()->setProperty("subMenu", VelVariant(static_cast<VelObject *>(&subMenu))));
        }
        // Only the state after the last step is compared; a state in between needs a row of its
        // own, as "hover" and "hover", "unhover" have.
        for (const char *step : row.state.steps)
            act(step);
        // EXPECT rather than ASSERT, so one run reports every expression of the row that differs.
        // The names in braces are replaced by the colours of this theme before the texts are
        // compared, so the spelling of the expected value counts, down to the missing space after
        // a comma.
        for (const auto &[expression, expected] : row.state.shows)
            EXPECT_EQ(eval(expression), inTheme(expected, theme == EstrelTheme::Dark)) << expression;
        // Runs after the steps, so the bindings are compared in the state the row reached and not
        // in the one it was loaded in.
        expectBindingsAlike();
        // {url} stands for the path of the loaded document, which a row cannot write out itself;
        // it is the only placeholder replaced in warnings here.
        std::vector<std::string> warnings;
        for (const std::string &warning : row.state.warnings)
            warnings.push_back(replaced(warning, "{url}", applicationPath));
        // The log must hold exactly these messages in this order. A row without warnings therefore
        // also checks that loading, the steps and the evaluations stayed quiet.
        EXPECT_THAT(log.messages(), testing::ElementsAreArray(warnings));
    }

    // The signals of the item that the content item's binding of property reads, by its native function
    // and by the interpreter.
    std::vector<std::string> itemSignalsRead(const char *property, bool native)
    {
        // The side paddings are bound on the content item, so its bindings are searched and not
        // those of the menu item.
        VelObject *content = velobject_cast<VelSkivControl>(button())->contentItem();
        // Stays empty when no binding has the name asked for; the cases below expect at least one
        // signal each, so a renamed property fails instead of passing unseen.
        std::vector<std::string> names;
        for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(content)) {
            if (probe.name() != property)
                continue;
            // A new outcome for each evaluation, so that the reads are those of this run alone.
            VelMorlBindingOutcome outcome;
            // Both ways fill in the same kind of outcome, which lets the caller hold them to one
            // expected list.
            if (native)
                probe.runNative(outcome);
            else
                probe.runInterpreted(outcome);
            // A read is an object and the index of its change signal. Reads of other objects are
            // dropped, and the index is turned into a name by the meta object of the item, so the
            // expected lists can be written as signal names.
            for (const auto &[object, signal] : outcome.reads)
                if (object == button())
                    names.push_back(button()->effectiveMetaObject()->method(signal).name());
        }
        // Names stay in the order they were read, and the comparison in the test depends on that
        // order.
        return names;
    }

    // Belongs to the fixture, and the item is only given a pointer to it. gtest makes a new
    // fixture for each test, so no row sees a menu that another row has changed.
    VelSkivMenu subMenu;
};

// Adds the row and the theme as parameter; the menu and the checks come from the base.
class EstrelMenuItemState : public EstrelMenuItemStates, public testing::WithParamInterface<EstrelThemed<MenuItemRow>>
{};

// Uses expectMenuItem and not the shared expectState, since only the former gives the item its
// sub-menu.
TEST_P(EstrelMenuItemState, ShowsItsLook) { expectMenuItem(std::get<0>(GetParam()), std::get<1>(GetParam())); }

// Both themes run for each row, including those with a sub-menu; the test name is built through
// the row type, hence the MenuItemRow argument.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelMenuItemState, estrelInBothThemes(menuItemStates),
                         estrelThemedName<MenuItemRow>);

// One menu item and the signals that its two side paddings may read in that setup.
struct PaddingReadsCase
{
    const char *name;
    const char *control;
    // Passed on as the flag of a MenuItemRow, so the fixture's menu is given to the item before
    // the reads are taken.
    bool subMenu;
    // Change signals of the menu item in the order of reading; a signal too many fails just as a
    // missing one does.
    std::vector<std::string> arrowPaddingReads, indicatorPaddingReads;
};

// Prints the case by its name alone.
void PrintTo(const PaddingReadsCase &c, std::ostream *out) { *out << c.name; }

// Takes a case without a theme; the test itself fixes the theme to light.
class EstrelMenuItemPaddingReads : public EstrelMenuItemStates, public testing::WithParamInterface<PaddingReadsCase>
{};

// What a side padding reads is what re-evaluates it: the arrow and the check mark must not count while the
// item has no sub-menu or is not checkable.
TEST_P(EstrelMenuItemPaddingReads, StopAtTheFirstTestThatFails)
{
    const PaddingReadsCase &c = GetParam();
    // The row has no steps, expressions or warnings. The call loads the item, gives it the
    // sub-menu if asked, and checks that the bindings agree and nothing was logged; the item then
    // stays loaded for the reads below.
    expectMenuItem({{c.name, "", c.control}, c.subMenu}, EstrelTheme::Light);
    // The native function and the interpreter must each stop at the same test, so both are held to
    // the same lists; the message says true for the native run.
    for (bool native : {true, false}) {
        EXPECT_EQ(itemSignalsRead("arrowPadding", native), c.arrowPaddingReads) << native;
        EXPECT_EQ(itemSignalsRead("indicatorPadding", native), c.indicatorPaddingReads) << native;
    }
}

// In the first case each padding reads one signal and stops, so a change of the spacing does not
// evaluate it again. In the second the test holds, and the arrow or the check mark and then the
// spacing are read as well, which makes three signals each.
const PaddingReadsCase paddingReadsCases[] = {
    {"NoSubMenuAndNotCheckable", "text: \"Save\"", false, {"subMenuChanged"}, {"checkableChanged"}},
    {"SubMenuAndCheckable",
     "text: \"Save\"; checkable: true",
     true,
     {"subMenuChanged", "arrowChanged", "spacingChanged"},
     {"checkableChanged", "indicatorChanged", "spacingChanged"}},
};

// The name is used as it is, with no theme added, so it must be unique among the cases and a valid
// part of a test name.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelMenuItemPaddingReads, testing::ValuesIn(paddingReadsCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
