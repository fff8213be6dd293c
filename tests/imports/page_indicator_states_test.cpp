// The Estrel PageIndicator in each state its template reaches, pressed through the simulated pointer: the
// dots' sizes, places and colours, the row and the implicit size, which dot is pressed, and every binding (the
// dots' too) evaluated natively and by the interpreter alike; and a press that re-evaluates the pressed dot
// alone.

#include <cstdint>
#include <cstring>
#include <map>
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
#include <velk/testing/native_binding_check.h>

#include "../platform/skiv/signal_counter.h"
#include "estrel_application.h"

namespace {

// A state of an application holding one page indicator, reached by its steps (see EstrelApplication::act),
// and what shows in it. `dots` has one letter per dot for its colour: 'h' the current page's
// baseMediumHighColor, 'p' the pressed dot's baseMediumLowColor, 'l' baseLowColor, in the light or the dark
// theme. `pressed` is the dot whose `pressed` holds (-1: none).
struct EstrelPageIndicatorState
{
    const char *name;
    const char *app;       // lines of the application's root item
    const char *indicator; // lines of the indicator
    std::vector<const char *> steps;
    const char *dots;
    int pressed = -1;
    bool dark = false;
    double spacing = 7;
    std::vector<std::pair<const char *, const char *>> also = {};
    std::vector<std::string> warnings = {};
    const char *import = "VelkSkiv.Controls.Estrel";
};

void PrintTo(const EstrelPageIndicatorState &state, std::ostream *out) { *out << state.name; }

// Where the dots are in the indicator at its paddings of 6, 5 wide and 7 apart: the centre of each and a
// point between the second and the third.
constexpr const char *pointerOnDot[] = {"pointer 8.5,8.5", "pointer 20.5,8.5", "pointer 32.5,8.5", "pointer 44.5,8.5",
                                        "pointer 56.5,8.5"};
constexpr const char *pointerBetweenDots = "pointer 26.5,8.5";

constexpr const char *fivePagesThirdCurrent = "count: 5; currentIndex: 2";
constexpr const char *fivePagesInteractive = "count: 5; currentIndex: 2; interactive: true";

const EstrelPageIndicatorState pageIndicatorStates[] = {
    {"FivePagesTheThirdCurrent",
     "",
     fivePagesThirdCurrent,
     {},
     "llhll",
     -1,
     false,
     7,
     {{"[button.padding, button.spacing, button.background, button.interactive]", "[6,7,null,false]"},
      {"button.contentItem", "Row"}}},
    {"NoPages", "", "count: 0", {}, ""},
    {"NoCurrentPage", "", "count: 5; currentIndex: -1", {}, "lllll"},
    {"CurrentPagePastTheLast", "", "count: 5; currentIndex: 5", {}, "lllll"},
    {"PressedDotThatIsNotCurrent", "", fivePagesInteractive, {pointerOnDot[1], "press"}, "lphll", 1},
    {"PressedDotReleasedBecomesCurrent",
     "",
     fivePagesInteractive,
     {pointerOnDot[1], "press", "release"},
     "lhlll",
     -1,
     false,
     7,
     {{"button.currentIndex", "1"}}},
    {"PressingTheCurrentDotKeepsItsColour", "", fivePagesInteractive, {pointerOnDot[2], "press"}, "llhll", 2},
    {"DragMovesThePressAlong", "", fivePagesInteractive, {pointerOnDot[1], "press", pointerOnDot[3]}, "llhpl", 3},
    {"DragOffEveryDotPressesNone", "", fivePagesInteractive, {pointerOnDot[1], "press", pointerBetweenDots}, "llhll"},
    {"DragReleasedOverAnotherDot",
     "",
     fivePagesInteractive,
     {pointerOnDot[0], "press", pointerOnDot[4], "release"},
     "llllh"},
    {"DragReleasedOffEveryDotKeepsThePage",
     "",
     fivePagesInteractive,
     {pointerOnDot[0], "press", pointerBetweenDots, "release"},
     "llhll"},
    {"SpacingChangedOnTheControl", "", fivePagesThirdCurrent, {"button.spacing = 3"}, "llhll", -1, false, 3},
    {"CountGrown", "", fivePagesThirdCurrent, {"button.count = 7"}, "llhllll"},
    {"CountShrunk", "", fivePagesThirdCurrent, {"button.count = 2"}, "ll"},
    {"CountShrunkUnderThePressedDot", "", fivePagesInteractive, {pointerOnDot[4], "press", "button.count = 3"}, "llh"},
    {"NegativeCountIsRefused",
     "",
     fivePagesThirdCurrent,
     {"button.count = -1"},
     "llhll",
     -1,
     false,
     7,
     {},
     {"/estrel-test/Application.morl:7:5: a count of -1 pages is negative; the count stays 5"}},
    {"DarkThemeOnTheApplication", "Estrel.theme: Estrel.Dark", fivePagesThirdCurrent, {}, "llhll", -1, true},
    {"DarkThemeOnTheIndicator", "", "count: 5; currentIndex: 2; Estrel.theme: Estrel.Dark", {}, "llhll", -1, true},
    {"DarkThemePressed",
     "Estrel.theme: Estrel.Dark",
     fivePagesInteractive,
     {pointerOnDot[3], "press"},
     "llhpl",
     3,
     true},
    {"DarkThemeSetWhilePressed",
     "",
     fivePagesInteractive,
     {pointerOnDot[0], "press", "app.Estrel.theme = Estrel.Dark"},
     "plhll",
     0,
     true},
    {"ThroughTheControlSetWithTheStyleSelected",
     "",
     fivePagesInteractive,
     {pointerOnDot[4], "press"},
     "llhlp",
     4,
     false,
     7,
     {},
     {},
     "VelkSkiv.Controls"},
};

class EstrelPageIndicatorStates : public EstrelApplication, public testing::WithParamInterface<EstrelPageIndicatorState>
{
protected:
    // The indicator carries the id `button`, the control the application's steps act on.
    bool load(const EstrelPageIndicatorState &state)
    {
        auto application = std::make_unique<VelMorlEngine>(std::vector<std::string>{VELK_BUILD_DIR "/imports"});
        if (std::string_view(state.import) == "VelkSkiv.Controls")
            application->setStyleName("Estrel");
        const std::string text =
            std::string("import VelkSkiv\nimport ") + state.import + "\n\nItem {\n    id: app\n    " + state.app +
            "\n    PageIndicator {\n        id: button\n        " + state.indicator + "\n    }\n}\n";
        return instantiate(std::move(application), VelUrl("file:///estrel-test/Application.morl"), text) != nullptr;
    }

    VelSkivRepeater *repeater() const
    {
        const std::vector<VelSkivItem *> &row = control()->contentItem()->childItemsInOrder();
        return row.empty() ? nullptr : velobject_cast<VelSkivRepeater>(row.front());
    }

    static std::string dotColour(char letter, bool dark)
    {
        static const std::map<char, std::uint32_t> alpha = {{'h', 0xCC}, {'p', 0x66}, {'l', 0x33}};
        return colour(alpha.at(letter) << 24 | (dark ? 0xFFFFFF : 0x000000));
    }
};

TEST_P(EstrelPageIndicatorStates, ShowsItsLook)
{
    const EstrelPageIndicatorState &state = GetParam();
    ASSERT_TRUE(load(state)) << testing::PrintToString(errors());
    for (const char *step : state.steps)
        act(step);
    VelSkivRepeater *dots = repeater();
    ASSERT_NE(dots, nullptr);

    const int count = int(std::strlen(state.dots));
    ASSERT_EQ(dots->count(), count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("dot " + std::to_string(i));
        const std::string dot = "button.contentItem.children[0].itemAt(" + std::to_string(i) + ")";
        EXPECT_EQ(eval("[" + dot + ".x, " + dot + ".y, " + dot + ".width, " + dot + ".height, " + dot + ".radius, " +
                       dot + ".index]"),
                  "[" + number(i * (5 + state.spacing)) + ",0,5,5,2.5," + std::to_string(i) + "]");
        EXPECT_EQ(eval(dot + ".color"), dotColour(state.dots[i], state.dark));
        EXPECT_EQ(velMorlContextName(dots->itemAt(i), "pressed").toBool(), i == state.pressed);
    }
    const double rowWidth = count > 0 ? count * 5 + (count - 1) * state.spacing : 0;
    const double rowHeight = count > 0 ? 5 : 0;
    EXPECT_EQ(eval("[button.contentItem.width, button.contentItem.height]"),
              "[" + number(rowWidth) + "," + number(rowHeight) + "]");
    EXPECT_EQ(eval("[button.implicitWidth, button.implicitHeight]"),
              "[" + number(rowWidth + 12) + "," + number(rowHeight + 12) + "]");
    for (const auto &[expression, expected] : state.also)
        EXPECT_EQ(eval(expression), expected) << expression;

    const VelMorlNativeBindingCheck check = velMorlCheckNativeBindings(root.get());
    EXPECT_GT(check.checked, 0);
    EXPECT_THAT(check.mismatches, testing::ElementsAre());
    // The check reaches the dots, the colour that reads `pressed` among their bindings.
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> natives;
        for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(dots->itemAt(i)))
            if (probe.hasNative())
                natives.push_back(probe.name());
        EXPECT_THAT(natives, testing::IsSupersetOf({"radius", "color"})) << "dot " << i;
    }
    EXPECT_THAT(log.messages(), testing::ElementsAreArray(state.warnings));
}

INSTANTIATE_TEST_SUITE_P(Estrel, EstrelPageIndicatorStates, testing::ValuesIn(pageIndicatorStates),
                         [](const auto &info) { return std::string(info.param.name); });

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
    ASSERT_TRUE(load({"", loggingDot, fivePagesInteractive, {}, ""})) << testing::PrintToString(errors());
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
