// The indicator items of VelkSkiv.Controls.Estrel.impl on the toggle templates, run through the engine: their
// own implicit sizes as the templates report them, the typing of `control`, and the control's state as they
// show it.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>

#include "../skiv/document_fixture.h"

namespace {

const char *indicatorsDocument = R"(import VelkSkiv
import VelkSkiv.Templates as T
import VelkSkiv.Controls.Estrel.impl
Item {
    T.CheckBox { id: box; indicator: CheckIndicator { id: mark; control: box } }
    T.Switch { id: toggle; indicator: SwitchIndicator { id: knob; control: toggle } }
    Item {
        T.RadioButton { id: radio; indicator: RadioIndicator { id: dot; control: radio } }
        T.RadioButton { id: other; checked: true }
    }
})";

// A step: "hover ID", "press ID", "release ID", "unhover ID" drive that control through the simulated input;
// any other script runs in the document and, with `expected`, is checked against what it printed.
struct Step
{
    const char *script;
    const char *expected = nullptr;
};

struct IndicatorCase
{
    const char *name;
    std::vector<Step> steps;
    std::vector<std::string> warnings = {};
};

void PrintTo(const IndicatorCase &c, std::ostream *out) { *out << c.name; }

class EstrelIndicators : public SkivDocument, public ::testing::WithParamInterface<IndicatorCase>
{
protected:
    void TearDown() override
    {
        VelMorlInputSimulator::instance()->unhover(root.get());
        SkivDocument::TearDown();
    }
};

const IndicatorCase indicatorCases[] = {
    {"OwnImplicitSizesAreTheTemplatesIndicatorSizes",
     {{"[mark.implicitWidth, mark.implicitHeight, box.implicitIndicatorWidth, box.implicitIndicatorHeight]",
       "[20,20,20,20]"},
      {"[dot.implicitWidth, dot.implicitHeight, radio.implicitIndicatorHeight]", "[20,20,20]"},
      {"[knob.implicitWidth, knob.implicitHeight, toggle.implicitIndicatorWidth]", "[44,20,44]"},
      {"[mark.width, knob.width]", "[20,44]"}}},
    {"ATristateCheckBoxShowsThePartialState",
     {{"box.tristate = true"},
      {"press box"},
      {"[mark.down, mark.checkState]", "[true,0]"},
      {"release box"},
      {"[mark.down, mark.checkState, box.checked]", "[false,1,false]"},
      {"press box"},
      {"release box"},
      {"mark.checkState", "2"},
      {"box.checkState = T.CheckBox.Unchecked"},
      {"mark.checkState", "0"}}},
    {"HoverReachesTheIndicator", {{"hover box"}, {"mark.hovered", "true"}, {"unhover box"}, {"mark.hovered", "false"}}},
    {"TheRadioIndicatorShowsItsButtonTakingTheCheck",
     {{"[dot.checkState, other.checked]", "[0,true]"},
      {"press radio"},
      {"release radio"},
      {"[dot.checkState, other.checked]", "[2,false]"}}},
    {"TheRadioIndicatorTakesAnyValueAndShowsNoControlForOneThatIsNoObject",
     {{"radio.checked = true"},
      {"dot.control = 5"},
      {"[dot.control, dot.checkState]", "[5,0]"},
      {"dot.control = radio"},
      {"dot.checkState", "2"}}},
    {"TheCheckIndicatorTakesOnlyAnObject",
     {{"box.checked = true"}, {"mark.control = 5"}, {"[mark.control, mark.checkState]", "[CheckBox#box,2]"}},
     {"expression:1:1: Unable to assign number to VelObject"}},
    {"WithoutAControlItShowsAnIdleUncheckedOne",
     {{"box.checked = true"},
      {"hover box"},
      {"mark.control = null"},
      {"[mark.control, mark.checkState, mark.hovered]", "[null,0,false]"}}},
    {"AnItemThatIsNoButtonCountsAsNoControl", {{"mark.control = knob"}, {"mark.checkState", "0"}}},
    {"TheSwitchKnobGoesToTheTrailingEnd",
     {{"knob.knobPosition", "0"},
      {"press toggle"},
      {"release toggle"},
      {"[toggle.checked, knob.checkState, knob.knobPosition]", "[true,2,1]"},
      {"toggle.LayoutMirroring.enabled = true"},
      {"knob.knobPosition", "0"},
      {"toggle.checked = false"},
      {"knob.knobPosition", "1"}}},
};

TEST_P(EstrelIndicators, ShowTheirControl)
{
    ASSERT_TRUE(load(indicatorsDocument)) << testing::PrintToString(errors());
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    for (const Step &step : GetParam().steps) {
        const std::string script = step.script;
        const auto target = [&](std::string_view action) -> VelObject * {
            return script.starts_with(action) ? object(script.substr(action.size())) : nullptr;
        };
        if (VelObject *control = target("hover "))
            EXPECT_TRUE(input->hover(control));
        else if (VelObject *control = target("unhover "))
            EXPECT_TRUE(input->unhover(control));
        else if (VelObject *control = target("press "))
            EXPECT_TRUE(input->press(control));
        else if (VelObject *control = target("release "))
            EXPECT_TRUE(input->release(control));
        else if (const std::string printed = eval(script); !step.expected)
            EXPECT_FALSE(printed.starts_with("error: ")) << script << ": " << printed;
        else
            EXPECT_EQ(printed, step.expected) << script;
    }
    EXPECT_THAT(log.messages(), testing::ElementsAreArray(GetParam().warnings));
}

INSTANTIATE_TEST_SUITE_P(Controls, EstrelIndicators, ::testing::ValuesIn(indicatorCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
