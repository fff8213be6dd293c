/*
 * Parses documents from text and checks the resulting syntax tree, its source places and its
 * rendering back to text; no object is created from them. One sample document holding the various
 * constructs is parsed afresh for each fixture test, and the tests then pick its members by
 * position. The position table in one test is thus the key to the others, and adding a line to the
 * sample shifts both indexes and expected places. Further tests cut the sample short, render the
 * fuzz seeds and parse them again, and try small documents for ids and separators.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "syntax_test_support.h"

namespace {

using Names = std::vector<std::string>;

// Every construct of the documents, once.
constexpr std::string_view everything = R"(// A control with every kind of member.
import VelkSkiv
import VelkSkiv.Templates 6.0 as T
import "../shared"
import "helpers.js" as Helpers
pragma ComponentBehavior: Bound

T.Button {
    id: control
    property real ratio: 0.5
    readonly property int count: items.length
    required property var model
    default property list<Item> content
    property T.Button other
    required index
    signal activated(int index, string text)
    signal reset
    function clamp(v, lo, hi) { return Math.min(Math.max(v, lo), hi) }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset, 0); padding: 8
    icon.width: 20
    icon { height: 20; color: "red" }
    Estrel.theme: activeFocus ? Estrel.Light : undefined
    T.Overlay.modal: Rectangle { color: control.Estrel.baseLowColor }
    onClicked: () => activated(0, text)
    onPressed: {
        var x = 1
        return x
    }
    Component.onCompleted: clamp(1, 2, 3)
    readonly: true
    contentItem: IconLabel { text: control.text }
    states: [ State { name: "active" }, State { name: "idle" } ]
    values: [1, 2]
    Behavior on opacity { NumberAnimation { duration: 100 } }
    NumberAnimation on x { to: 5 }
    component Dot: Rectangle { id: dot; required property int index }
    delegate: Component { Rectangle { id: dot } }
    Rectangle { id: child; border.width: 2 }
}
)";

// For bindings whose value is an expression. Blocks and objects are held elsewhere in the binding,
// so check the kind before calling this on a new member.
std::string render(const VelMorlDocument &document, const VelMorlBinding &binding)
{
    return velMorlExprToString(document, binding.expr);
}

// Shares the parsed sample among tests that each look at one part of the tree.
class MorlDocumentSyntax : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document = parseValid(everything);
        ASSERT_TRUE(document);
        // Points into the tree that document owns, so it is valid just as long as document is.
        root = document->root.get();
    }
    // Index counts the root's members in source order from 0, as listed in the table of
    // RootAndMemberKinds. The id is not a member and takes no index; at() throws on an index past
    // the end.
    const VelMorlMember &member(std::size_t index) const { return root->members.at(index); }

    std::unique_ptr<VelMorlDocument> document;
    const VelMorlObject *root = nullptr;
};

TEST_F(MorlDocumentSyntax, ImportsAndPragmas)
{
    ASSERT_EQ(document->imports.size(), 4u);
    const VelMorlImport &plain = document->imports[0];
    EXPECT_EQ(plain.kind, VelMorlImport::Kind::Module);
    EXPECT_EQ(plain.uri, "VelkSkiv");
    // An import without a version leaves the field invalid and does not fall back to some default
    // number.
    EXPECT_FALSE(plain.version.isValid());
    EXPECT_EQ(plain.qualifier, "");
    EXPECT_EQ(plain.loc, (VelMorlLocation{2, 1}));
    const VelMorlImport &templates = document->imports[1];
    EXPECT_EQ(templates.uri, "VelkSkiv.Templates");
    EXPECT_EQ(templates.version, VelMorlVersion(6, 0));
    EXPECT_EQ(templates.qualifier, "T");
    // A quoted import without a qualifier is taken as a directory, while "helpers.js" with its
    // qualifier becomes a script.
    EXPECT_EQ(document->imports[2].kind, VelMorlImport::Kind::Directory);
    EXPECT_EQ(document->imports[2].uri, "../shared");
    EXPECT_EQ(document->imports[3].kind, VelMorlImport::Kind::Script);
    EXPECT_EQ(document->imports[3].uri, "helpers.js");
    EXPECT_EQ(document->imports[3].qualifier, "Helpers");

    ASSERT_EQ(document->pragmas.size(), 1u);
    EXPECT_EQ(document->pragmas[0].name, "ComponentBehavior");
    EXPECT_EQ(document->pragmas[0].values, Names{"Bound"});
}

TEST_F(MorlDocumentSyntax, RootAndMemberKinds)
{
    EXPECT_EQ(root->type, (Names{"T", "Button"}));
    EXPECT_EQ(root->typeName(), "T.Button");
    EXPECT_EQ(root->loc, (VelMorlLocation{8, 1}));
    EXPECT_EQ(root->id, "control");
    // The place of the id's value, not of the word id: in "    id: control" the value starts in
    // column 9.
    EXPECT_EQ(root->idLoc, (VelMorlLocation{9, 9}));
    // The span runs from the type name through the closing brace and leaves out the newline after
    // it.
    EXPECT_EQ(document->text(root->span).substr(0, 10), "T.Button {");
    EXPECT_TRUE(document->text(root->span).ends_with("}"));

    using M = VelMorlMemberKind;
    // The row number is the index that the other tests pass to member(). A group is flattened, so
    // "icon { height: 20; color: ... }" takes two rows, 12 and 13, and a keyword used as a name,
    // as in "readonly: true", is an ordinary binding.
    const std::vector<std::pair<M, std::string>> expected = {
        {M::Property, "ratio"},
        {M::Property, "count"},
        {M::Property, "model"},
        {M::Property, "content"},
        {M::Property, "other"},
        {M::Required, "index"},
        {M::Signal, "activated"},
        {M::Signal, "reset"},
        {M::Function, "clamp"},
        {M::Binding, "implicitWidth"},
        {M::Binding, "padding"},
        {M::Binding, "icon.width"},
        {M::Binding, "icon.height"},
        {M::Binding, "icon.color"},
        {M::Binding, "Estrel.theme"},
        {M::Binding, "T.Overlay.modal"},
        {M::Binding, "onClicked"},
        {M::Binding, "onPressed"},
        {M::Binding, "Component.onCompleted"},
        {M::Binding, "readonly"},
        {M::Binding, "contentItem"},
        {M::Binding, "states"},
        {M::Binding, "values"},
        {M::On, "Behavior"},
        {M::On, "NumberAnimation"},
        {M::Component, "Dot"},
        {M::Binding, "delegate"},
        {M::Child, "Rectangle"},
    };
    // Has to stop the test on a difference, since the loop reads a member for each expected row
    // and at() would throw.
    ASSERT_EQ(root->members.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const VelMorlMember &m = member(i);
        EXPECT_EQ(m.kind, expected[i].first) << i;
        // Where the name is kept depends on the kind: bindings join their segments with dots, On
        // and Child members go by the type of their object, and the others carry a name of their
        // own.
        const std::string name = m.kind == M::Binding                    ? m.binding->dottedName()
                                 : m.kind == M::On || m.kind == M::Child ? m.object->typeName()
                                                                         : m.name;
        EXPECT_EQ(name, expected[i].second) << i;
    }
    EXPECT_EQ(member(0).loc, (VelMorlLocation{10, 5}));
    EXPECT_EQ(member(1).loc, (VelMorlLocation{11, 5})); // at `readonly`, the first word
    // In "    readonly property int count" the first word starts in column 5 and the name in
    // column 27, so an error about the name can point past the modifiers.
    EXPECT_EQ(member(1).nameLoc, (VelMorlLocation{11, 27}));
}

TEST_F(MorlDocumentSyntax, Declarations)
{
    const VelMorlMember &ratio = member(0);
    EXPECT_EQ(ratio.type.toString(), "real");
    EXPECT_FALSE(ratio.isReadonly || ratio.isRequired || ratio.isDefault);
    // The initial value of a declaration is stored as a binding of the property's own name, which
    // is why such values also turn up in bindingsInOrder().
    ASSERT_TRUE(ratio.binding);
    EXPECT_EQ(ratio.binding->name, Names{"ratio"});
    EXPECT_EQ(render(*document, *ratio.binding), "0.5");

    const VelMorlMember &count = member(1);
    EXPECT_TRUE(count.isReadonly);
    EXPECT_EQ(count.type.toString(), "int");
    EXPECT_EQ(render(*document, *count.binding), "items.length");

    const VelMorlMember &model = member(2);
    EXPECT_TRUE(model.isRequired);
    EXPECT_FALSE(model.isReadonly);
    EXPECT_EQ(model.type.toString(), "var");
    // A declaration without a value has a null binding, so it has to be tested before it is
    // followed.
    EXPECT_FALSE(model.binding);

    const VelMorlMember &content = member(3);
    EXPECT_TRUE(content.isDefault);
    EXPECT_TRUE(content.type.isList);
    // For a list the segments name the element type; being a list is a separate flag, and
    // toString() puts the two together again.
    EXPECT_EQ(content.type.segments, Names{"Item"});
    EXPECT_EQ(content.type.toString(), "list<Item>");

    EXPECT_EQ(member(4).type.segments, (Names{"T", "Button"}));
    EXPECT_EQ(member(4).type.loc, (VelMorlLocation{14, 14}));

    // "required index" declares no property, it marks one that exists already. The member thus has
    // a kind of its own, with a name and place.
    EXPECT_EQ(member(5).name, "index");
    EXPECT_EQ(member(5).nameLoc, (VelMorlLocation{15, 14}));

    const VelMorlMember &activated = member(6);
    ASSERT_EQ(activated.params.size(), 2u);
    EXPECT_EQ(activated.params[0].type.toString(), "int");
    EXPECT_EQ(activated.params[0].name, "index");
    EXPECT_EQ(activated.params[1].type.toString(), "string");
    EXPECT_EQ(activated.params[1].name, "text");
    // A signal written without parentheses is the same as one with an empty parameter list.
    EXPECT_TRUE(member(7).params.empty());

    // The member holds an index into the document's function table, and the function's names are
    // in turn looked up through the document. Neither means anything without the document it came
    // from.
    const VelMorlFunction &clamp = document->functions.at(member(8).function);
    EXPECT_EQ(document->string(clamp.name), "clamp");
    ASSERT_EQ(clamp.params.size(), 3u);
    EXPECT_EQ(document->string(clamp.params[2]), "hi");
    EXPECT_FALSE(clamp.isArrow);
    // Rendering adds the semicolon that the source leaves out before the closing brace.
    EXPECT_EQ(velMorlStmtToString(*document, clamp.body), "{ return Math.min(Math.max(v, lo), hi); }");
    EXPECT_TRUE(document->text(clamp.span).starts_with("function clamp(v"));
}

TEST_F(MorlDocumentSyntax, Bindings)
{
    const VelMorlBinding &width = *member(9).binding;
    EXPECT_EQ(width.kind, VelMorlValueKind::Expression);
    // The renderer puts brackets around each operation it meets, so the grouping that the parser
    // chose is visible in the text.
    EXPECT_EQ(render(*document, width), "Math.max((implicitBackgroundWidth + leftInset), 0)");
    EXPECT_FALSE(width.isHandler);
    EXPECT_EQ(width.loc, (VelMorlLocation{20, 5}));
    EXPECT_EQ(render(*document, *member(10).binding), "8"); // after `;` on the same line

    // Grouped and dotted names come out alike, with the raw segments.
    EXPECT_EQ(member(11).binding->name, (Names{"icon", "width"}));
    EXPECT_EQ(member(12).binding->name, (Names{"icon", "height"}));
    // The place is that of the inner name: in "    icon { height: 20" it is column 12, not column
    // 5 where the group begins.
    EXPECT_EQ(member(12).binding->loc, (VelMorlLocation{22, 12}));
    EXPECT_EQ(render(*document, *member(13).binding), "\"red\"");
    EXPECT_EQ(member(14).binding->name, (Names{"Estrel", "theme"}));
    EXPECT_EQ(render(*document, *member(14).binding), "(activeFocus ? Estrel.Light : undefined)");

    const VelMorlBinding &modal = *member(15).binding;
    EXPECT_EQ(modal.name, (Names{"T", "Overlay", "modal"}));
    ASSERT_EQ(modal.kind, VelMorlValueKind::Object);
    ASSERT_EQ(modal.objects.size(), 1u);
    EXPECT_EQ(modal.objects[0]->typeName(), "Rectangle");
    // The nested Rectangle has its own member list, counted from 0 again; the expression keeps the
    // attached type between control and the property.
    EXPECT_EQ(render(*document, *modal.objects[0]->members[0].binding), "control.Estrel.baseLowColor");

    const VelMorlBinding &clicked = *member(16).binding;
    EXPECT_TRUE(clicked.isHandler);
    // An arrow function is an expression like any other, so this handler has an expr, while the
    // braces of the next one make it a Block.
    EXPECT_EQ(render(*document, clicked), "(() => activated(0, text))");

    const VelMorlBinding &pressed = *member(17).binding;
    EXPECT_TRUE(pressed.isHandler);
    ASSERT_EQ(pressed.kind, VelMorlValueKind::Block);
    // The two statements are separated in the source by a line break alone, and come out with
    // semicolons.
    EXPECT_EQ(velMorlStmtToString(*document, pressed.block), "{ var x = 1; return x; }");
    EXPECT_EQ(pressed.valueLoc, (VelMorlLocation{26, 16}));

    // The last segment decides whether a binding is a handler, so the qualifier Component in front
    // of onCompleted makes no difference.
    EXPECT_TRUE(member(18).binding->isHandler);
    EXPECT_EQ(member(18).binding->name, (Names{"Component", "onCompleted"}));
    EXPECT_FALSE(member(19).binding->isHandler);
    EXPECT_EQ(render(*document, *member(19).binding), "true");

    EXPECT_EQ(member(20).binding->kind, VelMorlValueKind::Object);
    const VelMorlBinding &states = *member(21).binding;
    // Square brackets around objects give an ObjectList, whereas "[1, 2]" further down is an array
    // expression. Code that handles lists has to deal with both kinds.
    ASSERT_EQ(states.kind, VelMorlValueKind::ObjectList);
    ASSERT_EQ(states.objects.size(), 2u);
    EXPECT_EQ(states.objects[1]->typeName(), "State");
    EXPECT_EQ(render(*document, *states.objects[1]->members[0].binding), "\"idle\"");
    EXPECT_EQ(member(22).binding->kind, VelMorlValueKind::Expression);
    EXPECT_EQ(render(*document, *member(22).binding), "[1, 2]");
}

TEST_F(MorlDocumentSyntax, ObjectsInMembers)
{
    const VelMorlMember &behavior = member(23);
    // For "Behavior on opacity" the target is the property name, and the object is what stands
    // before the word on. The animation in the braces is an ordinary child of that object.
    EXPECT_EQ(behavior.target, Names{"opacity"});
    ASSERT_EQ(behavior.object->members.size(), 1u);
    EXPECT_EQ(behavior.object->members[0].kind, VelMorlMemberKind::Child);
    EXPECT_EQ(behavior.object->members[0].object->typeName(), "NumberAnimation");
    EXPECT_EQ(member(24).target, Names{"x"});

    const VelMorlMember &dot = member(25);
    EXPECT_EQ(dot.object->typeName(), "Rectangle");
    EXPECT_EQ(dot.object->id, "dot");
    // The id was written first but is no member, so index 0 is the required property that follows
    // it.
    EXPECT_EQ(dot.object->members.at(0).kind, VelMorlMemberKind::Property);

    const VelMorlBinding &delegate = *member(26).binding;
    ASSERT_EQ(delegate.kind, VelMorlValueKind::Object);
    // An explicit Component stays in the tree as an object of its own, with the Rectangle as its
    // first child.
    EXPECT_EQ(delegate.objects[0]->typeName(), "Component");
    EXPECT_EQ(delegate.objects[0]->members.at(0).object->id, "dot");

    const VelMorlObject &child = *member(27).object;
    EXPECT_EQ(child.id, "child");
    EXPECT_EQ(child.members.at(0).binding->name, (Names{"border", "width"}));
}

TEST_F(MorlDocumentSyntax, BindingsInPreOrder)
{
    std::vector<std::string> names;
    for (const VelMorlBinding *binding : document->bindingsInOrder())
        names.push_back(binding->dottedName());
    // Object values are not listed themselves, but the bindings inside them are, at the place
    // where the object stands: T.Overlay.modal is absent and its color follows Estrel.theme. In
    // the same way the two states give name twice, and the Behavior gives duration.
    const std::vector<std::string> expected = {
        "ratio",      "count",        "implicitWidth", "padding",   "icon.width", "icon.height",
        "icon.color", "Estrel.theme", "color",         "onClicked", "onPressed",  "Component.onCompleted",
        "readonly",   "text",         "name",          "name",      "values",     "duration",
        "to",         "border.width",
    };
    EXPECT_EQ(names, expected);
    // The numbering is a property of the tree alone: a second parse numbers the same way.
    const auto again = parseValid(everything);
    ASSERT_TRUE(again);
    const auto first = document->bindingsInOrder();
    const auto second = again->bindingsInOrder();
    // Without equal sizes the loop would run past the end of the shorter list.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(document->text(first[i]->valueSpan), again->text(second[i]->valueSpan));
}

// Each prefix of a valid document is a document cut short: it gives errors with a place, never a crash.
TEST_F(MorlDocumentSyntax, EveryPrefixFailsCleanly)
{
    // The sample ends in a brace and a newline. The prefix without that newline is already a whole
    // document, so the longest one tried lacks the brace as well; the shortest is the empty text,
    // which must fail too.
    for (std::size_t size = 0; size < everything.size() - 1; ++size) {
        const VelMorlParseResult result = velMorlParse(everything.substr(0, size), "cut.morl");
        // Stops at the first bad length and prints it, so that one fault does not repeat for
        // hundreds of prefixes.
        ASSERT_FALSE(result.ok()) << size;
        ASSERT_FALSE(result.errors.empty()) << size;
        EXPECT_GE(result.errors[0].line, 1) << size;
        EXPECT_GE(result.errors[0].column, 1) << size;
    }
}

// Blocks and expressions have separate renderers, and the kind says which of the two fields to
// read. Object values need no case here because bindingsInOrder() does not list them.
std::string renderBinding(const VelMorlDocument &document, const VelMorlBinding &binding)
{
    return binding.kind == VelMorlValueKind::Block ? velMorlStmtToString(document, binding.block)
                                                   : velMorlExprToString(document, binding.expr);
}

// The fuzz seeds are valid documents, and each of their bindings renders to text that parses back to the
// same rendering: the renderer hides nothing that the parser would read differently.
TEST(MorlDocumentRendering, SeedDocumentsRenderToAFixedPoint)
{
    std::vector<std::string> sources{std::string(everything)};
    for (const auto &entry : std::filesystem::directory_iterator(VELK_SOURCE_DIR "/fuzz/corpus/morl_parser")) {
        std::ifstream file(entry.path());
        std::ostringstream text;
        text << file.rdbuf();
        sources.push_back(text.str());
    }
    // Makes sure that the directory contributed at least one seed; otherwise the test would pass
    // on the built-in sample alone.
    ASSERT_GT(sources.size(), 1u);
    for (const std::string &source : sources) {
        const auto document = parseValid(source);
        ASSERT_TRUE(document);
        for (const VelMorlBinding *binding : document->bindingsInOrder()) {
            const std::string rendered = renderBinding(*document, *binding);
            // The rendered value is put into a small document as the binding x, because the parser
            // takes whole documents and not bare expressions.
            const auto again = parseValid("Item { x: " + rendered + "\n}");
            ASSERT_TRUE(again) << rendered;
            // The rendering is compared with itself and not with the source, whose spacing and
            // brackets may differ. "a + b" first becomes "(a + b)", and the second round must give
            // "(a + b)" again without another pair.
            EXPECT_EQ(renderBinding(*again, firstBinding(*again)), rendered);
        }
    }
}

TEST(MorlDocumentIds, EachComponentHasItsOwnIds)
{
    // `dot` three times: the document, an inline component and a Component's content are separate.
    const auto document = parseValid(R"(Item {
    id: dot
    component Dot: Item { id: dot }
    delegate: Component { id: holder; Item { id: dot } }
})");
    ASSERT_TRUE(document);

    // Duplicates are all reported; the parse goes on after each.
    const VelMorlParseResult result = velMorlParse(R"(Item {
    id: a
    Item { id: a }
    Component { id: b; Item { id: b } }
    Item { id: b }
})",
                                                   "ids.morl");
    EXPECT_FALSE(result.ok());
    std::vector<std::string> messages;
    for (const VelMorlLocatedError &error : result.errors)
        messages.push_back(error.toString());
    EXPECT_EQ(messages, (std::vector<std::string>{"ids.morl:3:16: Duplicate id \"a\" (first declared at 2:9)",
                                                  "ids.morl:5:16: Duplicate id \"b\" (first declared at 4:21)"}));
}

TEST(MorlDocumentSyntaxForms, SeparatorsAndKeywordsAsNames)
{
    // Covers a doubled semicolon, a line break as separator, two objects side by side with nothing
    // between them, and the words signal, default and required at the start of a binding's name.
    const auto document = parseValid("Item { x: 1; y: 2;; property int z; signal: 3\n"
                                     "default: 4; required.a: 5; font { pixelSize: 6; weight: Font.Bold }"
                                     " Item {} Item {} }");
    ASSERT_TRUE(document);
    std::vector<std::string> names;
    for (const VelMorlBinding *binding : document->bindingsInOrder())
        names.push_back(binding->dottedName());
    // The property z is missing here because it has no initial value and so no binding.
    EXPECT_EQ(names,
              (std::vector<std::string>{"x", "y", "signal", "default", "required.a", "font.pixelSize", "font.weight"}));
    // Seven bindings, the property z and two child objects make 10. The font group adds its two
    // bindings and no member for itself, and the empty statement between the semicolons adds
    // nothing.
    EXPECT_EQ(document->root->members.size(), 10u);
    EXPECT_TRUE(parseValid("\xEF\xBB\xBFItem {}")); // a byte-order mark is skipped
}

} // namespace
