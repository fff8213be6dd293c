// The Estrel SwitchDelegate in each state that its template reaches: the delegate box and its indicator at
// the trailing edge, with every binding evaluated natively and by the interpreter alike; a click moves the
// knob to the trailing end of the track.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_delegate_states.h"

namespace {

const EstrelDelegateState switchDelegateStates[] = {
    {"AClickTurnsItOn",
     {},
     {"press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checked, button.indicator.knobPosition]", "[true,1]"}}},
    {"ASecondClickTurnsItOff",
     {},
     {"press", "release", "press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checked, button.indicator.knobPosition]", "[false,0]"}}},
    {"OnAndMirroredHasTheKnobAtTheLeft",
     {"", "checked: true; LayoutMirroring.enabled: true"},
     {},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {.mirrored = true},
     {{"button.indicator.knobPosition", "0"}}},
    {"NotOfAGroup",
     {"SwitchDelegate { id: other; checked: true }"},
     {"press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checked, other.checked, button.autoExclusive]", "[true,true,false]"}}},
};

class EstrelSwitchDelegateState : public EstrelDelegateStates, public testing::WithParamInterface<EstrelDelegateState>
{};

TEST_P(EstrelSwitchDelegateState, ShowsItsLook) { expectState(estrelSwitchDelegate, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelSwitchDelegateState, testing::ValuesIn(switchDelegateStates),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EstrelCheckable, EstrelSwitchDelegateState, testing::ValuesIn(estrelCheckableDelegateStates()),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EstrelCommon, EstrelSwitchDelegateState, testing::ValuesIn(estrelCommonDelegateStates()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
