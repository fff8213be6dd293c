// The Estrel RadioButton in each state that its template reaches: where the indicator sits, the text item's
// paddings and look, the implicit size, and every binding evaluated natively and by the interpreter alike;
// a click takes the check from the radio button beside it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_toggle_states.h"

namespace {

using enum EstrelIndicatorPlace;

const EstrelToggleState radioButtonStates[] = {
    {"AClickTakesTheCheckFromTheRadioButtonBeside",
     {"RadioButton { id: other; checked: true }"},
     {"press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checked, other.checked, button.indicator.checkState, other.indicator.checkState]",
       "[true,false,2,0]"}}},
    {"ASecondClickKeepsItChecked",
     {},
     {"press", "release", "press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checked, button.autoExclusive]", "[true,true]"}}},
    {"ADisabledRadioButtonKeepsItsStateAndItsSiblings",
     {"RadioButton { id: other; checked: true }", "enabled: false"},
     {"button.click()"},
     Leading,
     false,
     estrelLightInk,
     0.2,
     {{"[button.checked, other.checked]", "[false,true]"}}},
    {"ACheckBoxBesideIsNotOfTheGroup",
     {"CheckBox { id: other; checked: true }"},
     {"press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checked, other.checked]", "[true,true]"}}},
};

class EstrelRadioButtonState : public EstrelToggleStates, public testing::WithParamInterface<EstrelToggleState>
{};

TEST_P(EstrelRadioButtonState, ShowsItsLook) { expectState(estrelRadioButton, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelRadioButtonState, testing::ValuesIn(radioButtonStates),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EstrelCommon, EstrelRadioButtonState, testing::ValuesIn(estrelCommonToggleStates()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
