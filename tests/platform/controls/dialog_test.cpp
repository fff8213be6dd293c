// The dialog and dialog button box templates without a look: the header and footer placed around the content
// and counted only while they show, the standard buttons handed to the box in the footer or the header, and
// flags that name no standard button refused with a warning.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/window.h>
#include <velk/controls/dialog.h>
#include <velk/controls/dialog_button_box.h>

namespace {

class DialogTemplate : public testing::Test
{
protected:
    DialogTemplate()
    {
        window.setWidth(400);
        window.setHeight(300);
        dialog = new VelSkivDialog(window.contentItem());
        dialog->setPadding(10);
        dialog->setSpacing(6);
        dialog->setWidth(200);
        dialog->setHeight(200);
        dialog->setContentItem(new VelSkivItem(dialog->popupItem()));
    }

    // An item the dialog owns, as one a document declares in it.
    VelSkivItem *part(double implicitWidth, double implicitHeight) const
    {
        auto *item = new VelSkivItem(dialog->popupItem());
        item->setImplicitWidth(implicitWidth);
        item->setImplicitHeight(implicitHeight);
        return item;
    }

    VelLogCapture log;
    VelSkivWindow window;
    VelSkivDialog *dialog;
};

TEST_F(DialogTemplate, HeaderAndFooterLieAboveAndBelowTheContentSpacingAway)
{
    VelSkivItem *header = part(100, 40);
    VelSkivItem *footer = part(80, 30);
    dialog->setHeader(header);
    dialog->setFooter(footer);
    dialog->open();
    EXPECT_EQ(header->parentItem(), dialog->popupItem());
    EXPECT_EQ(footer->parentItem(), dialog->popupItem());
    EXPECT_EQ((std::vector<double>{header->x(), header->y(), header->width(), header->height()}),
              (std::vector<double>{0, 0, 200, 40}));
    EXPECT_EQ((std::vector<double>{footer->x(), footer->y(), footer->width(), footer->height()}),
              (std::vector<double>{0, 170, 200, 30}));
    const VelSkivItem *content = dialog->contentItem();
    EXPECT_EQ(content->y(), 10 + 40 + 6);
    EXPECT_EQ(content->height(), 180 - 46 - 36);
    EXPECT_EQ((std::vector<double>{dialog->implicitHeaderWidth(), dialog->implicitHeaderHeight(),
                                   dialog->implicitFooterWidth(), dialog->implicitFooterHeight()}),
              (std::vector<double>{100, 40, 80, 30}));

    footer->setImplicitHeight(50); // the footer grows upwards, the content gives way
    EXPECT_EQ(footer->y(), 150);
    EXPECT_EQ(content->height(), 180 - 46 - 56);
}

TEST_F(DialogTemplate, AHiddenOrDestroyedPartTakesNoRoom)
{
    VelSkivItem *header = part(100, 40);
    dialog->setHeader(header);
    header->setVisible(false);
    EXPECT_EQ(dialog->implicitHeaderHeight(), 0);
    EXPECT_EQ(dialog->implicitHeaderWidth(), 0);
    EXPECT_EQ(dialog->contentItem()->y(), 10);
    header->setVisible(true);
    EXPECT_EQ(dialog->contentItem()->y(), 56);
    delete header;
    EXPECT_EQ(dialog->header(), nullptr);
    EXPECT_EQ(dialog->implicitHeaderHeight(), 0);
    EXPECT_EQ(dialog->contentItem()->y(), 10);
}

TEST_F(DialogTemplate, TheStandardButtonsGoToTheFootersBoxElseTheHeaders)
{
    auto *top = new VelSkivDialogButtonBox(dialog->popupItem());
    dialog->setHeader(top);
    dialog->setStandardButtons(VelSkivDialogButtonBox::Ok | VelSkivDialogButtonBox::Cancel);
    EXPECT_EQ(top->position(), VelSkivDialogButtonBox::Header);
    EXPECT_EQ(top->standardButtons(), VelSkivDialogButtonBox::Ok | VelSkivDialogButtonBox::Cancel);

    auto *bottom = new VelSkivDialogButtonBox(dialog->popupItem());
    bottom->setPosition(VelSkivDialogButtonBox::Header);
    dialog->setFooter(bottom);
    EXPECT_EQ(bottom->position(), VelSkivDialogButtonBox::Footer);
    EXPECT_EQ(bottom->standardButtons(), VelSkivDialogButtonBox::Ok | VelSkivDialogButtonBox::Cancel);
    EXPECT_THAT(log.messages(), testing::IsEmpty());
}

TEST_F(DialogTemplate, DoneClosesItWithTheResult)
{
    dialog->open();
    dialog->accept();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), VelSkivDialog::Accepted);
    dialog->open();
    dialog->done(3);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 3);
    EXPECT_THAT(window.overlay()->childItems(), testing::IsEmpty());
}

TEST(DialogButtonBoxTemplate, FlagsThatNameNoStandardButtonAreRefusedWithAWarning)
{
    VelLogCapture log;
    VelSkivDialogButtonBox box;
    box.setStandardButtons(0x1 | VelSkivDialogButtonBox::Ok | 0x40000000);
    EXPECT_EQ(box.standardButtons(), VelSkivDialogButtonBox::Ok);
    box.setPosition(7);
    EXPECT_EQ(box.position(), VelSkivDialogButtonBox::Footer);
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr("0x40000001 names no standard button"),
                                                     testing::HasSubstr("7 is neither Header nor Footer")));
}

TEST(DialogButtonBoxTemplate, AnAlignmentPlacesTheContentAtItsImplicitWidth)
{
    VelSkivDialogButtonBox box;
    box.setPadding(10);
    box.setWidth(220);
    box.setHeight(50);
    auto *content = new VelSkivItem(&box);
    content->setImplicitWidth(60);
    box.setContentItem(content);
    box.setAlignment(0x2 | 0x80); // right, centred vertically
    EXPECT_EQ((std::vector<double>{content->x(), content->y(), content->width(), content->height()}),
              (std::vector<double>{150, 10, 60, 30}));
    content->setImplicitWidth(80);
    EXPECT_EQ(content->x(), 130);
    box.resetAlignment();
    EXPECT_EQ((std::vector<double>{content->x(), content->width()}), (std::vector<double>{10, 200}));
}

} // namespace
