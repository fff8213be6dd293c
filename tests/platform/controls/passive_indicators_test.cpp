// The templates of the two passive indicators: the progress bar's range, its position as drawn when mirrored
// and what it refuses; the busy indicator's running state.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../skiv/document_fixture.h"
#include "../skiv/signal_counter.h"

namespace {

struct ProgressCase
{
    const char *name;
    const char *settings; // of the bar, inside an application whose mirroring a step may turn on
    const char *step;     // script run after creation, or empty
    const char *expected; // [value, position, visualPosition]
};

void PrintTo(const ProgressCase &c, std::ostream *out) { *out << c.name; }

// The position is (value - from) / (to - from): 75 between 50 and 150 gives 0.25, and 2 from 10
// down to 0 gives -8 / -10 = 0.8. Mirrored, the drawn position is 1 minus that. A value written
// before its bounds is kept until they are known: 75 is beyond the default range of 0 to 1 and
// still survives.
const ProgressCase progressCases[] = {
    {"Defaults", "", "", "[0,0,0]"},
    {"Partway", "to: 200; value: 50", "", "[50,0.25,0.25]"},
    {"MirroredIsDrawnFromTheOtherEnd", "to: 200; value: 50; LayoutMirroring.enabled: true", "", "[50,0.25,0.75]"},
    {"MirroringTurnedOnByTheApplication", "to: 200; value: 50", "app.LayoutMirroring.childrenInherit = true",
     "[50,0.25,0.75]"},
    {"MirroringTurnedOffAgain", "to: 200; value: 50; LayoutMirroring.enabled: true",
     "bar.LayoutMirroring.enabled = false", "[50,0.25,0.25]"},
    {"ValueSetBeforeTheBounds", "value: 75; from: 50; to: 150", "", "[75,0.25,0.25]"},
    {"ValueBeyondTheBoundsIsBroughtIn", "to: 10; value: 30", "", "[10,1,1]"},
    {"ReversedBounds", "from: 10; to: 0; value: 2", "", "[2,0.8,0.8]"},
    {"InfiniteValueGoesToTheBoundItPointsAt", "to: 10; value: 5", "bar.value = -Infinity", "[0,0,0]"},
    {"BoundsMovedPastTheValue", "to: 10; value: 5", "bar.from = 8", "[8,0,0]"},
};

class ProgressBarRange : public SkivDocument, public ::testing::WithParamInterface<ProgressCase>
{};

TEST_P(ProgressBarRange, PlacesTheValue)
{
    const ProgressCase &c = GetParam();
    // The application is mirrored but does not pass it on, so the bar starts unmirrored. The step
    // that sets `childrenInherit` is what makes the mirroring reach it.
    const std::string source = std::string("import VelkSkiv\nimport VelkSkiv.Templates as T\nItem {\n    id: app\n"
                                           "    LayoutMirroring.enabled: true\n    LayoutMirroring.childrenInherit: "
                                           "false\n    T.ProgressBar { id: bar; ") +
                               c.settings + " }\n}\n";
    ASSERT_TRUE(load(source)) << testing::PrintToString(errors());
    if (*c.step)
        eval(c.step);
    EXPECT_EQ(eval("[bar.value, bar.position, bar.visualPosition]"), c.expected);
    // Values outside the bounds, infinite ones included, are brought in without a message.
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Controls, ProgressBarRange, ::testing::ValuesIn(progressCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SkivDocument, ProgressBarNotifiesTheDrawnPositionWhenTheMirroringTurnsIt)
{
    ASSERT_TRUE(load("import VelkSkiv\nimport VelkSkiv.Templates\nProgressBar { value: 0.5 }\n"))
        << testing::PrintToString(errors());
    SignalCounter counter(root.get(), {"positionChanged", "visualPositionChanged"});
    eval("LayoutMirroring.enabled = true"); // the middle drawn from either end is the middle
    eval("value = 0.25");
    eval("LayoutMirroring.enabled = false");
    // Turning the mirroring on at 0.5 gives 1 - 0.5, the same, so nothing fires. The value 0.25
    // moves the position and the drawn one, to 0.75. Turning it off takes the drawn one back to
    // 0.25 and leaves the position alone.
    EXPECT_THAT(counter.fired(),
                testing::ElementsAre("positionChanged", "visualPositionChanged", "visualPositionChanged"));
    EXPECT_EQ(eval("visualPosition"), "0.25");
}

TEST_F(SkivDocument, ProgressBarRefusesBoundsAndValuesThatAreNoUsableNumbers)
{
    ASSERT_TRUE(load("import VelkSkiv.Templates\nProgressBar {\n    to: 10; value: 4\n}\n"))
        << testing::PrintToString(errors());
    for (const char *script : {"from = -Infinity", "to = NaN", "value = NaN"})
        eval(script);
    // Nothing of the three writes is left: the position is still 4 / 10, and the bar has not
    // become indeterminate.
    EXPECT_EQ(eval("[from, to, value, position, indeterminate]"), "[0,10,4,0.4,false]");
    EXPECT_THAT(log.messages(),
                testing::ElementsAre("/skiv-test/main.morl:2:1: from: -Infinity is not a finite number; it stays 0",
                                     "/skiv-test/main.morl:2:1: to: NaN is not a finite number; it stays 10",
                                     "/skiv-test/main.morl:2:1: value: NaN is not a number; it stays 4"));
}

// A progress bar does not step: neither the step size nor its notification is there for a document.
TEST_F(SkivDocument, ProgressBarHasNoStepSize)
{
    // Each line is tried in a document of its own, as one refused line is enough to make loading
    // fail.
    for (const char *line : {"stepSize: 1", "onStepSizeChanged: {}"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(load(std::string("import VelkSkiv.Templates\nProgressBar {\n    ") + line + "\n}\n"));
    }
    // A slider accepts the same handler, which shows that the name is refused for the progress bar
    // and not unknown altogether. The handler sets the value to 1 as soon as the step size
    // changes.
    ASSERT_TRUE(load("import VelkSkiv.Templates\nSlider {\n    onStepSizeChanged: value = 1\n}\n"))
        << testing::PrintToString(errors());
    eval("stepSize = 0.5");
    EXPECT_EQ(eval("[stepSize, value]"), "[0.5,1]");
}

TEST_F(SkivDocument, BusyIndicatorRunsUntilToldOtherwise)
{
    ASSERT_TRUE(load("import VelkSkiv.Templates\nBusyIndicator {}\n")) << testing::PrintToString(errors());
    SignalCounter counter(root.get(), {"runningChanged"});
    EXPECT_EQ(eval("running"), "true");
    eval("running = false");
    // The repeated write is no change, so a single notification is expected.
    eval("running = false");
    EXPECT_EQ(eval("running"), "false");
    EXPECT_THAT(counter.fired(), testing::ElementsAre("runningChanged"));
}

} // namespace
