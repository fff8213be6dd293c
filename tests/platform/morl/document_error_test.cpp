// Documents that cannot be instantiated give their errors at their places and create nothing; nothing
// about them is fatal.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace {

// A document with the complete list of errors it must give, in order. An error too many fails the
// case just as a missing one does.
struct ErrorCase
{
    // Used as the test's name suffix, so it must be unique and hold no spaces or punctuation.
    const char *name;
    const char *document;
    std::vector<std::string> errors; // DIR/ stands for the documents' directory
    // Files placed beside main.morl, given by name and text. They can be types that the document
    // uses or a morldir listing.
    MorlRuntime::Files others = {};
};

void PrintTo(const ErrorCase &c, std::ostream *out) { *out << c.name; }

// Columns count from 1 and point at the token at fault. In "    width: 1 height: 2" the number
// stands in column 12 and height in column 14, so the missing separator is reported at 3:14. A
// case with two or three entries shows that checking goes on after the first error.
const ErrorCase errorCases[] = {
    {"SyntaxError", "import MorlTest\nItem {\n    width: 1 height: 2\n}", {"DIR/main.morl:3:14: Expected token `;`"}},
    {"MissingModule",
     "import Nowhere.Module\nItem {}",
     {"DIR/main.morl:1:1: module \"Nowhere.Module\" is not installed"}},
    {"UnknownType", "import MorlTest\nItem {\n    Itme { }\n}", {"DIR/main.morl:3:5: Itme is not a type"}},
    {"UnknownProperty",
     "import MorlTest\nItem {\n    widht: 3\n}",
     {"DIR/main.morl:3:5: Cannot assign to non-existent property \"widht\""}},
    {"UnknownGroupMember",
     "import MorlTest\nItem {\n    border.size: 3\n}",
     {"DIR/main.morl:3:5: Cannot assign to non-existent property \"size\""}},
    {"WrongLiteral",
     "import MorlTest\nItem {\n    width: \"abc\"\n    label: 5\n    tint: \"nocolour\"\n}",
     {"DIR/main.morl:3:12: Invalid property assignment: number expected",
      "DIR/main.morl:4:12: Invalid property assignment: string expected",
      "DIR/main.morl:5:11: Invalid property assignment: color expected"}},
    // An enumeration takes its keys' names as a script assignment does, and refuses any other text.
    {"UnknownEnumerationKey",
     "import MorlTest\nItem {\n    mode: \"High\"\n    Item { mode: \"Middle\" }\n}",
     {"DIR/main.morl:4:18: Invalid property assignment: Mode has no value \"Middle\""}},
    {"UnknownName", "import MorlTest\nItem {\n    width: heigth + 1\n}", {"DIR/main.morl:3:12: heigth is not defined"}},
    // A cast's type is a type: a name of anything else is none.
    {"UnknownCastType",
     "import MorlTest\nItem {\n    other: control as Itme\n    control: other as width\n}",
     {"DIR/main.morl:3:23: Itme is not a type", "DIR/main.morl:4:23: width is not a type"}},
    {"UnknownCastQualifier",
     "import MorlTest as M\nM.Item {\n    other: control as N.Item\n    control: other as M.Itme\n}",
     {"DIR/main.morl:3:23: N.Item is not a type", "DIR/main.morl:4:23: M.Itme is not a type"}},
    {"ReadOnlyProperty",
     "import MorlTest\nItem {\n    ticks: 3\n}",
     {"DIR/main.morl:3:5: Invalid property assignment: \"ticks\" is a read-only property"}},
    {"UnknownSignal",
     "import MorlTest\nItem {\n    onClickd: count = 1\n}",
     {"DIR/main.morl:3:5: Cannot assign to non-existent property \"onClickd\""}},
    {"Uncreatable", "import MorlTest\nItem {\n    Tag { }\n}", {"DIR/main.morl:3:5: Tag is attached only"}},
    {"NotAttached",
     "import MorlTest\nItem {\n    Follow.to: 3\n}",
     {"DIR/main.morl:3:5: Follow is not an attached type"}},
    {"ObjectForAValue",
     "import MorlTest\nItem {\n    width: Item { }\n}",
     {"DIR/main.morl:3:12: Cannot assign object to property \"width\""}},
    {"ObjectOfTheWrongClass",
     "import MorlTest\nItem {\n    other: Follow { }\n}",
     {"DIR/main.morl:3:12: Cannot assign object of type Follow to property of type Item"}},
    {"DuplicatePropertyName",
     "import MorlTest\nItem {\n    property int n\n    property real n\n}",
     {"DIR/main.morl:4:19: Duplicate property name \"n\" (first declared at 3:18)"}},
    // A document in use, and a file that a listing names and that is not there: one error each, where the
    // type is used and on the listing's line.
    {"UsesItself",
     "import MorlTest\nItem {\n    Loop { }\n}",
     {"DIR/Loop.morl:3:5: Type Loop is instantiated recursively"},
     {{"Loop.morl", "import MorlTest\nItem {\n    Loop { }\n}"}}},
    {"UsesItselfThroughAnother",
     "import MorlTest\nItem {\n    Ping { }\n}",
     {"DIR/Pong.morl:3:14: Type Ping is instantiated recursively"},
     {{"Ping.morl", "import MorlTest\nItem {\n    Pong { }\n}"},
      {"Pong.morl", "import MorlTest\nItem {\n    property Ping other\n}"}}},
    {"ListedFileMissing",
     "import MorlTest\nItem {\n    Gone { }\n    Gone { }\n}",
     {"DIR/morldir:2:10: No such file DIR/Gone.morl"},
     {{"morldir", "# documents\nGone 1.0 Gone.morl\n"}}},
    {"MissingRequiredProperty",
     "import MorlTest\nItem {\n    required property int n\n}",
     {"DIR/main.morl:2:1: Required property n was not initialized"}},
    {"MissingRequiredPropertyOfAType",
     "import MorlTest\nItem {\n    Part { id: p }\n    Part { n: 1 }\n}",
     {"DIR/main.morl:3:5: Required property n was not initialized"},
     {{"Part.morl", "import MorlTest\nItem {\n    required property int n\n}"}}},
    {"ErrorInTheTypesDocument",
     "import MorlTest\nItem {\n    Part { }\n}",
     {"DIR/Part.morl:3:12: nothing is not defined", "DIR/main.morl:3:5: Type Part unavailable"},
     {{"Part.morl", "import MorlTest\nItem {\n    width: nothing\n}"}}},
};

class MorlDocumentErrors : public MorlRuntime, public ::testing::WithParamInterface<ErrorCase>
{};

// Loads the document, rewrites the run's own directory to DIR/ in every error, and compares the
// whole list.
TEST_P(MorlDocumentErrors, Reported)
{
    const ErrorCase &c = GetParam();
    EXPECT_FALSE(load(c.document, c.others));
    std::vector<std::string> shown = errors();
    const std::string dirs[] = {VelUrl::fromLocalFile(directory.string()).toString() + "/", directory.string() + "/"};
    for (std::string &line : shown)
        for (const std::string &dir : dirs)
            for (std::size_t at; (at = line.find(dir)) != std::string::npos;)
                line.replace(at, dir.size(), "DIR/");
    EXPECT_EQ(shown, c.errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, MorlDocumentErrors, ::testing::ValuesIn(errorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MorlRuntime, AFailedCreationLeavesNoObjectBehindAndCanBeRetried)
{
    // The document itself is valid; what fails is the creation, for want of a value for n. That
    // leaves a component that can be asked to create again.
    EXPECT_FALSE(load("import MorlTest\nItem {\n    required property int n\n    Item { id: child }\n}"));
    VelObject parent;
    // The second attempt has a parent, so an object left half made would show up among its
    // children, the inner Item included.
    EXPECT_EQ(component->create(&parent), nullptr);
    EXPECT_TRUE(parent.children().empty());
    // The initial value counts as the initialization of the required property, so the same
    // component now succeeds.
    VelObject *made = component->create(&parent, {{"n", VelVariant(3)}});
    ASSERT_TRUE(made);
    // A successful creation clears the errors of the attempts before it; they do not pile up on
    // the component.
    EXPECT_TRUE(component->errors().empty());
    EXPECT_EQ(made->property("n").toInt(), 3);
}

} // namespace
