#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velk/skiv/text_metrics.h>
#include <velk/controls/placeholder_text.h>

#include "estrel_control_states.h"

// The states that the Estrel text field and text area show alike: the placeholder (`ph` in the rows'
// expressions, the control's child item above its background), the border and the fill through hover, focus by a press and by Tab,
// typing and composing, disabling, and the Light theme held while the control has active focus. In a row
// where the control has active focus the colours are the Light theme's whatever the window's: they are
// written out rather than as the row theme's tokens.
inline std::vector<EstrelControlState> estrelCommonTextControlStates()
{
    // What a row reads, by name: the placeholder's look, the border's and the fill's, the text's and the theme
    // (true while it is the window's).
    constexpr const char *look = "[ph.visible, ph.color, button.background.border.color, button.background.color, "
                                 "button.color, button.Estrel.theme === app.Estrel.theme]";
    return {
        {"EmptyAndNotFocused",
         "",
         "placeholderText: \"Name\"",
         {},
         {{look, "[true,{baseMedium},{chromeDisabledLow},{background},{foreground},true]"},
          {"[button.hovered, button.activeFocus, ph.text, ph.elide, ph.truncated]", "[false,false,\"Name\",1,false]"},
          {"[button.selectionColor, button.selectedTextColor, button.background.border.width]",
           "[{accent},#FFFFFFFF,2]"}}},
        {"HoveredShowsTheMediumBorder",
         "",
         "placeholderText: \"Name\"",
         {"hover"},
         {{"button.hovered", "true"}, {look, "[true,{baseMedium},{baseMedium},{background},{foreground},true]"}}},
        {"UnhoveredAgain",
         "",
         "",
         {"hover", "unhover"},
         {{"[button.hovered, button.background.border.color]", "[false,{chromeDisabledLow}]"}}},
        {"HoverDisabledIsNeverHovered",
         "",
         "hoverEnabled: false",
         {"hover"},
         {{"[button.hovered, button.background.border.color]", "[false,{chromeDisabledLow}]"}}},
        {"APressGivesFocusInTheLightTheme",
         "",
         "placeholderText: \"Name\"",
         {"press", "release", "unhover"},
         {{"[button.activeFocus, button.focusReason, button.Estrel.theme === Estrel.Light]", "[true,0,true]"},
          {"[ph.visible, ph.color, button.background.border.color, button.background.color, button.color]",
           "[true,#66000000,#FF3E65FF,#FFFFFFFF,#FF000000]"},
          {"button.selectedTextColor", "#FFFFFFFF"}}},
        {"FocusedAndHoveredKeepsTheAccentBorder",
         "",
         "",
         {"press", "release"},
         {{"[button.hovered, button.background.border.color]", "[true,#FF3E65FF]"}}},
        {"TabGivesFocus",
         "Item { id: before; activeFocusOnTab: true }",
         "",
         {"before.forceActiveFocus()", "key Tab"},
         {{"[button.activeFocus, button.focusReason, button.Estrel.theme === Estrel.Light]", "[true,1,true]"},
          {"[button.background.border.color, button.placeholderTextColor]", "[#FF3E65FF,#66000000]"}}},
        {"FocusLeavingGivesTheInheritedThemeBack",
         "",
         "placeholderText: \"Name\"",
         {"focus", "unfocus"},
         {{"button.activeFocus", "false"},
          {look, "[true,{baseMedium},{chromeDisabledLow},{background},{foreground},true]"}}},
        // Reset rather than given back as a value of its own: a later change of the window's theme still
        // reaches the control.
        {"AfterFocusTheThemeFollowsTheWindowAgain",
         "",
         "",
         {"focus", "unfocus", "app.Estrel.theme = app.Estrel.theme === Estrel.Light ? Estrel.Dark : Estrel.Light",
          "focus"},
         {{"[button.Estrel.theme === Estrel.Light, button.background.color]", "[true,#FFFFFFFF]"}}},
        {"AfterFocusAWindowThemeChangeReachesTheControl",
         "",
         "",
         {"focus", "unfocus", "app.Estrel.theme = Estrel.Dark"},
         {{"[button.Estrel.theme, button.background.color, button.color]", "[1,#FF000000,#FFFFFFFF]"}}},
        {"CentredAndFocusedHidesThePlaceholder",
         "",
         "placeholderText: \"Name\"; horizontalAlignment: TextInput.AlignHCenter",
         {"focus"},
         {{"ph.visible", "false"}}},
        {"CentredShowsThePlaceholderAgainWhenFocusLeaves",
         "",
         "placeholderText: \"Name\"; horizontalAlignment: TextInput.AlignHCenter",
         {"focus", "unfocus"},
         {{"ph.visible", "true"}}},
        {"RightAlignedAndFocusedKeepsThePlaceholder",
         "",
         "placeholderText: \"Name\"; horizontalAlignment: TextInput.AlignRight",
         {"focus"},
         {{"[ph.visible, ph.color]", "[true,#66000000]"}}},
        {"TheFirstTypedCharacterHidesThePlaceholder",
         "",
         "placeholderText: \"Name\"",
         {"focus", "type a"},
         {{"[button.text, button.length, ph.visible]", "[\"a\",1,false]"}}},
        {"ErasingTheLastCharacterShowsItAgain",
         "",
         "placeholderText: \"Name\"",
         {"focus", "type a", "key Backspace"},
         {{"[button.length, ph.visible]", "[0,true]"}}},
        {"CompositionTextHidesThePlaceholder",
         "",
         "placeholderText: \"Name\"",
         {"focus", "preedit a"},
         {{"[button.length, button.preeditText, ph.visible]", "[0,\"a\",false]"}}},
        {"ClearedCompositionShowsItAgain",
         "",
         "placeholderText: \"Name\"",
         {"focus", "preedit a", "preedit "},
         {{"ph.visible", "true"}}},
        {"Disabled",
         "",
         "placeholderText: \"Name\"; enabled: false",
         {"hover"},
         {{look, "[true,{chromeDisabledLow},{baseLow},{baseLow},{chromeDisabledLow},true]"}}},
        {"APlaceholderWiderThanTheRoomIsElided",
         "",
         "width: 100; placeholderText: \"A placeholder far wider than the field\"",
         {},
         {{"[ph.x, ph.y, ph.width, ph.height === button.height - 12, ph.truncated]", "[12,5,80,true,true]"}}},
        // The background term is -0 and the others +0: the height is +0 whichever term comes first.
        {"AmongZeroTermsPlusZeroWins",
         "",
         "topInset: 1; bottomInset: 1; topPadding: -contentHeight; bottomPadding: -0",
         {"button.background.implicitHeight = -0", "button.topInset = -0", "button.bottomInset = -0"},
         {{"[1 / (button.implicitBackgroundHeight + button.topInset + button.bottomInset), 1 / button.implicitHeight]",
           "[-Infinity,Infinity]"}}},
        {"MirroredKeepsThePaddings",
         "",
         "LayoutMirroring.enabled: true; placeholderText: \"Name\"",
         {},
         {{"[button.leftPadding, button.rightPadding, button.topPadding, button.bottomPadding, ph.x]",
           "[12,8,5,7,12]"}}},
    };
}

// An application around one control of the type, `ph` its placeholder in the rows' expressions.
class EstrelTextControlStates : public EstrelControlStates
{
protected:
    void expectTextState(const char *type, const EstrelControlState &state, EstrelTheme theme,
                         const std::function<void()> &alsoCheck = {})
    {
        EstrelControlState named = state;
        std::vector<std::string> expressions;
        expressions.reserve(state.shows.size());
        for (const auto &[expression, expected] : state.shows)
            expressions.push_back(replaced(expression, "ph.", "button.children[1]."));
        for (std::size_t i = 0; i < expressions.size(); ++i)
            named.shows[i].first = expressions[i].c_str();
        expectState(type, named, theme, [&] {
            const VelMorlEvaluation placeholder = engine->evaluate(root.get(), "button.children[1]");
            EXPECT_TRUE(placeholder.ok() && velobject_cast<VelSkivPlaceholderText>(placeholder.value.object()));
            if (alsoCheck)
                alsoCheck();
        });
    }

    // The advance of a text and the line height in the control's font.
    EstrelTextSize measured(const std::string &text) const
    {
        const VelSkivTextMetrics metrics(button()->property("font").toFont());
        return {metrics.advance(text), metrics.lineHeight()};
    }
};
