// The swipe delegate keeps its content item and background where the swipe moves them, whatever else lays
// them out again while it stands open: a resize, new paddings or insets, a part replaced. Its swipe group
// notifies each property under its own name.

#include <functional>
#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/item.h>
#include <velk/controls/swipe.h>
#include <velk/controls/swipe_delegate.h>

#include "../../support/property_notification.h"

namespace {

struct SwipedPartsCase
{
    const char *name;
    std::function<void(VelSkivSwipeDelegate &, VelSkivItem &spare)> change;
    // The content item's and the background's x afterwards, of the parts the delegate holds then.
    double contentX, backgroundX;
};

void PrintTo(const SwipedPartsCase &c, std::ostream *out) { *out << c.name; }

// 200 wide, paddings 10, swiped half open to the left: the parts stand 100 to the left of their places.
class SwipedParts : public ::testing::TestWithParam<SwipedPartsCase>
{
protected:
    SwipedParts()
    {
        delegate->setWidth(200);
        delegate->setHeight(40);
        delegate->setPadding(10);
        delegate->setContentItem(new VelSkivItem(delegate));
        delegate->setBackground(new VelSkivItem(delegate));
        delegate->swipe()->setPosition(-0.5);
    }

    VelSkivItem root;
    VelSkivSwipeDelegate *delegate = new VelSkivSwipeDelegate(&root);
    VelSkivItem *spare = new VelSkivItem(&root);
};

const SwipedPartsCase swipedPartsCases[] = {
    {"Open", [](VelSkivSwipeDelegate &, VelSkivItem &) {}, -90, -100},
    {"Resized", [](VelSkivSwipeDelegate &d, VelSkivItem &) { d.setWidth(300); }, -140, -150},
    {"NewPadding", [](VelSkivSwipeDelegate &d, VelSkivItem &) { d.setLeftPadding(30); }, -70, -100},
    {"NewInset", [](VelSkivSwipeDelegate &d, VelSkivItem &) { d.setLeftInset(4); }, -90, -96},
    {"BackgroundReplaced", [](VelSkivSwipeDelegate &d, VelSkivItem &spare) { d.setBackground(&spare); }, -90, -100},
    {"ContentItemReplaced", [](VelSkivSwipeDelegate &d, VelSkivItem &spare) { d.setContentItem(&spare); }, -90, -100},
    {"BackgroundWithItsOwnX",
     [](VelSkivSwipeDelegate &d, VelSkivItem &) {
         d.background()->setX(3);
         d.swipe()->setPosition(0.25);
     },
     60, 3},
    {"Closed", [](VelSkivSwipeDelegate &d, VelSkivItem &) { d.swipe()->setPosition(0); }, 10, 0},
    {"NotANumberWidth",
     [](VelSkivSwipeDelegate &d, VelSkivItem &) { d.setWidth(std::numeric_limits<double>::quiet_NaN()); }, 10, 0},
};

TEST_P(SwipedParts, StayWhereTheSwipeMovesThem)
{
    GetParam().change(*delegate, *spare);
    EXPECT_EQ(delegate->contentItem()->x(), GetParam().contentX);
    EXPECT_EQ(delegate->background()->x(), GetParam().backgroundX);
}

INSTANTIATE_TEST_SUITE_P(SwipeDelegate, SwipedParts, ::testing::ValuesIn(swipedPartsCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SwipeGroup, EachPropertyNotifiesUnderItsOwnName)
{
    VelSkivSwipeDelegate delegate;
    EXPECT_THAT(velTestSilentProperties(*delegate.swipe()), testing::ElementsAre());
}

} // namespace
