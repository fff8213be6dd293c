#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/engine.h>
#include <velk/skiv/item.h>

#include "estrel_application.h"

// A state of an application around one control that shows no text (a dial, a progress bar, ...), reached by
// its steps, and what shows in it. The control has the id `button`, the one the steps act on.
struct EstrelControlState
{
    const char *name;
    const char *app = "";     // lines of the application's root item (id `app`)
    const char *control = ""; // lines of the control
    // As EstrelApplication::act: "hover", "press", "pointer X,Y" (a drag while pressed), "advance MS", or script.
    std::vector<const char *> steps = {};
    // Expressions and their printed values; in a value, a token of the palette (see EstrelControlStates::inTheme),
    // as {accent} or {baseLow}, stands for that colour of the theme the row runs in.
    std::vector<std::pair<const char *, const char *>> shows = {};
    // The messages the state logs; {url} stands for the application's path and {at} for the place of the
    // control's declaration ({url}:8:5 in the fixture's own application).
    std::vector<std::string> warnings = {};
    // "VelkSkiv.Controls" imports the control set with the style "Estrel" selected, as the runner's --style.
    const char *import = "VelkSkiv.Controls.Estrel";
    // Items (expressions) and where they are drawn along the control: from the left to the right end of each
    // in the control's coordinates, through every scale between them.
    std::vector<std::pair<const char *, std::pair<double, double>>> spans = {};
};

inline void PrintTo(const EstrelControlState &state, std::ostream *out) { *out << state.name; }

enum class EstrelTheme { Light, Dark };

// A table's parameter: each state runs in both themes, given to the application, whose control inherits it.
template <class State>
using EstrelThemed = std::tuple<State, EstrelTheme>;

inline const char *estrelStateName(const EstrelControlState &state) { return state.name; }

template <class State>
std::string estrelThemedName(const testing::TestParamInfo<EstrelThemed<State>> &info)
{
    return std::string(estrelStateName(std::get<0>(info.param))) +
           (std::get<1>(info.param) == EstrelTheme::Dark ? "InTheDarkTheme" : "InTheLightTheme");
}

template <class State>
auto estrelInBothThemes(const std::vector<State> &states)
{
    return testing::Combine(testing::ValuesIn(states), testing::Values(EstrelTheme::Light, EstrelTheme::Dark));
}

class EstrelControlStates : public EstrelApplication
{
protected:
    // Creates the application with a control of the type, takes the state's steps, and checks what shows;
    // alsoCheck, when given, looks further before the bindings are checked.
    void expectState(const char *type, const EstrelControlState &state, EstrelTheme theme,
                     const std::function<void()> &alsoCheck = {})
    {
        ASSERT_TRUE(loadState(type, state, theme)) << testing::PrintToString(errors());
        for (const char *step : state.steps)
            act(step);
        const bool dark = theme == EstrelTheme::Dark;
        for (const auto &[expression, expected] : state.shows)
            EXPECT_EQ(eval(expression), inTheme(expected, dark)) << expression;
        for (const auto &[expression, span] : state.spans)
            EXPECT_EQ(drawnAlong(expression), span) << expression;
        if (alsoCheck)
            alsoCheck();

        expectBindingsAlike();
        const std::string at = std::string(applicationPath) + ":" + std::to_string(declarationLine()) + ":5";
        std::vector<std::string> warnings;
        for (const std::string &warning : state.warnings)
            warnings.push_back(replaced(replaced(warning, "{at}", at), "{url}", applicationPath));
        EXPECT_THAT(log.messages(), testing::ElementsAreArray(warnings));
    }

    // Creates the application of the state with a control of the type in the theme; false when it does not
    // instantiate (errors() tells why).
    bool loadState(const char *type, const EstrelControlState &state, EstrelTheme theme)
    {
        std::vector<std::string> appLines;
        for (const std::string &line : applicationLines)
            appLines.push_back(replaced(line, "{theme}", theme == EstrelTheme::Dark ? "Estrel.Dark" : "Estrel.Light"));
        appLines.emplace_back(state.app);
        return instantiateApplication(state.import, applicationText(state.import, appLines, type, {state.control}));
    }

    // The lines the application's root item holds before the state's own, in which {theme} stands for the
    // row's theme. A fixture may set its own; one whose rows give any theme themselves sets none, and the row's
    // theme then only says which colours the palette's tokens stand for.
    std::vector<std::string> applicationLines = {"Estrel.theme: {theme}"};

    // The line the control is declared at: after the two imports, an empty line, the root's `Item {` and id,
    // these lines and the state's.
    int declarationLine() const { return 7 + int(applicationLines.size()); }

    // Where the item the expression gives is drawn along the control, from its left to its right end.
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

    // The palette's colours the rows show, in the light and the dark theme; the accent is the theme's default.
    static std::string inTheme(std::string text, bool dark)
    {
        const std::tuple<const char *, std::uint32_t, std::uint32_t> colours[] = {
            {"{accent}", 0xFF3E65FF, 0xFF3E65FF},
            {"{baseLow}", 0x33000000, 0x33FFFFFF},
            {"{baseMediumLow}", 0x66000000, 0x66FFFFFF},
            {"{baseMedium}", 0x99000000, 0x99FFFFFF},
            {"{baseMediumHigh}", 0xCC000000, 0xCCFFFFFF},
            {"{baseHigh}", 0xFF000000, 0xFFFFFFFF},
            {"{altMediumLow}", 0x66FFFFFF, 0x66000000},
            {"{listLow}", 0x19000000, 0x19FFFFFF},
            {"{listMedium}", 0x33000000, 0x33FFFFFF},
            {"{chromeAltLow}", 0xFF171717, 0xFFF2F2F2},
            {"{chromeLow}", 0xFFF2F2F2, 0xFF171717},
            {"{chromeHigh}", 0xFFCCCCCC, 0xFF767676},
            {"{chromeMedium}", 0xFFE6E6E6, 0xFF1F1F1F},
            {"{chromeDisabledHigh}", 0xFFCCCCCC, 0xFF333333},
            {"{chromeDisabledLow}", 0xFF7A7A7A, 0xFF858585},
            {"{chromeBlackHigh}", 0xFF000000, 0xFF000000},
            {"{foreground}", 0xFF000000, 0xFFFFFFFF},
            {"{background}", 0xFFFFFFFF, 0xFF000000}};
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
