// The control template base: padding fallbacks, the placement of the content item and the background,
// their implicit sizes, the inherited font, and hovering and visual focus.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/item.h>
#include <velk/controls/abstract_button.h>
#include <velk/controls/button.h>
#include <velk/controls/control.h>
#include <velk/controls/round_button.h>
#include <velk/controls/tab_button.h>
#include <velk/controls/theme.h>
#include <velk/controls/tool_button.h>

#include "../skiv/signal_counter.h"

namespace {

// One row of the fallback table: calls made on a fresh control, and all seven paddings as they
// must read afterwards.
struct PaddingCase
{
    const char *name;
    // The order of the calls inside matters to several cases, which set a value, change what it
    // falls back to and then reset it.
    std::function<void(VelSkivControl &)> set;
    // Read back: padding, horizontal, vertical, top, left, right, bottom.
    std::vector<double> expected;
};

// Prints the name alone; without it GoogleTest would dump the bytes of the function object and the
// vector.
void PrintTo(const PaddingCase &c, std::ostream *out) { *out << c.name; }

// Empty because it only ties the parameter type to the suite; the control is made in the test
// body.
class PaddingFallback : public ::testing::TestWithParam<PaddingCase>
{};

// A side that is not set takes its axis, and an axis that is not set takes `padding`. In
// SideOverItsAxis, left is its own 1, right takes the horizontal 3, top goes through the unset
// vertical up to 12, and bottom keeps -2, as negative values are accepted.
const PaddingCase paddingCases[] = {
    {"Nothing", [](VelSkivControl &) {}, {0, 0, 0, 0, 0, 0, 0}},
    {"PaddingAlone", [](VelSkivControl &c) { c.setPadding(8); }, {8, 8, 8, 8, 8, 8, 8}},
    {"VerticalOverPadding",
     [](VelSkivControl &c) {
         c.setPadding(12);
         // 12 - 4 = 8 for the vertical axis, which top and bottom take over, while left and right
         // stay at 12.
         c.setVerticalPadding(c.padding() - 4);
     },
     {12, 12, 8, 8, 12, 12, 8}},
    {"SideOverItsAxis",
     [](VelSkivControl &c) {
         c.setPadding(12);
         c.setHorizontalPadding(3);
         c.setLeftPadding(1);
         c.setBottomPadding(-2);
     },
     {12, 3, 12, 12, 1, 3, -2}},
    {"ResetSideFollowsItsAxisAgain",
     [](VelSkivControl &c) {
         c.setLeftPadding(5);
         c.setHorizontalPadding(7);
         // The reset forgets the 5 and uncovers the 7 of the axis, not the 0 of `padding` beyond
         // it.
         c.resetLeftPadding();
     },
     {0, 7, 0, 0, 7, 7, 0}},
    {"ResetAxisFollowsPaddingAgain",
     [](VelSkivControl &c) {
         c.setVerticalPadding(9);
         c.setPadding(2);
         // The axis lets go of its 9 and reads the 2 that was set on `padding` while the 9 was
         // hiding it.
         c.resetVerticalPadding();
     },
     {2, 2, 2, 2, 2, 2, 2}},
    {"SetSideKeepsItsValueWhenPaddingChanges",
     [](VelSkivControl &c) {
         // Set before `padding`, to show that a value of its own is kept whatever is set later
         // further up.
         c.setTopPadding(4);
         c.setPadding(10);
     },
     {10, 10, 10, 4, 10, 10, 10}},
};

TEST_P(PaddingFallback, FallsBackFromSideToAxisToPadding)
{
    VelSkivControl control;
    GetParam().set(control);
    // The order must match that of the numbers in `expected`, as the two lists are compared by
    // position.
    const std::vector<double> read = {control.padding(),      control.horizontalPadding(), control.verticalPadding(),
                                      control.topPadding(),   control.leftPadding(),       control.rightPadding(),
                                      control.bottomPadding()};
    EXPECT_EQ(read, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Controls, PaddingFallback, ::testing::ValuesIn(paddingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A change of `padding` notifies exactly the values that follow it.
TEST(ControlPadding, NotifiesTheFollowersThatChanged)
{
    VelSkivControl control;
    // Left and the vertical axis get values of their own, which cuts left, top and bottom off from
    // `padding`. Only the horizontal axis and the right side still follow it.
    control.setLeftPadding(3);
    control.setVerticalPadding(1);
    SignalCounter counter(&control, {"paddingChanged", "horizontalPaddingChanged", "verticalPaddingChanged",
                                     "topPaddingChanged", "leftPaddingChanged", "rightPaddingChanged",
                                     "bottomPaddingChanged", "availableWidthChanged"});
    // A width is needed for the available width to move: it goes from 100 - 3 - 0 = 97 to 100 - 3
    // - 6 = 91. At width 0 it would stay at its floor of 0 and tell nothing. The clear after this
    // drops the signal that the width itself caused.
    control.setWidth(100);
    counter.clear();
    control.setPadding(6);
    EXPECT_THAT(counter.fired(), testing::ElementsAre("paddingChanged", "horizontalPaddingChanged",
                                                      "rightPaddingChanged", "availableWidthChanged"));
}

// One control size with its paddings and insets, and the rectangles that must come out for the
// content item and the background.
struct GeometryCase
{
    const char *name;
    double width, height;
    double padding[4]; // top, left, right, bottom
    double insets[4];  // top, left, right, bottom
    // The last two numbers are the expected available width and height as well, because a content
    // item without a size of its own fills that area.
    double content[4]; // x, y, width, height expected
    double background[4];
};

void PrintTo(const GeometryCase &c, std::ostream *out) { *out << c.name; }

class PartGeometry : public ::testing::TestWithParam<GeometryCase>
{};

// Paddings shrink the content: 100 - 8 - 6 = 86 by 40 - 4 - 2 = 34, placed at 8, 4. Insets shrink
// the background: 100 - 2 - 3 = 95 by 40 - 1 - 4 = 35. Neither touches the other part. With a
// width of 10, 10 - 14 would be negative and becomes 0, while the position stays at the paddings.
// Insets of -2 let the background reach out on both sides: 20 + 2 + 2 = 24.
const GeometryCase geometryCases[] = {
    {"NoPaddingsOrInsets", 100, 40, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 100, 40}, {0, 0, 100, 40}},
    {"Paddings", 100, 40, {4, 8, 6, 2}, {0, 0, 0, 0}, {8, 4, 86, 34}, {0, 0, 100, 40}},
    {"Insets", 100, 40, {0, 0, 0, 0}, {1, 2, 3, 4}, {0, 0, 100, 40}, {2, 1, 95, 35}},
    {"AvailableSizeStopsAtZero", 10, 4, {4, 8, 6, 2}, {0, 0, 0, 0}, {8, 4, 0, 0}, {0, 0, 10, 4}},
    {"NegativeInsetsReachOut", 20, 20, {0, 0, 0, 0}, {-2, -2, -2, -2}, {0, 0, 20, 20}, {-2, -2, 24, 24}},
};

TEST_P(PartGeometry, PlacesContentAtThePaddingsAndBackgroundAtTheInsets)
{
    const GeometryCase &param = GetParam();
    VelSkivControl control;
    auto *content = new VelSkivItem;
    auto *background = new VelSkivItem;
    // This sets the owner, which is separate from the parent item; being placed in the control
    // comes from setting the item as a part.
    content->setParent(&control);
    background->setParent(&control);
    // The parts are set before any padding, inset or size, so each later setter has to place them
    // again.
    control.setContentItem(content);
    control.setBackground(background);
    control.setTopPadding(param.padding[0]);
    control.setLeftPadding(param.padding[1]);
    control.setRightPadding(param.padding[2]);
    control.setBottomPadding(param.padding[3]);
    control.setTopInset(param.insets[0]);
    control.setLeftInset(param.insets[1]);
    control.setRightInset(param.insets[2]);
    control.setBottomInset(param.insets[3]);
    control.setWidth(param.width);
    control.setHeight(param.height);
    EXPECT_EQ((std::vector<double>{content->x(), content->y(), content->width(), content->height()}),
              (std::vector<double>(param.content, param.content + 4)));
    EXPECT_EQ((std::vector<double>{background->x(), background->y(), background->width(), background->height()}),
              (std::vector<double>(param.background, param.background + 4)));
    EXPECT_EQ(control.availableWidth(), param.content[2]);
    EXPECT_EQ(control.availableHeight(), param.content[3]);
}

INSTANTIATE_TEST_SUITE_P(Controls, PartGeometry, ::testing::ValuesIn(geometryCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ControlParts, KeepWhatWasSetOnThemAndStackTheBackgroundBehind)
{
    VelSkivControl control;
    auto *content = new VelSkivItem;
    auto *background = new VelSkivItem;
    content->setParent(&control);
    background->setParent(&control);
    // A width set on the part itself is kept: the background stays at 10 in a control 50 wide,
    // while the content item, which has none, gets 50 - 5 - 5 = 40.
    background->setWidth(10);
    control.setPadding(5);
    control.setContentItem(content);
    control.setBackground(background);
    control.setWidth(50);
    EXPECT_EQ(background->width(), 10);
    EXPECT_EQ(content->width(), 40);
    EXPECT_EQ(background->z(), -1);
    // The background comes first among the children although it was set after the content item,
    // which together with its z of -1 keeps it behind.
    EXPECT_THAT(control.childItems(), testing::ElementsAre(background, content));
}

TEST(ControlParts, ReportTheirImplicitSizesAndTheirReplacement)
{
    VelSkivControl control;
    auto *content = new VelSkivItem(&control);
    SignalCounter counter(&control,
                          {"implicitContentWidthChanged", "implicitContentHeightChanged", "contentItemChanged"});
    // The item is not yet a part of the control, so this sends nothing. Setting it as the content
    // item then reports 0 to 20 and 0 to 10 at once, after the signal for the item.
    content->setImplicitSize(20, 10);
    control.setContentItem(content);
    EXPECT_EQ(control.implicitContentWidth(), 20);
    content->setImplicitWidth(30);
    EXPECT_EQ(control.implicitContentWidth(), 30);
    EXPECT_THAT(counter.fired(), testing::ElementsAre("contentItemChanged", "implicitContentWidthChanged",
                                                      "implicitContentHeightChanged", "implicitContentWidthChanged"));
    // The replaced item stays with its owner but leaves the control's tree.
    auto *other = new VelSkivItem(&control);
    control.setContentItem(other);
    EXPECT_EQ(content->parentItem(), nullptr);
    // The new item has no implicit size, so the value drops from 30 to 0 instead of keeping that
    // of the replaced item.
    EXPECT_EQ(control.implicitContentWidth(), 0);
    delete other;
    // Destroying the current content item must clear the pointer the control holds.
    EXPECT_EQ(control.contentItem(), nullptr);
}

// Every part of a control is replaced the same way: the new item is placed under the control and watched, the
// one replaced leaves the control (unless placed elsewhere meanwhile) and is no longer watched, and setting the
// same item again changes nothing.
struct PartCase
{
    const char *name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*set)(VelSkivAbstractButton &, VelSkivItem *);
    VelSkivItem *(*get)(const VelSkivAbstractButton &);
    const char *changed;
    const char *implicitWidthChanged;
};

// An abstract button is used because it has an indicator besides the content item and the
// background. To cover another part, add a row with its setter, getter and two signal names.
const PartCase partCases[] = {
    {"contentItem", [](VelSkivAbstractButton &b, VelSkivItem *i) { b.setContentItem(i); },
     [](const VelSkivAbstractButton &b) { return b.contentItem(); }, "contentItemChanged",
     "implicitContentWidthChanged"},
    {"background", [](VelSkivAbstractButton &b, VelSkivItem *i) { b.setBackground(i); },
     [](const VelSkivAbstractButton &b) { return b.background(); }, "backgroundChanged",
     "implicitBackgroundWidthChanged"},
    {"indicator", [](VelSkivAbstractButton &b, VelSkivItem *i) { b.setIndicator(i); },
     [](const VelSkivAbstractButton &b) { return b.indicator(); }, "indicatorChanged", "implicitIndicatorWidthChanged"},
};

TEST(ControlParts, EachPartIsReplacedAlike)
{
    for (const PartCase &c : partCases) {
        SCOPED_TRACE(c.name);
        // A fresh button for each part, so nothing is left over from the row before.
        VelSkivAbstractButton button;
        VelSkivItem elsewhere;
        auto *first = new VelSkivItem;
        auto *second = new VelSkivItem;
        first->setParent(&button);
        second->setParent(&button);
        SignalCounter counter(&button, {c.changed, c.implicitWidthChanged});

        c.set(button, first);
        EXPECT_EQ(first->parentItem(), &button);
        first->setImplicitWidth(12);
        // Setting the same item again must send nothing, so the list holds one change of the part
        // and one of the width, 0 to 12.
        c.set(button, first);
        EXPECT_THAT(counter.fired(), testing::ElementsAre(c.changed, c.implicitWidthChanged));

        counter.clear();
        // The new item has an implicit width of 0, so the change of the part brings a change of
        // width as well, 12 to 0.
        c.set(button, second);
        EXPECT_EQ(c.get(button), second);
        EXPECT_EQ(first->parentItem(), nullptr);
        EXPECT_EQ(second->parentItem(), &button);
        // Changed after it was replaced: a third signal in the list would mean that the button
        // still watches the old item.
        first->setImplicitWidth(30);
        EXPECT_THAT(counter.fired(), testing::ElementsAre(c.changed, c.implicitWidthChanged));

        // The item is moved away while it is still the button's part. Clearing the part may then
        // not take it from its new parent.
        second->setParentItem(&elsewhere);
        c.set(button, nullptr);
        EXPECT_EQ(second->parentItem(), &elsewhere) << "an item placed elsewhere stays there";
        // Taken out again before `elsewhere` is destroyed at the end of this round.
        second->setParentItem(nullptr);
    }
}

TEST(ControlFont, ComesFromTheThemeScopeOrTheNearestControlAbove)
{
    VelSkivTheme *theme = VelSkivTheme::instance();
    // The theme is one shared instance, so the font changed here is put back at the end. Nothing
    // in between may leave the test early, which is why no ASSERT is used.
    const VelFont previous = theme->font(VelSkivTheme::Button);
    VelFont buttonFont("Button Face");
    buttonFont.setPixelSize(13);
    theme->setFont(VelSkivTheme::Button, buttonFont);

    VelSkivControl outer;
    // A plain control takes the system font. The button, the tool button and the round button
    // share the button font, and the tab button takes the navigation font.
    EXPECT_EQ(outer.font(), theme->font(VelSkivTheme::System));
    VelSkivButton loose;
    EXPECT_EQ(loose.font(), buttonFont);
    VelSkivToolButton tool;
    EXPECT_EQ(tool.font(), buttonFont);
    VelSkivRoundButton round;
    EXPECT_EQ(round.font(), buttonFont);
    VelSkivTabButton tab;
    EXPECT_EQ(tab.font(), theme->font(VelSkivTheme::Navigation));

    // Only the pixel size is set, so the family still has to come from the theme's system font. A
    // font set on a control is merged with the inherited one and does not replace it whole.
    VelFont own;
    own.setPixelSize(30);
    outer.setFont(own);
    EXPECT_EQ(outer.font().pixelSize(), 30);
    EXPECT_EQ(outer.font().family(), theme->font(VelSkivTheme::System).family());

    // Through an item that is not a control, and again after the ancestor changes or goes.
    VelSkivItem middle;
    // The button sits below a plain item with no font, so the control has to look past that item
    // to find the nearest control above.
    auto *button = new VelSkivButton(&middle);
    SignalCounter counter(button, {"fontChanged"});
    middle.setParentItem(&outer);
    EXPECT_EQ(button->font().pixelSize(), 30);
    own.setWeight(700);
    outer.setFont(own);
    EXPECT_EQ(button->font().weight(), 700);
    middle.setParentItem(nullptr);
    // Cut off from the outer control, the button returns to the theme font of its own kind and
    // keeps nothing of the size 30 or the weight 700.
    EXPECT_EQ(button->font(), buttonFont);
    // One signal each for joining the outer control, for its new weight and for leaving it again.
    EXPECT_EQ(counter.fired().size(), 3u);

    theme->setFont(VelSkivTheme::Button, previous);
}

class ControlInput : public ::testing::Test
{
protected:
    ControlInput()
    {
        control->setParentItem(&root);
        control->setWidth(10);
    }
    // The simulator is shared by all tests, so its hover and focus are ended here, where the body
    // runs before `root` and the control are destroyed.
    ~ControlInput() override
    {
        simulator->unhover(&root);
        simulator->unfocus();
    }

    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    // Declared before `control`, whose initializer takes its address.
    VelSkivItem root;
    VelSkivButton *control = new VelSkivButton(&root);
};

TEST_F(ControlInput, HoveredWhileThePointerIsOverTheEnabledControl)
{
    SignalCounter counter(control, {"hoveredChanged"});
    ASSERT_TRUE(simulator->hover(control));
    EXPECT_TRUE(control->isHovered());
    control->setEnabled(false);
    EXPECT_FALSE(control->isHovered());
    control->setEnabled(true);
    EXPECT_TRUE(control->isHovered());
    // Turning hovering off has to end a hover that is already under way, with the pointer still in
    // place.
    control->setHoverEnabled(false);
    EXPECT_FALSE(control->isHovered());
    // The pointer has not moved, so the reset makes the control hovered again; this is the fifth
    // change and the unhover below is the sixth.
    control->resetHoverEnabled();
    ASSERT_TRUE(simulator->unhover(control));
    EXPECT_FALSE(control->isHovered());
    EXPECT_EQ(counter.fired().size(), 6u);
}

TEST_F(ControlInput, VisualFocusOnlyFromTheKeyboard)
{
    // Focus given by the simulator counts as coming from the keyboard, unlike focus from a press.
    ASSERT_TRUE(simulator->focus(control));
    EXPECT_TRUE(control->hasActiveFocus());
    EXPECT_TRUE(control->hasVisualFocus());
    simulator->unfocus();
    EXPECT_FALSE(control->hasVisualFocus());
    // A press gives a button focus too, but no visual focus.
    ASSERT_TRUE(simulator->press(control));
    ASSERT_TRUE(simulator->release(control));
    EXPECT_TRUE(control->hasActiveFocus());
    EXPECT_FALSE(control->hasVisualFocus());
    // The button already has the focus from the press. Focusing it again must still turn the
    // visual focus on, though the active focus does not change.
    ASSERT_TRUE(simulator->focus(control));
    EXPECT_TRUE(control->hasVisualFocus());
}

TEST_F(ControlInput, TheTabKeyStopsAtControlsWhoseFocusPolicyTakesTabFocus)
{
    // Stands between the two buttons in order of creation, so the first Tab has to pass over it to
    // reach `next`.
    auto *plain = new VelSkivControl(&root); // no focus policy
    auto *next = new VelSkivButton(&root);
    ASSERT_TRUE(simulator->focus(control));
    ASSERT_TRUE(simulator->key("Tab"));
    EXPECT_TRUE(next->hasActiveFocus());
    EXPECT_TRUE(next->hasVisualFocus());
    // With a tab focus policy the same control becomes a stop, and going back from `next` now ends
    // there instead of at the first button.
    plain->setFocusPolicy(VelSkivNamespace::TabFocus);
    ASSERT_TRUE(simulator->key("Backtab"));
    EXPECT_TRUE(plain->hasActiveFocus());
}

} // namespace
