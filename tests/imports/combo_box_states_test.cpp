// The Estrel ComboBox in each state a user reaches, in both themes: the field's border, fill and visibility
// chains, the arrow and its highlight, the editor, the Light theme it takes while editable and focused and
// hands to its popup, whose entries and scroll indicator inherit it, the popup's height against the window,
// and the entries' own bindings over the item delegate's; every binding evaluated natively and by the
// interpreter alike.

#include <deque>
#include <string>
#include <vector>

#include "estrel_popup_states.h"

namespace {

const char *const field = "[button.background.border.width, button.background.border.color, button.background.color,"
                          " button.background.visible]";
const char *const focusOverlay = "button.background.children[0].visible";
const char *const overlayOpacityFollowsTheme =
    "button.background.children[0].opacity === (button.Estrel.theme === Estrel.Light ? 0.4 : 0.6)";
const char *const ownTheme =
    "[button.Estrel.theme === app.Estrel.theme, button.popup.Estrel.theme === app.Estrel.theme]";
const char *const highlight = "[button.indicator.children[0].visible, button.indicator.children[0].color,"
                              " button.indicator.children[0].opacity]";
// The entries and the scroll indicator in the popup, and the theme they show.
const char *const popupThemes = "[button.popup.Estrel.theme, button.popup.contentItem.itemAtIndex(0).Estrel.theme,"
                                " button.popup.contentItem.children[1].Estrel.theme]";

const std::vector<EstrelControlState> comboStates = {
    {"Idle",
     "",
     "model: 3",
     {},
     {{field, "[2,{baseMediumLow},{altMediumLow},true]"},
      {"button.contentItem.color", "{foreground}"},
      {"button.indicator.color", "{baseMediumHigh}"},
      {focusOverlay, "false"},
      {ownTheme, "[true,true]"},
      {"[button.contentItem.text, button.contentItem.enabled, button.contentItem.autoScroll]", "[\"0\",false,false]"}}},
    {"Hovered", "", "model: 3", {"hover"}, {{field, "[2,{baseMedium},{altMediumLow},true]"}}},
    // down is tested before hovered in both chains.
    {"PressedWhileHovered",
     "",
     "model: 3",
     {"hover", "press"},
     {{field, "[2,{baseMediumLow},{listMedium},true]"}, {"button.contentItem.readOnly", "true"}}},
    // The visibility test names pressed: open (down) but neither pressed, hovered nor focused by keyboard.
    {"FlatAndDownWithoutPressShowsNoField",
     "",
     "model: 3; flat: true",
     {"press", "release", "unhover"},
     {{"[button.down, button.pressed, button.hovered]", "[true,false,false]"},
      {field, "[0,{baseMediumLow},{listMedium},false]"}}},
    {"FlatAndHoveredFillsWithListLow",
     "",
     "model: 3; flat: true",
     {"hover"},
     {{field, "[0,{baseMedium},{listLow},true]"}}},
    {"KeyboardFocusShowsTheAccentOverlay",
     "",
     "model: 3",
     {"focus"},
     {{focusOverlay, "true"}, {overlayOpacityFollowsTheme, "true"}, {ownTheme, "[true,true]"}}},
    {"Disabled",
     "",
     "model: 3; enabled: false",
     {},
     {{field, "[2,{baseLow},{baseLow},true]"},
      {"[button.contentItem.color, button.indicator.color]", "[{chromeDisabledLow},{baseLow}]"}}},
    // Editable with active focus: the Light theme whatever the window's, handed to the popup and on to its
    // entries and scroll indicator; the border takes the accent, the fill the Light background.
    {"EditableWithFocusTakesTheLightTheme",
     "",
     "model: 30; editable: true",
     {"focus", "button.popup.open()"},
     {{"button.Estrel.theme", "0"},
      {popupThemes, "[0,0,0]"},
      {field, "[2,{accent},#FFFFFFFF,true]"},
      {"button.contentItem.color", "#FF000000"},
      {focusOverlay, "false"},
      {"[button.contentItem.enabled, button.contentItem.autoScroll]", "[true,true]"}}},
    // The border keeps the accent while down; the fill is listMedium of the Light theme.
    {"EditableWithFocusWhilePressed",
     "",
     "model: 3; editable: true",
     {"focus", "hover", "press"},
     {{field, "[2,{accent},#33000000,true]"}, {highlight, "[true,{accent},1]"}}},
    {"EditableFocusLeavingReturnsBothThemes",
     "",
     "model: 30; editable: true",
     {"focus", "button.popup.open()", "unfocus"},
     {{ownTheme, "[true,true]"},
      {"[button.popup.contentItem.itemAtIndex(0).Estrel.theme === app.Estrel.theme,"
       " button.popup.contentItem.children[1].Estrel.theme === app.Estrel.theme]",
       "[true,true]"}}},
    {"EditableHoveredShowsTheArrowHighlight",
     "",
     "model: 3; editable: true",
     {"hover"},
     {{highlight, "[true,{baseLow},1]"}}},
    {"TheHighlightHidesOverTheEditor",
     "",
     "model: 3; editable: true",
     {"pointer 20,16"},
     {{"[button.hovered, button.contentItem.hovered, button.indicator.children[0].visible]", "[true,true,false]"}}},
    {"TheHighlightNeverShowsWhenNotEditable",
     "",
     "model: 3",
     {"hover", "press"},
     {{"button.indicator.children[0].visible", "false"}}},
    {"AccentCopiedOntoThePopupAndItsEntries",
     "",
     "model: 3",
     {"button.Estrel.accent = \"#FF8800\"", "press", "release"},
     {{"[button.popup.Estrel.accent, button.popup.contentItem.itemAtIndex(0).Estrel.accent]",
       "[#FFFF8800,#FFFF8800]"}}},
    // As tall as its entries; at most the window less 16, the list clipped and the indicator shown.
    {"ThePopupIsAsTallAsItsEntries",
     "",
     "model: 3",
     {"press", "release"},
     {{"[button.popup.visible, button.popup.height, button.popup.width]", "[true,126,120]"},
      {"button.popup.contentItem.children[1].contentItem.visible", "false"}}},
    {"AtMostTheWindowLessSixteen",
     "",
     "model: 30",
     {"press", "release"},
     {{"[button.popup.height, button.popup.contentItem.clip]", "[284,true]"},
      {"button.popup.contentItem.children[1].contentItem.visible", "true"}}},
    // Each entry's own bindings replace the item delegate's on that entry only: the current one is demi-bold
    // and the highlighted one shows the delegate's look for it.
    {"TheCurrentAndHighlightedEntries",
     "function entry(i) { return button.popup.contentItem.itemAtIndex(i) }",
     "model: 3; currentIndex: 1",
     {"press", "release", "key Down"},
     {{"[button.highlightedIndex, button.currentIndex]", "[2,1]"},
      {"[entry(0).font.weight, entry(1).font.weight, entry(2).font.weight]", "[400,600,400]"},
      {"[entry(0).highlighted, entry(1).highlighted, entry(2).highlighted]", "[false,false,true]"},
      {"[entry(2).background.visible, entry(2).background.color, entry(2).background.children[0].visible]",
       "[true,{altMediumLow},true]"},
      {"[entry(1).background.visible, entry(0).width]", "[false,120]"}}},
    {"ChoosingAnEntryClosesThePopup",
     "",
     "model: [\"Alpha\", \"Beta\"]",
     {"press", "release", "key Down", "key Return"},
     {{"[button.currentIndex, button.displayText, button.popup.visible, button.contentItem.text]",
       "[1,\"Beta\",false,\"Beta\"]"}}},
    {"EscapeClosesChoosingNothing",
     "",
     "model: 3",
     {"press", "release", "key Down", "key Escape"},
     {{"[button.currentIndex, button.popup.visible, button.down]", "[0,false,false]"}}},
    {"MirroredPutsTheArrowLeft",
     "",
     "model: 3; LayoutMirroring.enabled: true",
     {},
     {{"[button.indicator.x, button.leftPadding, button.rightPadding]", "[0,32,0]"},
      {"[button.contentItem.leftPadding, button.contentItem.rightPadding]", "[1,10]"}}},
    {"EditorPaddingsCancelTheControls",
     "",
     "model: 3; topPadding: 9; bottomPadding: 2",
     {},
     {{"[button.contentItem.topPadding, button.contentItem.bottomPadding]", "[-4,5]"}}},
    {"AShrinkingModelWhileOpenKeepsSoundIndices",
     "",
     "model: 10; currentIndex: 8",
     {"press", "release", "key Down", "button.model = 2"},
     {{"[button.count, button.currentIndex, button.highlightedIndex, button.popup.contentItem.count]", "[2,1,1,2]"}}},
    {"ARoleModelShrinkingWhileOpenKeepsSoundIndices",
     "ListModel { id: fruits; ListElement { property string name: \"Apple\" } ListElement { property string name: "
     "\"Pear\" } }",
     "model: fruits; textRole: \"name\"; currentIndex: 1",
     {"press", "release", "fruits.remove(1)"},
     {{"[button.count, button.currentIndex, button.highlightedIndex, button.displayText, button.popup.height]",
       "[1,0,0,\"Apple\",42]"},
      {"button.popup.contentItem.itemAtIndex(0).text", "\"Apple\""}}},
};

class EstrelComboBoxState : public EstrelPopupStates
{
protected:
    // The row with the list colours that the popup fixture's palette does not name put in for its theme.
    static EstrelControlState themed(const EstrelControlState &state, EstrelTheme theme,
                                     std::deque<std::string> &values)
    {
        const bool dark = theme == EstrelTheme::Dark;
        EstrelControlState row = state;
        for (auto &[expression, expected] : row.shows) {
            std::string text = replaced(expected, "{listMedium}", colour(dark ? 0x33FFFFFF : 0x33000000));
            text = replaced(std::move(text), "{listLow}", colour(dark ? 0x19FFFFFF : 0x19000000));
            text = replaced(std::move(text), "{altMediumLow}", colour(dark ? 0x66000000 : 0x66FFFFFF));
            expected = values.emplace_back(std::move(text)).c_str();
        }
        return row;
    }
};

TEST_P(EstrelComboBoxState, ShowsItsLook)
{
    const auto &[state, theme] = GetParam();
    std::deque<std::string> values;
    expectPopupState("ComboBox", themed(state, theme, values), theme);
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelComboBoxState, estrelInBothThemes(comboStates),
                         estrelThemedName<EstrelControlState>);

} // namespace
