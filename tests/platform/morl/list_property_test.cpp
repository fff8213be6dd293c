// List properties in script: native lists (kept by the owner's functions or in plain storage) and declared
// `list<T>` read as arrays, followed through their notify signals, the same through the native calling
// interface; and the owner of a list told of each element the moment the engine appends it.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velk/metaobject.h>
#include <velk/morl/binding_context.h>
#include <velk/morl/binding_probe.h>
#include <velk/morl/list_property.h>

#include "runtime_fixture.h"

namespace {

struct ListCase
{
    const char *name;
    const char *document;
    std::vector<MorlStep> steps;
    std::vector<std::string> warnings = {};
};

void PrintTo(const ListCase &c, std::ostream *out)
{
    *out << c.name;
}

// Each document binds the length, an element's member and a function's walk over the list, so that a step
// changing the list shows whether each kind of read followed it.
const ListCase listCases[] = {
    {"KeptByTheOwnersFunctions",
     R"(import MorlTest
Shelf {
    id: shelf
    Item { id: a; label: "a" }
    Item { id: b; label: "b" }
    Item { id: c; label: "c" }
    function labels(list) { var s = ""; for (var i = 0; i < list.length; ++i) s += list[i].label; return s }
    property int n: items.length
    property string second: items.length > 1 ? items[1].label : "none"
    property string all: labels(items)
})",
     {{"[n, second, all]", "[3,\"b\",\"abc\"]"},
      {"[items[0] === a, items[3], items[-1], typeof items, items.indexOf(c)]", "[true,undefined,undefined,\"object\",2]"},
      {"items = [c, a]", ""},
      {"[n, second, all]", "[2,\"a\",\"ca\"]"},
      {"a.label = \"A\"", ""},
      {"[second, all]", "[\"A\",\"cA\"]"},
      {"contents().length", "2"}}},

    {"PlainStorageNotifiedByTheEngine",
     R"(import MorlTest
Shelf {
    id: shelf
    plain: [Item { id: a; label: "a" }, Item { id: b; label: "b" }]
    property int n: plain.length
    property string last: n > 0 ? plain[n - 1].label : "none"
})",
     {{"[n, last, plain[0] === a]", "[2,\"b\",true]"},
      {"plain = b", ""},
      {"[n, last]", "[1,\"b\"]"},
      {"plain = [b, b, a]", ""},
      {"[n, last, plain[2] === a]", "[3,\"a\",true]"},
      {"plain = null", ""},
      {"[n, last]", "[0,\"none\"]"},
      // An element of another class leaves the list as it was.
      {"plain = [a, shelf]", ""},
      {"n", "0"}},
     {"expression:1:1: Unable to assign array to VelMorlListProperty<VelRuntimeTestItem>"}},

    {"DeclaredLists",
     R"(import MorlTest
Item {
    id: root
    property list<Item> parts: [Item { id: p1; label: "x" }, Item { id: p2; label: "y" }]
    default property list<Item> kids
    Item { id: k1; label: "k" }
    function labels(list) { var s = ""; for (var i = 0; i < list.length; ++i) s += list[i].label; return s }
    property int n: parts.length + kids.length
    property string all: labels(parts) + labels(kids)
})",
     {{"[n, all, kids[0] === k1, parts[1] === p2]", "[3,\"xyk\",true,true]"},
      {"parts = [p2]", ""},
      {"[n, all]", "[2,\"yk\"]"},
      {"kids = [p1, k1, p2]", ""},
      {"[n, all]", "[4,\"yxky\"]"}}},
};

class MorlLists : public MorlRuntime, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(MorlLists, ReadAsArraysAndFollowed)
{
    const ListCase &c = GetParam();
    ASSERT_TRUE(load(c.document)) << ::testing::PrintToString(errors());
    for (const MorlStep &step : c.steps) {
        const std::string value = eval(step.script);
        if (step.expected.empty())
            EXPECT_EQ(value.rfind("error", 0), std::string::npos) << step.script << ": " << value;
        else
            EXPECT_EQ(value, step.expected) << step.script;
    }
    EXPECT_EQ(warnings(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, MorlLists, ::testing::ValuesIn(listCases),
                         [](const auto &info) { return std::string(info.param.name); });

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
    EXPECT_THAT(velRuntimeTestLog(), ::testing::ElementsAre("begin", "begin", "begin", "append 1", "begin", "append 2",
                                                            "complete b", "complete a", "complete ", "complete ",
                                                            "shelf complete 2"));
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
