// The Estrel CheckBox in each state that its template reaches: where the indicator sits, the text item's
// paddings and look, the implicit size, and every binding evaluated natively and by the interpreter alike;
// the check states, partial one included, show only through the indicator.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_toggle_states.h"

namespace {

using enum EstrelIndicatorPlace;

// The check state runs 0 unchecked, 1 partial, 2 checked. With tristate a click steps 0 to 1 to 2
// and back to 0, so one click expects [1,false,1] and three expect [0,false,0]; checked stays
// false at 1. Without tristate a click on a partial box goes straight to 2. The row that assigns 7
// expects the declared 1 to survive, and its message carries the place of the declaration, so 7:5
// changes if the generated source gains or loses lines above it.
const EstrelToggleState checkBoxStates[] = {
    {"TristateCyclesThroughThePartialState",
     {"", "tristate: true"},
     {"press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[1,false,1]"},
      {"button.indicator.fillColor", "#FF3E65FF"}}},
    {"TristateAfterThreeClicksIsUncheckedAgain",
     {"", "tristate: true"},
     {"press", "release", "press", "release", "press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[0,false,0]"},
      {"button.indicator.fillColor", "#00000000"}}},
    {"PartialStateSetByTheApplicationOnATwoStateBox",
     {"", "checkState: CheckBox.PartiallyChecked"},
     {"press", "release", "unhover"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checkState, button.checked, button.indicator.checkState]", "[2,true,2]"}}},
    {"CheckedGivesTheCheckedState",
     {"", "checked: true"},
     {},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checkState, button.indicator.checkState]", "[2,2]"}}},
    {"ACheckStateOutsideTheEnumerationIsRefusedWhereTheBoxIsDeclared",
     {"", "checkState: CheckBox.PartiallyChecked"},
     {"button.checkState = 7"},
     Leading,
     false,
     estrelLightInk,
     1,
     {{"[button.checkState, button.indicator.checkState]", "[1,1]"}},
     0,
     {"/estrel-test/Application.morl:7:5: checkState: 7 is not Unchecked (0), PartiallyChecked (1) or Checked "
      "(2); ignored"}},
};

class EstrelCheckBoxState : public EstrelToggleStates, public testing::WithParamInterface<EstrelToggleState>
{};

// The control is passed beside the row, so a row names no control itself and a shared table can
// run on this one.
TEST_P(EstrelCheckBoxState, ShowsItsLook) { expectState(estrelCheckBox, GetParam()); }

// GoogleTest takes the returned name as the last part of the test's name, so each row's name must
// be unique within its table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Estrel, EstrelCheckBoxState, testing::ValuesIn(checkBoxStates),
                         [](const auto &info) { return std::string(info.param.name); });
// The prefix must differ from the one above, since both instantiate the same suite; a row name may
// then recur in both tables.
INSTANTIATE_TEST_SUITE_P(EstrelCommon, EstrelCheckBoxState, testing::ValuesIn(estrelCommonToggleStates()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
