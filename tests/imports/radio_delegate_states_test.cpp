// The Estrel RadioDelegate in each state that its template reaches: the delegate box and its indicator at
// the trailing edge, with every binding evaluated natively and by the interpreter alike; a click checks it
// and unchecks the auto-exclusive buttons beside it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_delegate_states.h"

namespace {

const EstrelDelegateState radioDelegateStates[] = {
    {"AClickChecksIt",
     {},
     {"press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checked, button.autoExclusive, button.indicator.checkState]", "[true,true,2]"}}},
    {"AClickOnTheCheckedOneKeepsIt",
     {},
     {"press", "release", "press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checked, button.indicator.checkState]", "[true,2]"}}},
    {"AClickUnchecksTheRadiosBeside",
     {"RadioDelegate { id: other; checked: true }\n    RadioButton { id: radio; checked: true }"},
     {"press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checked, other.checked, radio.checked]", "[true,false,false]"}, {"other.indicator.checkState", "0"}}},
    {"CheckedByTheApplicationUnchecksTheOneBeside",
     {"RadioDelegate { id: other; checked: true }"},
     {"button.checked = true"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checked, other.checked]", "[true,false]"}}},
    {"ARadioUnderAnotherParentIsOfAnotherGroup",
     {"Item { RadioDelegate { id: other; checked: true } }"},
     {"press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checked, other.checked]", "[true,true]"}}},
};

class EstrelRadioDelegateState : public EstrelDelegateStates, public testing::WithParamInterface<EstrelDelegateState>
{};

TEST_P(EstrelRadioDelegateState, ShowsItsLook) { expectState(estrelRadioDelegate, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelRadioDelegateState, testing::ValuesIn(radioDelegateStates),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EstrelCheckable, EstrelRadioDelegateState, testing::ValuesIn(estrelCheckableDelegateStates()),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EstrelCommon, EstrelRadioDelegateState, testing::ValuesIn(estrelCommonDelegateStates()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
