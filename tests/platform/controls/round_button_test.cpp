// The round button's radius: half the smaller side until it is set, the set value until it is reset, and a
// notification whenever the value changes.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/controls/round_button.h>

#include "../skiv/signal_counter.h"

namespace {

// Holds one way of changing the button, the radius expected afterwards, and how many times
// radiusChanged fires during the change itself.
struct RadiusCase
{
    const char *name;
    std::function<void(VelSkivRoundButton &)> change;
    double radius;
    int notifications;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const RadiusCase &c, std::ostream *out) { *out << c.name; }

// Each case starts from a button of 40 x 30, whose radius is 15.
const RadiusCase radiusCases[] = {
    {"WiderKeepsTheSmallerSide", [](VelSkivRoundButton &b) { b.setWidth(80); }, 15, 0},
    {"LowerFollows", [](VelSkivRoundButton &b) { b.setHeight(20); }, 10, 1},
    {"TheOtherSideBecomesTheSmaller", [](VelSkivRoundButton &b) { b.setHeight(50); }, 20, 1},
    {"FollowsTheImplicitSize",
     [](VelSkivRoundButton &b) {
         // Both explicit sides must go before the implicit ones count; the radius ends at 24 / 2 =
         // 12.
         b.resetWidth();
         b.resetHeight();
         b.setImplicitSize(24, 36);
     },
     12, 2},
    {"ZeroSizeIsSquare", [](VelSkivRoundButton &b) { b.setWidth(0); }, 0, 1},
    {"NegativeSizeGivesNoNegativeRadius", [](VelSkivRoundButton &b) { b.setHeight(-8); }, 0, 1},
    {"SetStaysThroughResizing",
     [](VelSkivRoundButton &b) {
         // Only this step notifies. Width 2 would give 1 if the radius still followed.
         b.setRadius(4);
         b.setHeight(100);
         b.setWidth(2);
     },
     4, 1},
    {"SetToTheValueItFollowedStopsFollowing",
     [](VelSkivRoundButton &b) {
         // Equal to the current 15, so nothing fires, yet it counts as set: height 10 would
         // otherwise give 5.
         b.setRadius(15);
         b.setHeight(10);
     },
     15, 0},
    {"ZeroSetIsKept",
     [](VelSkivRoundButton &b) {
         // Zero is a value like others, not a mark for unset; following would give 15 here.
         b.setRadius(0);
         b.setWidth(60);
     },
     0, 1},
    {"ResetFollowsTheSizeAgain",
     [](VelSkivRoundButton &b) {
         // 15 to 4 notifies once, and the reset to 40 / 2 = 20 a second time.
         b.setRadius(4);
         b.setHeight(60);
         b.resetRadius();
     },
     20, 2},
    {"ResetWhileFollowingChangesNothing", [](VelSkivRoundButton &b) { b.resetRadius(); }, 15, 0},
};

class RoundButtonRadius : public ::testing::TestWithParam<RadiusCase>
{};

TEST_P(RoundButtonRadius, FollowsTheSizeUntilSet)
{
    VelSkivRoundButton button;
    button.setWidth(40);
    button.setHeight(30);
    ASSERT_EQ(button.radius(), 15);
    // Connected after the sizes are set, so the setup's own changes are not counted.
    SignalCounter counter(&button, {"radiusChanged"});
    GetParam().change(button);
    EXPECT_EQ(button.radius(), GetParam().radius);
    EXPECT_EQ(int(counter.fired().size()), GetParam().notifications);
}

INSTANTIATE_TEST_SUITE_P(Controls, RoundButtonRadius, ::testing::ValuesIn(radiusCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
