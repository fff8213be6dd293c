#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velk/morl/engine.h>

#include "estrel_control_states.h"

// An application around one container document (id `button`), which a test may take parts of away.
class EstrelContainerApplication : public EstrelControlStates
{
protected:
    // Destroys the item that expression names in the application, as its owner deleting it would.
    void destroy(std::string_view expression)
    {
        const VelMorlEvaluation result = engine->evaluate(root.get(), expression);
        ASSERT_TRUE(result.ok() && result.value.isObject() && result.value.object()) << expression;
        delete result.value.object();
    }
};

// The container documents' states: EstrelControlState rows whose values may also name the colours that the
// containers take from the theme a row runs in: {background}, {foreground}, {chromeDisabledLow} and
// {chromeMedium}.
class EstrelContainerStates : public EstrelContainerApplication,
                              public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{
protected:
    void expectContainer(const char *type, const std::function<void()> &alsoCheck = {})
    {
        const auto &[state, theme] = GetParam();
        std::deque<std::string> values; // what the themed row's values point at
        EstrelControlState themed = state;
        for (auto &[expression, expected] : themed.shows)
            expected = values.emplace_back(inContainerTheme(expected, theme)).c_str();
        expectState(type, themed, theme, alsoCheck);
    }

private:
    static std::string inContainerTheme(std::string text, EstrelTheme theme)
    {
        const bool dark = theme == EstrelTheme::Dark;
        const std::pair<const char *, std::uint32_t> colours[] = {
            {"{background}", dark ? 0xFF000000 : 0xFFFFFFFF},
            {"{foreground}", dark ? 0xFFFFFFFF : 0xFF000000},
            {"{chromeDisabledLow}", dark ? 0xFF858585 : 0xFF7A7A7A},
            {"{chromeMedium}", dark ? 0xFF1F1F1F : 0xFFE6E6E6}};
        for (const auto &[token, argb] : colours)
            text = replaced(std::move(text), token, colour(argb));
        return text;
    }
};
