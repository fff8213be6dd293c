// The delegate templates: the item view font, and `highlighted`, which only the application changes. What a
// click does to the checkable ones is with the toggles they follow (toggle_buttons_test.cpp).

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/morl/input_simulator.h>
#include <velk/controls/check_delegate.h>
#include <velk/controls/item_delegate.h>
#include <velk/controls/radio_delegate.h>
#include <velk/controls/switch_delegate.h>
#include <velk/controls/theme.h>

#include "../skiv/signal_counter.h"

namespace {

TEST(ItemDelegates, TakeTheItemViewFont)
{
    VelSkivTheme *theme = VelSkivTheme::instance();
    // A copy, because the theme is one shared instance and the next `setFont` replaces the value
    // read here.
    const VelFont previous = theme->font(VelSkivTheme::ItemView);
    VelFont listFont("List Face");
    listFont.setPixelSize(13);
    theme->setFont(VelSkivTheme::ItemView, listFont);
    // Each delegate is created after the theme was changed, so this covers the font a new delegate
    // starts with.
    EXPECT_EQ(VelSkivItemDelegate().font(), listFont);
    EXPECT_EQ(VelSkivCheckDelegate().font(), listFont);
    EXPECT_EQ(VelSkivRadioDelegate().font(), listFont);
    EXPECT_EQ(VelSkivSwitchDelegate().font(), listFont);
    // The failed expectations above do not leave the test, so this is reached and later tests find
    // the old font. An ASSERT in between could skip it.
    theme->setFont(VelSkivTheme::ItemView, previous);
}

TEST(ItemDelegate, HighlightedIsTheApplicationsAlone)
{
    VelSkivItem root;
    auto *delegate = new VelSkivItemDelegate(&root);
    delegate->setWidth(200);
    delegate->setHeight(40);
    // Watching both signals shows their order as well as their absence: focus, press and release
    // give "clicked" and no highlight change.
    SignalCounter counter(delegate, {"highlightedChanged", "clicked"});
    VelMorlInputSimulator *input = VelMorlInputSimulator::instance();
    ASSERT_TRUE(input->focus(delegate));
    ASSERT_TRUE(input->press(delegate));
    ASSERT_TRUE(input->release(delegate));
    input->unhover(delegate);
    EXPECT_FALSE(delegate->isHighlighted());
    EXPECT_THAT(counter.fired(), testing::ElementsAre("clicked"));

    // Drops the click recorded above, so the list below holds what the two setter calls caused.
    // The second one repeats the value and must not notify.
    counter.clear();
    delegate->setHighlighted(true);
    delegate->setHighlighted(true);
    EXPECT_TRUE(delegate->isHighlighted());
    EXPECT_THAT(counter.fired(), testing::ElementsAre("highlightedChanged"));
    // The simulator is shared, so the focus taken above is given back while the delegate still
    // exists.
    input->unfocus();
}

} // namespace
