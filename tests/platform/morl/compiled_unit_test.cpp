/*
 * Checks that a parsed document survives being written as a compiled unit and read back, and that
 * the reader refuses units that are damaged or hold an impossible tree. The round trip goes from
 * source text through the parser, the writer and the reader, and a set of mutually recursive
 * helpers then compares both documents field by field. Generated sources probe how deeply the
 * parser lets documents nest, and the unit must load at that same depth. Two tables drive the
 * failure tests: one edits the bytes of a written unit, the other edits the parsed tree before it
 * is written. Both match a fragment of the reader's error text, so rewording a message in the
 * reader means changing the tables too.
 */
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <velk/morl/compiled_unit.h>

#include "syntax_test_support.h"

namespace {

// Every construct of the document language and of the script, so that a field that the unit loses shows.
constexpr std::string_view everything = R"(import VelkSkiv
import VelkSkiv.Templates 6.0 as T
import "../shared"
import "helpers.js" as Helpers
pragma ComponentBehavior: Bound
pragma Flags: A, B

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

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset, 0); padding: -0
    implicitHeight: (contentItem as T.Label).height + (background as Rectangle ?? 0)
    icon { height: 20; color: "r\u00e9d\n" }
    Estrel.theme: activeFocus ? Estrel.Light : undefined
    T.Overlay.modal: Rectangle { color: control.Estrel.baseLowColor }
    onClicked: () => activated(0, text)
    onPressed: {
        var x = 1, y
        let s = 0
        const o = { a: [1, 2, 3], "b c": null }
        for (let i = 0; i < 10; i++) { if (i % 2) continue; else if (i > 8) break; s += i }
        while (x < 1e300) x *= 2
        for (;;) break
        y = typeof s === "number" && !(s instanceof Object) ? ~s >>> 1 : void 0
        s = (s, 1 << 2, -s | 3 ^ 4 & 5, a ?? b, a[0]--, --o.a)
        return function named(p) { return p => q => p + q }
    }
    Component.onCompleted: clamp(1, 2, 3)
    contentItem: IconLabel { text: control.text; spacing: 1.5e-7 }
    states: [ State { name: "active" }, State { name: "idle" } ]
    Behavior on opacity { NumberAnimation { duration: 100 } }
    component Dot: Rectangle { id: dot; required property int index }
    delegate: Component { Rectangle { id: dot } }
    Rectangle { id: child; border.width: 2 }
}
)";

// Field by field, locations and spans included.
void expectSameObject(const VelMorlObject &a, const VelMorlObject &b);

// The tuples made by std::tie hold references, so nothing is copied, and a mismatch is reported
// without stopping the comparison of the remaining parts.
void expectSameTypeName(const VelMorlTypeName &a, const VelMorlTypeName &b)
{
    EXPECT_EQ(std::tie(a.segments, a.isList, a.loc), std::tie(b.segments, b.isList, b.loc));
}

// Compares the expression and block as ids, not as trees. That is enough because
// expectSameDocument compares the pools these ids point into, position by position.
void expectSameBinding(const VelMorlBinding &a, const VelMorlBinding &b)
{
    EXPECT_EQ(std::tie(a.name, a.loc, a.isHandler, a.kind, a.expr, a.block, a.valueLoc),
              std::tie(b.name, b.loc, b.isHandler, b.kind, b.expr, b.block, b.valueLoc));
    EXPECT_EQ(std::tie(a.valueSpan.begin, a.valueSpan.end), std::tie(b.valueSpan.begin, b.valueSpan.end));
    // The loop indexes both vectors with one counter, so unequal sizes must stop here. ASSERT
    // leaves only this helper; the caller carries on with its next check.
    ASSERT_EQ(a.objects.size(), b.objects.size());
    for (std::size_t i = 0; i < a.objects.size(); ++i)
        expectSameObject(*a.objects[i], *b.objects[i]);
}

// Closes the recursion: an object compares its members, and a member compares its binding and its
// nested object, both of which can lead back to expectSameObject.
void expectSameMember(const VelMorlMember &a, const VelMorlMember &b)
{
    EXPECT_EQ(
        std::tie(a.kind, a.loc, a.name, a.nameLoc, a.isDefault, a.isRequired, a.isReadonly, a.function, a.target),
        std::tie(b.kind, b.loc, b.name, b.nameLoc, b.isDefault, b.isRequired, b.isReadonly, b.function, b.target));
    // The type is compared for members of whatever kind, so one that has no declared type must
    // come back with the same unset type name.
    expectSameTypeName(a.type, b.type);
    ASSERT_EQ(a.params.size(), b.params.size());
    for (std::size_t i = 0; i < a.params.size(); ++i) {
        expectSameTypeName(a.params[i].type, b.params[i].type);
        EXPECT_EQ(std::tie(a.params[i].name, a.params[i].loc), std::tie(b.params[i].name, b.params[i].loc));
    }
    // Both sides must have a binding or both must lack one. Without this stop, the dereference of
    // b.binding below could hit a null pointer when only a has one.
    ASSERT_EQ(bool(a.binding), bool(b.binding));
    if (a.binding)
        expectSameBinding(*a.binding, *b.binding);
    // Same rule for the nested object: after this line, testing a.object alone is enough to
    // dereference both.
    ASSERT_EQ(bool(a.object), bool(b.object));
    if (a.object)
        expectSameObject(*a.object, *b.object);
}

// Member order counts, since members are paired by position: the same members in another order
// would fail.
void expectSameObject(const VelMorlObject &a, const VelMorlObject &b)
{
    EXPECT_EQ(std::tie(a.type, a.loc, a.id, a.idLoc), std::tie(b.type, b.loc, b.id, b.idLoc));
    EXPECT_EQ(std::tie(a.span.begin, a.span.end), std::tie(b.span.begin, b.span.end));
    ASSERT_EQ(a.members.size(), b.members.size());
    for (std::size_t i = 0; i < a.members.size(); ++i)
        expectSameMember(a.members[i], b.members[i]);
}

// Leaves out the number, which expectSameDocument compares by its bytes: with == a lost sign on -0
// would pass, and a NaN would differ from itself. A field added to the expression node has to be
// added here, or its loss goes unnoticed.
auto exprFields(const VelMorlExpr &e)
{
    return std::make_tuple(e.kind, e.op, e.boolean, e.prefix, e.loc, e.span.begin, e.span.end, e.a, e.b, e.c,
                           e.list.first, e.list.count, e.str, e.function);
}
// Lists are taken apart into first and count, so two statements match only if their lists sit at
// the same place in the shared pool, not merely if they hold equal ids.
auto stmtFields(const VelMorlStmt &s)
{
    return std::make_tuple(s.kind, s.declKind, s.loc, s.span.begin, s.span.end, s.a, s.b, s.c, s.d, s.list.first,
                           s.list.count);
}
// Takes both the block body and the expression body, so a function whose body moved from one field
// to the other is noticed.
auto functionFields(const VelMorlFunction &f)
{
    return std::make_tuple(f.name, f.params, f.isArrow, f.body, f.expression, f.loc, f.span.begin, f.span.end);
}

// The url is left out on purpose, because roundTrip loads the unit under a url of its own;
// expectRoundTrip checks that one separately.
void expectSameDocument(const VelMorlDocument &a, const VelMorlDocument &b)
{
    EXPECT_EQ(a.source, b.source);
    ASSERT_EQ(a.imports.size(), b.imports.size());
    for (std::size_t i = 0; i < a.imports.size(); ++i) {
        const VelMorlImport &x = a.imports[i], &y = b.imports[i];
        EXPECT_EQ(std::tie(x.kind, x.uri, x.version, x.qualifier, x.loc),
                  std::tie(y.kind, y.uri, y.version, y.qualifier, y.loc));
    }
    ASSERT_EQ(a.pragmas.size(), b.pragmas.size());
    for (std::size_t i = 0; i < a.pragmas.size(); ++i)
        EXPECT_EQ(std::tie(a.pragmas[i].name, a.pragmas[i].values, a.pragmas[i].loc),
                  std::tie(b.pragmas[i].name, b.pragmas[i].values, b.pragmas[i].loc));
    // Nodes refer to one another by index, so the pools are compared in order. A reader that
    // rebuilt an equal tree with other numbering would fail here.
    ASSERT_EQ(a.exprs.size(), b.exprs.size());
    for (std::size_t i = 0; i < a.exprs.size(); ++i) {
        EXPECT_EQ(exprFields(a.exprs[i]), exprFields(b.exprs[i])) << "expression " << i;
        // Bit for bit: -0 and NaN payloads too.
        EXPECT_EQ(std::memcmp(&a.exprs[i].number, &b.exprs[i].number, sizeof(double)), 0) << "expression " << i;
    }
    ASSERT_EQ(a.stmts.size(), b.stmts.size());
    for (std::size_t i = 0; i < a.stmts.size(); ++i)
        EXPECT_EQ(stmtFields(a.stmts[i]), stmtFields(b.stmts[i])) << "statement " << i;
    ASSERT_EQ(a.functions.size(), b.functions.size());
    for (std::size_t i = 0; i < a.functions.size(); ++i)
        EXPECT_EQ(functionFields(a.functions[i]), functionFields(b.functions[i])) << "function " << i;
    // These two pools are what the list ranges and string ids compared above point into; with them
    // equal, equal ids also mean equal content.
    EXPECT_EQ(a.lists, b.lists);
    EXPECT_EQ(a.strings, b.strings);
    // Both roots must exist before they are dereferenced on the next line.
    ASSERT_TRUE(a.root && b.root);
    expectSameObject(*a.root, *b.root);
}

// Writes and reads without comparing, so the failure tests can use it too. The bytes die on return
// while callers go on using the result, so the loaded document must not point into them.
VelMorlParseResult roundTrip(const VelMorlDocument &document)
{
    const std::vector<unsigned char> unit = velMorlWriteCompiledUnit(document);
    // The size stated in the header must match the bytes written. This has to be EXPECT, as
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(velMorlCompiledUnitSize(unit.data()), unit.size());
    return velMorlReadCompiledUnit(unit, "velres:/loaded.morl");
}

void expectRoundTrip(std::string_view source)
{
    const auto parsed = parseValid(source);
    ASSERT_TRUE(parsed);
    const VelMorlParseResult loaded = roundTrip(*parsed);
    // The message is built only when the check fails, so front() is not called on an empty error
    // list. The source is cut to 200 characters because some tests pass generated text that is
    // very long.
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().toString() << "\n" << source.substr(0, 200);
    EXPECT_EQ(loaded.document->url, "velres:/loaded.morl");
    expectSameDocument(*parsed, *loaded.document);
}

TEST(CompiledUnit, KeepsEveryPartOfADocument)
{
    for (const std::string_view source :
         {everything, std::string_view("Item {}"), std::string_view("Item { x: -0; y: 1e308 * 10; z: 0.1 + 0.2 }")})
        expectRoundTrip(source);
}

TEST(CompiledUnit, BindingIndicesFollowTheDocumentsPreOrder)
{
    const auto parsed = parseValid(everything);
    const VelMorlParseResult loaded = roundTrip(*parsed);
    ASSERT_TRUE(loaded.ok());
    // The entries are pointers that the loop below follows, so both documents have to stay alive
    // until the end of the test.
    const auto before = parsed->bindingsInOrder(), after = loaded.document->bindingsInOrder();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::tie(before[i]->name, before[i]->loc), std::tie(after[i]->name, after[i]->loc)) << i;
}

// The deepest nesting that the parser accepts of each kind must load: the unit's limits are the parser's.
std::string repeated(std::string_view text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

// One way of nesting: document(n) gives a source with that construct repeated n times.
struct DepthCase
{
    const char *name;
    std::function<std::string(int)> document;
};

// For n = 2 the member chain is "Item { x: a.b.b }" and the nested calls are "Item { x: f(1, f(1,
// 1)) }". Openers and closers are repeated equally often, so a refusal comes from the depth and
// not from bad syntax.
const DepthCase depthCases[] = {
    {"member chain", [](int n) { return "Item { x: a" + repeated(".b", n) + " }"; }},
    {"nested calls", [](int n) { return "Item { x: " + repeated("f(1, ", n) + "1" + repeated(")", n) + " }"; }},
    {"conditionals", [](int n) { return "Item { x: " + repeated("a ? 1 - b : ", n) + "1 }"; }},
    {"unary operators", [](int n) { return "Item { x: " + repeated("- ", n) + "1 }"; }},
    {"parentheses", [](int n) { return "Item { x: " + repeated("(", n) + "1" + repeated(")", n) + " }"; }},
    {"blocks", [](int n) { return "Item { onX: " + repeated("{ ", n) + repeated("} ", n) + "}"; }},
    {"loops", [](int n) { return "Item { onX: { " + repeated("for (var i = 0;;) ", n) + "break } }"; }},
    {"arrow functions", [](int n) { return "Item { x: " + repeated("a => ", n) + "0 }"; }},
    {"function bodies",
     [](int n) { return "Item { x: " + repeated("function () { return ", n) + "0" + repeated(" }", n) + " }"; }},
    {"objects", [](int n) { return repeated("Item { ", n) + "x: { return 1 }" + repeated(" }", n); }},
    {"object values", [](int n) { return repeated("Item { x: ", n) + "Item {}" + repeated(" }", n); }},
};

// Finds the limit by trial instead of assuming it, since one repetition may cost more than one
// level in the parser.
TEST(CompiledUnit, LoadsTheDeepestDocumentsTheParserAccepts)
{
    for (const DepthCase &c : depthCases) {
        SCOPED_TRACE(c.name);
        int deepest = 0;
        // Tries one level more than is known to work, so when the parser refuses n = 41 the loop
        // ends with deepest at 40. The cap ends the search if the parser never refuses.
        while (deepest < 2 * int(VelMorlMaxDepth) && velMorlParse(c.document(deepest + 1), "depth.morl").ok())
            ++deepest;
        // Guards against a case that proves nothing: a source broken for some other reason would
        // stop at a small count and still round trip.
        ASSERT_GT(deepest, 16);
        // Reaching the cap would mean that no limit was found, and the round trip below would then
        // not be testing the deepest document.
        ASSERT_LT(deepest, 2 * int(VelMorlMaxDepth));
        expectRoundTrip(c.document(deepest));
    }
}

// An operator chain is no nesting, however long: the unit of one loads, and the operands still count.
TEST(CompiledUnit, LoadsLongOperatorChains)
{
    expectRoundTrip("Item { x: a" + repeated(" + b * c || d && e", 30000) + "; y: a" + repeated(" - 1", 100000) + " }");
}

// Faults in the bytes: each unit is written from "Item { x: a + 1 }" and then edited.
struct ByteFault
{
    const char *name;
    std::function<void(std::vector<unsigned char> &)> edit;
    // Only a part of the expected message, looked up with find.
    const char *error;
};

// Walks the section headers to find where a section starts. The index must name an existing
// section, and the lengths before it must still be intact, so call it before editing them.
std::size_t sectionOffset(const std::vector<unsigned char> &unit, int index)
{
    // Sections begin at byte 20, behind a header with the magic at 0, the version at 8 and the
    // declared size at 12 to 15.
    std::size_t at = 20;
    // A section has a four-byte tag, a four-byte little-endian length and then its content. If the
    // first section holds 5 bytes, the second starts at 20 + 8 + 5 = 33. The top byte is widened
    // before the shift, because 0x80 << 24 does not fit an int.
    for (int i = 0; i < index; ++i)
        at += 8 + (unit[at + 4] | unit[at + 5] << 8 | unit[at + 6] << 16 | std::size_t(unit[at + 7]) << 24);
    return at;
}

// Edits that do not reseal are caught by the header checks or the checksum. Those that call
// velMorlSealCompiledUnit get past these, so the fault must be found while the sections are read.
const ByteFault byteFaults[] = {
    {"empty", [](auto &u) { u.clear(); }, "not a compiled unit"},
    {"another magic", [](auto &u) { u[0] = 'X'; }, "not a compiled unit"},
    {"another version", [](auto &u) { u[8] = 2; }, "format version 2 instead of 1"},
    {"truncated", [](auto &u) { u.pop_back(); }, "declared size"},
    {"size below the header",
     [](auto &u) {
         // Writes 3 as a little-endian number, less than the 20 bytes of the header itself.
         u[12] = 3;
         u[13] = u[14] = u[15] = 0;
     },
     "declared size 3"},
    {"changed byte", [](auto &u) { u.back() ^= 1; }, "checksum mismatch"},
    {"trailing bytes",
     [](auto &u) {
         u.push_back(0);
         velMorlSealCompiledUnit(u);
     },
     "bytes after the last section"},
    {"unknown section",
     [](auto &u) {
         u[sectionOffset(u, 1)] = 'X';
         velMorlSealCompiledUnit(u);
     },
     "expected section DOCU"},
    {"section too long",
     [](auto &u) {
         // The length grows by one while the content stays, so the section claims the first byte
         // of its neighbour.
         ++u[sectionOffset(u, 0) + 4];
         velMorlSealCompiledUnit(u);
     },
     "section STRS is longer than its content"},
    {"section past the end",
     [](auto &u) {
         // Sets the top byte of the length, which makes it at least 0x7f000000, far more than the
         // unit holds.
         u[sectionOffset(u, 8) + 7] = 0x7f;
         velMorlSealCompiledUnit(u);
     },
     "section TREE runs past the end"},
    {"another binding count",
     [](auto &u) {
         // Byte 12 of the section is the second word of its content, the binding count. The source
         // has one binding, so the count becomes 2.
         ++u[sectionOffset(u, 1) + 12];
         velMorlSealCompiledUnit(u);
     },
     "binding count 2 but 1 script bindings"},
    {"string id beyond the table",
     [](auto &u) {
         u[sectionOffset(u, 1) + 8] = 0xee;
         velMorlSealCompiledUnit(u);
     },
     "string id out of range"},
    {"expression count beyond the section",
     [](auto &u) {
         // Sets the low byte of the expression count to 255, though the section holds only the few
         // nodes of "a + 1".
         u[sectionOffset(u, 4) + 8] = 0xff;
         velMorlSealCompiledUnit(u);
     },
     "section EXPR is truncated"},
};

TEST(CompiledUnit, RejectsDamagedBytes)
{
    const auto parsed = parseValid("Item { x: a + 1 }");
    for (const ByteFault &fault : byteFaults) {
        SCOPED_TRACE(fault.name);
        // Written afresh for each fault, so one edit cannot leak into the next case.
        std::vector<unsigned char> unit = velMorlWriteCompiledUnit(*parsed);
        fault.edit(unit);
        const VelMorlParseResult result = velMorlReadCompiledUnit(unit, "velres:/bad.morl");
        ASSERT_FALSE(result.ok());
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0].url, "velres:/bad.morl");
        EXPECT_NE(result.errors[0].message.find(fault.error), std::string::npos) << result.errors[0].message;
    }
}

// Faults in the tree that intact bytes can carry: each document is parsed, edited, written and read.
struct ShapeFault
{
    const char *name;
    std::string source;
    // Changes the parsed tree in place, and the writer must still accept the result, because the
    // fault is meant to be found on reading.
    std::function<void(VelMorlDocument &)> edit;
    const char *error;
};

// The member must exist, or at() throws, and it must have a binding, which is dereferenced
// unchecked.
VelMorlBinding &binding(VelMorlDocument &d, std::size_t member) { return *d.root->members.at(member).binding; }

// Returns a reference into the expression pool, which a push_back can invalidate; edits that add
// nodes have to call it again afterwards.
VelMorlExpr &exprOf(VelMorlDocument &d, std::size_t member) { return d.exprs.at(binding(d, member).expr); }

// Follows block id, list range and list entry to the statement: the block's list.first is a place
// in the shared list pool, and the entry there is the statement's id. The first member must be
// bound to a block that is not empty.
VelMorlStmt &firstStatement(VelMorlDocument &d)
{
    return d.stmts.at(d.lists.at(d.stmts.at(binding(d, 0).block).list.first));
}

// One name and VelMorlMaxDepth - 1 accesses give a chain exactly VelMorlMaxDepth nodes high, still
// accepted alone but too high under one more operator. It has to stay above shapeFaults, whose
// initialiser reads it.
const std::string deepChain = "a" + repeated(".b", int(VelMorlMaxDepth) - 1);

const ShapeFault shapeFaults[] = {
    {"expression out of range", "Item { x: a }", [](auto &d) { binding(d, 0).expr = 99; },
     "expression id out of range"},
    {"shared operand", "Item { x: a + b }", [](auto &d) { exprOf(d, 0).b = exprOf(d, 0).a; }, "script node shared"},
    {"cycle", "Item { x: -(-a) }",
     [](auto &d) {
         // In -(-a) the outer minus holds the inner one, which holds a. The binding is pointed
         // straight at a and the inner minus back at the outer, so the two form a ring. No node is
         // referenced twice, which keeps this apart from the shared operand case.
         VelMorlExpr &outer = exprOf(d, 0);
         const VelMorlNodeId inner = outer.a;
         binding(d, 0).expr = d.exprs[inner].a;
         d.exprs[inner].a = &outer - d.exprs.data();
     },
     "script cycle"},
    {"unused node", "Item { x: a }", [](auto &d) { d.exprs.push_back(d.exprs.front()); }, "unused script node"},
    {"operator of another kind", "Item { x: a + b }", [](auto &d) { exprOf(d, 0).op = VelMorlOp::Not; },
     "operator does not fit"},
    {"unknown kind", "Item { x: a }", [](auto &d) { exprOf(d, 0).kind = VelMorlExprKind(200); },
     "unknown expression kind"},
    {"missing operand", "Item { x: a + b }", [](auto &d) { exprOf(d, 0).b = VelMorlNoIndex; },
     "expression id out of range"},
    {"stray operand", "Item { x: -a }",
     [](auto &d) {
         // A unary minus uses only its first operand, so a node in b does not belong. The push
         // comes first because it may move the pool that exprOf refers into.
         d.exprs.push_back({});
         exprOf(d, 0).b = VelMorlNodeId(d.exprs.size() - 1);
     },
     "unexpected script reference"},
    {"script string twice", "Item { x: a + b }", [](auto &d) { d.strings[1] = d.strings[0]; }, "script string twice"},
    {"script string out of range", "Item { x: a }", [](auto &d) { exprOf(d, 0).str = 99; },
     "script string id out of range"},
    {"number used as a target", "Item { onX: a = 1 }",
     [](auto &d) {
         // The string is cleared with the kind, so that what remains is a plain number standing
         // where the target belongs.
         VelMorlExpr &target = d.exprs.at(exprOf(d, 0).a);
         target.kind = VelMorlExprKind::Number;
         target.str = VelMorlNoIndex;
     },
     "invalid assignment target"},
    {"cast to a number", "Item { x: a as T }",
     [](auto &d) {
         VelMorlExpr &type = d.exprs.at(exprOf(d, 0).b);
         type.kind = VelMorlExprKind::Number;
         type.str = VelMorlNoIndex;
     },
     "cast to no type name"},
    {"object literal key not a string", "Item { x: ({a: 1}) }",
     [](auto &d) { d.exprs.at(d.lists.at(exprOf(d, 0).list.first)).kind = VelMorlExprKind::Identifier; },
     "object literal key not a string"},
    {"sequence of one", "Item { x: (a, b) }", [](auto &d) { exprOf(d, 0).list.count = 1; },
     "sequence of fewer than two"},
    {"list beyond the pool", "Item { x: [a] }", [](auto &d) { exprOf(d, 0).list.first = 5; }, "list out of range"},
    {"break outside a loop", "Item { onX: { while (a) break } }",
     [](auto &d) { firstStatement(d).kind = VelMorlStmtKind::If; }, "outside a loop"},
    {"break leaving a function", "Item { onX: { while (a) (function () { return }) } }",
     [](auto &d) {
         // The function sits inside the while body, so the new break has a loop around it in the
         // text. It must still be refused, as a loop does not reach into a function.
         for (VelMorlStmt &st : d.stmts)
             if (st.kind == VelMorlStmtKind::Return)
                 st.kind = VelMorlStmtKind::Break;
     },
     "outside a loop"},
    {"loop initialiser of another kind", "Item { onX: { for (a;;) break } }",
     [](auto &d) { d.stmts.at(firstStatement(d).a).kind = VelMorlStmtKind::Return; }, "loop initialiser"},
    {"expression too high", "Item { x: -b; y: " + deepChain + " }",
     [](auto &d) { std::swap(exprOf(d, 0).a, binding(d, 1).expr); }, "expression nested too deep"},
    {"blocks too deep", "Item { onX: { a } }",
     [](auto &d) {
         // Each round wraps the current block in a new one whose list has a single entry. The
         // list's start is read before the push, so it names the place the old block's id is about
         // to take.
         for (std::uint32_t i = 0; i < 4 * VelMorlMaxDepth; ++i) {
             VelMorlStmt outer;
             outer.kind = VelMorlStmtKind::Block;
             outer.list = {std::uint32_t(d.lists.size()), 1};
             d.lists.push_back(binding(d, 0).block);
             d.stmts.push_back(outer);
             binding(d, 0).block = VelMorlNodeId(d.stmts.size() - 1);
         }
     },
     "nesting too deep"},
    {"arrows too deep", "Item { x: a => 0 }",
     [](auto &d) {
         // Each arrow's body another arrow: no nesting that the parser counts, a path longer than any parse.
         VelMorlNodeId body = d.functions[0].expression;
         for (std::uint32_t i = 0; i < 4 * VelMorlMaxDepth; ++i) {
             VelMorlFunction arrow;
             arrow.isArrow = true;
             arrow.expression = body;
             d.functions.push_back(arrow);
             VelMorlExpr function;
             function.kind = VelMorlExprKind::Function;
             function.function = std::uint32_t(d.functions.size() - 1);
             d.exprs.push_back(function);
             body = VelMorlNodeId(d.exprs.size() - 1);
         }
         // Attached last, so the document's own arrow becomes the outermost of the chain and its
         // old body the innermost.
         d.functions[0].expression = body;
     },
     "nesting too deep"},
    {"block value not a block", "Item { onX: { a } }",
     [](auto &d) { binding(d, 0).block = d.lists.at(d.stmts.at(binding(d, 0).block).list.first); },
     "not a block statement"},
    {"span past the source", "Item { x: a }", [](auto &d) { exprOf(d, 0).span.end = 999; }, "span outside the source"},
    {"object value missing", "Item { x: Item {} }", [](auto &d) { binding(d, 0).objects.clear(); },
     "binding objects do not fit"},
    {"member function without a name", "Item { function f() {} }",
     [](auto &d) { d.functions[0].name = VelMorlNoIndex; }, "not a named function"},
    {"function without a body", "Item { function f() {} }", [](auto &d) { d.functions[0].body = VelMorlNoIndex; },
     "exactly one body"},
    {"child without an object", "Item { Item {} }", [](auto &d) { d.root->members[0].object.reset(); },
     "member object does not fit"},
    {"object without a type", "Item { }", [](auto &d) { d.root->type.clear(); }, "object without a type"},
};

TEST(CompiledUnit, RejectsTreesTheParserCannotProduce)
{
    for (const ShapeFault &fault : shapeFaults) {
        SCOPED_TRACE(fault.name);
        const auto document = parseValid(fault.source);
        ASSERT_TRUE(document);
        // The untouched document must load first, which ties the refusal below to the edit and not
        // to the source.
        ASSERT_TRUE(roundTrip(*document).ok());
        fault.edit(*document);
        const VelMorlParseResult result = roundTrip(*document);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.errors[0].message.find(fault.error), std::string::npos) << result.errors[0].message;
    }
}

} // namespace
