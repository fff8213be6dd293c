// The popup template without a look: its item joins the window's overlay while it is open, with a dimmer from
// the attached Overlay's component; bad uses (no window, closing what is closed, destroying an open popup)
// warn or do nothing and leave nothing behind in the overlay.

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/window.h>
#include <velk/controls/popup.h>

namespace {

class PopupTemplate : public testing::Test
{
protected:
    PopupTemplate()
    {
        window.setWidth(300);
        window.setHeight(200);
        anchor = new VelSkivItem(window.contentItem());
        anchor->setX(40);
        anchor->setY(30);
        popup = new VelSkivPopup(anchor);
    }

    const std::vector<VelSkivItem *> &overlaid() { return window.overlay()->childItems(); }

    VelLogCapture log;
    VelSkivWindow window;
    VelSkivItem *anchor;
    VelSkivPopup *popup;
};

TEST_F(PopupTemplate, OpenPlacesItsItemInTheOverlayAtItsParentsCoordinates)
{
    popup->setX(5);
    popup->setY(-10);
    popup->setImplicitWidth(60);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->popupItem()->parentItem(), nullptr);
    popup->open();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isOpened());
    EXPECT_THAT(overlaid(), testing::ElementsAre(popup->popupItem()));
    EXPECT_EQ(popup->popupItem()->x(), 45);
    EXPECT_EQ(popup->popupItem()->y(), 20);
    EXPECT_EQ(popup->width(), 60);

    anchor->setX(100); // the popup moves with its parent item
    EXPECT_EQ(popup->popupItem()->x(), 105);
    popup->close();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_THAT(overlaid(), testing::IsEmpty());
}

TEST_F(PopupTemplate, AParentItemOutsideAWindowGetsAWarningAndNothingShows)
{
    popup->setParentItem(nullptr);
    popup->open();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_THAT(overlaid(), testing::IsEmpty());
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr("its parent item is in no window")));
}

TEST_F(PopupTemplate, ClosingOneThatIsNotOpenDoesNothing)
{
    popup->close();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_THAT(log.messages(), testing::IsEmpty());
}

TEST_F(PopupTemplate, DestroyedWhileOpenItLeavesTheOverlay)
{
    popup->open();
    delete popup;
    EXPECT_THAT(overlaid(), testing::IsEmpty());
    EXPECT_FALSE(window.overlay()->hasClients());
}

TEST_F(PopupTemplate, ItsParentItemLeavingTheWindowClosesIt)
{
    popup->open();
    anchor->setParentItem(nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_THAT(overlaid(), testing::IsEmpty());
}

TEST_F(PopupTemplate, ItsParentItemDestroyedClosesIt)
{
    auto *owned = new VelSkivPopup(&window);
    auto *parent = new VelSkivItem(window.contentItem());
    owned->setParentItem(parent);
    owned->open();
    delete parent;
    EXPECT_EQ(owned->parentItem(), nullptr);
    EXPECT_FALSE(owned->isVisible());
    EXPECT_THAT(overlaid(), testing::IsEmpty());
}

} // namespace
