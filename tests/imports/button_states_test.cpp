// The Estrel Button in each state its template can reach: the fill, the hover border, the icon and text
// colours, the implicit size and the paddings, read through the engine; and in each state every binding
// of the button evaluated natively and by the interpreter alike.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_button_look_states.h"
#include "estrel_button_states.h"

namespace {

using namespace estrel_button_colours;

using Look = EstrelButtonLook;
using Size = EstrelButtonSize;
using Paddings = EstrelButtonPaddings;

struct ButtonState
{
    const char *name;
    EstrelApplicationSource source;
    std::vector<const char *> steps;
    Look look;
    Size size;
    Paddings paddings = {4, 4, 8, 8};
    // Further expressions of the state and their printed values.
    std::vector<std::pair<const char *, const char *>> also = {};
};

void PrintTo(const ButtonState &state, std::ostream *out) { *out << state.name; }

constexpr Size iconAndText = {44, true, 32};

// The states of the shared table with icon and text, then those of the Button's sizes and paddings.
const std::vector<ButtonState> buttonStates = estrelButtonStateTable<ButtonState>(
    {"", {}, {}, idle, iconAndText},
    {
        {"IconOnly",
         {"", "text: \"\""},
         {},
         idle,
         {36, false, 32},
         {4, 4, 8, 8},
         {{"[button.icon.width, button.icon.height]", "[20,20]"}}},
        {"Empty",
         {"", "text: \"\"; icon.name: \"\""},
         {},
         idle,
         {32, false, 32},
         {4, 4, 8, 8},
         {{"[button.implicitContentWidth, button.implicitContentHeight]", "[0,0]"}}},
        {"EmptyWithInsets",
         {"", "text: \"\"; icon.name: \"\"; leftInset: 3; rightInset: 2; topInset: 5"},
         {},
         idle,
         {37, false, 37}},
        {"Padding12", {"", "padding: 12"}, {}, idle, {52, true, 36}, {8, 8, 12, 12}, {{"button.verticalPadding", "8"}}},
        {"Padding2", {"", "padding: 2"}, {}, idle, {32, true, 32}, {-2, -2, 2, 2}, {{"button.verticalPadding", "-2"}}},
    });

class EstrelButtonState : public EstrelButtonStates, public testing::WithParamInterface<ButtonState>
{};

TEST_P(EstrelButtonState, ShowsItsLook) { expectState(GetParam(), "border.color"); }

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelButtonState, testing::ValuesIn(buttonStates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
