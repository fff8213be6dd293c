// The container templates: which changes of the content notify the content size, and parts that outlive their
// container or go before it.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/skiv/item.h>
#include <velk/controls/group_box.h>
#include <velk/controls/page.h>
#include <velk/controls/pane.h>

#include "../skiv/signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

VelSkivItem *sizedItem(VelSkivItem *parent, double width, double height)
{
    auto *item = new VelSkivItem(parent);
    item->setImplicitSize(width, height);
    return item;
}

TEST(PaneContentSize, NotifiesEachSideThatChanged)
{
    VelSkivPane pane;
    SignalCounter counter(&pane, {"contentWidthChanged", "contentHeightChanged"});
    VelSkivItem *child = sizedItem(pane.contentItem(), 50, 30);
    EXPECT_THAT(counter.fired(), ElementsAre("contentWidthChanged", "contentHeightChanged"));

    counter.clear();
    child->setImplicitHeight(35);
    pane.setContentWidth(50); // what it was already
    EXPECT_THAT(counter.fired(), ElementsAre("contentHeightChanged"));

    counter.clear();
    pane.setContentWidth(80);
    child->setImplicitWidth(60); // the set width holds
    pane.resetContentWidth();
    EXPECT_THAT(counter.fired(), ElementsAre("contentWidthChanged", "contentWidthChanged"));
    EXPECT_EQ(pane.contentWidth(), 60);

    counter.clear();
    sizedItem(pane.contentItem(), 60, 35); // a second child of the same size still ends the child's rule
    EXPECT_THAT(counter.fired(), ElementsAre("contentWidthChanged", "contentHeightChanged"));
    EXPECT_EQ(pane.contentWidth(), 0);
    counter.clear();
    child->setImplicitWidth(90); // no longer the only child: not followed
    EXPECT_THAT(counter.fired(), IsEmpty());
}

// Items that the pane does not own: a content item and a child from elsewhere, which may go before the pane
// or after it.
TEST(PaneContentSize, ForgetsItemsThatGoAndLeavesThoseThatStay)
{
    VelSkivItem elsewhere;
    auto pane = std::make_unique<VelSkivPane>();
    auto *content = sizedItem(&elsewhere, 0, 0);
    auto *child = sizedItem(&elsewhere, 40, 20);
    pane->setContentItem(content);
    child->setParentItem(content);
    EXPECT_EQ(pane->contentWidth(), 40);

    delete child;
    EXPECT_EQ(pane->contentWidth(), 0);
    child = sizedItem(content, 30, 10);
    EXPECT_EQ(pane->contentHeight(), 10);

    pane.reset();
    child->setImplicitWidth(70); // nothing listens any more
    delete content;
}

TEST(PaneContentSize, GoesWithTheContentItem)
{
    VelSkivPane pane;
    sizedItem(pane.contentItem(), 40, 20);
    SignalCounter counter(&pane, {"contentItemChanged", "contentWidthChanged"});
    delete pane.contentItem();
    EXPECT_EQ(pane.contentItem(), nullptr);
    EXPECT_EQ(pane.contentWidth(), 0);
    EXPECT_THAT(counter.fired(), UnorderedElementsAre("contentItemChanged", "contentWidthChanged"));
    // What is declared in it afterwards joins the pane itself.
    auto late = std::make_unique<VelSkivItem>();
    pane.contentData().append(late.get());
    EXPECT_EQ(late->parentItem(), &pane);
}

TEST(PageBars, OutliveThePageOrGoBeforeIt)
{
    VelSkivItem elsewhere;
    auto page = std::make_unique<VelSkivPage>();
    VelSkivItem *header = sizedItem(&elsewhere, 100, 40);
    VelSkivItem *footer = sizedItem(&elsewhere, 80, 20);
    page->setHeader(header);
    page->setFooter(footer);
    page->setSpacing(6);
    page->setHeight(200);
    EXPECT_EQ(page->contentItem()->y(), 46);
    EXPECT_EQ(footer->y(), 180);

    SignalCounter counter(page.get(), {"footerChanged", "implicitFooterWidthChanged", "implicitFooterHeightChanged"});
    delete footer;
    EXPECT_EQ(page->footer(), nullptr);
    EXPECT_THAT(counter.fired(),
                ElementsAre("footerChanged", "implicitFooterWidthChanged", "implicitFooterHeightChanged"));
    EXPECT_EQ(page->contentItem()->height(), 154);

    page.reset();
    header->setImplicitHeight(50);
    EXPECT_EQ(header->parentItem(), nullptr);
}

TEST(GroupBoxLabel, FollowsItsImplicitSizeUntilItGoes)
{
    VelSkivGroupBox box;
    auto *label = new VelSkivItem(&box);
    box.setLabel(label);
    SignalCounter counter(&box, {"labelChanged", "implicitLabelWidthChanged", "implicitLabelHeightChanged"});
    label->setImplicitSize(60, 20);
    EXPECT_THAT(counter.fired(), ElementsAre("implicitLabelWidthChanged", "implicitLabelHeightChanged"));
    EXPECT_EQ(box.implicitLabelWidth(), 60);

    counter.clear();
    delete label;
    EXPECT_THAT(counter.fired(),
                ElementsAre("labelChanged", "implicitLabelWidthChanged", "implicitLabelHeightChanged"));
    EXPECT_EQ(box.implicitLabelHeight(), 0);
}

} // namespace
