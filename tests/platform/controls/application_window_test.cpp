// The application window template: which control `activeFocusControl` gives for the item that has active
// focus, as focus moves by the keyboard, the pointer and script, and as the focus holder moves or goes; and
// that it notifies exactly when that control changes.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/controls/application_window.h>
#include <velk/controls/control.h>

#include "../skiv/document_fixture.h"
#include "../skiv/signal_counter.h"

namespace {

const char *windowDocument = R"(import VelkSkiv
import VelkSkiv.Templates as T
T.ApplicationWindow {
    id: window
    width: 300; height: 200
    T.Button { id: first; width: 50; height: 20 }
    T.Button {
        id: second; y: 30; width: 50; height: 20
        Item { id: inside; width: 10; height: 10; Item { id: deeper } }
        Item { id: alsoInside }
    }
    Item {
        id: plain; y: 60; width: 10; height: 10
        T.Control { id: nested; width: 10; height: 10 }
    }
    Item { id: elsewhere; y: 80 }
})";

// A step: "focus ID" gives ID keyboard focus through the simulated input, "press ID" and "release ID" use the
// pointer, "key NAME" presses a key; any other script runs in the document. After it, `control` is what
// activeFocusControl prints and `notified` how often it changed since the step before.
struct Step
{
    const char *action;
    const char *control;
    int notified = 1;
};

struct FocusCase
{
    const char *name;
    std::vector<Step> steps;
};

void PrintTo(const FocusCase &c, std::ostream *out) { *out << c.name; }

class ApplicationWindowFocus : public SkivDocument, public ::testing::WithParamInterface<FocusCase>
{
protected:
    void TearDown() override
    {
        VelMorlInputSimulator::instance()->unhover(root.get());
        VelMorlInputSimulator::instance()->unfocus();
        SkivDocument::TearDown();
    }

    // Runs the step; false when the simulated input refused it.
    bool act(const std::string &action)
    {
        VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
        const auto target = [&](std::string_view verb) -> VelObject * {
            return action.starts_with(verb) ? object(action.substr(verb.size())) : nullptr;
        };
        if (VelObject *item = target("focus "))
            return input->focus(item);
        if (VelObject *item = target("press "))
            return input->press(item);
        if (VelObject *item = target("release "))
            return input->release(item);
        if (action.starts_with("key "))
            return input->key(action.substr(4));
        const std::string printed = eval(action);
        EXPECT_FALSE(printed.starts_with("error: ")) << action << ": " << printed;
        return true;
    }

    VelSkivApplicationWindow *window() const { return velobject_cast<VelSkivApplicationWindow>(root.get()); }
};

const FocusCase focusCases[] = {
    {"NoFocusGivesNone", {}},
    {"AFocusedControlIsItself", {{"focus first", "Button#first"}}},
    {"AnItemInsideAControlGivesTheControl", {{"focus inside", "Button#second"}}},
    {"AnItemDeeperInsideGivesTheNearestControl", {{"focus deeper", "Button#second"}}},
    {"AControlInsideAPlainItemIsItself", {{"focus nested", "Control#nested"}}},
    {"AnItemOutsideEveryControlGivesNone", {{"focus plain", "null", 0}}},
    {"TabMovesItToTheNextControl", {{"focus first", "Button#first"}, {"key Tab", "Button#second"}}},
    {"BacktabMovesItBack", {{"focus second", "Button#second"}, {"key Backtab", "Button#first"}}},
    {"APressGivesThePressedControl", {{"press first", "Button#first"}, {"release first", "Button#first", 0}}},
    {"MovingBetweenItemsOfOneControlKeepsIt",
     {{"focus inside", "Button#second"},
      {"focus alsoInside", "Button#second", 0},
      {"focus second", "Button#second", 0}}},
    {"FromAControlToAnItemOutsideGivesNone", {{"focus first", "Button#first"}, {"focus plain", "null"}}},
    {"TakingTheFocusAwayGivesNone", {{"focus inside", "Button#second"}, {"inside.focus = false", "null"}}},
    {"HidingTheControlGivesNone", {{"focus inside", "Button#second"}, {"second.visible = false", "null"}}},
    {"DisablingTheControlGivesNone", {{"focus first", "Button#first"}, {"first.enabled = false", "null"}}},
    {"MovingTheFocusedItemIntoAnotherControlTakesTheFocusAway",
     {{"focus inside", "Button#second"}, {"inside.parent = first", "null"}, {"focus inside", "Button#first"}}},
    {"MovingTheFocusedControlTakesTheFocusAway",
     {{"focus first", "Button#first"}, {"first.parent = elsewhere", "null"}, {"focus first", "Button#first"}}},
    {"ScriptFocusCounts", {{"deeper.forceActiveFocus()", "Button#second"}}},
};

TEST_P(ApplicationWindowFocus, GivesTheNearestControlOfTheFocusItem)
{
    ASSERT_TRUE(load(windowDocument)) << testing::PrintToString(errors());
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(eval("window.activeFocusControl"), "null");
    SignalCounter changes(window(), {"activeFocusControlChanged"});
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE(step.action);
        EXPECT_TRUE(act(step.action));
        EXPECT_EQ(eval("window.activeFocusControl"), step.control);
        EXPECT_EQ(changes.fired().size(), std::size_t(step.notified));
        changes.clear();
    }
    EXPECT_THAT(log.messages(), testing::ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Controls, ApplicationWindowFocus, ::testing::ValuesIn(focusCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The control, or an item between it and the focus item, destroyed: the window gives none, and says so
// before the control's own parts are gone.
TEST_F(ApplicationWindowFocus, GivesNoneOnceTheFocusedControlGoes)
{
    for (const char *focused : {"first", "inside", "deeper"}) {
        SCOPED_TRACE(focused);
        ASSERT_TRUE(load(windowDocument)) << testing::PrintToString(errors());
        ASSERT_TRUE(act(std::string("focus ") + focused));
        VelObject *control = window()->activeFocusControl();
        ASSERT_NE(control, nullptr);
        std::vector<std::string> seen;
        VelObject::connect(window(), "activeFocusControlChanged", nullptr,
                           [&](void **) { seen.push_back(eval("window.activeFocusControl")); });
        delete control;
        EXPECT_THAT(seen, testing::ElementsAre("null"));
        EXPECT_EQ(window()->activeFocusControl(), nullptr);
    }
}

} // namespace
