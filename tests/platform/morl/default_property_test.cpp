// Children placed into a default property: into a Component property they become the component's content
// in the declaring document's context, whichever type declares the property; a singular default property
// takes one child; a list takes only objects of its element class.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace {

// One way of writing the same delegate. The document must give the loader the id loader and the
// root a property a of 7, because the test body reads both by name.
struct DelegateCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    const char *document;
    // Further documents that main.morl uses, as pairs of file name and text; empty for a case that
    // needs none.
    MorlRuntime::Files others = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const DelegateCase &c, std::ostream *out) { *out << c.name; }

// Every spelling gives the loader the same delegate; `made` is an id inside the component only.
const DelegateCase delegateCases[] = {
    {"AssignedByName", R"(import MorlTest
Item {
    id: root
    property real a: 7
    Loader { id: loader; delegate: Item { id: made; width: root.a; label: modelData; count: index; property int index } }
})"},
    {"ChildOfANativeDefault", R"(import MorlTest
Item {
    id: root
    property real a: 7
    Loader { id: loader; Item { id: made; width: root.a; label: modelData; count: index; property int index } }
})"},
    {"ComponentChildOfANativeDefault", R"(import MorlTest
Item {
    id: root
    property real a: 7
    Loader {
        id: loader
        Component { Item { id: made; width: root.a; label: modelData; count: index; property int index } }
    }
})"},
    {"ChildOfADeclaredDefault", R"(import MorlTest
Item {
    id: root
    property real a: 7
    Item {
        id: holder
        default property Component template
        Item { id: made; width: root.a; label: modelData; count: index; property int index }
    }
    Loader { id: loader; delegate: holder.template }
})"},
    {"ChildOfADocumentTypesDefault",
     R"(import MorlTest
Item {
    id: root
    property real a: 7
    Holder { id: loader; Item { id: made; width: root.a; label: modelData; count: index; property int index } }
})",
     {{"Holder.morl", "import MorlTest\nLoader { required default property Component content; delegate: content }"}}},
};

class MorlDefaultComponent : public MorlRuntime, public ::testing::WithParamInterface<DelegateCase>
{};

TEST_P(MorlDefaultComponent, ChildBecomesAComponentOfTheDeclaringContext)
{
    ASSERT_TRUE(load(GetParam().document, GetParam().others)) << ::testing::PrintToString(errors());
    EXPECT_EQ(eval("loader.delegate"), "Component");
    eval("loader.load(2)");
    // The 7 comes from root.a, which proves that the content resolves names in the declaring
    // document. The label and count come from the loaded index: load(2) gives "entry 2" and 2.
    EXPECT_EQ(eval("[loader.item.width, loader.item.label, loader.item.count]"), "[7,\"entry 2\",2]");
    eval("a = 8");
    // The width is still bound after creation and not a value copied once, so it follows the
    // change of a from 7 to 8.
    EXPECT_EQ(eval("loader.item.width"), "8");
    // The id belongs to the component's content. If the child had been created directly in the
    // document, made would resolve here.
    EXPECT_EQ(eval("made"), "error: made is not defined");
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Spellings, MorlDefaultComponent, ::testing::ValuesIn(delegateCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A document that must fail with exactly one error, whose place is part of the expected text.
struct DefaultErrorCase
{
    const char *name;
    const char *document;
    const char *error; // after "main.morl:"
    MorlRuntime::Files others = {};
};

void PrintTo(const DefaultErrorCase &c, std::ostream *out) { *out << c.name; }

const DefaultErrorCase defaultErrorCases[] = {
    {"SecondChildOfAComponentDefault", "import MorlTest\nLoader {\n    Item { }\n    Item { }\n}",
     "4:5: Cannot assign multiple values to a singular property"},
    {"SecondChildOfAnObjectDefault",
     "import MorlTest\nItem {\n    default property Item only\n    Item { }\n    Item { }\n}",
     "5:5: Cannot assign multiple values to a singular property"},
    {"ChildOfAnotherClassInAList", "import MorlTest\nShelf {\n    Item { }\n    Loader { }\n}",
     "4:5: Cannot add Loader to the default property"},
    {"RequiredDefaultWithoutAChild",
     "import MorlTest\nItem { Holder { } }",
     "2:8: Required property content was not initialized",
     {{"Holder.morl", "import MorlTest\nLoader { required default property Component content }"}}},
};

class MorlDefaultErrors : public MorlRuntime, public ::testing::WithParamInterface<DefaultErrorCase>
{};

TEST_P(MorlDefaultErrors, AreTheDocumentsErrors)
{
    const DefaultErrorCase &c = GetParam();
    EXPECT_FALSE(load(c.document, c.others));
    const std::vector<std::string> all = errors();
    // Asserted rather than expected, because the comparison below reads all[0], which does not
    // exist when the list is empty.
    ASSERT_EQ(all.size(), 1u) << ::testing::PrintToString(all);
    const std::string prefix = urlOf("main.morl") + ":";
    EXPECT_EQ(all[0], prefix + c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, MorlDefaultErrors, ::testing::ValuesIn(defaultErrorCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
