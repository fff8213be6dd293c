// The Estrel RoundButton in each state its template can reach: the fill, the hover border, their shared
// radius, the icon and text colours, the implicit size and the paddings, read through the engine; and in
// each state every binding of the round button evaluated natively and by the interpreter alike.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "estrel_button_look_states.h"
#include "estrel_button_states.h"

namespace {

using namespace estrel_button_colours;

struct RoundButtonState
{
    const char *name;
    EstrelApplicationSource source;
    std::vector<const char *> steps;
    EstrelButtonLook look; // the part is the hover border
    EstrelButtonSize size;
    // The radius of the fill and of the border; unset, half the smaller side of the button.
    double radius = 18;
    EstrelButtonPaddings paddings = {8, 8, 8, 8};
    std::vector<std::pair<const char *, const char *>> also = {};
};

void PrintTo(const RoundButtonState &state, std::ostream *out) { *out << state.name; }

// Icon and text side by side: 36 high with paddings of 8 above and below the icon.
constexpr EstrelButtonSize iconAndText = {44, true, 36};

// The states of the shared table with icon and text, then those of the RoundButton's radius, sizes and
// paddings.
const std::vector<RoundButtonState> roundButtonStates = estrelButtonStateTable<RoundButtonState>(
    {"", {}, {}, idle, iconAndText},
    {
        {"RadiusZeroIsSquare", {"", "radius: 0"}, {"hover"}, hovered, iconAndText, 0},
        {"RadiusOfTheApplication", {"", "radius: 5"}, {"hover"}, hovered, iconAndText, 5},
        {"RadiusFollowsTheSize", {}, {"button.width = 100", "button.height = 60"}, idle, iconAndText, 30},
        {"RadiusResetFollowsTheSizeAgain", {"", "radius: 4"}, {"button.radius = undefined"}, idle, iconAndText, 18},
        {"IconOnly",
         {"", "text: \"\""},
         {},
         idle,
         {36, false, 36},
         18,
         {8, 8, 8, 8},
         {{"[button.implicitContentWidth, button.implicitContentHeight]", "[20,20]"}}},
        {"Empty", {"", "text: \"\"; icon.name: \"\""}, {}, idle, {32, false, 32}, 16},
        {"EmptyWithInsets",
         {"", "text: \"\"; icon.name: \"\"; leftInset: 3; rightInset: 2; topInset: 5"},
         {},
         idle,
         {37, false, 37},
         18.5},
        {"Padding12", {"", "padding: 12"}, {}, idle, {52, true, 44}, 22, {12, 12, 12, 12}},
    });

class EstrelRoundButtonState : public EstrelButtonStates, public testing::WithParamInterface<RoundButtonState>
{
protected:
    EstrelRoundButtonState() { controlType = "RoundButton"; }
};

TEST_P(EstrelRoundButtonState, ShowsItsLook)
{
    const RoundButtonState &state = GetParam();
    expectState(state, "border.color");
    const std::string radius = number(state.radius);
    EXPECT_EQ(eval("[button.radius, button.background.radius, button.background.children[0].radius]"),
              "[" + radius + "," + radius + "," + radius + "]");
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelRoundButtonState, testing::ValuesIn(roundButtonStates),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
