#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/url.h>
#include <velk/morl/engine.h>
#include <velk/skiv/item.h>
#include <velk/testing/native_binding_check.h>

#include "estrel_application.h"

// A state of an application around one slider or range slider, reached by its steps, and what shows in it.
// The control has the id `button`, the one the steps act on, and its implicit size unless its lines set
// another: 200 x 36 (36 x 200 vertical) with paddings of 6, so that an 8-unit handle's centre travels over
// 180, from 10 to 190 along it.
struct EstrelSliderState
{
    const char *name;
    const char *control = ""; // lines of the control
    // As EstrelApplication::act: "hover", "press", "pointer X,Y" (a drag while pressed), "release", or script.
    std::vector<const char *> steps = {};
    // Expressions and their printed values; in a value, {accent}, {chromeHigh}, {chromeAltLow}, {disabled}
    // (chromeDisabledHighColor), {baseMedium} and {baseMediumLow} stand for that colour of the theme the row
    // runs in.
    std::vector<std::pair<const char *, const char *>> shows = {};
    const char *app = ""; // lines of the application's root item (id `app`)
    // The messages the state logs; {at} stands for the place of the control's declaration.
    std::vector<std::string> warnings = {};
    // "VelkSkiv.Controls" imports the control set with the style "Estrel" selected, as the runner's --style.
    const char *import = "VelkSkiv.Controls.Estrel";
    // Items (expressions) and where they are drawn along the control: from the left to the right end of each
    // in the control's coordinates, through every scale between them.
    std::vector<std::pair<const char *, std::pair<double, double>>> spans = {};
};

inline void PrintTo(const EstrelSliderState &state, std::ostream *out) { *out << state.name; }

enum class EstrelSliderTheme { Light, Dark };

// Each state runs in both themes, given to the application, whose control inherits it.
class EstrelSliderStates : public EstrelApplication,
                           public testing::WithParamInterface<std::tuple<EstrelSliderState, EstrelSliderTheme>>
{
protected:
    void expectState(const char *type)
    {
        const auto &[state, theme] = GetParam();
        const bool dark = theme == EstrelSliderTheme::Dark;
        const std::string source = std::string("import VelkSkiv\nimport ") + state.import +
                                   "\n\nItem {\n    id: app\n    width: 400; height: 400\n    Estrel.theme: " +
                                   (dark ? "Estrel.Dark" : "Estrel.Light") + "\n    " + state.app + "\n    " + type +
                                   " {\n        id: button\n        " + state.control + "\n    }\n}\n";
        auto application = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
        if (std::string_view(state.import) == "VelkSkiv.Controls")
            application->setStyleName("Estrel");
        ASSERT_TRUE(instantiate(std::move(application), VelUrl("file:///estrel-test/Application.morl"), source))
            << testing::PrintToString(errors());
        for (const char *step : state.steps)
            act(step);
        for (const auto &[expression, expected] : state.shows)
            EXPECT_EQ(eval(expression), inTheme(expected, dark)) << expression;
        for (const auto &[expression, span] : state.spans)
            EXPECT_EQ(drawnAlong(expression), span) << expression;

        const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
        EXPECT_GT(check.checked, 0);
        EXPECT_THAT(check.mismatches, testing::ElementsAre());
        std::vector<std::string> warnings;
        for (const std::string &warning : state.warnings)
            warnings.push_back(replaced(warning, "{at}", "/estrel-test/Application.morl:9:5"));
        EXPECT_THAT(log.messages(), testing::ElementsAreArray(warnings));
    }

    std::pair<double, double> drawnAlong(const char *expression)
    {
        const VelMorlEvaluation result = engine->evaluate(root.get(), expression);
        const auto *item = result.ok() ? velobject_cast<VelSkivItem>(result.value.object()) : nullptr;
        if (!item) {
            ADD_FAILURE() << expression << " is not an item";
            return {};
        }
        const double left = item->mapToItem(control(), {0, 0}).x;
        const double right = item->mapToItem(control(), {item->width(), 0}).x;
        return std::minmax(left, right);
    }

    // The palette colours the sliders show, in the light and the dark theme; the accent is the theme's default.
    static std::string inTheme(std::string text, bool dark)
    {
        const std::tuple<const char *, std::uint32_t, std::uint32_t> colours[] = {
            {"{accent}", 0xFF3E65FF, 0xFF3E65FF},       {"{chromeHigh}", 0xFFCCCCCC, 0xFF767676},
            {"{chromeAltLow}", 0xFF171717, 0xFFF2F2F2}, {"{disabled}", 0xFFCCCCCC, 0xFF333333},
            {"{baseMedium}", 0x99000000, 0x99FFFFFF},   {"{baseMediumLow}", 0x66000000, 0x66FFFFFF}};
        for (const auto &[token, light, darkColour] : colours)
            text = replaced(std::move(text), token, colour(dark ? darkColour : light));
        return text;
    }

    static std::string replaced(std::string text, std::string_view token, std::string_view by)
    {
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
            text.replace(at, token.size(), by);
        return text;
    }
};

// The parts' expressions: the background and, in it, the track and the fill.
inline constexpr char estrelBackground[] = "[button.background.x, button.background.y, button.background.width, "
                                           "button.background.height, button.background.scale]";
inline constexpr char estrelTrack[] = "[button.background.children[0].x, button.background.children[0].y, "
                                      "button.background.children[0].width, button.background.children[0].height]";
inline constexpr char estrelFill[] = "[button.background.children[1].x, button.background.children[1].y, "
                                     "button.background.children[1].width, button.background.children[1].height]";
inline constexpr char estrelTrackColour[] = "button.background.children[0].color";
inline constexpr char estrelFillColour[] = "button.background.children[1].color";

// What the two documents' grooves show alike: the implicit size, the background in the padding, turned when
// mirrored, the track along it, and the track's and the fill's colours.
inline const std::vector<EstrelSliderState> &estrelSliderGrooveStates()
{
    static const std::vector<EstrelSliderState> states = {
        {"ImplicitSizeHorizontal",
         "",
         {},
         {{"[button.implicitWidth, button.implicitHeight, button.width, button.height]", "[200,36,200,36]"},
          {"[button.topPadding, button.leftPadding, button.rightPadding, button.bottomPadding]", "[6,6,6,6]"},
          {"[button.implicitBackgroundWidth, button.implicitBackgroundHeight]", "[200,18]"},
          {"[button.horizontal, button.vertical, button.mirrored]", "[true,false,false]"},
          {estrelBackground, "[6,9,188,18,1]"},
          {estrelTrack, "[0,8,188,2]"},
          {"button.background.children.length", "2"}}},
        {"ImplicitSizeVertical",
         "orientation: Velk.Vertical",
         {},
         {{"[button.implicitWidth, button.implicitHeight]", "[36,200]"},
          {"[button.horizontal, button.vertical]", "[false,true]"},
          {estrelBackground, "[9,6,18,188,1]"},
          {estrelTrack, "[8,0,2,188]"}}},
        {"TurnedVerticalAtRunTime",
         "",
         {"button.orientation = Velk.Vertical"},
         {{"[button.implicitWidth, button.implicitHeight]", "[36,200]"}, {estrelTrack, "[8,0,2,188]"}}},
        {"LargerPaddingsGrowPastTheBackground",
         "padding: 20",
         {},
         {{"[button.implicitWidth, button.implicitHeight]", "[200,64]"}, {estrelBackground, "[20,23,160,18,1]"}}},
        {"InsetsWidenTheImplicitSize",
         "leftInset: 10; bottomInset: 30",
         {},
         {{"[button.implicitWidth, button.implicitHeight]", "[210,48]"}}},
        {"WiderThanImplicitTheBackgroundSpansTheAvailableWidth",
         "width: 300; height: 60",
         {},
         {{estrelBackground, "[6,21,288,18,1]"}, {estrelTrack, "[0,8,288,2]"}}},
        {"MirroredTurnsTheBackground",
         "LayoutMirroring.enabled: true",
         {},
         {{"button.mirrored", "true"}, {estrelBackground, "[6,9,188,18,-1]"}}},
        {"MirroredByTheApplication",
         "",
         {},
         {{estrelBackground, "[6,9,188,18,-1]"}},
         "LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true"},
        {"MirroredVerticalKeepsTheScale",
         "LayoutMirroring.enabled: true; orientation: Velk.Vertical",
         {},
         {{estrelBackground, "[9,6,18,188,1]"}}},
        {"MirroringTurnedOnAtRunTime",
         "",
         {"button.LayoutMirroring.enabled = true"},
         {{estrelBackground, "[6,9,188,18,-1]"}}},
        {"AtRest",
         "",
         {},
         {{estrelTrackColour, "{baseMediumLow}"},
          {estrelFillColour, "{accent}"},
          {"[button.hovered, button.enabled]", "[false,true]"}}},
        {"HoveredTheTrackDarkens",
         "",
         {"hover"},
         {{estrelTrackColour, "{baseMedium}"}, {estrelFillColour, "{accent}"}, {"button.hovered", "true"}}},
        {"UnhoveredAgain",
         "",
         {"hover", "unhover"},
         {{estrelTrackColour, "{baseMediumLow}"}, {"button.hovered", "false"}}},
        {"TrackDisabledAloneShowsNoHover",
         "",
         {"hover", "button.background.children[0].enabled = false"},
         {{estrelTrackColour, "{baseMediumLow}"}, {"[button.hovered, button.enabled]", "[true,true]"}}},
        {"Disabled", "enabled: false", {}, {{estrelTrackColour, "{disabled}"}, {estrelFillColour, "{disabled}"}}},
        {"DisabledByTheApplicationWhileHovered",
         "",
         {"hover", "app.enabled = false"},
         {{estrelTrackColour, "{disabled}"}, {estrelFillColour, "{disabled}"}, {"button.hovered", "false"}}},
        {"AccentOfTheApplicationFillsTheGroove",
         "",
         {},
         {{estrelFillColour, "#FFE51400"}, {estrelTrackColour, "{baseMediumLow}"}},
         "Estrel.accent: Estrel.Red"},
        {"ThroughTheControlSetWithTheStyleSelected",
         "",
         {"hover"},
         {{estrelTrackColour, "{baseMedium}"}, {estrelBackground, "[6,9,188,18,1]"}},
         "",
         {},
         "VelkSkiv.Controls"},
    };
    return states;
}

inline std::string
estrelSliderStateName(const testing::TestParamInfo<std::tuple<EstrelSliderState, EstrelSliderTheme>> &info)
{
    const auto &[state, theme] = info.param;
    return std::string(state.name) + (theme == EstrelSliderTheme::Dark ? "Dark" : "Light");
}
