// The Estrel PageIndicator in each state its template reaches, pressed through the simulated pointer: the
// dots' sizes, places and colours, the row and the implicit size, which dot is pressed, and every binding (the
// dots' too) evaluated natively and by the interpreter alike; and a press that re-evaluates the pressed dot
// alone.

#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/context_names.h>
#include <velk/skiv/repeater.h>
#include <velk/controls/page_indicator.h>
#include <velk/testing/binding_probe.h>

#include "../platform/skiv/signal_counter.h"
#include "estrel_control_states.h"

namespace {

// A state of an application holding one page indicator (the state's control), what shows in it (see
// EstrelControlState), and its dots: `dots` has one letter per dot for its colour, 'h' the current page's
// baseMediumHighColor, 'p' the pressed dot's baseMediumLowColor, 'l' baseLowColor, in `theme`, the theme the
// state's lines or steps give (none: the light one). `pressed` is the dot whose `pressed` holds (-1: none).
struct EstrelPageIndicatorState
{
    EstrelControlState state;
    const char *dots;
    int pressed = -1;
    EstrelTheme theme = EstrelTheme::Light;
    double spacing = 7;
};

void PrintTo(const EstrelPageIndicatorState &row, std::ostream *out) { *out << row.state.name; }

// Where the dots are in the indicator at its paddings of 6, 5 wide and 7 apart: the centre of each and a
// point between the second and the third.
constexpr const char *pointerOnDot[] = {"pointer 8.5,8.5", "pointer 20.5,8.5", "pointer 32.5,8.5", "pointer 44.5,8.5",
                                        "pointer 56.5,8.5"};
constexpr const char *pointerBetweenDots = "pointer 26.5,8.5";

constexpr const char *fivePagesThirdCurrent = "count: 5; currentIndex: 2";
constexpr const char *fivePagesInteractive = "count: 5; currentIndex: 2; interactive: true";

const EstrelPageIndicatorState pageIndicatorStates[] = {
    {{"FivePagesTheThirdCurrent",
      "",
      fivePagesThirdCurrent,
      {},
      {{"[button.padding, button.spacing, button.background, button.interactive]", "[6,7,null,false]"},
       {"button.contentItem", "Row"}}},
     "llhll"},
    {{"NoPages", "", "count: 0"}, ""},
    {{"NoCurrentPage", "", "count: 5; currentIndex: -1"}, "lllll"},
    {{"CurrentPagePastTheLast", "", "count: 5; currentIndex: 5"}, "lllll"},
    {{"PressedDotThatIsNotCurrent", "", fivePagesInteractive, {pointerOnDot[1], "press"}}, "lphll", 1},
    {{"PressedDotReleasedBecomesCurrent",
      "",
      fivePagesInteractive,
      {pointerOnDot[1], "press", "release"},
      {{"button.currentIndex", "1"}}},
     "lhlll"},
    {{"PressingTheCurrentDotKeepsItsColour", "", fivePagesInteractive, {pointerOnDot[2], "press"}}, "llhll", 2},
    {{"DragMovesThePressAlong", "", fivePagesInteractive, {pointerOnDot[1], "press", pointerOnDot[3]}}, "llhpl", 3},
    {{"DragOffEveryDotPressesNone", "", fivePagesInteractive, {pointerOnDot[1], "press", pointerBetweenDots}}, "llhll"},
    {{"DragReleasedOverAnotherDot", "", fivePagesInteractive, {pointerOnDot[0], "press", pointerOnDot[4], "release"}},
     "llllh"},
    {{"DragReleasedOffEveryDotKeepsThePage",
      "",
      fivePagesInteractive,
      {pointerOnDot[0], "press", pointerBetweenDots, "release"}},
     "llhll"},
    {{"SpacingChangedOnTheControl", "", fivePagesThirdCurrent, {"button.spacing = 3"}},
     "llhll",
     -1,
     EstrelTheme::Light,
     3},
    {{"CountGrown", "", fivePagesThirdCurrent, {"button.count = 7"}}, "llhllll"},
    {{"CountShrunk", "", fivePagesThirdCurrent, {"button.count = 2"}}, "ll"},
    {{"CountShrunkUnderThePressedDot", "", fivePagesInteractive, {pointerOnDot[4], "press", "button.count = 3"}},
     "llh"},
    {{"NegativeCountIsRefused",
      "",
      fivePagesThirdCurrent,
      {"button.count = -1"},
      {},
      {"{at}: a count of -1 pages is negative; the count stays 5"}},
     "llhll"},
    {{"DarkThemeOnTheApplication", "Estrel.theme: Estrel.Dark", fivePagesThirdCurrent}, "llhll", -1, EstrelTheme::Dark},
    {{"DarkThemeOnTheIndicator", "", "count: 5; currentIndex: 2; Estrel.theme: Estrel.Dark"},
     "llhll",
     -1,
     EstrelTheme::Dark},
    {{"DarkThemePressed", "Estrel.theme: Estrel.Dark", fivePagesInteractive, {pointerOnDot[3], "press"}},
     "llhpl",
     3,
     EstrelTheme::Dark},
    {{"DarkThemeSetWhilePressed",
      "",
      fivePagesInteractive,
      {pointerOnDot[0], "press", "app.Estrel.theme = Estrel.Dark"}},
     "plhll",
     0,
     EstrelTheme::Dark},
    {{"ThroughTheControlSetWithTheStyleSelected",
      "",
      fivePagesInteractive,
      {pointerOnDot[4], "press"},
      {},
      {},
      "VelkSkiv.Controls"},
     "llhlp",
     4},
};

class EstrelPageIndicatorStates : public EstrelControlStates,
                                  public testing::WithParamInterface<EstrelPageIndicatorState>
{
protected:
    // The rows give the application a theme themselves, when any.
    EstrelPageIndicatorStates() { applicationLines = {}; }

    VelSkivRepeater *repeater() const
    {
        const std::vector<VelSkivItem *> &row = control()->contentItem()->childItemsInOrder();
        return row.empty() ? nullptr : velobject_cast<VelSkivRepeater>(row.front());
    }

    // Each dot's place, size, colour and `pressed`, the row and the implicit size, and the dots' own bindings
    // among those checked.
    void expectDots(const EstrelPageIndicatorState &row)
    {
        VelSkivRepeater *dots = repeater();
        ASSERT_NE(dots, nullptr);
        const int count = int(std::strlen(row.dots));
        ASSERT_EQ(dots->count(), count);
        static const std::map<char, const char *> tokens = {
            {'h', "{baseMediumHigh}"}, {'p', "{baseMediumLow}"}, {'l', "{baseLow}"}};
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE("dot " + std::to_string(i));
            const std::string dot = "button.contentItem.children[0].itemAt(" + std::to_string(i) + ")";
            EXPECT_EQ(eval("[" + dot + ".x, " + dot + ".y, " + dot + ".width, " + dot + ".height, " + dot +
                           ".radius, " + dot + ".index]"),
                      "[" + number(i * (5 + row.spacing)) + ",0,5,5,2.5," + std::to_string(i) + "]");
            EXPECT_EQ(eval(dot + ".color"), inTheme(tokens.at(row.dots[i]), row.theme == EstrelTheme::Dark));
            EXPECT_EQ(velMorlContextName(dots->itemAt(i), "pressed").toBool(), i == row.pressed);
        }
        const double rowWidth = count > 0 ? count * 5 + (count - 1) * row.spacing : 0;
        const double rowHeight = count > 0 ? 5 : 0;
        EXPECT_EQ(eval("[button.contentItem.width, button.contentItem.height]"),
                  "[" + number(rowWidth) + "," + number(rowHeight) + "]");
        EXPECT_EQ(eval("[button.implicitWidth, button.implicitHeight]"),
                  "[" + number(rowWidth + 12) + "," + number(rowHeight + 12) + "]");

        // The bindings check reaches the dots, the colour that reads `pressed` among their bindings.
        for (int i = 0; i < count; ++i) {
            std::vector<std::string> natives;
            for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(dots->itemAt(i)))
                if (probe.hasNative())
                    natives.push_back(probe.name());
            EXPECT_THAT(natives, testing::IsSupersetOf({"radius", "color"})) << "dot " << i;
        }
    }
};

TEST_P(EstrelPageIndicatorStates, ShowsItsLook)
{
    const EstrelPageIndicatorState &row = GetParam();
    expectState("PageIndicator", row.state, row.theme, [&] { expectDots(row); });
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelPageIndicatorStates, testing::ValuesIn(pageIndicatorStates),
                         [](const auto &info) { return std::string(info.param.state.name); });

// A press turns the `pressed` of one dot: only that dot's bindings run again, whether the dot is the
// document's (its colour changes, the others' do not) or the application's (a binding that logs each run).
TEST_F(EstrelPageIndicatorStates, APressReEvaluatesThePressedDotAlone)
{
    const char *loggingDot = "property Component loggingDot: Rectangle {\n"
                             "        required property int index\n"
                             "        implicitWidth: 5; implicitHeight: 5\n"
                             "        property bool shown: { console.log(\"dot \" + index + \" pressed \" + pressed); "
                             "return pressed }\n"
                             "    }";
    ASSERT_TRUE(loadState("PageIndicator", {"", loggingDot, fivePagesInteractive}, EstrelTheme::Light))
        << testing::PrintToString(errors());
    VelSkivRepeater *dots = repeater();
    ASSERT_EQ(dots->count(), 5);
    std::vector<std::unique_ptr<SignalCounter>> recoloured;
    for (int i = 0; i < 5; ++i)
        recoloured.push_back(
            std::make_unique<SignalCounter>(dots->itemAt(i), std::initializer_list<const char *>{"colorChanged"}));
    const auto recolourings = [&recoloured] {
        std::vector<std::size_t> counts;
        for (const auto &counter : recoloured) {
            counts.push_back(counter->fired().size());
            counter->clear();
        }
        return counts;
    };
    act(pointerOnDot[1]);
    act("press");
    EXPECT_THAT(recolourings(), testing::ElementsAre(0, 1, 0, 0, 0));
    act(pointerOnDot[3]);
    EXPECT_THAT(recolourings(), testing::ElementsAre(0, 1, 0, 1, 0));
    act(pointerOnDot[2]);
    EXPECT_THAT(recolourings(), testing::ElementsAre(0, 0, 0, 1, 0));
    act("release");
    recoloured.clear();

    const VelLogCapture runs(VelMsgType::Debug);
    act("button.delegate = app.loggingDot");
    act(pointerOnDot[1]);
    act("press");
    act(pointerOnDot[3]);
    act(pointerBetweenDots);
    EXPECT_THAT(runs.messages(),
                testing::ElementsAre("dot 0 pressed false", "dot 1 pressed false", "dot 2 pressed false",
                                     "dot 3 pressed false", "dot 4 pressed false", "dot 1 pressed true",
                                     "dot 1 pressed false", "dot 3 pressed true", "dot 3 pressed false"));
}

} // namespace
