// The spin box template: stepping through its buttons and keys within the range (either way round, up to the
// ends of int), the buttons' hover and press from the indicator under the pointer, and a value that a
// document sets before its bounds. Pointer events with positions go straight to the spin box; the indicators
// are placed as a document places them, at the two ends.

#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/morl/input_simulator.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/locale.h>
#include <velk/skiv/namespace.h>
#include <velk/skiv/text_input.h>
#include <velk/controls/spin_box.h>
#include <velk/controls/spin_box_button.h>

namespace {

using testing::ElementsAre;
using Kind = VelSkivInputEvent::Kind;

// A spin box 120 by 40 with a 28-wide indicator at each end: down at the left, up at the right.
class SpinBoxPointer : public ::testing::Test
{
protected:
    SpinBoxPointer()
    {
        spinBox->setWidth(120);
        spinBox->setHeight(40);
        for (VelSkivSpinBoxButton *button : {spinBox->down(), spinBox->up()}) {
            auto *indicator = new VelSkivItem(spinBox);
            indicator->setImplicitSize(28, 44);
            indicator->setWidth(28);
            indicator->setHeight(40);
            button->setIndicator(indicator);
        }
        spinBox->up()->indicator()->setX(92);
    }
    ~SpinBoxPointer() override { VelMorlInputSimulator::instance()->unhover(&root); }

    void send(Kind kind, double x)
    {
        const VelSkivPoint point{x, 20};
        VelSkivInputEvent event(kind, true, point, point);
        spinBox->event(&event);
    }
    void click(double x)
    {
        send(Kind::MousePress, x);
        send(Kind::MouseRelease, x);
    }
    std::vector<bool> states() const
    {
        return {spinBox->down()->isHovered(), spinBox->down()->isPressed(), spinBox->up()->isHovered(),
                spinBox->up()->isPressed()};
    }

    VelLogCapture log;
    VelSkivItem root;
    VelSkivSpinBox *spinBox = new VelSkivSpinBox(&root);
};

// A range, a value and a step size, the indicator clicked (x), and the value after each click.
struct StepCase
{
    const char *name;
    int from, to, value, stepSize;
    double at;
    std::vector<int> values;
};

void PrintTo(const StepCase &c, std::ostream *out) { *out << c.name; }

const StepCase stepCases[] = {
    {"UpStepsAndStopsAtTheTop", 0, 10, 6, 3, 100, {9, 10, 10}},
    {"DownStepsAndStopsAtTheBottom", 0, 10, 4, 3, 10, {1, 0, 0}},
    {"ReversedRangeStillClampsBothWays", 100, 0, 95, 10, 100, {100, 100}},
    {"ReversedRangeDown", 100, 0, 5, 10, 10, {0, 0}},
    {"TheTextAreaDoesNotStep", 0, 10, 5, 1, 60, {5}},
    {"NoWrapPastTheEndOfInt", INT_MIN, INT_MAX, INT_MAX - 1, 5, 100, {INT_MAX, INT_MAX}},
    {"NoWrapPastTheStartOfInt", INT_MIN, INT_MAX, INT_MIN + 1, 5, 10, {INT_MIN}},
    {"AStepOfZeroStays", 0, 10, 5, 0, 100, {5}},
};

class SpinBoxSteps : public SpinBoxPointer, public ::testing::WithParamInterface<StepCase>
{};

TEST_P(SpinBoxSteps, AClickOnAnIndicatorStepsWithinTheRange)
{
    const StepCase &c = GetParam();
    spinBox->setFrom(c.from);
    spinBox->setTo(c.to);
    spinBox->setValue(c.value);
    spinBox->setStepSize(c.stepSize);
    for (int expected : c.values) {
        click(c.at);
        EXPECT_EQ(spinBox->value(), expected);
        EXPECT_EQ(spinBox->displayText(), std::to_string(expected));
    }
    EXPECT_THAT(log.messages(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinBoxSteps, ::testing::ValuesIn(stepCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SpinBoxPointer, TheIndicatorUnderThePointerIsHoveredAndPressed)
{
    ASSERT_TRUE(VelMorlInputSimulator::instance()->hover(spinBox));
    send(Kind::HoverMove, 10);
    EXPECT_THAT(states(), ElementsAre(true, false, false, false));
    send(Kind::HoverMove, 60);
    EXPECT_THAT(states(), ElementsAre(false, false, false, false));
    send(Kind::HoverMove, 110);
    EXPECT_THAT(states(), ElementsAre(false, false, true, false));

    send(Kind::MousePress, 110);
    EXPECT_THAT(states(), ElementsAre(false, false, true, true));
    EXPECT_EQ(spinBox->value(), 1);
    EXPECT_TRUE(spinBox->hasActiveFocus());
    // Off its indicator the press lets go of it, and takes no other; back on, it holds again.
    send(Kind::MouseMove, 10);
    EXPECT_THAT(states(), ElementsAre(true, false, false, false));
    send(Kind::MouseMove, 100);
    EXPECT_THAT(states(), ElementsAre(false, false, true, true));
    send(Kind::MouseRelease, 100);
    EXPECT_THAT(states(), ElementsAre(false, false, true, false));
    EXPECT_EQ(spinBox->value(), 1);

    ASSERT_TRUE(VelMorlInputSimulator::instance()->unhover(spinBox));
    EXPECT_THAT(states(), ElementsAre(false, false, false, false));
}

TEST_F(SpinBoxPointer, AnIndicatorTakenAwayEndsItsPressAndHover)
{
    ASSERT_TRUE(VelMorlInputSimulator::instance()->hover(spinBox));
    send(Kind::HoverMove, 110);
    send(Kind::MousePress, 110);
    delete spinBox->up()->indicator();
    EXPECT_THAT(states(), ElementsAre(false, false, false, false));
    EXPECT_EQ(spinBox->up()->implicitIndicatorWidth(), 0);
    send(Kind::MouseRelease, 110);
    click(110);
    EXPECT_EQ(spinBox->value(), 1);
}

TEST_F(SpinBoxPointer, UpAndDownKeysStep)
{
    spinBox->setValue(5);
    for (const auto &[key, expected] : {std::pair{VelSkivNamespace::Key_Up, 6}, {VelSkivNamespace::Key_Down, 5}}) {
        VelSkivKeyEvent event(Kind::KeyPress, key, "");
        spinBox->event(&event);
        EXPECT_TRUE(event.isAccepted());
        EXPECT_EQ(spinBox->value(), expected);
    }
}

TEST(SpinBox, AValueSetBeforeItsBoundsIsKeptUntilCreationEnds)
{
    VelSkivSpinBox spinBox;
    spinBox.classBegin();
    spinBox.setValue(150);
    spinBox.setTo(200);
    spinBox.componentComplete();
    EXPECT_EQ(spinBox.value(), 150);

    spinBox.classBegin();
    spinBox.setValue(500);
    spinBox.componentComplete();
    EXPECT_EQ(spinBox.value(), 200);
    EXPECT_EQ(spinBox.displayText(), "200");
}

TEST(SpinBox, ANegativeStepSizeIsRefused)
{
    VelLogCapture log;
    VelSkivSpinBox spinBox;
    spinBox.setStepSize(-2);
    EXPECT_EQ(spinBox.stepSize(), 1);
    EXPECT_THAT(log.messages(), ElementsAre(testing::HasSubstr("stepSize: -2")));
}

TEST(SpinBox, TheLocaleWritesTheValueAndReadsTheCommittedText)
{
    VelSkivSpinBox spinBox;
    spinBox.setTo(100000);
    spinBox.setValue(12345);
    spinBox.setLocale(VelSkivLocale::fromName("de_DE"));
    EXPECT_EQ(spinBox.displayText(), "12.345");

    spinBox.setEditable(true);
    auto *input = new VelSkivTextInput(&spinBox);
    spinBox.setContentItem(input);
    input->setText("2.500");
    VelSkivKeyEvent enter(Kind::KeyPress, VelSkivNamespace::Key_Enter, "");
    spinBox.event(&enter);
    EXPECT_EQ(spinBox.value(), 2500);
    EXPECT_EQ(input->text(), "2.500");

    // Without a locale the default one writes the value.
    spinBox.setLocale(nullptr);
    EXPECT_EQ(spinBox.locale()->name(), "C");
    EXPECT_EQ(spinBox.displayText(), "2500");
}

} // namespace
