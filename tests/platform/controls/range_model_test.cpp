// The range model: value kept between the bounds in either order, positions, stepping, what it refuses and
// the value given before the bounds while the owner is created.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/object.h>
#include <velk/controls/range_model.h>

namespace {

// Drives the range model alone, with a bare VelObject as its owner and no control around it.
// Setters return a mask of what they changed, zero when nothing did, and the tests compare that
// mask as well as the state afterwards. Normally a new bound pulls the value in at once; between
// beginCreation and finishCreation the value waits and is clamped at the end. The owner is
// declared before the model so that it outlives it.
constexpr double inf = std::numeric_limits<double>::infinity();
// Ordered comparisons with NaN are false, so a clamp made of comparisons alone could let it
// through.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using Model = VelSkivRangeModel;

struct Bounds
{
    const char *name;
    double from, to, value;
    // Expected results: the clamped value and (value_ - from) / (to - from). From 10 to 0 with 2.5
    // that is -7.5 / -10 = 0.75.
    double value_, position;
};

class RangeBounds : public ::testing::TestWithParam<Bounds>
{};

TEST_P(RangeBounds, KeepsTheValueBetweenThemAndPlacesIt)
{
    const Bounds &c = GetParam();
    VelObject owner;
    Model model(&owner);
    model.setTo(c.to);
    model.setFrom(c.from);
    // Set last, so that it meets the final bounds and not the ones the model starts with.
    model.setValue(c.value);
    EXPECT_EQ(model.value(), c.value_);
    EXPECT_DOUBLE_EQ(model.position(), c.position);
}

// An empty range gives position 0 instead of dividing by zero, and an infinite value is clamped,
// not refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeBounds,
    ::testing::Values(Bounds{"Inside", 0, 10, 2.5, 2.5, 0.25}, Bounds{"AboveTo", 0, 10, 12, 10, 1},
                      Bounds{"BelowFrom", -5, 5, -9, -5, 0}, Bounds{"FromAboveTo", 10, 0, 2.5, 2.5, 0.75},
                      Bounds{"FromAboveToValueOutside", 10, 0, 20, 10, 0}, Bounds{"EmptyRange", 3, 3, 7, 3, 0},
                      Bounds{"InfiniteValue", 0, 10, inf, 10, 1}, Bounds{"NegativeInfiniteValue", 0, 10, -inf, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RangeModel, ABoundChangeBringsTheValueIntoTheRangeAndSaysWhatChanged)
{
    VelObject owner;
    Model model(&owner, 0, 10, 8);
    EXPECT_EQ(model.setTo(4), Model::To | Model::Value | Model::Position);
    EXPECT_EQ(model.value(), 4);
    EXPECT_EQ(model.setFrom(-4), unsigned(Model::From)); // still at the end of the range
    // The value stays 4 while the range becomes -4..12, so the position drops from 1 to 8 / 16.
    EXPECT_EQ(model.setTo(12), Model::To | Model::Position);
    EXPECT_DOUBLE_EQ(model.position(), 0.5);
    EXPECT_EQ(model.setFrom(-4), 0u);
    EXPECT_EQ(model.setValue(0), Model::Value | Model::Position);
}

TEST(RangeModel, RefusesWhatIsNotANumberWithAWarningAndKeepsItsState)
{
    struct Case
    {
        const char *name;
        unsigned (Model::*set)(double);
        double argument;
    };
    const Case cases[] = {
        {"NaN value", &Model::setValue, nan},        {"NaN from", &Model::setFrom, nan},
        {"infinite from", &Model::setFrom, -inf},    {"infinite to", &Model::setTo, inf},
        {"negative step", &Model::setStepSize, -1},  {"NaN step", &Model::setStepSize, nan},
        {"infinite step", &Model::setStepSize, inf},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VelObject owner;
        Model model(&owner, 0, 10, 5);
        model.setStepSize(1);
        // Created after the setup, so the single entry counted below comes from the refused call.
        const VelLogCapture log;
        EXPECT_EQ((model.*c.set)(c.argument), 0u);
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(model.from(), 0);
        EXPECT_EQ(model.to(), 10);
        EXPECT_EQ(model.value(), 5);
        EXPECT_EQ(model.stepSize(), 1);
    }
}

TEST(RangeModel, ValueAtAPositionSnapsToTheStepFromTheStartOfTheRange)
{
    struct Case
    {
        double from, to, step, position, value;
    };
    // Steps count from the start of the range and round to the nearest: 10..0 by 3 at 0.5 is 5 / 3
    // steps, rounded to 2, so 10 - 6 = 4. The last whole step can fall short of the end, as 9 does
    // in 0..10.
    const Case cases[] = {
        {0, 100, 0, 0.333, 33.3}, {0, 100, 10, 0.333, 30}, {0, 100, 10, 0.36, 40},
        {5, 105, 10, 0.5, 55},    {0, 10, 3, 1, 9},        {10, 0, 3, 0.5, 4},
        {0, 10, 1, -2, 0},        {0, 10, 1, 7, 10},       {0, 10, 1, nan, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to << " step " << c.step << " at " << c.position);
        VelObject owner;
        Model model(&owner, c.from, c.to);
        model.setStepSize(c.step);
        EXPECT_DOUBLE_EQ(model.valueAt(c.position), c.value);
    }
}

TEST(RangeModel, KeepsAValueGivenBeforeTheBoundsWhileTheOwnerIsCreated)
{
    for (const double given : {50.0, 500.0}) {
        SCOPED_TRACE(given);
        VelObject owner;
        Model model(&owner);
        model.beginCreation();
        model.setValue(given);
        model.setFrom(10);
        EXPECT_EQ(model.value(), given);
        model.setTo(100);
        // 50 already fits 10..100, so nothing is reported; 500 comes down to 100 with the Value
        // flag alone.
        EXPECT_EQ(model.finishCreation(), given > 100 ? unsigned(Model::Value) : 0u);
        EXPECT_EQ(model.value(), std::min(given, 100.0));
    }
}

TEST(RangeModel, VisualPositionCountsFromTheFarEndWhenVerticalOrMirrored)
{
    EXPECT_DOUBLE_EQ(Model::visualPosition(0.25, false, false), 0.25);
    EXPECT_DOUBLE_EQ(Model::visualPosition(0.25, true, false), 0.75);
    EXPECT_DOUBLE_EQ(Model::visualPosition(0.25, false, true), 0.75);
    EXPECT_DOUBLE_EQ(Model::visualPosition(0.25, true, true), 0.75);
}

} // namespace
