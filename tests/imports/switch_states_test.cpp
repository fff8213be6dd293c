// The Estrel Switch in each state that its template reaches: where the indicator sits, the text item's
// paddings and look, the implicit size, and every binding evaluated natively and by the interpreter alike;
// a click moves the knob to the trailing end.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_toggle_states.h"

namespace {

using enum EstrelIndicatorPlace;

const EstrelToggleState switchStates[] = {
    {"AClickTurnsItOn",
     {},
     {"press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checked, button.indicator.knobPosition]", "[true,1]"}}},
    {"ASecondClickTurnsItOff",
     {},
     {"press", "release", "press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checked, button.indicator.knobPosition]", "[false,0]"}}},
    {"OnAndMirroredHasTheKnobAtTheLeft",
     {"", "checked: true; LayoutMirroring.enabled: true"},
     {},
     Leading,
     true,
     estrelLightInk,
     1,
     {{"button.indicator.knobPosition", "0"}}},
    {"NotOfAGroup",
     {"Switch { id: other; checked: true }"},
     {"press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checked, other.checked, button.autoExclusive]", "[true,true,false]"}}},
};

class EstrelSwitchState : public EstrelToggleStates, public testing::WithParamInterface<EstrelToggleState>
{};

TEST_P(EstrelSwitchState, ShowsItsLook) { expectState(estrelSwitch, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelSwitchState, testing::ValuesIn(switchStates),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EstrelCommon, EstrelSwitchState, testing::ValuesIn(estrelCommonToggleStates()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
