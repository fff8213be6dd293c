// The menu template's entries and sub-menus without a document: a sub-menu that leads back to the menu is refused
// however deep the way back, a cycle among other menus does not keep the search going, and an entry that leaves
// the menu is no longer its own.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/controls/menu.h>
#include <velk/controls/menu_item.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string refused = "the sub-menu of entry 0 leads back to this menu: it is refused and never opens from here";

// Menus and the items that link them, items first to go.
struct Cascade
{
    std::vector<std::unique_ptr<VelSkivMenu>> menus;
    std::vector<std::unique_ptr<VelSkivMenuItem>> items;

    explicit Cascade(int count)
    {
        for (int i = 0; i < count; ++i)
            menus.push_back(std::make_unique<VelSkivMenu>());
    }
    ~Cascade() { items.clear(); }
    Cascade(const Cascade &) = delete;
    Cascade &operator=(const Cascade &) = delete;

    // Adds to menu `from` an item that opens menu `to`, its sub-menu set before or after it joins.
    void link(int from, int to, bool subMenuFirst = true)
    {
        auto &item = items.emplace_back(std::make_unique<VelSkivMenuItem>());
        if (subMenuFirst)
            item->setSubMenu(menus[std::size_t(to)].get());
        menus[std::size_t(from)]->addItem(item.get());
        if (!subMenuFirst)
            item->setSubMenu(menus[std::size_t(to)].get());
    }
    int count(int menu) const { return menus[std::size_t(menu)]->count(); }
};

TEST(Menu, ItsOwnMenuAsTheSubMenuOfAnEntryIsRefused)
{
    VelLogCapture log;
    Cascade cascade(1);
    cascade.link(0, 0);
    EXPECT_EQ(cascade.count(0), 0);
    EXPECT_THAT(log.messages(), ElementsAre(testing::EndsWith(refused)));
}

TEST(Menu, ASubMenuLeadingBackAtAnyDepthIsRefused)
{
    VelLogCapture log;
    Cascade cascade(3);
    cascade.link(0, 1);
    cascade.link(1, 2);
    cascade.link(2, 0); // 2 -> 0 -> 1 -> 2
    EXPECT_EQ(cascade.count(2), 0);
    EXPECT_THAT(log.messages(), ElementsAre(testing::EndsWith(refused)));
}

TEST(Menu, ASubMenuThatComesToLeadBackIsWarnedAbout)
{
    VelLogCapture log;
    Cascade cascade(2);
    cascade.link(0, 1);
    cascade.link(1, 0, false); // in the menu before its sub-menu closes the loop
    EXPECT_EQ(cascade.count(1), 1);
    EXPECT_THAT(log.messages(), ElementsAre(testing::EndsWith(refused)));
}

TEST(Menu, ACycleAmongOtherMenusEndsTheSearch)
{
    VelLogCapture log;
    Cascade cascade(4);
    cascade.link(1, 2);
    cascade.link(2, 3);
    cascade.link(3, 2, false); // 2 <-> 3, warned about by 3
    log.clear();
    cascade.link(0, 1);
    EXPECT_EQ(cascade.count(0), 1);
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST(Menu, AnEntryThatLeavesIsNoLongerItsOwn)
{
    VelSkivMenu menu;
    auto first = std::make_unique<VelSkivMenuItem>();
    auto second = std::make_unique<VelSkivMenuItem>();
    menu.addItem(first.get());
    menu.addItem(second.get());
    ASSERT_EQ(first->menu(), &menu);
    ASSERT_TRUE(first->isHighlighted());
    EXPECT_EQ(menu.takeItem(0), first.get());
    EXPECT_EQ(first->menu(), nullptr);
    EXPECT_FALSE(first->isHighlighted());
    EXPECT_EQ(first->parentItem(), nullptr);
    EXPECT_TRUE(second->isHighlighted()); // the next entry became current
    EXPECT_EQ(menu.currentIndex(), 0);
}

} // namespace
