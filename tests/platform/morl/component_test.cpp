// Components: types defined by documents (a using document's binding replaces the type's binding on that
// instance only), components declared in a document and created elsewhere (they see the declaring
// document's ids), inline components, and what a view hands to delegates with and without
// `pragma ComponentBehavior: Bound` (names offered to components: context_names_test.cpp).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velk/morl/context_names.h>
#include <velk/morl/warning.h>

#include "runtime_fixture.h"

namespace {

constexpr const char *partDocument = R"(import MorlTest
Item {
    id: part
    property real k: 1
    width: k * 10
    height: k * 20
    label: "part " + width
    function describe() { return label + "/" + height }
})";

TEST_F(MorlRuntime, AUsingDocumentReplacesOneBindingOnOneInstance)
{
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    id: root
    property real base: 5
    Part { id: changed; width: root.base }
    Part { id: plain }
})",
                     {{"Part.morl", partDocument}}))
        << ::testing::PrintToString(errors());
    EXPECT_EQ(eval("[changed.width, changed.height, changed.label]"), "[5,20,\"part 5\"]");
    EXPECT_EQ(eval("[plain.width, plain.height, plain.label]"), "[10,20,\"part 10\"]");
    eval("changed.k = 2");
    eval("plain.k = 3");
    EXPECT_EQ(eval("[changed.width, changed.height, changed.describe()]"), "[5,40,\"part 5/40\"]");
    EXPECT_EQ(eval("[plain.width, plain.height, plain.describe()]"), "[30,60,\"part 30/60\"]");
    eval("base = 7");
    EXPECT_EQ(eval("changed.label"), "\"part 7\"");
    EXPECT_EQ(VelMorlEngine::printForm(VelMorlValue::fromObject(object("changed"))), "Part#changed");
}

TEST_F(MorlRuntime, AUsingDocumentReplacesBindingsOfTheTypesGroupObjects)
{
    // The type binds a group object's property and a property of an object it made; the using document
    // binds both through the type's properties.
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    id: root
    property real base: 5
    Framed { id: changed; border.width: root.base; inner.width: root.base + 1 }
    Framed { id: plain }
})",
                     {{"Framed.morl", R"(import MorlTest
Item {
    property real k: 1
    border.width: k * 2
    property Item inner: Item { width: k * 3 }
})"}})) << ::testing::PrintToString(errors());
    EXPECT_EQ(eval("[changed.border.width, changed.inner.width, plain.border.width, plain.inner.width]"), "[5,6,2,3]");
    eval("changed.k = 2");
    eval("plain.k = 2");
    eval("base = 7");
    EXPECT_EQ(eval("[changed.border.width, changed.inner.width, plain.border.width, plain.inner.width]"), "[7,8,4,6]");
}

TEST_F(MorlRuntime, ObjectsAreLocatedByTheirOutermostDeclarationWhileTheyLive)
{
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    Part {
        id: part
        Item { id: plain }
    }
    Item { id: set }
})",
                     {{"Part.morl", partDocument}}))
        << ::testing::PrintToString(errors());
    const struct
    {
        const char *id;
        int line, column;
    } cases[] = {{"part", 3, 5}, {"plain", 5, 9}, {"set", 7, 5}};
    for (const auto &c : cases) {
        const VelMorlObjectLocation where = velMorlObjectLocation(object(c.id));
        EXPECT_EQ(where.url, urlOf("main.morl")) << c.id;
        EXPECT_EQ(where.line, c.line) << c.id;
        EXPECT_EQ(where.column, c.column) << c.id;
    }
    // A location set on an engine's object replaces its declaration's; either goes with the object.
    VelObject *set = object("set");
    velMorlSetObjectLocation(set, "file:///elsewhere.morl", 1, 2);
    EXPECT_EQ(velMorlObjectLocation(set).url, "file:///elsewhere.morl");
    VelObject *part = object("part");
    delete set;
    delete part;
    EXPECT_FALSE(velMorlObjectLocation(set).isValid());
    EXPECT_FALSE(velMorlObjectLocation(part).isValid());
}

TEST_F(MorlRuntime, ManyObjectsGoingInAnyOrderLeaveTheOthersLocated)
{
    // Enough objects that their records share places, going in an order unlike the one they came in.
    constexpr int count = 60;
    std::string source = "import MorlTest\nItem {\n";
    for (int i = 0; i < count; ++i)
        source += "    Item { id: i" + std::to_string(i) + " }\n";
    source += "}\n";
    ASSERT_TRUE(load(source)) << ::testing::PrintToString(errors());
    std::vector<VelObject *> items;
    for (int i = 0; i < count; ++i)
        items.push_back(object("i" + std::to_string(i)));
    std::vector<bool> gone(count, false);
    for (int i = 0; i < count; i += 3)
        gone[std::size_t(count - 1 - i)] = true;
    for (int i = 1; i < count; i += 7)
        gone[std::size_t(i)] = true;
    for (int i = count - 1; i >= 0; --i)
        if (gone[std::size_t(i)])
            delete items[std::size_t(i)];
    for (int i = 0; i < count; ++i) {
        if (gone[std::size_t(i)])
            continue;
        const VelMorlObjectLocation where = velMorlObjectLocation(items[std::size_t(i)]);
        EXPECT_EQ(where.line, i + 3) << i;
        EXPECT_EQ(where.column, 5) << i;
    }
}

TEST_F(MorlRuntime, AssignedPropertiesListEachNameOnceWhereItWasFirstSet)
{
    // The type's document first; a name set again (by the using document, or twice in one) keeps its place
    // and shows the last value.
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    Part { id: changed; height: 3; k: 2; height: 4; border.width: 6 }
})",
                     {{"Part.morl", partDocument}}))
        << ::testing::PrintToString(errors());
    std::vector<std::string> listed;
    for (const VelMorlAssignedProperty &p : engine->assignedProperties(object("changed")))
        listed.push_back(p.name + "=" + VelMorlEngine::printForm(p.value));
    EXPECT_EQ(listed, (std::vector<std::string>{"k=2", "width=20", "height=4", "label=\"part 20\"", "border.width=6"}));
}

TEST_F(MorlRuntime, ADeclaredComponentSeesItsDocumentsIdsWhereverItIsCreated)
{
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    id: root
    property real a: 7
    Loader {
        id: loader
        delegate: Item { id: made; width: root.a; label: modelData; count: index; property int index }
    }
})")) << ::testing::PrintToString(errors());
    eval("loader.load(2)");
    EXPECT_EQ(eval("[loader.item.width, loader.item.label, loader.item.count]"), "[7,\"entry 2\",2]");
    eval("a = 8");
    EXPECT_EQ(eval("loader.item.width"), "8");
    // The ids inside the component are its own: the document does not see `made`.
    EXPECT_EQ(eval("made"), "error: made is not defined");
}

TEST_F(MorlRuntime, BoundDelegatesGetOnlyTheirRequiredProperties)
{
    ASSERT_TRUE(load(R"(pragma ComponentBehavior: Bound
import MorlTest
Item {
    id: root
    Loader {
        id: loader
        delegate: Component {
            Item { required property int index; count: index * 10; label: modelData }
        }
    }
})")) << ::testing::PrintToString(errors());
    VelMorlComponent *component = nullptr;
    for (VelObject *child : object("loader")->children())
        component = component ? component : velobject_cast<VelMorlComponent>(child);
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(component->isBound());
    EXPECT_EQ(component->requiredProperties(), std::vector<std::string>{"index"});
    eval("loader.load(4)");
    EXPECT_EQ(eval("loader.item.count"), "40");
    EXPECT_EQ(eval("loader.item.label"), "\"\"");
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "DIR/main.morl:8:68: ReferenceError: modelData is not defined");
}

// Unlike what a view hands over, names offered to the component reach bound delegates as well.
TEST_F(MorlRuntime, BoundDelegatesReadTheNamesOfferedToTheirComponent)
{
    ASSERT_TRUE(load(R"(pragma ComponentBehavior: Bound
import MorlTest
Loader {
    delegate: Component {
        Item { required property int index; label: pressed ? "down " + index : "up " + index }
    }
})")) << ::testing::PrintToString(errors());
    auto *loader = static_cast<VelRuntimeTestLoader *>(root.get());
    velMorlOfferContextName(loader->delegate(), "pressed", VelVariant(false));
    loader->load(2);
    EXPECT_EQ(eval("item.label"), "\"up 2\"");
    EXPECT_TRUE(velMorlSetContextName(loader->item(), "pressed", VelVariant(true)));
    EXPECT_EQ(eval("item.label"), "\"down 2\"");
    EXPECT_TRUE(warnings().empty()) << ::testing::PrintToString(warnings());
}

TEST_F(MorlRuntime, InlineComponentsAreTypesOfTheirDocument)
{
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    id: root
    component Dot: Item { id: dot; property int n: 3; width: n * 2 }
    Dot { id: first }
    Dot { id: second; n: 5 }
})")) << ::testing::PrintToString(errors());
    EXPECT_EQ(eval("[first.n, first.width, second.n, second.width]"), "[3,6,5,10]");
}

TEST_F(MorlRuntime, TheDocumentsOwnDirectoryNeedsNoImport)
{
    ASSERT_TRUE(load("import MorlTest\nItem { Part { id: p; k: 4 } }", {{"Part.morl", partDocument}}));
    EXPECT_EQ(eval("p.height"), "80");
}

} // namespace
