// The painted items of VelkSkiv.Controls.Estrel.impl that animate, run through the engine: the progress bar's
// filled part and its indeterminate sweep, the busy indicator's dots, their loops on the engine's clock only
// while they are shown and have something to show, and the values they refuse.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../skiv/document_fixture.h"

namespace {

const char *animatedDocument = R"(import VelkSkiv
import VelkSkiv.Controls.Estrel.impl
Item {
    id: app
    ProgressBarImpl { id: bar; width: 200; progress: 0.25 }
    BusyIndicatorImpl { id: busy }
})";

// A step: "advance MS" moves the engine's clock; any other script runs in the document and, with `expected`,
// is checked against what it printed.
struct Step
{
    const char *script;
    const char *expected = nullptr;
};

struct AnimatedCase
{
    const char *name;
    std::vector<Step> steps;
    std::vector<std::string> warnings = {};
};

void PrintTo(const AnimatedCase &c, std::ostream *out) { *out << c.name; }

const AnimatedCase animatedCases[] = {
    {"OwnImplicitSizes",
     {{"[bar.implicitWidth, bar.implicitHeight, busy.implicitWidth, busy.implicitHeight]", "[100,10,20,20]"}}},
    {"TheBarFillsItsProgressOfItsWidth",
     {{"bar.filledWidth", "50"},
      {"bar.width = 100"},
      {"bar.filledWidth", "25"},
      {"bar.progress = 1"},
      {"bar.filledWidth", "100"}}},
    {"ProgressIsClamped",
     {{"bar.progress = 1.5"},
      {"[bar.progress, bar.filledWidth]", "[1,200]"},
      {"bar.progress = -Infinity"},
      {"[bar.progress, bar.filledWidth]", "[0,0]"}}},
    {"ProgressThatIsNoNumberChangesNothing",
     {{"bar.progress = NaN"}, {"bar.progress", "0.25"}},
     {"/skiv-test/main.morl:5:5: a progress that is not a number is ignored"}},
    {"ADeterminateBarDoesNotSweep", {{"advance 500"}, {"bar.phase", "0"}}},
    {"AnIndeterminateBarSweepsOnTheClockAndFillsNothing",
     {{"bar.indeterminate = true"},
      {"[bar.phase, bar.filledWidth]", "[0,0]"},
      {"advance 500"},
      {"bar.phase", "0.25"},
      {"advance 2000"},
      {"bar.phase", "0.25"}}},
    {"TheSweepStopsWhenTheBarTurnsDeterminate",
     {{"bar.indeterminate = true"},
      {"advance 500"},
      {"bar.indeterminate = false"},
      {"[bar.phase, bar.filledWidth]", "[0,50]"},
      {"advance 500"},
      {"bar.phase", "0"}}},
    {"AHiddenBarDoesNoWorkAndSweepsAgainFromTheStartWhenShown",
     {{"bar.indeterminate = true"},
      {"advance 300"},
      {"bar.visible = false"},
      {"bar.phase", "0"},
      {"advance 500"},
      {"bar.phase", "0"},
      {"bar.visible = true"},
      {"advance 1000"},
      {"bar.phase", "0.5"}}},
    {"TheBusyDotsRunFromTheStart", {{"advance 250"}, {"busy.phase", "0.25"}, {"advance 1000"}, {"busy.phase", "0.25"}}},
    {"HiddenWithTheApplicationTheDotsStop",
     {{"advance 250"},
      {"app.visible = false"},
      {"advance 300"},
      {"busy.phase", "0"},
      {"app.visible = true"},
      {"advance 100"},
      {"busy.phase", "0.1"}}},
    {"CountTakesOneToSixtyFour",
     {{"busy.count", "5"}, {"busy.count = 1"}, {"busy.count", "1"}, {"busy.count = 64"}, {"busy.count", "64"}}},
    {"CountBelowOneOrAboveSixtyFourChangesNothing",
     {{"busy.count = 0"}, {"busy.count = -3"}, {"busy.count = 65"}, {"busy.count", "5"}},
     {"/skiv-test/main.morl:6:5: a count of 0 is not between 1 and 64; it stays 5",
      "/skiv-test/main.morl:6:5: a count of -3 is not between 1 and 64; it stays 5",
      "/skiv-test/main.morl:6:5: a count of 65 is not between 1 and 64; it stays 5"}},
    {"ColoursAreKept",
     {{"bar.color = \"#FF3E65FF\""}, {"busy.color = \"red\""}, {"[bar.color, busy.color]", "[#FF3E65FF,#FFFF0000]"}}},
};

class EstrelAnimatedItems : public SkivDocument, public ::testing::WithParamInterface<AnimatedCase>
{};

TEST_P(EstrelAnimatedItems, ShowWhatTheyAreGiven)
{
    ASSERT_TRUE(load(animatedDocument)) << testing::PrintToString(errors());
    for (const Step &step : GetParam().steps) {
        const std::string script = step.script;
        if (script.starts_with("advance "))
            advance(std::stod(script.substr(8)));
        else if (const std::string printed = eval(script); !step.expected)
            EXPECT_FALSE(printed.starts_with("error: ")) << script << ": " << printed;
        else
            EXPECT_EQ(printed, step.expected) << script;
    }
    EXPECT_THAT(log.messages(), testing::ElementsAreArray(GetParam().warnings));
}

INSTANTIATE_TEST_SUITE_P(Controls, EstrelAnimatedItems, ::testing::ValuesIn(animatedCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
