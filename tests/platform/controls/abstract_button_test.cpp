// Pressing, releasing, clicking and checking buttons through the simulated input.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/morl/input_simulator.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/button.h>
#include <velk/controls/tab_button.h>

#include "../skiv/signal_counter.h"

namespace {

using testing::ElementsAre;

// The only signals a gesture case can expect, since the counter records just the names it is
// given.
const std::initializer_list<const char *> buttonSignals = {
    "pressedChanged", "downChanged", "checkedChanged", "pressed", "released", "canceled", "clicked", "toggled"};

// Gives each test a button and a second item side by side under one root, so that a pointer can
// leave the button for somewhere else. The root owns both through the parent passed to their
// constructors.
class ButtonInput : public ::testing::Test
{
protected:
    ButtonInput()
    {
        button->setParentItem(&root);
        other->setParentItem(&root);
    }
    // Runs while the items still exist: the simulator is a shared instance that outlives the test,
    // so the hover has to end before the root goes.
    ~ButtonInput() override { simulator->unhover(&root); }

    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    // Has to stay declared before `button` and `other`, whose initialisers take its address.
    VelSkivItem root;
    VelSkivButton *button = new VelSkivButton(&root);
    VelSkivItem *other = new VelSkivItem(&root);
    VelLogCapture log;
};

// One gesture and what it must leave behind: `fired` is the complete sequence, repeats included,
// and `checked` the state at the end.
struct GestureCase
{
    const char *name;
    bool checkable;
    std::function<void(VelMorlInputSimulator *, VelSkivButton *, VelSkivItem *other)> gesture;
    std::vector<std::string> fired;
    bool checked;
};

// Found by GoogleTest through the argument's type, so a failing case prints its name instead of
// its raw bytes.
void PrintTo(const GestureCase &c, std::ostream *out) { *out << c.name; }

class Gesture : public ButtonInput, public ::testing::WithParamInterface<GestureCase>
{};

// In each case `pressedChanged` and `downChanged` come in pairs, because no gesture sets `down`
// itself, and they precede the `pressed`, `released` or `canceled` they belong to.
const GestureCase gestureCases[] = {
    {"ClickOnAPlainButton",
     false,
     [](VelMorlInputSimulator *s, VelSkivButton *b, VelSkivItem *) {
         s->press(b);
         s->release(b);
     },
     {"pressedChanged", "downChanged", "pressed", "pressedChanged", "downChanged", "released", "clicked"},
     false},
    {"ClickTogglesACheckableButtonBeforeClicked",
     true,
     [](VelMorlInputSimulator *s, VelSkivButton *b, VelSkivItem *) {
         // The toggle falls between `released` and `clicked`, so a handler of `clicked` already
         // reads the new checked state.
         s->press(b);
         s->release(b);
     },
     {"pressedChanged", "downChanged", "pressed", "pressedChanged", "downChanged", "released", "checkedChanged",
      "toggled", "clicked"},
     true},
    {"ReleaseElsewhereCancels",
     true,
     [](VelMorlInputSimulator *s, VelSkivButton *b, VelSkivItem *o) {
         // The release lands on the other item, so `canceled` takes the place of `released` and
         // `clicked`, and the checkable button stays unchecked.
         s->press(b);
         s->release(o);
     },
     {"pressedChanged", "downChanged", "pressed", "pressedChanged", "downChanged", "canceled"},
     false},
    {"LeavingAndComingBackBeforeTheReleaseStillClicks",
     false,
     [](VelMorlInputSimulator *s, VelSkivButton *b, VelSkivItem *) {
         // Four pairs of changes for one click: the press sets `pressed`, leaving clears it,
         // coming back sets it and the release clears it. `pressed` and `released` still fire once
         // each.
         s->press(b);
         s->unhover(b);
         s->hover(b);
         s->release(b);
     },
     {"pressedChanged", "downChanged", "pressed", "pressedChanged", "downChanged", "pressedChanged", "downChanged",
      "pressedChanged", "downChanged", "released", "clicked"},
     false},
    {"DisabledWhilePressedCancels",
     false,
     [](VelMorlInputSimulator *s, VelSkivButton *b, VelSkivItem *) {
         // No release follows: disabling the button ends the press by itself.
         s->press(b);
         b->setEnabled(false);
     },
     {"pressedChanged", "downChanged", "pressed", "pressedChanged", "downChanged", "canceled"},
     false},
    {"ClickFromCode",
     true,
     [](VelMorlInputSimulator *, VelSkivButton *b, VelSkivItem *) { b->click(); },
     {"pressedChanged", "downChanged", "pressed", "pressedChanged", "downChanged", "released", "checkedChanged",
      "toggled", "clicked"},
     true},
};

TEST_P(Gesture, EmitsInTheButtonsOrder)
{
    button->setCheckable(GetParam().checkable);
    SignalCounter counter(button, buttonSignals);
    GetParam().gesture(simulator, button, other);
    // Compares whole sequences, so an extra, missing or misplaced signal fails the case.
    EXPECT_EQ(counter.fired(), GetParam().fired);
    EXPECT_EQ(button->isChecked(), GetParam().checked);
    EXPECT_FALSE(button->isPressed());
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Controls, Gesture, ::testing::ValuesIn(gestureCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ButtonInput, DownFollowsPressedUntilSet)
{
    ASSERT_TRUE(simulator->press(button));
    EXPECT_TRUE(button->isDown());
    // An explicit value wins over the press that is still going on.
    button->setDown(false);
    EXPECT_FALSE(button->isDown());
    ASSERT_TRUE(simulator->release(button));
    // The other direction: no press is going on, yet `down` is true until it is reset.
    button->setDown(true);
    EXPECT_TRUE(button->isDown());
    // Ties `down` to `pressed` again, which is false by now.
    button->resetDown();
    EXPECT_FALSE(button->isDown());
}

TEST_F(ButtonInput, APressOnADisabledButtonIsRefused)
{
    button->setEnabled(false);
    EXPECT_FALSE(simulator->press(button));
    EXPECT_FALSE(button->isPressed());
    EXPECT_THAT(log.messages(), ElementsAre("cannot press VelSkivButton: it is disabled"));
}

TEST(ButtonExclusive, CheckingOneUnchecksItsExclusiveSiblingsAndAClickKeepsItChecked)
{
    VelSkivItem row;
    std::vector<VelSkivAbstractButton *> buttons;
    for (int i = 0; i < 3; ++i) {
        auto *button = new VelSkivAbstractButton(&row);
        button->setCheckable(true);
        // The first two buttons form the exclusive group; the third is a sibling outside it.
        button->setAutoExclusive(i < 2);
        buttons.push_back(button);
    }
    // Checked first, so that checking the other two afterwards would show if they unchecked it.
    buttons[2]->setChecked(true);
    buttons[0]->setChecked(true);
    buttons[1]->click();
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked()); // not exclusive
    // A click would uncheck an ordinary checkable button; the checked one of an exclusive group
    // stays checked.
    buttons[1]->click();
    EXPECT_TRUE(buttons[1]->isChecked());
}

TEST(TabButtonBar, OneTabAtATimeIsCheckedByClicksAndAClickKeepsIt)
{
    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    VelSkivItem bar;
    std::vector<VelSkivTabButton *> tabs;
    for (int i = 0; i < 3; ++i)
        tabs.push_back(new VelSkivTabButton(&bar));
    // Shares the tabs' parent and is checkable, but is not made exclusive, so clicks on tabs must
    // leave it alone.
    auto *beside = new VelSkivButton(&bar);
    beside->setCheckable(true);
    beside->setChecked(true);
    ASSERT_TRUE(tabs[0]->isCheckable());
    ASSERT_TRUE(tabs[0]->autoExclusive());
    const auto checked = [&] {
        std::vector<bool> states;
        for (VelSkivTabButton *tab : tabs)
            states.push_back(tab->isChecked());
        return states;
    };
    const auto click = [&](VelSkivItem *item) {
        EXPECT_TRUE(simulator->press(item));
        EXPECT_TRUE(simulator->release(item));
    };

    click(tabs[1]);
    EXPECT_THAT(checked(), ElementsAre(false, true, false));
    click(tabs[2]);
    EXPECT_THAT(checked(), ElementsAre(false, false, true));
    click(tabs[2]);
    EXPECT_THAT(checked(), ElementsAre(false, false, true));
    // Checking from code moves the one checked tab just as a click does.
    tabs[0]->setChecked(true);
    EXPECT_THAT(checked(), ElementsAre(true, false, false));
    EXPECT_TRUE(beside->isChecked()); // not a tab of the bar
    simulator->unhover(&bar);
}

TEST(ButtonIndicator, ReportsItsImplicitSize)
{
    VelSkivAbstractButton button;
    auto *indicator = new VelSkivItem(&button);
    SignalCounter counter(&button, {"implicitIndicatorWidthChanged", "implicitIndicatorHeightChanged"});
    button.setIndicator(indicator);
    // Only the width differs from the initial 0, so only its signal may fire.
    indicator->setImplicitSize(20, 0);
    EXPECT_EQ(button.implicitIndicatorWidth(), 20);
    EXPECT_EQ(button.implicitIndicatorHeight(), 0);
    // The counter was there before `setIndicator`, so this also shows that setting an indicator of
    // size 0 by 0 notifies nothing.
    EXPECT_THAT(counter.fired(), ElementsAre("implicitIndicatorWidthChanged"));
    // The button must let go of an indicator that is destroyed before it; the width then falls
    // back from 20 to 0.
    delete indicator;
    EXPECT_EQ(button.implicitIndicatorWidth(), 0);
}

} // namespace
