// List properties beyond script reads (those are among the binding cases): the owner of a list told of each
// element the moment the engine appends it, every list kind read alike through the native calling interface,
// and the type-erased base that the engine reaches every list through.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/metaobject.h>
#include <velk/morl/binding_context.h>
#include <velk/morl/list_property.h>
#include <velk/testing/binding_probe.h>

#include "runtime_fixture.h"

namespace {

constexpr const char *shelfDocument = R"(import MorlTest
Shelf {
    id: shelf
    property list<Item> declared: [Item { label: "d" }]
    plain: [Item { label: "p" }]
    Item { id: a; objectName: "a" }
    Item { id: b; objectName: "b" }
    property int n: items.length
    property int changes: 0
    onItemsChanged: changes = changes + 1
})";

TEST_F(MorlRuntime, TheOwnerIsToldOfEachAppendAsItHappens)
{
    ASSERT_TRUE(load(shelfDocument)) << ::testing::PrintToString(errors());
    // Each child is appended right after it is made, long before the shelf completes; objects of the
    // declared and the plain list are not the shelf's to hear of.
    EXPECT_THAT(velRuntimeTestLog(),
                ::testing::ElementsAre("begin", "begin", "begin", "append 1", "begin", "append 2", "complete b",
                                       "complete a", "complete ", "complete ", "shelf complete 2"));
    velRuntimeTestLog().clear();
    eval("changes = 0");
    eval("items = [b]");
    EXPECT_THAT(velRuntimeTestLog(), ::testing::ElementsAre("clear", "append 1"));
    // The shelf notified the clear and the append itself; the engine adds no notification of its own.
    EXPECT_EQ(eval("[n, items[0] === b, changes]"), "[1,true,2]");
}

// Every list kind read through the calling interface gives what the interpreter gives, and a binding on a
// list follows the list's notify signal.
TEST_F(MorlRuntime, TheCallingInterfaceReadsListsAsTheInterpreterDoes)
{
    ASSERT_TRUE(load(shelfDocument)) << ::testing::PrintToString(errors());
    VelMorlBindingContext ctx(engine.get(), nullptr, nullptr, root.get(), nullptr);
    for (const char *name : {"items", "plain", "declared"}) {
        const int index = VelMorlBindingContext::propertyIndex(root.get(), name);
        ASSERT_GE(index, 0) << name;
        const std::string read = VelMorlEngine::printForm(ctx.property(root.get(), index));
        EXPECT_EQ(read, eval(name)) << name;
        EXPECT_EQ(read.front(), '[') << name;
    }
    EXPECT_EQ(VelMorlEngine::printForm(ctx.callMethod(root.get(), "contents", {})), eval("items"));
    EXPECT_EQ(eval("items"), "[Item#a,Item#b]");
    EXPECT_FALSE(ctx.hasError()) << ctx.error();

    const int itemsChanged = root->effectiveMetaObject()->indexOfSignal("itemsChanged");
    for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(root.get())) {
        if (probe.name() != "n")
            continue;
        VelMorlBindingOutcome outcome;
        probe.runInterpreted(outcome);
        EXPECT_EQ(VelMorlEngine::printForm(outcome.value), "2");
        EXPECT_THAT(outcome.reads, ::testing::Contains(std::pair<const VelObject *, int>(root.get(), itemsChanged)));
    }
}

// The engine reaches every list through the type-erased base, whichever of the owner's functions are given.
TEST(MorlListProperty, TheBaseReachesStorageAndTheOwnersFunctions)
{
    using List = VelMorlListProperty<VelObject>;
    static std::vector<VelObject *> told;
    VelObject a, b;
    std::vector<VelObject *> storage;
    struct Case
    {
        const char *name;
        List list;
        bool notifiesItself;
        std::vector<VelObject *> storageAfter;
        std::vector<VelObject *> toldAfter;
    };
    const List::Functions appendOnly{.append = [](const List &list, VelObject *item) {
        told.push_back(item);
        list.items()->push_back(item);
    }};
    const List::Functions all{
        .append = [](const List &, VelObject *item) { told.push_back(item); },
        .count = [](const List &) { return int(told.size()); },
        .at = [](const List &, int index) { return told[std::size_t(index)]; },
        .clear = [](const List &) { told.clear(); },
    };
    Case cases[] = {
        {"Storage", List(&a, &storage), false, {&a, &b}, {}},
        {"StorageAndAppend", List(&a, &storage, appendOnly), true, {&a, &b}, {&a, &b}},
        {"FunctionsOnly", List(&a, all), true, {}, {&a, &b}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        storage.clear();
        told.clear();
        const VelMorlListPropertyBase &base = c.list;
        base.appendObject(&a);
        base.appendObject(&b);
        EXPECT_EQ(storage, c.storageAfter);
        EXPECT_EQ(told, c.toldAfter);
        EXPECT_EQ(base.hasAppendFunction(), c.notifiesItself);
        ASSERT_EQ(base.count(), 2);
        EXPECT_EQ(base.objectAt(1), &b);
        EXPECT_EQ(c.list.at(0), &a);
        base.clear();
        EXPECT_EQ(base.count(), 0);
    }
    const List none;
    EXPECT_EQ(static_cast<const VelMorlListPropertyBase &>(none).count(), 0);
    none.append(&a);
    none.clear();
}

} // namespace
