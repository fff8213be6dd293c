#pragma once

#include <cstdint>
#include <functional>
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
#include <velk/morl/test_clock.h>
#include <velk/testing/native_binding_check.h>

#include "estrel_application.h"

// A state of an application around one control that shows no text (a dial, a progress bar, ...), reached by
// its steps, and what shows in it. The control has the id `button`, the one the steps act on.
struct EstrelControlState
{
    const char *name;
    const char *app = "";     // lines of the application's root item (id `app`)
    const char *control = ""; // lines of the control
    // As EstrelApplication::act, and "advance MS" moves the engine's clock as the runner's --advance does.
    std::vector<const char *> steps = {};
    // Expressions and their printed values; in a value, {accent}, {baseLow}, {baseMedium}, {baseHigh} and
    // {baseMediumHigh} stand for that colour of the theme the row runs in.
    std::vector<std::pair<const char *, const char *>> shows = {};
    // The messages the state logs; {url} stands for the application's path, and the control is declared at
    // line 8, column 5.
    std::vector<std::string> warnings = {};
    // "VelkSkiv.Controls" imports the control set with the style "Estrel" selected, as the runner's --style.
    const char *import = "VelkSkiv.Controls.Estrel";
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
        const bool dark = theme == EstrelTheme::Dark;
        const std::string source =
            std::string("import VelkSkiv\nimport ") + state.import +
            "\n\nItem {\n    id: app\n    Estrel.theme: " + (dark ? "Estrel.Dark" : "Estrel.Light") + "\n    " +
            state.app + "\n    " + type + " {\n        id: button\n        " + state.control + "\n    }\n}\n";
        auto application = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
        if (std::string_view(state.import) == "VelkSkiv.Controls")
            application->setStyleName("Estrel");
        ASSERT_TRUE(instantiate(std::move(application), VelUrl("file:///estrel-test/Application.morl"), source))
            << testing::PrintToString(errors());
        for (const char *step : state.steps) {
            constexpr std::string_view advance = "advance ";
            if (std::string_view(step).starts_with(advance))
                engine->clock().advance(std::stod(std::string(step + advance.size())));
            else
                act(step);
        }
        for (const auto &[expression, expected] : state.shows)
            EXPECT_EQ(eval(expression), inTheme(expected, dark)) << expression;
        if (alsoCheck)
            alsoCheck();

        const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
        EXPECT_GT(check.checked, 0);
        EXPECT_THAT(check.mismatches, testing::ElementsAre());
        std::vector<std::string> warnings;
        for (const std::string &warning : state.warnings)
            warnings.push_back(replaced(warning, "{url}", "/estrel-test/Application.morl"));
        EXPECT_THAT(log.messages(), testing::ElementsAreArray(warnings));
    }

    // The palette's base colours: black in the light theme and white in the dark one, at these opacities.
    static std::string inTheme(std::string text, bool dark)
    {
        const std::uint32_t ink = dark ? 0xFFFFFF : 0;
        const std::pair<const char *, std::uint32_t> colours[] = {{"{accent}", 0xFF3E65FF},
                                                                  {"{baseLow}", 0x33000000 | ink},
                                                                  {"{baseMedium}", 0x99000000 | ink},
                                                                  {"{baseHigh}", 0xFF000000 | ink},
                                                                  {"{baseMediumHigh}", 0xCC000000 | ink}};
        for (const auto &[token, argb] : colours)
            text = replaced(std::move(text), token, colour(argb));
        return text;
    }

    static std::string replaced(std::string text, std::string_view token, std::string_view by)
    {
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
            text.replace(at, token.size(), by);
        return text;
    }
};
