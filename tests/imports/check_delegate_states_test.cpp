// The Estrel CheckDelegate in each state that its template reaches: the delegate box and its indicator at
// the trailing edge, with every binding evaluated natively and by the interpreter alike; the check states,
// partial one included, show only through the indicator.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_delegate_states.h"

namespace {

// In these rows the look's first flag is true where the pointer is left over the delegate or it is
// highlighted, and the third only where it is highlighted. Clicks leave the pointer hovering: the
// tristate row without a final unhover expects lightListLow, while those that end with it expect
// lightAltMediumLow and false. The row that assigns Unchecked to a partial delegate guards a
// change that checked cannot reveal, as it is false at both 1 and 0; an indicator that followed
// checked alone would stay at 1.
const EstrelDelegateState checkDelegateStates[] = {
    {"AClickChecksIt",
     {},
     {"press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[2,true,2]"},
      {"button.indicator.fillColor", "#FF3E65FF"}}},
    {"ASecondClickUnchecksIt",
     {},
     {"press", "release", "press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[0,false,0]"}}},
    {"TristateCyclesThroughThePartialState",
     {"", "tristate: true"},
     {"press", "release"},
     {true, lightListLow, false, 0.4, lightInk},
     {},
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[1,false,1]"}}},
    {"TristateAfterThreeClicksIsUncheckedAgain",
     {"", "tristate: true"},
     {"press", "release", "press", "release", "press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[0,false,0]"}}},
    {"PartialStateSetByTheApplicationOnATwoStateDelegate",
     {"", "checkState: CheckDelegate.PartiallyChecked"},
     {"press", "release", "unhover"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[2,true,2]"}}},
    {"PartialStateLeftForUncheckedReachesTheIndicator",
     {"", "checkState: CheckDelegate.PartiallyChecked"},
     {"button.checkState = CheckDelegate.Unchecked"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[0,false,0]"}}},
    {"CheckedGivesTheCheckedState",
     {"", "checked: true; highlighted: true"},
     {},
     {true, lightAltMediumLow, true, 0.4, lightInk},
     {},
     {{"[button.checkState, button.indicator.checkState]", "[2,2]"}}},
    {"ACheckStateOutsideTheEnumerationIsRefusedWhereTheDelegateIsDeclared",
     {"", "checkState: CheckDelegate.PartiallyChecked"},
     {"button.checkState = 7"},
     {false, lightAltMediumLow, false, 0.4, lightInk},
     {},
     {{"[button.checkState, button.indicator.checkState]", "[1,1]"}},
     {"/estrel-test/Application.morl:7:5: checkState: 7 is not Unchecked (0), PartiallyChecked (1) or Checked "
      "(2); ignored"}},
};

// The fixture base brings the checks and WithParamInterface brings GetParam, which hands the
// single test body below one row per run.
class EstrelCheckDelegateState : public EstrelDelegateStates, public testing::WithParamInterface<EstrelDelegateState>
{};

// Rows from all three tables below pass through this one call, so an expectation that holds only
// for this control belongs in the table above, not in the shared ones.
TEST_P(EstrelCheckDelegateState, ShowsItsLook) { expectState(estrelCheckDelegate, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelCheckDelegateState, testing::ValuesIn(checkDelegateStates),
                         [](const auto &info) { return std::string(info.param.name); });
// ValuesIn copies the rows while the tests are being registered, so the range the function returns
// need not outlive that call.
INSTANTIATE_TEST_SUITE_P(EstrelCheckable, EstrelCheckDelegateState, testing::ValuesIn(estrelCheckableDelegateStates()),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EstrelCommon, EstrelCheckDelegateState, testing::ValuesIn(estrelCommonDelegateStates()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
