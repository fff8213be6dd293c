// The Estrel ItemDelegate in each state that its template reaches: the state background and the accent
// overlay, the icon and text colours, the paddings and the implicit size, with every binding evaluated
// natively and by the interpreter alike. It gives no indicator; one that an application gives counts in the
// height only.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_delegate_states.h"

namespace {

const EstrelDelegateState itemDelegateStates[] = {
    {"AClickChecksNothing",
     {},
     {"press", "release"},
     {true, lightListLow, false, 0.4, lightInk},
     {},
     {{"[button.checkable, button.checked, button.highlighted]", "[false,false,false]"},
      {"[button.indicator, button.implicitIndicatorHeight]", "[null,0]"}}},
    {"AnIndicatorOfTheApplicationCountsInTheHeightOnly",
     {"", "indicator: Item { implicitWidth: 50; implicitHeight: 60 }"},
     {},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.implicitIndicatorHeight, button.implicitHeight]", "[60,84]"}}},
};

class EstrelItemDelegateState : public EstrelDelegateStates, public testing::WithParamInterface<EstrelDelegateState>
{};

TEST_P(EstrelItemDelegateState, ShowsItsLook) { expectState(estrelItemDelegate, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelItemDelegateState, testing::ValuesIn(itemDelegateStates),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EstrelCommon, EstrelItemDelegateState, testing::ValuesIn(estrelCommonDelegateStates()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
