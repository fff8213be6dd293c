// The container templates: which changes of the content notify the content size, parts that outlive their
// container or go before it, and the entries of a container with its current one through every change.

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/item.h>
#include <velk/controls/container.h>
#include <velk/controls/group_box.h>
#include <velk/controls/page.h>
#include <velk/controls/pane.h>
#include <velk/controls/tab_bar.h>
#include <velk/controls/tab_button.h>

#include "../skiv/signal_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Only the implicit size is set, so what a test sees reaches the pane or bar through the item's
// implicit width and height, and both can still be changed one at a time afterwards.
VelSkivItem *sizedItem(VelSkivItem *parent, double width, double height)
{
    auto *item = new VelSkivItem(parent);
    item->setImplicitSize(width, height);
    return item;
}

// Each block changes one thing and clears the counter first, so the lists hold just the signals of
// that block. Where both sides change, the width is told before the height.
TEST(PaneContentSize, NotifiesEachSideThatChanged)
{
    VelSkivPane pane;
    SignalCounter counter(&pane, {"contentWidthChanged", "contentHeightChanged"});
    // The empty pane starts with a content size of 0 by 0. Its first child takes it to 50 by 30,
    // one signal for each side.
    VelSkivItem *child = sizedItem(pane.contentItem(), 50, 30);
    EXPECT_THAT(counter.fired(), ElementsAre("contentWidthChanged", "contentHeightChanged"));

    counter.clear();
    // Only the height moves, 30 to 35. The call after it pins the width at the 50 it already had,
    // so nothing is told although the width now counts as set.
    child->setImplicitHeight(35);
    pane.setContentWidth(50); // what it was already
    EXPECT_THAT(counter.fired(), ElementsAre("contentHeightChanged"));

    counter.clear();
    // The width goes 50 to 80 with one signal. The child's change to 60 stays silent because a set
    // width hides it, and the reset uncovers it, 80 to 60, with the second signal.
    pane.setContentWidth(80);
    child->setImplicitWidth(60); // the set width holds
    pane.resetContentWidth();
    EXPECT_THAT(counter.fired(), ElementsAre("contentWidthChanged", "contentWidthChanged"));
    EXPECT_EQ(pane.contentWidth(), 60);

    counter.clear();
    sizedItem(pane.contentItem(), 60, 35); // a second child of the same size still ends the child's rule
    EXPECT_THAT(counter.fired(), ElementsAre("contentWidthChanged", "contentHeightChanged"));
    // With two children the pane takes the size of neither, so the width falls from 60 to 0 and
    // the height from 35 to 0.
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
    // Held by pointer so that the pane can be destroyed in the middle of the test while the items
    // made under `elsewhere` live on.
    auto pane = std::make_unique<VelSkivPane>();
    auto *content = sizedItem(&elsewhere, 0, 0);
    auto *child = sizedItem(&elsewhere, 40, 20);
    // The content item has an implicit size of 0 by 0, so the 40 read below can come only from the
    // child placed in it.
    pane->setContentItem(content);
    child->setParentItem(content);
    EXPECT_EQ(pane->contentWidth(), 40);

    // The pane must drop a child that is destroyed under it and work out its size again, 40 to 0.
    // The next child to arrive is then followed as the first one was.
    delete child;
    EXPECT_EQ(pane->contentWidth(), 0);
    child = sizedItem(content, 30, 10);
    EXPECT_EQ(pane->contentHeight(), 10);

    // The pane goes first here. It must leave the content item alive and end its listening, or the
    // implicit width set next would call into a destroyed pane.
    pane.reset();
    child->setImplicitWidth(70); // nothing listens any more
    delete content;
}

TEST(PaneContentSize, GoesWithTheContentItem)
{
    VelSkivPane pane;
    sizedItem(pane.contentItem(), 40, 20);
    SignalCounter counter(&pane, {"contentItemChanged", "contentWidthChanged"});
    // The pane made this content item itself, as none was set. Destroying it from outside must
    // leave a null pointer behind rather than a dangling one, and the width taken from its child
    // goes from 40 to 0.
    delete pane.contentItem();
    EXPECT_EQ(pane.contentItem(), nullptr);
    EXPECT_EQ(pane.contentWidth(), 0);
    // The order of the two signals is left open on purpose; it is enough that both come once.
    EXPECT_THAT(counter.fired(), UnorderedElementsAre("contentItemChanged", "contentWidthChanged"));
    // What is declared in it afterwards joins the pane itself.
    auto late = std::make_unique<VelSkivItem>();
    // `late` is declared after the pane and so is destroyed before it, which takes it out of the
    // pane while the pane still lives.
    pane.contentData().append(late.get());
    EXPECT_EQ(late->parentItem(), &pane);
}

// Both bars are made under `elsewhere`, so the page lays them out without owning them. One is
// destroyed before the page and the other outlives it.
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
    // The content starts below the header and one spacing: 40 + 6 = 46. The footer sits at the
    // bottom edge: 200 - 20 = 180.
    EXPECT_EQ(page->contentItem()->y(), 46);
    EXPECT_EQ(footer->y(), 180);

    SignalCounter counter(page.get(), {"footerChanged", "implicitFooterWidthChanged", "implicitFooterHeightChanged"});
    // Losing the footer takes its implicit size from 80 by 20 to 0 by 0, so both size signals
    // follow the one for the footer itself.
    delete footer;
    EXPECT_EQ(page->footer(), nullptr);
    EXPECT_THAT(counter.fired(),
                ElementsAre("footerChanged", "implicitFooterWidthChanged", "implicitFooterHeightChanged"));
    // Without a footer the content reaches the bottom of the page, and no spacing is kept for the
    // missing bar: 200 - 46 = 154.
    EXPECT_EQ(page->contentItem()->height(), 154);

    // The header must survive the page, lose it as its parent item and no longer be watched, since
    // the height set next would otherwise reach a destroyed page.
    page.reset();
    header->setImplicitHeight(50);
    EXPECT_EQ(header->parentItem(), nullptr);
}

TEST(GroupBoxLabel, FollowsItsImplicitSizeUntilItGoes)
{
    VelSkivGroupBox box;
    auto *label = new VelSkivItem(&box);
    box.setLabel(label);
    // Created after the label was set, so the first list below holds the size signals alone and no
    // labelChanged.
    SignalCounter counter(&box, {"labelChanged", "implicitLabelWidthChanged", "implicitLabelHeightChanged"});
    label->setImplicitSize(60, 20);
    EXPECT_THAT(counter.fired(), ElementsAre("implicitLabelWidthChanged", "implicitLabelHeightChanged"));
    EXPECT_EQ(box.implicitLabelWidth(), 60);

    counter.clear();
    // A label destroyed from outside counts as a change of the label. The box forgets the pointer
    // first and then reports both implicit sizes as 0.
    delete label;
    EXPECT_THAT(counter.fired(),
                ElementsAre("labelChanged", "implicitLabelWidthChanged", "implicitLabelHeightChanged"));
    EXPECT_EQ(box.implicitLabelHeight(), 0);
}

// A container with entries named by one letter each, changed by steps: "add X", "insert I X", "move F T",
// "remove X", "take I", "destroy X", "current I", "increment", "decrement".
struct EntriesCase
{
    // Serves as the test's name suffix as well, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char *name;
    const char *entries; // added before the steps, in this order
    // An index into `entries`, or -1 for no current entry.
    int current;         // then made current
    std::vector<const char *> steps;
    const char *order; // the entries afterwards
    int currentIndex;
    char currentItem; // '-' for none
    // How many messages the steps may log in total. Cases that leave it out expect silence.
    int warnings = 0;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in its output instead
// of the raw bytes of the struct.
void PrintTo(const EntriesCase &c, std::ostream *out) { *out << c.name; }

class ContainerEntries : public ::testing::TestWithParam<EntriesCase>
{
protected:
    // Gives the item with this letter and makes it on first use. The same letter therefore means
    // the same item in every step, so "add a" with `a` already an entry hands the container an
    // item it has, and "remove x" hands it one it never had.
    VelSkivItem *named(char name)
    {
        for (VelSkivItem *item : items)
            if (item->objectName() == std::string(1, name))
                return item;
        auto *item = new VelSkivItem(&owner);
        item->setObjectName(std::string(1, name));
        items.push_back(item);
        return item;
    }

    // Each condition reads its operands as well as comparing the verb. A known verb with a missing
    // or malformed operand thus falls through to the last branch and fails the test instead of
    // running with zeros.
    void step(const std::string &text)
    {
        std::istringstream in(text);
        std::string verb;
        in >> verb;
        int a = 0, b = 0;
        char name = 0;
        if (verb == "add" && in >> name)
            container.addItem(named(name));
        else if (verb == "insert" && in >> a >> name)
            container.insertItem(a, named(name));
        else if (verb == "move" && in >> a >> b)
            container.moveItem(a, b);
        else if (verb == "remove" && in >> name)
            container.removeItem(named(name));
        else if (verb == "take" && in >> a) {
            // Worked out before the call because taking an entry lowers the count. With one entry,
            // "take 0" leaves a count of 0, and index 0 would then look outside.
            const bool outside = a < 0 || a >= container.count();
            EXPECT_EQ(container.takeItem(a) == nullptr, outside) << text;
        } else if (verb == "destroy" && in >> name) {
            VelSkivItem *item = named(name);
            // The pointer leaves `items` before the item is destroyed, since named() and the
            // parent check at the end of the test read every item in that list. The container is
            // told nothing here and has to notice the destruction itself.
            std::erase(items, item);
            delete item;
        } else if (verb == "current" && in >> a)
            container.setCurrentIndex(a);
        else if (verb == "increment")
            container.incrementCurrentIndex();
        else if (verb == "decrement")
            container.decrementCurrentIndex();
        else
            ADD_FAILURE() << "bad step " << text;
    }

    // Built from count() and itemAt(), so it shows the order the container reports and not the
    // order of creation in `items`.
    std::string order() const
    {
        std::string names;
        for (int i = 0; i < container.count(); ++i)
            names += container.itemAt(i)->objectName();
        return names;
    }

    // Owns the items that named() makes. Members are destroyed in reverse order, so the container
    // goes first, while its entries are still alive.
    VelSkivItem owner;
    std::vector<VelSkivItem *> items;
    VelSkivContainer container;
};

TEST_P(ContainerEntries, KeepTheirOrderAndTheCurrentOne)
{
    const EntriesCase &c = GetParam();
    for (const char *name = c.entries; *name; ++name)
        container.addItem(named(*name));
    // Needed even for -1, because the first entry added to an empty container becomes current by
    // itself.
    container.setCurrentIndex(c.current);
    // Capturing starts after the setup, so only messages caused by the steps are counted.
    VelLogCapture log;
    for (const char *text : c.steps)
        step(text);
    EXPECT_EQ(order(), c.order);
    EXPECT_EQ(container.currentIndex(), c.currentIndex);
    VelSkivItem *current = container.currentItem();
    EXPECT_EQ(current ? current->objectName()[0] : '-', c.currentItem);
    EXPECT_EQ(int(log.messages().size()), c.warnings) << testing::PrintToString(log.messages());
    // Entries lie in the container (it has no content item), and only they.
    for (VelSkivItem *item : items)
        EXPECT_EQ(item->parentItem() == &container, container.contentModel()->indexOf(item) >= 0) << item->objectName();
}

// A move takes the entry out and puts it in at the target index: "move 0 2" turns abc into bc and
// then bca. The current entry stays the same item and its index follows it; when it goes, the
// previous entry takes over, or the next if it was first. Stepping past an end is silent: from 1
// the index runs 2, 2, 1, 0, 0. The refused changes warn once each, seven in all. Index 4 is
// refused for three entries where 3 would append, and -2 is refused where -1 means none.
INSTANTIATE_TEST_SUITE_P(
    Container, ContainerEntries,
    ::testing::Values(
        EntriesCase{"FirstAddedBecomesCurrent", "", -1, {"add a", "add b", "add c"}, "abc", 0, 'a'},
        EntriesCase{"InsertBeforeTheCurrentFollowsIt", "abc", 1, {"insert 0 d"}, "dabc", 2, 'b'},
        EntriesCase{"InsertAfterTheCurrentLeavesIt", "abc", 1, {"insert 3 d"}, "abcd", 1, 'b'},
        EntriesCase{"CurrentMovedForward", "abc", 0, {"move 0 2"}, "bca", 2, 'a'},
        EntriesCase{"MovedForwardAcrossTheCurrent", "abc", 1, {"move 0 2"}, "bca", 0, 'b'},
        EntriesCase{"MovedBackAcrossTheCurrent", "abc", 1, {"move 2 0"}, "cab", 2, 'b'},
        EntriesCase{"MovedBehindTheCurrent", "abcd", 1, {"move 3 2"}, "abdc", 1, 'b'},
        EntriesCase{"AddingAnEntryMovesItToTheEnd", "abc", 0, {"add a"}, "bca", 2, 'a'},
        EntriesCase{"InsertingAnEntryMovesIt", "abc", 2, {"insert 0 c"}, "cab", 0, 'c'},
        EntriesCase{"RemovedBeforeTheCurrent", "abc", 2, {"remove a"}, "bc", 1, 'c'},
        EntriesCase{"RemovedCurrentGivesThePrevious", "abc", 2, {"remove c"}, "ab", 1, 'b'},
        EntriesCase{"RemovedFirstCurrentGivesTheNext", "abc", 0, {"remove a"}, "bc", 0, 'b'},
        EntriesCase{"TakenLastLeavesNoneCurrent", "a", 0, {"take 0"}, "", -1, '-'},
        EntriesCase{"DestroyedCurrentGivesThePrevious", "abc", 1, {"destroy b"}, "ac", 0, 'a'},
        EntriesCase{"DestroyedFirstCurrentGivesTheNext", "abc", 0, {"destroy a"}, "bc", 0, 'b'},
        EntriesCase{"DestroyedAfterTheCurrent", "abc", 0, {"destroy c", "add d"}, "abd", 0, 'a'},
        EntriesCase{"NoneCurrentStaysSoWhileEntriesCome", "ab", -1, {"add c", "insert 0 d"}, "dabc", -1, '-'},
        EntriesCase{"StepsStopAtTheEnds",
                    "abc",
                    1,
                    {"increment", "increment", "decrement", "decrement", "decrement"},
                    "abc",
                    0,
                    'a'},
        EntriesCase{"RefusedChangesChangeNothing",
                    "abc",
                    1,
                    {"insert 4 d", "move 0 3", "move -1 0", "take 3", "current 3", "current -2", "remove x"},
                    "abc",
                    1,
                    'b',
                    7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContainerEntries, TellTheCurrentItemWhenAnotherEntryTakesTheIndex)
{
    VelSkivContainer container;
    VelSkivItem *first = new VelSkivItem(&container);
    VelSkivItem *second = new VelSkivItem(&container);
    container.addItem(first);
    container.addItem(second);
    SignalCounter counter(&container, {"countChanged", "currentIndexChanged", "currentItemChanged"});
    // The current index is 0 before and after, but another item now stands there. So the item
    // signal comes without an index signal, and both kinds of change are told before the count.
    delete first;
    EXPECT_THAT(counter.fired(), ElementsAre("currentItemChanged", "countChanged"));
    EXPECT_EQ(container.currentItem(), second);

    counter.clear();
    // The reverse case: the current item stays the same and its index goes from 0 to 1, so only
    // the index signal comes with the count.
    container.insertItem(0, new VelSkivItem(&container)); // the current entry only moves along
    EXPECT_THAT(counter.fired(), ElementsAre("currentIndexChanged", "countChanged"));
}

TEST(ContainerEntries, LieInWhatTheContentItemScrolls)
{
    VelSkivContainer container;
    VelSkivItem *tab = new VelSkivItem(&container);
    // Added before there is a content item, so each change of content item below has to move an
    // entry that is already in place.
    container.addItem(tab);
    auto *content = new VelSkivFlickable(&container);
    container.setContentItem(content);
    // A flickable scrolls what lies in its own content item, so the entry goes there and not into
    // the flickable directly. A plain item takes it as a direct child, and with no content item it
    // returns to the container.
    EXPECT_EQ(tab->parentItem(), content->contentItem());
    auto *plain = new VelSkivItem(&container);
    container.setContentItem(plain);
    EXPECT_EQ(tab->parentItem(), plain);
    container.setContentItem(nullptr);
    EXPECT_EQ(tab->parentItem(), &container);
}

// The tab bar: the current tab is the checked one, whichever way either changes.
class TabBarChecks : public ::testing::Test
{
protected:
    TabBarChecks()
    {
        // A reference to the array slot, so that the assignment fills `tabs`. The first tab added
        // becomes current, and each test therefore starts with "x--".
        for (auto *&tab : tabs) {
            tab = new VelSkivTabButton(&bar);
            bar.addItem(tab);
        }
    }

    std::string checks() const
    {
        std::string shown;
        for (const VelSkivTabButton *tab : tabs)
            shown += tab->isChecked() ? 'x' : '-';
        return shown;
    }

    VelSkivTabBar bar;
    // Kept in order of creation. checks() reads this array, so its letters do not move when the
    // bar reorders its tabs.
    VelSkivTabButton *tabs[3];
};

TEST_F(TabBarChecks, FollowTheCurrentIndex)
{
    EXPECT_EQ(checks(), "x--");
    bar.setCurrentIndex(2);
    EXPECT_EQ(checks(), "--x");
    // The current tab moves to the front and its index goes from 2 to 0. The checks still read
    // "--x" because the same tab object stays checked.
    bar.moveItem(2, 0);
    EXPECT_EQ(bar.currentIndex(), 0);
    EXPECT_EQ(checks(), "--x");
    // With no current tab none may stay checked.
    bar.setCurrentIndex(-1);
    EXPECT_EQ(checks(), "---");
}

TEST_F(TabBarChecks, TabCheckedOrClickedBecomesCurrent)
{
    tabs[1]->click();
    EXPECT_EQ(bar.currentIndex(), 1);
    EXPECT_EQ(checks(), "-x-");
    tabs[1]->click(); // a click on the current tab keeps it
    EXPECT_EQ(checks(), "-x-");
    // Checking a tab from code makes it current just as a click does, and the tab that was current
    // loses its check.
    tabs[2]->setChecked(true);
    EXPECT_EQ(bar.currentIndex(), 2);
    EXPECT_EQ(checks(), "--x");

    VelSkivTabButton *taken = tabs[0];
    // Taking the tab in front of the current one shifts the current index from 2 to 1.
    bar.takeItem(0);
    EXPECT_EQ(bar.currentIndex(), 1);
    // The bar must have stopped listening to the tab it gave up, or this check would change the
    // current index.
    taken->setChecked(true); // no longer a tab of the bar
    EXPECT_EQ(bar.currentIndex(), 1);
    // `tabs[0]` points to a destroyed tab from here on, so checks() must not be called again in
    // this test.
    delete taken;
}

TEST_F(TabBarChecks, ContentSizeIsTheTabsSideBySide)
{
    tabs[0]->setImplicitSize(50, 30);
    tabs[1]->setImplicitSize(70, 40);
    tabs[2]->setImplicitSize(60, 20);
    bar.setSpacing(4);
    // Three widths and the two gaps between them: 50 + 70 + 60 + 2 * 4 = 188. The height is that
    // of the tallest tab, 40.
    EXPECT_EQ(bar.contentWidth(), 188);
    EXPECT_EQ(bar.contentHeight(), 40);

    SignalCounter counter(&bar, {"contentWidthChanged", "contentHeightChanged"});
    tabs[2]->setWidth(100); // a set width counts instead of the implicit one
    // A height that is not a number is left out instead of spoiling the maximum, so the tallest of
    // the other two counts: 30. The width is now 50 + 70 + 100 + 8 = 228.
    tabs[1]->setImplicitHeight(NAN);
    EXPECT_THAT(counter.fired(), ElementsAre("contentWidthChanged", "contentHeightChanged"));
    EXPECT_EQ(bar.contentWidth(), 228);
    EXPECT_EQ(bar.contentHeight(), 30);

    delete tabs[1];
    // The gap goes along with the tab: 50 + 100 + 4 = 154.
    EXPECT_EQ(bar.contentWidth(), 154);
    bar.setContentWidth(300); // a set content width wins
    tabs[0]->setImplicitWidth(80);
    EXPECT_EQ(bar.contentWidth(), 300);
    tabs[1] = tabs[2];
    tabs[2] = tabs[0]; // what checks() reads must still be alive
}

} // namespace
