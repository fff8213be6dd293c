// The text field and text area templates alike: paddings that fall back as a control's, the background at the
// insets, the implicit background size, an assigned implicit size that the text's layout leaves alone, and
// hover, focus by a press and by Tab, and typing reaching the text.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/skiv/item.h>
#include <velk/skiv/namespace.h>
#include <velk/controls/text_area.h>
#include <velk/controls/text_field.h>

#include "../skiv/signal_counter.h"

namespace {

// Runs each test once with a text field and once with a text area, a control of 100 by 40 under a
// root item. The tests reach the members through this-> because the base class depends on the
// template parameter.
template <class Template>
class TextControl : public ::testing::Test
{
protected:
    TextControl()
    {
        control->setWidth(100);
        control->setHeight(40);
    }
    ~TextControl() override
    {
        // The simulator is a shared instance, so hover and focus must not outlive the items they
        // refer to. The destructor's body runs before root is destroyed, while the items can still
        // be reached.
        simulator->unhover(&root);
        simulator->unfocus();
    }

    VelMorlInputSimulator *simulator = VelMorlInputSimulator::instance();
    VelSkivItem root;
    Template *control = new Template(&root);
};

using Templates = ::testing::Types<VelSkivTextField, VelSkivTextArea>;
TYPED_TEST_SUITE(TextControl, Templates);

// A side takes its own padding, else that of its direction, else the general one. With 12 in
// general, 5 on top, 9 horizontally and 8 on the right, the left gets 9 from the horizontal
// padding, while the bottom and the vertical padding get 12.
TYPED_TEST(TextControl, PaddingsFallBackAsAControlsDo)
{
    auto &c = *this->control;
    SignalCounter counter(&c, {"paddingChanged", "topPaddingChanged", "leftPaddingChanged", "rightPaddingChanged",
                               "bottomPaddingChanged"});
    c.setPadding(12);
    c.setTopPadding(5);
    c.setHorizontalPadding(9);
    c.setRightPadding(8);
    EXPECT_EQ(std::vector<double>({c.padding(), c.topPadding(), c.leftPadding(), c.rightPadding(), c.bottomPadding(),
                                   c.verticalPadding()}),
              std::vector<double>({12, 5, 9, 8, 12, 12}));
    // Each reset uncovers the next level: the right side goes from 8 to the horizontal 9, and the
    // left side then from 9 to the general 12.
    c.resetRightPadding();
    EXPECT_EQ(c.rightPadding(), 9);
    c.resetHorizontalPadding();
    EXPECT_EQ(c.leftPadding(), 12);
    // Setting the value it already has notifies nothing.
    counter.clear();
    c.setPadding(12);
    c.setTopPadding(5);
    EXPECT_THAT(counter.fired(), ::testing::IsEmpty());
    // The top keeps its own 5 and so does not notify; the other three sides have nothing of their
    // own left and follow the general padding from 12 to 0.
    c.setPadding(0);
    EXPECT_THAT(counter.fired(), ::testing::ElementsAre("paddingChanged", "leftPaddingChanged", "rightPaddingChanged",
                                                        "bottomPaddingChanged"));
}

TYPED_TEST(TextControl, TheBackgroundLiesAtTheInsetsBehindTheText)
{
    auto &c = *this->control;
    auto *background = new VelSkivItem;
    background->setImplicitSize(60, 28);
    SignalCounter counter(&c, {"backgroundChanged", "implicitBackgroundWidthChanged"});
    c.setBackground(background);
    EXPECT_EQ(background->parentItem(), &c);
    EXPECT_EQ(background->z(), -1);
    EXPECT_EQ(c.implicitBackgroundWidth(), 60);
    EXPECT_EQ(c.implicitBackgroundHeight(), 28);
    // The background fills the control less the insets: 100 - 3 - 5 = 92 wide and 40 - 2 = 38
    // high, placed at 3, 2. At a control width of 50 below, 42 remain.
    c.setLeftInset(3);
    c.setTopInset(2);
    c.setRightInset(5);
    EXPECT_EQ(std::vector<double>({background->x(), background->y(), background->width(), background->height()}),
              std::vector<double>({3, 2, 92, 38}));
    c.setWidth(50);
    EXPECT_EQ(background->width(), 42);
    background->setImplicitWidth(80);
    EXPECT_EQ(c.implicitBackgroundWidth(), 80);
    // The background is deleted behind the control's back, so the control has to notice it, drop
    // its pointer and take the implicit background size back to 0.
    delete background;
    EXPECT_EQ(c.background(), nullptr);
    EXPECT_EQ(c.implicitBackgroundWidth(), 0);
    // Setting the background gives the first pair, its implicit width going from 60 to 80 the
    // single one, and its deletion the last pair. The insets and the resize notify neither
    // property.
    EXPECT_THAT(counter.fired(), ::testing::ElementsAre("backgroundChanged", "implicitBackgroundWidthChanged",
                                                        "implicitBackgroundWidthChanged", "backgroundChanged",
                                                        "implicitBackgroundWidthChanged"));
}

// Until a size is assigned, the implicit width is that of the content. Afterwards a longer text
// may grow contentWidth only, so both values are compared.
TYPED_TEST(TextControl, AnAssignedImplicitSizeOutlastsTheTextsLayout)
{
    auto &c = *this->control;
    c.setText("a text");
    const double contentWidth = c.implicitWidth();
    EXPECT_EQ(contentWidth, c.contentWidth());
    c.setImplicitWidth(60);
    c.setImplicitHeight(28);
    c.setText("a much longer text than before");
    EXPECT_EQ(c.implicitWidth(), 60);
    EXPECT_EQ(c.implicitHeight(), 28);
    EXPECT_GT(c.contentWidth(), contentWidth);
}

// Hovered needs the pointer over the control, the control enabled and hover enabled. The pointer
// stays in place while the other two are switched, so hovered has to come back without another
// hover event.
TYPED_TEST(TextControl, HoveredWhileThePointerIsOverTheEnabledControl)
{
    auto *c = this->control;
    SignalCounter counter(c, {"hoveredChanged"});
    ASSERT_TRUE(this->simulator->hover(c));
    EXPECT_TRUE(c->isHovered());
    c->setEnabled(false);
    EXPECT_FALSE(c->isHovered());
    c->setEnabled(true);
    c->setHoverEnabled(false);
    EXPECT_FALSE(c->isHovered());
    c->resetHoverEnabled();
    EXPECT_TRUE(c->isHovered());
    ASSERT_TRUE(this->simulator->unhover(c));
    EXPECT_FALSE(c->isHovered());
    // One change for each step: hover, disable, enable, hover off, hover reset, unhover.
    EXPECT_EQ(counter.fired().size(), 6u);
}

TYPED_TEST(TextControl, APressAndTheTabKeyGiveFocusAndTypingReachesTheText)
{
    auto *c = this->control;
    // This item gives Tab a place to start from. Despite its name it is added to root after the
    // control, so Tab has to go on from the last child round to the first.
    auto *before = new VelSkivItem(&this->root);
    before->setActiveFocusOnTab(true);
    SignalCounter counter(c, {"focusReasonChanged"});
    ASSERT_TRUE(this->simulator->press(c));
    ASSERT_TRUE(this->simulator->release(c));
    EXPECT_TRUE(c->hasActiveFocus());
    EXPECT_EQ(c->focusReason(), VelSkivNamespace::MouseFocusReason);
    ASSERT_TRUE(this->simulator->type("ab"));
    EXPECT_EQ(c->text(), "ab");

    before->forceActiveFocus();
    EXPECT_FALSE(c->hasActiveFocus());
    ASSERT_TRUE(this->simulator->key("Tab"));
    EXPECT_TRUE(c->hasActiveFocus());
    EXPECT_EQ(c->focusReason(), VelSkivNamespace::TabFocusReason);
    EXPECT_EQ(counter.fired().size(), 3u);
}

} // namespace
