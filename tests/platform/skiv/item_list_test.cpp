// The item list: a model whose entries are items, kept in order through inserts, moves, removals and the
// destruction of a listed item.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/log_capture.h>
#include <velk/skiv/item_list.h>

namespace {

// Items named "a", "b", ... and a record of the list's signals as "inserted 1", "removed 0", "moved 0 2".
class ItemListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"a", "b", "c", "d"}) {
            items.push_back(std::make_unique<VelSkivItem>());
            items.back()->setObjectName(name);
        }
        // Builds a slot for one signal. The signal's arguments start at args[1], so the loop does
        // too, and each is read as an int: record("moved", 2) called with 0 and 3 stores "moved 0
        // 3".
        const auto record = [this](const char *what, int arguments) {
            return [this, what, arguments](void **args) {
                std::string entry = what;
                for (int i = 1; i <= arguments; ++i)
                    entry += " " + std::to_string(*static_cast<int *>(args[i]));
                fired.push_back(entry);
            };
        };
        const VelMetaObject *meta = list.effectiveMetaObject();
        VelObject::connect(&list, meta->indexOfSignal("itemInserted"), nullptr, record("inserted", 1));
        VelObject::connect(&list, meta->indexOfSignal("itemRemoved"), nullptr, record("removed", 1));
        VelObject::connect(&list, meta->indexOfSignal("itemMoved"), nullptr, record("moved", 2));
        VelObject::connect(&list, meta->indexOfSignal("countChanged"), nullptr, record("count", 0));
    }

    // The names of the listed items, in order.
    std::string order() const
    {
        std::string names;
        for (int i = 0; i < list.count(); ++i)
            names += list.at(i)->objectName();
        return names;
    }

    void fill()
    {
        // The list gets plain pointers while items keeps ownership. The record of these appends is
        // dropped so that a test sees only the signals of its own changes.
        for (auto &item : items)
            list.append(item.get());
        fired.clear();
    }

    VelLogCapture log;
    std::vector<std::unique_ptr<VelSkivItem>> items;
    // Declared after items, so it is destroyed first and the items then go without a list.
    VelSkivItemList list;
    std::vector<std::string> fired;
};

TEST_F(ItemListTest, KeepsItsItemsInTheOrderOfInsertsMovesAndRemovals)
{
    // Built out of order: b, ab, abd, abcd. The third insert uses index 2 with two items listed,
    // so an index equal to the count appends.
    list.insert(0, items[1].get());
    list.insert(0, items[0].get());
    list.insert(2, items[3].get());
    list.insert(2, items[2].get());
    EXPECT_EQ(order(), "abcd");
    EXPECT_EQ(list.indexOf(items[2].get()), 2);
    EXPECT_THAT(fired, testing::ElementsAre("inserted 0", "count", "inserted 0", "count", "inserted 2", "count",
                                            "inserted 2", "count"));
    fired.clear();
    // The second argument is the index the item has after the move, not the gap it goes into: a
    // ends at 3 here, then at 1 below.
    list.move(0, 3); // forwards
    EXPECT_EQ(order(), "bcda");
    list.move(3, 1); // backwards
    EXPECT_EQ(order(), "bacd");
    list.remove(1);
    EXPECT_EQ(order(), "bcd");
    EXPECT_EQ(list.indexOf(items[0].get()), -1);
    // A move keeps the count, so no "count" follows it, unlike an insert or a removal.
    EXPECT_THAT(fired, testing::ElementsAre("moved 0 3", "moved 3 1", "removed 1", "count"));
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(ItemListTest, AnItemDestroyedWhileListedLeavesTheList)
{
    fill();
    // Destroying b must make the list drop its pointer, with the same signals as an explicit
    // removal.
    items[1].reset();
    EXPECT_EQ(order(), "acd");
    EXPECT_THAT(fired, testing::ElementsAre("removed 1", "count"));
    // A removed item is no longer followed: destroying it changes nothing.
    list.remove(0);
    fired.clear();
    items[0].reset();
    EXPECT_EQ(order(), "cd");
    EXPECT_TRUE(fired.empty());
}

TEST(ItemListLifetime, ItemsOutliveTheListThatHeldThem)
{
    auto item = std::make_unique<VelSkivItem>();
    {
        VelSkivItemList list;
        list.append(item.get());
    }
    item.reset(); // must not reach the list that is gone
}

struct RefusalCase
{
    const char *name;
    // Runs on a list of a, b and c, where listed is b and unlisted is d. A plain function pointer
    // is enough because the lambdas capture nothing.
    void (*change)(VelSkivItemList &list, VelSkivItem *listed, VelSkivItem *unlisted);
    const char *warning;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class ItemListRefusal : public ItemListTest, public ::testing::WithParamInterface<RefusalCase>
{};

// With three items listed, insert accepts 0 to 3 while move and remove accept 0 to 2, so 4 and 3
// are the first indexes past the end.
const RefusalCase refusalCases[] = {
    {"InsertNull", [](VelSkivItemList &l, VelSkivItem *, VelSkivItem *) { l.insert(0, nullptr); }, "null item"},
    {"InsertTwice", [](VelSkivItemList &l, VelSkivItem *listed, VelSkivItem *) { l.insert(0, listed); }, "twice"},
    {"InsertPastTheEnd", [](VelSkivItemList &l, VelSkivItem *, VelSkivItem *u) { l.insert(4, u); }, "index 4"},
    {"InsertBeforeTheStart", [](VelSkivItemList &l, VelSkivItem *, VelSkivItem *u) { l.insert(-1, u); }, "index -1"},
    {"MoveFromOutside", [](VelSkivItemList &l, VelSkivItem *, VelSkivItem *) { l.move(3, 0); }, "index 3"},
    {"MoveToOutside", [](VelSkivItemList &l, VelSkivItem *, VelSkivItem *) { l.move(0, -2); }, "index -2"},
    {"RemoveOutside", [](VelSkivItemList &l, VelSkivItem *, VelSkivItem *) { l.remove(3); }, "index 3"},
};

TEST_P(ItemListRefusal, LeavesTheListAsItWasWithAWarning)
{
    // Three appends instead of fill(), because d has to stay unlisted for the insert cases.
    list.append(items[0].get());
    list.append(items[1].get());
    list.append(items[2].get());
    fired.clear();
    GetParam().change(list, items[1].get(), items[3].get());
    EXPECT_EQ(order(), "abc");
    EXPECT_TRUE(fired.empty());
    // Exactly one message is expected, so a second warning for the same refused change would fail
    // too.
    EXPECT_THAT(log.messages(), testing::ElementsAre(testing::HasSubstr(GetParam().warning)));
}

INSTANTIATE_TEST_SUITE_P(BadChanges, ItemListRefusal, ::testing::ValuesIn(refusalCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
