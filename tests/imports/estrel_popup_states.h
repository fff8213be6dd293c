#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/input_simulator.h>

#include "estrel_container_states.h"

// An application window (id `app`, 400 by 300) around one popup (id `button`), declared in the item `anchor`
// (200 by 40 at 100,100, taking presses), which is its parent item. `anchor.overlay` is the window's overlay, `other` an item
// beside the anchor (50 by 50 at 0,250) that counts its taps in `taps`. The rows are EstrelControlState rows whose steps may
// also act on any id: "press ID", "release ID", "hover ID", "pointer ID X,Y", or release where the pointer is
// ("release", as at the end of a drag over whatever lies there); their values may name the flyout
// fill {chromeMediumLow} of the row's theme.
class EstrelPopupStates : public EstrelContainerApplication,
                          public testing::WithParamInterface<EstrelThemed<EstrelControlState>>
{
protected:
    void TearDown() override
    {
        // The simulated pointer is process-wide: take it off the window before the window goes.
        if (VelObject *anchor = object("anchor"))
            VelMorlInputSimulator::instance()->unhover(anchor);
        VelTestDocument::TearDown();
    }

    void expectPopup(const char *type, const std::function<void()> &alsoCheck = {})
    {
        const auto &[state, theme] = GetParam();
        expectPopupState(type, state, theme, alsoCheck);
    }

    void expectPopupState(const char *type, const EstrelControlState &state, EstrelTheme theme,
                          const std::function<void()> &alsoCheck = {})
    {
        const bool dark = theme == EstrelTheme::Dark;
        ASSERT_TRUE(instantiateApplication(state.import, popupApplication(type, state, dark)))
            << testing::PrintToString(errors());
        for (const char *step : state.steps)
            actOn(step);
        for (const auto &[expression, expected] : state.shows)
            EXPECT_EQ(eval(expression), inPopupTheme(expected, dark)) << expression;
        if (alsoCheck)
            alsoCheck();
        expectBindingsAlike();
        const std::string at = std::string(applicationPath) + ":" + std::to_string(popupLine) + ":9";
        std::vector<std::string> warnings;
        for (const std::string &warning : state.warnings)
            warnings.push_back(replaced(replaced(warning, "{at}", at), "{url}", applicationPath));
        EXPECT_THAT(log.messages(), testing::ElementsAreArray(warnings));
    }

    // The steps of EstrelApplication::act, and those that name the item they act on.
    void actOn(std::string_view step)
    {
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        char id[64];
        double x = 0, y = 0;
        const std::string text(step);
        if (std::sscanf(text.c_str(), "pointer %63s %lf,%lf", id, &x, &y) == 3)
            EXPECT_TRUE(input->pointer(object(id), x, y)) << step;
        else if (std::sscanf(text.c_str(), "press %63s", id) == 1)
            EXPECT_TRUE(input->press(object(id))) << step;
        else if (std::sscanf(text.c_str(), "release %63s", id) == 1)
            EXPECT_TRUE(input->release(object(id))) << step;
        else if (step == "release")
            EXPECT_TRUE(input->release(VelSkivInputSimulator::instance().pressedItem())) << step;
        else if (std::sscanf(text.c_str(), "hover %63s", id) == 1)
            EXPECT_TRUE(input->hover(object(id))) << step;
        else
            act(step);
    }

    // The line of the popup's declaration, where its warnings are located.
    static constexpr int popupLine = 16;

private:
    static std::string popupApplication(const char *type, const EstrelControlState &state, bool dark)
    {
        return std::string("import VelkSkiv\nimport VelkSkiv.Window\nimport VelkSkiv.Templates as T\nimport ") +
               state.import + "\n\nWindow {\n    id: app\n    width: 400\n    height: 300\n    Estrel.theme: " +
               (dark ? "Estrel.Dark" : "Estrel.Light") + "\n    " + state.app +
               "\n    Item {\n        id: anchor\n        x: 100; y: 100; width: 200; height: 40\n"
               "        property Item overlay: T.Overlay.overlay\n        " +
               type + " {\n            id: button\n            " + state.control +
               "\n        }\n        TapHandler { }\n    }\n    Rectangle { id: other; property int taps: 0; y: 250; "
               "width: 50; height: 50; "
               "TapHandler { onTapped: other.taps += 1 } }\n}\n";
    }

    static std::string inPopupTheme(std::string text, bool dark)
    {
        text = replaced(std::move(text), "{chromeMediumLow}", colour(dark ? 0xFF2B2B2B : 0xFFF2F2F2));
        return inTheme(std::move(text), dark);
    }
};
