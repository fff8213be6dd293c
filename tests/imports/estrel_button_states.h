#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "estrel_application.h"

// What a button of the icon-label family shows: its background (shown, fill), the one child of the
// background (the hover border or the overlay: shown, colour), the icon's and the text's colours.
struct EstrelButtonLook
{
    bool backgroundVisible;
    std::uint32_t background;
    bool partVisible;
    std::uint32_t part;
    std::uint32_t icon;
    std::uint32_t text;
};

// The implicit width is `width` plus, when `withText`, the advance of the text "Save" in the button's font;
// the implicit height is `height`, plus the text's line height when `tallText` (a text taller than the icon).
struct EstrelButtonSize
{
    double width;
    bool withText;
    double height;
    bool tallText = false;
};

struct EstrelButtonPaddings
{
    double top, bottom, left, right;
};

// A button document's application brought into a state by the state's steps, then read back: the look, the
// implicit size, the paddings and the state's further expressions; and in that state every binding of the
// tree evaluated natively and by the interpreter alike. A State has the members of the button state tables:
// source, steps, look, size, paddings and `also` (expressions and their printed values).
class EstrelButtonStates : public EstrelApplication
{
protected:
    // partColour: the property of the background's child that look.part gives ("border.color", "color").
    template <class State>
    void expectState(const State &state, std::string_view partColour)
    {
        if (!reach(state))
            return;
        expectLook(state.look, partColour);
        expectSizeAndBindings(state);
    }

    // Loads the state's application and takes its steps; false when it does not load.
    template <class State>
    [[nodiscard]] bool reach(const State &state)
    {
        if (!load(state.source)) {
            ADD_FAILURE() << testing::PrintToString(errors());
            return false;
        }
        for (const char *step : state.steps)
            act(step);
        return true;
    }

    void expectLook(const EstrelButtonLook &look, std::string_view partColour)
    {
        EXPECT_EQ(eval("button.background.visible"), boolean(look.backgroundVisible));
        EXPECT_EQ(eval("button.background.color"), colour(look.background));
        const std::string part = "button.background.children[0]";
        EXPECT_EQ(eval(part + ".visible"), boolean(look.partVisible));
        EXPECT_EQ(eval(part + "." + std::string(partColour)), colour(look.part));
        expectIconAndText(look.icon, look.text);
    }

    void expectIconAndText(std::uint32_t icon, std::uint32_t text)
    {
        EXPECT_EQ(eval("button.icon.color"), colour(icon));
        EXPECT_EQ(eval("button.contentItem.color"), colour(text));
    }

    template <class State>
    void expectSizeAndBindings(const State &state)
    {
        ASSERT_NE(control(), nullptr);
        const EstrelTextSize text = textSize();
        if (state.size.withText) {
            ASSERT_EQ(text.height > 20, state.size.tallText) << "the text's line height is " << text.height;
        }
        const double width = state.size.width + (state.size.withText ? text.width : 0);
        const double height = state.size.height + (state.size.tallText ? text.height : 0);
        EXPECT_EQ(eval("button.implicitWidth"), number(width));
        EXPECT_EQ(eval("button.implicitHeight"), number(height));
        const EstrelButtonPaddings &p = state.paddings;
        EXPECT_EQ(eval("[button.topPadding, button.bottomPadding, button.leftPadding, button.rightPadding]"),
                  "[" + number(p.top) + "," + number(p.bottom) + "," + number(p.left) + "," + number(p.right) + "]");
        for (const auto &[expression, expected] : state.also)
            EXPECT_EQ(eval(expression), expected) << expression;

        expectBindingsAlike();
        EXPECT_THAT(log.messages(), testing::ElementsAre());
    }
};
