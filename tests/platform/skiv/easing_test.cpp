// Easing curves: reference values of the curves the documents use, and the ends of every curve.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/easing.h>

namespace {

using Easing = VelSkivEasingCurve;

struct EasingCase
{
    Easing::Type type;
    double progress;
    double value;
};

// InOutCubic is 4t^3 in its first half, so 0.25 gives 0.0625, and the mirror image in its second,
// so 0.75 gives 1 - 0.0625. OutInCubic at 0.25 is half of OutCubic at 0.5. The last two rows pass
// progress outside 0 to 1 and expect the value at the nearer end.
const EasingCase easingCases[] = {
    {Easing::Linear, 0.3, 0.3},
    {Easing::InQuad, 0.5, 0.25},
    {Easing::OutQuad, 0.5, 0.75},
    {Easing::InCubic, 0.5, 0.125},
    {Easing::OutCubic, 0.5, 0.875},
    {Easing::InOutCubic, 0.25, 0.0625},
    {Easing::InOutCubic, 0.75, 0.9375},
    {Easing::OutInCubic, 0.25, 0.4375},
    {Easing::InQuint, 0.5, 0.03125},
    {Easing::OutQuint, 0.5, 0.96875},
    {Easing::InOutQuint, 0.5, 0.5},
    {Easing::InQuart, 0.5, 0.0625},
    {Easing::InSine, 0.5, 1 - std::sqrt(0.5)},
    {Easing::OutCirc, 0.5, std::sqrt(0.75)},
    {Easing::OutCubic, -1, 0},
    {Easing::OutCubic, 2, 1},
};

TEST(EasingCurve, GivesTheReferenceValues)
{
    for (const EasingCase &c : easingCases)
        EXPECT_NEAR(Easing::valueForProgress(c.type, c.progress), c.value, 1e-12)
            << "type " << c.type << " at " << c.progress;
}

TEST(EasingCurve, EveryCurveRunsFromZeroToOne)
{
    // Steps through the enumerators as integers, so a type placed after OutInCirc is not covered
    // until this bound moves.
    for (int type = Easing::Linear; type <= Easing::OutInCirc; ++type) {
        EXPECT_NEAR(Easing::valueForProgress(Easing::Type(type), 0), 0, 1e-12) << type;
        EXPECT_NEAR(Easing::valueForProgress(Easing::Type(type), 1), 1, 1e-12) << type;
    }
}

TEST(EasingCurve, AnUnknownTypeIsRefused)
{
    VelLogCapture capture;
    Easing easing(nullptr, Easing::OutQuint);
    // The refused type leaves the curve at OutQuint; the capture is made first so that it sees the
    // message.
    easing.setType(Easing::Type(99));
    EXPECT_EQ(easing.type(), Easing::OutQuint);
    EXPECT_THAT(capture.messages(), testing::ElementsAre("Easing: unknown easing type 99"));
}

} // namespace
