// The check box, radio button and switch templates, and the delegates that are checked as they are, through
// the simulated input: what a click does to their state, and the check state's bad values.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/morl/input_simulator.h>
#include <velk/controls/check_box.h>
#include <velk/controls/check_delegate.h>
#include <velk/controls/radio_button.h>
#include <velk/controls/radio_delegate.h>
#include <velk/controls/switch.h>
#include <velk/controls/switch_delegate.h>

#include "../skiv/signal_counter.h"

namespace {

using testing::ElementsAre;
using State = VelSkivCheckBox::CheckState;

// Clicks through the shared simulator. The item has to be enabled, or the press fails the test.
// The unhover at the end keeps the simulator from staying over an item that the test is about to
// destroy.
void click(VelSkivItem *item)
{
    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    EXPECT_TRUE(simulator->press(item));
    EXPECT_TRUE(simulator->release(item));
    simulator->unhover(item);
}

// All clicks of a row go to the same box, so each expected state is also the start of the next
// click.
struct CheckBoxClicks
{
    const char *name;
    bool tristate;
    State start;
    std::vector<State> afterEachClick;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const CheckBoxClicks &c, std::ostream *out) { *out << c.name; }

class CheckBoxClick : public ::testing::TestWithParam<CheckBoxClicks>
{};

// With tristate a click goes from unchecked to partially checked to checked and back to unchecked.
// Without it a click only swaps unchecked and checked, and a partial state set from code goes to
// checked and does not come back.
const CheckBoxClicks checkBoxClicks[] = {
    {"TwoStatesToggle", false, State::Unchecked, {State::Checked, State::Unchecked, State::Checked}},
    {"TristateCyclesThroughThePartialState",
     true,
     State::Unchecked,
     {State::PartiallyChecked, State::Checked, State::Unchecked, State::PartiallyChecked}},
    {"TwoStatesLeaveAPartialStateTheApplicationSetForChecked",
     false,
     State::PartiallyChecked,
     {State::Checked, State::Unchecked}},
    {"TristateFromChecked", true, State::Checked, {State::Unchecked, State::PartiallyChecked}},
};

template <class Box>
void expectClicks(const CheckBoxClicks &c)
{
    SCOPED_TRACE(Box::staticMetaObject.className());
    Box box;
    box.setTristate(c.tristate);
    box.setCheckState(c.start);
    // A failed ASSERT leaves only this helper, so the caller still goes on to the other type of
    // box.
    ASSERT_TRUE(box.isCheckable());
    for (const State expected : c.afterEachClick) {
        // A new counter for each click demands exactly one toggled and then one clicked every
        // time, even where isChecked() stays false, as from unchecked to partially checked.
        SignalCounter counter(&box, {"toggled", "clicked"});
        click(&box);
        EXPECT_EQ(box.checkState(), expected);
        EXPECT_EQ(box.isChecked(), expected == State::Checked);
        EXPECT_THAT(counter.fired(), ElementsAre("toggled", "clicked"));
    }
}

// The check delegate has the check box's check state.
TEST_P(CheckBoxClick, StepsThroughItsStatesWithCheckedFollowing)
{
    expectClicks<VelSkivCheckBox>(GetParam());
    expectClicks<VelSkivCheckDelegate>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Controls, CheckBoxClick, ::testing::ValuesIn(checkBoxClicks),
                         [](const auto &info) { return std::string(info.param.name); });

template <class Box>
class CheckBoxState : public ::testing::Test
{};
using CheckStateButtons = ::testing::Types<VelSkivCheckBox, VelSkivCheckDelegate>;
TYPED_TEST_SUITE(CheckBoxState, CheckStateButtons);

// Each handler writes down both properties at the moment of its signal. If one were notified
// before the other is updated, a line would show a pair that does not agree, such as state 2 with
// false.
TYPED_TEST(CheckBoxState, CheckedAndCheckStateAgreeBeforeEitherNotifies)
{
    TypeParam box;
    std::vector<std::string> seen;
    const auto record = [&](const char *signal) {
        // The signal name is captured by value because the parameter is gone once record returns,
        // while the handler runs later; box and seen outlive the calls and are captured by
        // reference.
        VelObject::connect(&box, signal, nullptr, [&, signal](void **) {
            seen.push_back(std::string(signal) + " " + std::to_string(box.checkState()) + " " +
                           (box.isChecked() ? "true" : "false"));
        });
    };
    record("checkStateChanged");
    record("checkedChanged");
    box.setChecked(true);
    box.setCheckState(State::PartiallyChecked);
    box.setCheckState(State::Unchecked);
    // setChecked(true) goes from 0 to 2 and notifies the check state first; setCheckState to 1
    // notifies checked first. The last step from 1 to 0 leaves checked at false, so only the check
    // state notifies.
    EXPECT_THAT(seen, ElementsAre("checkStateChanged 2 true", "checkedChanged 2 true", "checkedChanged 1 false",
                                  "checkStateChanged 1 false", "checkStateChanged 0 false"));
}

TYPED_TEST(CheckBoxState, AValueOutsideTheEnumerationIsRefusedWithAWarning)
{
    VelLogCapture log;
    TypeParam box;
    // Starting in the middle tells a refusal from a correction: clamping would turn 3 into 2 and
    // -1 into 0, and both differ from the 1 expected below.
    box.setCheckState(State::PartiallyChecked);
    SignalCounter counter(&box, {"checkStateChanged", "checkedChanged"});
    for (const int bad : {3, -1, 1 << 30})
        box.setCheckState(State(bad));
    EXPECT_EQ(box.checkState(), State::PartiallyChecked);
    EXPECT_THAT(counter.fired(), ElementsAre());
    EXPECT_THAT(log.messages(),
                ElementsAre("checkState: 3 is not Unchecked (0), PartiallyChecked (1) or Checked (2); ignored",
                            "checkState: -1 is not Unchecked (0), PartiallyChecked (1) or Checked (2); ignored",
                            "checkState: 1073741824 is not Unchecked (0), PartiallyChecked (1) or Checked (2); "
                            "ignored"));
}

// Three radio buttons under one parent, with a check box beside them that is not of the group.
class RadioGroup : public ::testing::Test
{
protected:
    RadioGroup()
    {
        for (int i = 0; i < 3; ++i)
            radios.push_back(new VelSkivRadioButton(&parent));
        // Checked from the start, so a group that wrongly took in the check box would uncheck it
        // at the first click on a radio button.
        beside->setChecked(true);
    }

    // The states come in the order of creation, so the first entry belongs to radios[0].
    std::vector<bool> checked() const
    {
        std::vector<bool> states;
        for (const VelSkivRadioButton *radio : radios)
            states.push_back(radio->isChecked());
        return states;
    }

    VelSkivItem parent;
    std::vector<VelSkivRadioButton *> radios;
    VelSkivCheckBox *beside = new VelSkivCheckBox(&parent);
};

TEST_F(RadioGroup, AClickChecksOneAndUnchecksItsSiblings)
{
    click(radios[0]);
    EXPECT_THAT(checked(), ElementsAre(true, false, false));
    click(radios[2]);
    EXPECT_THAT(checked(), ElementsAre(false, false, true));
    // A click on the checked button must not uncheck it, or the group would be left with none.
    click(radios[2]);
    EXPECT_THAT(checked(), ElementsAre(false, false, true));
    // The siblings give way to a change from code as well, not just to a click.
    radios[1]->setChecked(true);
    EXPECT_THAT(checked(), ElementsAre(false, true, false));
    EXPECT_TRUE(beside->isChecked());
}

TEST_F(RadioGroup, ADisabledSiblingKeepsItsStateUnderTheClick)
{
    VelLogCapture log;
    radios[1]->setChecked(true);
    radios[2]->setEnabled(false);
    // Pressed directly, because click() expects the press to succeed. The refused press must leave
    // radios[1] checked.
    EXPECT_FALSE(VelMorlInputSimulator::instance()->press(radios[2]));
    EXPECT_THAT(checked(), ElementsAre(false, true, false));
    click(radios[0]);
    EXPECT_THAT(checked(), ElementsAre(true, false, false));
    // Just the refused press is logged; the click on radios[0] beside a disabled sibling adds
    // nothing.
    EXPECT_THAT(log.messages(), ElementsAre("cannot press VelSkivRadioButton: it is disabled"));
}

// A group may mix radio buttons and radio delegates: each is one of the auto-exclusive buttons of its parent.
TEST_F(RadioGroup, TakesInTheRadioDelegatesBeside)
{
    auto *delegate = new VelSkivRadioDelegate(&parent);
    ASSERT_TRUE(delegate->isCheckable() && delegate->autoExclusive());
    click(radios[1]);
    // Exclusion has to work in both directions: here the delegate unchecks a radio button, and
    // further down a radio button unchecks the delegate.
    click(delegate);
    EXPECT_TRUE(delegate->isChecked());
    EXPECT_THAT(checked(), ElementsAre(false, false, false));
    click(delegate);
    EXPECT_TRUE(delegate->isChecked());
    click(radios[0]);
    EXPECT_FALSE(delegate->isChecked());
    EXPECT_TRUE(beside->isChecked());
}

template <class Toggle>
class SwitchClick : public ::testing::Test
{};
using Switches = ::testing::Types<VelSkivSwitch, VelSkivSwitchDelegate>;
TYPED_TEST_SUITE(SwitchClick, Switches);

// Unlike a radio button, a switch is turned off by a second click, and it is not auto-exclusive,
// so switches under one parent do not affect each other.
TYPED_TEST(SwitchClick, TurnsItOnAndOff)
{
    TypeParam toggle;
    ASSERT_TRUE(toggle.isCheckable());
    EXPECT_FALSE(toggle.autoExclusive());
    click(&toggle);
    EXPECT_TRUE(toggle.isChecked());
    click(&toggle);
    EXPECT_FALSE(toggle.isChecked());
}

} // namespace
