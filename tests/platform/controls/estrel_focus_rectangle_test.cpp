// The Estrel focus frame on its own: it sizes nothing itself, paints only while it is visible with a size on
// both axes, and tells each change of that; and it leaves a parent item that goes without going with it.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../skiv/document_fixture.h"
#include "../skiv/signal_counter.h"

namespace {

const char *frameDocument = R"(import VelkSkiv
import VelkSkiv.Controls.Estrel.impl
Item {
    Item {
        id: host; width: 40; height: 30
        FocusRectangle { id: inside }
    }
    FocusRectangle { id: frame; parent: host }
})";

// Script run in the document, then whether `frame` paints and how often that changed since the step before.
struct Step
{
    const char *script;
    bool painted;
    int notified = 1;
};

struct FrameCase
{
    const char *name;
    std::vector<Step> steps;
};

void PrintTo(const FrameCase &c, std::ostream *out) { *out << c.name; }

class EstrelFocusRectangle : public SkivDocument, public ::testing::WithParamInterface<FrameCase>
{};

const FrameCase frameCases[] = {
    {"SizedToItsParentItPaints", {{"frame.width = host.width, frame.height = host.height", true}}},
    {"OneAxisIsNotEnough", {{"frame.width = 40", false, 0}, {"frame.height = 0.5", true}}},
    {"ShrunkToNothingItStops", {{"frame.width = 40, frame.height = 30", true}, {"frame.height = 0", false}}},
    {"ANegativeSizePaintsNothing", {{"frame.width = -4, frame.height = 30", false, 0}}},
    {"NotANumberPaintsNothing", {{"frame.width = NaN, frame.height = 30", false, 0}}},
    {"HiddenItStops",
     {{"frame.width = 40, frame.height = 30", true}, {"frame.visible = false", false}, {"frame.visible = true", true}}},
    {"AHiddenParentHidesIt", {{"frame.width = 40, frame.height = 30", true}, {"host.visible = false", false}}},
    {"ResizedWhilePaintingItStaysSo", {{"frame.width = 40, frame.height = 30", true}, {"frame.width = 60", true, 0}}},
    {"MovedOntoAnotherParentItKeepsItsSize",
     {{"frame.width = 40, frame.height = 30", true},
      {"frame.parent = inside", true, 0},
      {"frame.parent = null", true, 0}}},
};

TEST_P(EstrelFocusRectangle, PaintsOnlyWhileVisibleWithASize)
{
    ASSERT_TRUE(load(frameDocument)) << testing::PrintToString(errors());
    EXPECT_EQ(eval("[frame.width, frame.height, frame.implicitWidth, frame.implicitHeight, frame.painted]"),
              "[0,0,0,0,false]");
    SignalCounter changes(object("frame"), {"paintedChanged"});
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE(step.script);
        EXPECT_FALSE(eval(step.script).starts_with("error: "));
        EXPECT_EQ(eval("frame.painted"), step.painted ? "true" : "false");
        EXPECT_EQ(changes.fired().size(), std::size_t(step.notified));
        changes.clear();
    }
    EXPECT_EQ(eval("frame.x + ',' + frame.y"), "\"0,0\"");
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Controls, EstrelFocusRectangle, ::testing::ValuesIn(frameCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EstrelFocusRectangle, IsReadOnlyWhatItPaints)
{
    ASSERT_TRUE(load(frameDocument)) << testing::PrintToString(errors());
    EXPECT_THAT(eval("frame.painted = true"), testing::StartsWith("error: "));
    EXPECT_EQ(eval("frame.painted"), "false");
}

// The parent item goes while the frame is over it: the frame stays, without a parent.
TEST_F(EstrelFocusRectangle, OutlivesTheParentItWasPutOn)
{
    ASSERT_TRUE(load(frameDocument)) << testing::PrintToString(errors());
    EXPECT_EQ(eval("frame.parent === host"), "true");
    SignalCounter moved(object("frame"), {"parentChanged"});
    delete object("host");
    EXPECT_THAT(moved.fired(), testing::ElementsAre("parentChanged"));
    EXPECT_EQ(eval("frame.parent"), "null");
}

} // namespace
