// Bindings as documents use them: what a binding reads is what it follows, through branches, groups,
// attached objects and lists; undefined resets; loops stop; script assignments replace bindings; names resolve
// in the documented order.

#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/value.h>

#include "runtime_fixture.h"

namespace {

struct BindingCase
{
    const char *name;
    const char *document;
    std::vector<MorlStep> steps;
    std::vector<std::string> warnings = {}; // exactly these, after the steps
    MorlRuntime::Files others = {};
};

void PrintTo(const BindingCase &c, std::ostream *out) { *out << c.name; }

const BindingCase bindingCases[] = {
    {"FollowsBothOperands",
     R"(import MorlTest
Item {
    id: root
    property real a: 1
    property real b: 2
    property real c: a + b
})",
     {{"c", "3"}, {"a = 10", ""}, {"c", "12"}, {"b = -12", ""}, {"c", "-2"}}},

    // ticks counts the evaluations: a branch not taken is not followed, and is followed once it is taken.
    {"FollowsOnlyTheBranchTaken",
     R"(import MorlTest
Item {
    id: root
    flag: true
    property real a: 1
    property real b: 2
    property real v: { root.tick(); return flag ? a : b }
})",
     {{"ticks", "1"},
      {"b = 5", ""},
      {"ticks", "1"},
      {"a = 3", ""},
      {"[ticks, v]", "[2,3]"},
      {"flag = false", ""},
      {"[ticks, v]", "[3,5]"},
      {"a = 4", ""},
      {"ticks", "3"},
      {"b = 6", ""},
      {"[ticks, v]", "[4,6]"}}},

    // Each write re-evaluates them again: a read first made on a later evaluation is followed from then on,
    // and one made on every path stays followed.
    {"ExpressionBranchesAreFollowedOnceTaken",
     R"(import MorlTest
Item {
    property bool flag: true
    property real a: 1
    property real b: 2
    property real v: flag ? a : b
    property real w: (flag ? 0 : b) + a
    property real x: a && b
    property real y: Math.max(a > b ? a : b, a - 1)
})",
     {{"[v, w, x, y]", "[1,1,2,2]"},
      {"a = 0", ""},
      {"[v, w, x, y]", "[0,0,0,2]"},
      {"flag = false", ""},
      {"b = 7", ""},
      {"[v, w, x, y]", "[7,7,0,7]"},
      {"a = 3", ""},
      {"[v, w, x, y]", "[7,10,7,7]"},
      {"b = 1", ""},
      {"[v, w, x, y]", "[1,4,1,3]"},
      {"a = 9", ""},
      {"[v, w, x, y]", "[1,10,1,9]"}}},

    // ticks counts the evaluations: a read kept after a branch that changed is followed once, not twice, and
    // the reads of a short-circuit come and go with the operands it gets to.
    {"ReadsAroundAChangedBranchAreFollowedOnceEach",
     R"(import MorlTest
Item {
    id: root
    flag: true
    property real a: 1
    property real b: 2
    property real c: 3
    property bool p: false
    property bool q: false
    property bool r: false
    property real v: { root.tick(); return (flag ? a : b) + c }
    property bool s: { root.tick(); return p || q || r }
})",
     {{"ticks", "2"},
      {"flag = false", ""},
      {"[ticks, v]", "[3,5]"},
      {"c = 4", ""},
      {"[ticks, v]", "[4,6]"},
      {"a = 7", ""},
      {"ticks", "4"},
      {"flag = true", ""},
      {"[ticks, v]", "[5,11]"},
      {"b = 0", ""},
      {"c = 1", ""},
      {"[ticks, v]", "[6,8]"},
      {"q = true", ""},
      {"[ticks, s]", "[7,true]"},
      {"r = true", ""},
      {"ticks", "7"},
      {"q = false", ""},
      {"[ticks, s]", "[8,true]"},
      {"r = false", ""},
      {"[ticks, s]", "[9,false]"}}},
    // Literals are in place before the bindings that read them are first evaluated, whatever the order.
    {"LiteralsComeBeforeTheBindingsReadingThem",
     R"(import MorlTest
Item {
    id: root
    property real b: { root.tick(); return a * 2 }
    property real a: 5
    property var negativeZero: -0
    property var words: "two words"
})",
     {{"[ticks, b]", "[1,10]"}, {"[1 / negativeZero, words]", "[-Infinity,\"two words\"]"}}},

    // A type's literal gives way to what a using document sets, as its bindings do.
    {"LiteralsOfATypeGiveWayToTheUsingDocument",
     R"(import MorlTest
Item {
    id: root
    property real base: 5
    Part { id: bound; width: root.base; height: 3; inner: Item { id: given } }
    Part { id: plain }
})",
     {{"[bound.width, bound.height, bound.inner === given]", "[5,3,true]"},
      {"bound.k = 2", ""},
      {"[bound.width, bound.height, plain.width, plain.height, plain.inner]", "[5,3,10,40,null]"}},
     {},
     {{"Part.morl", R"(import MorlTest
Item {
    property real k: 2
    width: 10
    height: k * 20
    property Item inner: null
})"}}},

    // Every instance takes colour text as the first did, whether it names a colour or not.
    {"ColourTextOfATypeConvertsOnEveryInstance",
     R"(import MorlTest
Item {
    Tinted { id: t1 }
    Tinted { id: t2 }
})",
     {{"[t1.good, t2.good, t1.bad, t2.bad]", "[#FFFF0000,#FFFF0000,invalid,invalid]"}},
     {"DIR/Tinted.morl:6:20: Unable to assign string to color",
      "DIR/Tinted.morl:6:20: Unable to assign string to color"},
     {{"Tinted.morl", R"(import MorlTest
Item {
    property var red: "red"
    property var none: "no colour"
    property color good: red
    property color bad: none
})"}}},

    {"ChainsThroughObjectsByIdAndSkipsEqualValues",
     R"(import MorlTest
Item {
    id: root
    width: 10
    Item { id: middle; width: root.width * 2; height: { root.tick(); return middle.width + 1 } }
    Item { id: last; width: middle.height - 1 }
})",
     {{"[middle.width, middle.height, last.width]", "[20,21,20]"},
      {"width = 1", ""},
      {"[middle.width, middle.height, last.width, ticks]", "[2,3,2,2]"},
      {"width = 1", ""},
      {"ticks", "2"}}},

    {"GroupObjectAndValueTypeFields",
     R"(import MorlTest
Item {
    id: root
    property real a: 2
    border.width: a * 2
    font.pixelSize: a + 10
    font.bold: a > 5
    property real w: border.width + 1
    property string f: font.pixelSize + " " + font.bold
})",
     {{"[border.width, w, f]", "[4,5,\"12 false\"]"},
      {"a = 6", ""},
      {"[border.width, w, f]", "[12,13,\"16 true\"]"},
      {"font.pixelSize = 30", ""},
      {"[font.pixelSize, f]", "[30,\"30 true\"]"}}},

    {"AttachedObjectsOfTheObjectAndOfOthers",
     R"(import MorlTest
Item {
    id: root
    property int a: 1
    Tag.level: a
    property int own: Tag.level * 10
    Item { id: child; property int seen: root.Tag.level + Tag.level }
})",
     {{"[own, child.seen]", "[10,0]"},
      {"a = 3", ""},
      {"[own, child.seen]", "[30,2]"},
      {"child.Tag.level = 7", ""},
      {"child.seen", "10"},
      {"Tag.High", "5"}}},

    // undefined resets: the property's reset, else the type's default; a declared property to its default.
    {"UndefinedResets",
     R"(import MorlTest
Item {
    id: root
    flag: true
    width: flag ? 50 : undefined
    height: flag ? 5 : undefined
    Tag.level: flag ? 2 : undefined
    property real d: flag ? 3 : undefined
    property var v: flag ? "set" : undefined
})",
     {{"[width, height, Tag.level, d, v]", "[50,5,2,3,\"set\"]"},
      {"flag = false", ""},
      {"[width, height, Tag.level, d, v]", "[100,0,-1,0,undefined]"},
      {"flag = true", ""},
      {"[width, height, Tag.level, d, v]", "[50,5,2,3,\"set\"]"}}},

    {"LoopIsWarnedOnceAndStops",
     R"(import MorlTest
Item {
    id: root
    property real a: b + 1
    property real b: a + 1
    property real c: 0
})",
     {{"[a, b]", "[3,2]"}, {"c = 1", ""}},
     {"DIR/main.morl:5:19: binding loop detected for property b"}},

    // A failure inside a function is warned at the statement that failed, in whichever document and however
    // deep the calls, not at the binding that called it.
    {"ErrorInAFunctionIsWarnedWhereItHappens",
     R"(import MorlTest
Item {
    id: root
    property var target: root
    function half(x) {
        var y = x / 2
        return target.height + y
    }
    function outer() { return half(2) }
    property real w: outer()
    property real h: part.far(target)
    Part { id: part }
})",
     {{"[w, h]", "[1,100]"}, {"target = null", ""}, {"[w, h]", "[1,100]"}},
     {"DIR/main.morl:7:9: TypeError: Cannot read property 'height' of null",
      "DIR/Part.morl:4:26: TypeError: Cannot read property 'width' of null"},
     {{"Part.morl", "import MorlTest\nItem {\n    function far(o) {\n        var get = (x) => x.width\n"
                    "        return get(o)\n    }\n}"}}},

    // The steps of one evaluation, its loops and the functions it calls, share one budget; strings and arrays
    // have a longest length. Each spent bound is one located error, and the binding keeps its value.
    {"ScriptsAreBounded",
     R"(import MorlTest
Item {
    function count(n) { var k = 0; for (var i = 0; i < n; ++i) ++k; return k }
    property var nested: { var n = 0; for (var i = 0; i < 100000; ++i) for (var j = 0; j < 100000; ++j) ++n; return n }
    property var calls: { var t = 0; for (var i = 0; i < 100000; ++i) t += count(100000); return t }
    property var within: { var t = 0; for (var i = 0; i < 1000; ++i) t += count(1000); return t }
    property var farIndex: { var a = []; a[4294967294] = 1; return a.length }
    property var holes: { var a = []; a[5] = 1; return [a.length, a[3] === undefined, a["5"]] }
    property var doubled: { var s = "x"; for (var i = 0; i < 34; ++i) s = s + s; return s.length }
    property var appended: { var s = "x"; for (var i = 0; i < 34; ++i) s += s; return s.length }
    property var deep: { var a = []; for (var i = 0; i < 100000; ++i) a = [a]; return (a + "").length }
    property var held
    property var cyclic: { var a = [1]; a.push(a); held = a; return held }
})",
     {{"[nested, calls, within, farIndex, holes, doubled, appended, deep, cyclic]",
       "[undefined,undefined,1000000,undefined,[6,true,1],undefined,undefined,undefined,undefined]"}},
     // Each is located at the statement that failed: the calls' budget runs out inside count.
     {"DIR/main.morl:4:39: RangeError: script ran too long", "DIR/main.morl:3:36: RangeError: script ran too long",
      "DIR/main.morl:7:42: RangeError: Invalid array length", "DIR/main.morl:9:42: RangeError: Invalid string length",
      "DIR/main.morl:10:43: RangeError: Invalid string length",
      "DIR/main.morl:11:80: RangeError: Invalid string length", "DIR/main.morl:13:18: Unable to assign array to var"}},

    // var belongs to the whole function, whichever block declares it; let stays in its block.
    {"VarIsScopedToItsFunction",
     R"(import MorlTest
Item {
    function last() { for (var j = 0; j < 2; ++j) {} return j }
    property var afterLoop: { for (var i = 0; i < 3; ++i) {} return i }
    property var fromBlock: { if (true) { var x = 5 } return x }
    property var beforeDeclaration: { var r = typeof y; var y = 1; return r }
    property var redeclared: { var k = 1; { var k } return k }
    property var shadowed: { let a = 1; { let a = 2 } return a }
    property var inFunction: last()
})",
     {{"[afterLoop, fromBlock, beforeDeclaration, redeclared, shadowed, inFunction]", "[3,5,\"undefined\",1,1,2]"}}},

    // A document's function read as a value is one value, however often it is read.
    {"FunctionReadAsAValueIsOneValue",
     R"(import MorlTest
Item {
    id: root
    function helper() { return 1 }
    property var same: { var f = helper; var g = root.helper; return f === helper && helper() + f() === 2 }
})",
     {{"same", "true"}}},

    // An enumeration property takes a key's name as a document's literal does; an enumeration argument takes
    // only numbers, and a call with one refused is warned where it stands and gives undefined.
    {"EnumerationsConvertAlikeEverywhere",
     R"(import MorlTest
Item {
    id: root
    mode: "High"
    property var byNumber: root.modeName(5)
    property var byText: root.modeName("High")
    property var missing: modeName()
})",
     {{"[mode, byNumber, byText, missing]", "[5,\"High\",undefined,undefined]"},
      {"mode = \"Low\"", ""},
      {"mode", "0"},
      {"mode = \"Middle\"", ""},
      {"mode", "0"}},
     {"DIR/main.morl:6:26: Could not convert argument 1 (\"High\") of method 'modeName': parameter 'mode' takes an "
      "enumeration value",
      "DIR/main.morl:7:27: Could not convert argument 1 (none given) of method 'modeName': parameter 'mode' takes an "
      "enumeration value",
      "expression:1:1: Unable to assign string to int"}},

    // Handlers that set themselves off again, directly, through each other, through a function or more than
    // once a run, stop at the script's depth with one error; each property keeps what its last handler set.
    {"HandlerSettingItselfOffStopsWithOneError",
     R"(import MorlTest
Item {
    id: root
    property int n: 0
    onNChanged: { root.tick(); n = n + 1 }
})",
     // Each runaway gets its error: once one ends, handlers run again.
     {{"n = 1", ""}, {"[n > 100, n - ticks]", "[true,1]"}, {"n = 0", ""}, {"n > 100", "true"}},
     {"DIR/main.morl:5:5: RangeError: Maximum call stack size exceeded",
      "DIR/main.morl:5:5: RangeError: Maximum call stack size exceeded"}},

    {"HandlersSettingEachOtherOffStopWithOneError",
     R"(import MorlTest
Item {
    property int a: 0
    property int b: 0
    onAChanged: b = a + 1
    onBChanged: a = b + 1
})",
     {{"a = 1", ""}, {"[a > 100, Math.abs(a - b)]", "[true,1]"}},
     {"DIR/main.morl:5:5: RangeError: Maximum call stack size exceeded"}},

    {"HandlerSettingItselfOffThroughAFunctionStopsWithOneError",
     R"(import MorlTest
Item {
    property int n: 0
    function bump() { n = n + 1 }
    onNChanged: bump()
})",
     {{"n = 1", ""}, {"n > 50", "true"}},
     {"DIR/main.morl:5:5: RangeError: Maximum call stack size exceeded"}},

    // Twice a run would take two to the depth's power of runs: past the error, no handler starts.
    {"HandlerSettingItselfOffTwiceARunStopsWithOneError",
     R"(import MorlTest
Item {
    property int n: 0
    onNChanged: { n = n + 1; n = n + 1 }
})",
     {{"n = 1", ""}, {"n > 100", "true"}},
     {"DIR/main.morl:4:5: RangeError: Maximum call stack size exceeded"}},

    // A view's delegate that has the view make another as it completes.
    {"DelegateLoadingAnotherAsItCompletesStopsWithOneError",
     R"(import MorlTest
Item {
    Loader { id: loader; Item { property int index; Component.onCompleted: loader.load(index + 1) } }
    Component.onCompleted: loader.load(0)
})",
     {{"loader.item.index", "0"}},
     {"DIR/main.morl:3:53: RangeError: Maximum call stack size exceeded"}},

    {"ScriptAssignmentReplacesTheBinding",
     R"(import MorlTest
Item {
    id: root
    property real a: 1
    property real c: a * 2
    width: a
    onClicked: width = button
})",
     {{"c = 7", ""}, {"a = 5", ""}, {"[c, width]", "[7,5]"}, {"click(3)", ""}, {"a = 9", ""}, {"width", "3"}}},

    // Bindings of group objects, value-type fields and attached objects, each replaced on its own.
    {"ScriptAssignmentReplacesTheBindingOfItsTargetOnly",
     R"(import MorlTest
Item {
    property real a: 1
    border.width: a * 2
    font.pixelSize: a + 10
    font.bold: a > 2
    Tag.level: a
    Item { id: child; Tag.level: root.a + 1 }
    id: root
})",
     {{"[border.width, font.pixelSize, Tag.level, child.Tag.level]", "[2,11,1,2]"},
      {"border.width = 7", ""},
      {"font.pixelSize = 20", ""},
      {"Tag.level = 4", ""},
      {"a = 3", ""},
      {"[border.width, font.pixelSize, font.bold, Tag.level, child.Tag.level]", "[7,20,true,4,4]"}}},

    // Each rule of the name order against the next one: declared property, id, own type's property, root's
    // property, then types and globals.
    {"NameResolutionOrder",
     R"(import MorlTest
Item {
    id: root
    label: "root"
    property string parseInt: "root's parseInt"
    Item { id: x; label: "the id x" }
    Item {
        id: declared
        property string x: "declared x"
        property string r: x
    }
    Item { id: inner; control: control; other: root }
    Item { id: control }
    Item { id: own; label: "own"; property string r: label }
    Item { id: viaRoot; property string r: parseInt; property int s: Tag.High }
})",
     {{"declared.r", "\"declared x\""},
      {"inner.control === control", "true"},
      {"own.r", "\"own\""},
      {"viaRoot.r", "\"root's parseInt\""},
      {"viaRoot.s", "5"},
      {"Helper.scale(2, 3)", "6"}}},

    {"FunctionsAndHandlersRunInTheirObject",
     R"(import MorlTest
Item {
    id: root
    property real a: 1
    function plus(x) { return x + a }
    property real r: plus(1)
    Item {
        id: child
        property real mine: 100
        function plus(x) { return x + mine }
        property real r: plus(1) + root.plus(2)
        onClicked: { var sum = 0; for (var i = 0; i < button; ++i) sum += i; count = sum }
    }
})",
     {{"[r, child.r]", "[2,104]"},
      {"a = 10", ""},
      {"[r, child.r]", "[11,113]"},
      {"child.click(5)", ""},
      {"child.count", "10"}}},

    {"DeclaredSignalsListsAndObjectValues",
     R"(import MorlTest
Item {
    id: root
    signal moved(int by, string why)
    onMoved: label = why + by
    property list<Item> parts: [Item { id: p1; width: 1 }, Item { id: p2; width: 2 }]
    other: Item { id: held; width: root.parts.length }
    Item { id: child }
})",
     {{"moved(4, \"by \")", ""},
      {"label", "\"by 4\""},
      {"[parts.length, parts[1] === p2, parts[0].width]", "[2,true,1]"},
      {"[other === held, held.width, held.parent === root]", "[true,2,true]"},
      {"data.length", "1"}}},

    {"ValueSourcesAndInterceptors",
     R"(import MorlTest
Item {
    id: root
    property real a: 4
    Follow on width { to: a * 3 }
    Doubler on height { }
    height: a + 1
})",
     {{"[width, height]", "[12,10]"},
      {"a = 1", ""},
      {"[width, height]", "[3,4]"},
      {"height = 7", ""},
      {"height", "14"}}},

    {"ConditionalLogicFollowsTheLanguage",
     R"(import MorlTest
Item {
    id: root
    property var n: null
    property real a: 0
    property var r: (n && n.width) || "fallback"
    property var s: a > 0 ? "positive" : a < 0 ? "negative" : "zero"
    property bool t: n === null && a === 0
})",
     {{"[r, s, t]", "[\"fallback\",\"zero\",true]"},
      {"n = root", ""},
      {"a = -2", ""},
      {"[r, s, t]", "[100,\"negative\",false]"}}},

    // Lists read as arrays: each document binds the length, an element's member and a function's walk over
    // the list, so that a step changing the list shows whether each kind of read followed it.
    {"ListKeptByTheOwnersFunctions",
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
      {"[items[0] === a, items[3], items[-1], typeof items, items.indexOf(c)]",
       "[true,undefined,undefined,\"object\",2]"},
      {"items = [c, a]", ""},
      {"[n, second, all]", "[2,\"a\",\"ca\"]"},
      {"a.label = \"A\"", ""},
      {"[second, all]", "[\"A\",\"cA\"]"},
      {"contents().length", "2"}}},

    {"ListInPlainStorageNotifiedByTheEngine",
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
     {"expression:1:1: Unable to assign array to list<Item>"}},

    {"ListsDeclaredInTheDocument",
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

    // The interpreter over the operator list: each assignment form, both update forms and the prefix ones;
    // an operator without an evaluation is a located TypeError.
    {"EveryOperatorForm",
     R"(import MorlTest
Item {
    property var x: 0
    property var twice: x * 2
})",
     {{"[x = 6, x += 2, x -= 1, x *= 3, x /= 7, x %= 2, x <<= 3, x >>= 1, x >>>= 1, x |= 5, x &= 6, x ^= 3]",
       "[6,8,7,21,3,1,8,4,2,7,6,5]"},
      {"twice", "10"},
      {"[x++, x, ++x, x--, --x, twice]", "[5,6,7,7,5,10]"},
      {"[typeof x, void x, !x, -x, +\"2\", ~x, x ?? 1, null ?? x, x && 0, 0 || x]",
       "[\"number\",undefined,false,-5,2,-6,5,5,0,5]"},
      {"x in twice", "error: TypeError: unsupported operator"}}},
};

class MorlBindings : public MorlRuntime, public ::testing::WithParamInterface<BindingCase>
{};

TEST_P(MorlBindings, Steps)
{
    const BindingCase &c = GetParam();
    ASSERT_TRUE(load(c.document, c.others)) << ::testing::PrintToString(errors());
    for (const MorlStep &step : c.steps) {
        const std::string value = eval(step.script);
        if (step.expected.empty())
            EXPECT_EQ(value.rfind("error", 0), std::string::npos) << step.script << ": " << value;
        else
            EXPECT_EQ(value, step.expected) << step.script;
    }
    EXPECT_EQ(warnings(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, MorlBindings, ::testing::ValuesIn(bindingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Chains of bindings, each reading the one before, far deeper than the stack would take evaluations nested.
std::string chain(int length, const std::string &declare, const std::string &first, const std::string &next)
{
    std::string source = "import MorlTest\nItem {\n    id: root\n";
    for (int i = 0; i < length; ++i) {
        const std::string name = "p" + std::to_string(i), before = "p" + std::to_string(i - 1);
        std::string line = declare + (i == 0 ? first : next);
        for (std::size_t at; (at = line.find("NAME")) != std::string::npos;)
            line.replace(at, 4, name);
        for (std::size_t at; (at = line.find("BEFORE")) != std::string::npos;)
            line.replace(at, 6, before);
        source += "    " + line + "\n";
    }
    return source;
}

// Read in the middle and at the end, with a handler at the end that reads both, connected before the bindings.
// In a short chain, the change of the middle runs the rest of the chain, with the handler, before both; in one
// far deeper than the stack, the rest of the chain runs later, so both is evaluated before the handler runs.
TEST_F(MorlRuntime, ChainOfPropertiesUpdatesToItsEndInOrder)
{
    const struct
    {
        int length;
        const char *seenByHandler;
    } cases[] = {{10, "16"}, {10000, "15002"}};
    for (const auto &c : cases) {
        const std::string middle = "p" + std::to_string(c.length / 2), last = "p" + std::to_string(c.length - 1);
        const std::string source = chain(c.length, "property int NAME: ", "1", "BEFORE + 1") +
                                   "    property int both: " + middle + " + " + last + "\n    onP" + last.substr(1) +
                                   "Changed: { root.tick(); label = String(both) }\n}\n";
        ASSERT_TRUE(load(source)) << ::testing::PrintToString(errors());
        EXPECT_EQ(eval("p0 = 2"), "2");
        const int end = c.length + 1, half = c.length / 2 + 2;
        EXPECT_EQ(eval("[" + last + ", both, ticks, label]"),
                  "[" + std::to_string(end) + "," + std::to_string(half + end) + ",2,\"" + c.seenByHandler + "\"]")
            << c.length;
        EXPECT_EQ(eval("p0 = 1"), "1");
        EXPECT_EQ(eval("[" + last + ", both, ticks]"),
                  "[" + std::to_string(end - 1) + "," + std::to_string(half + end - 2) + ",3]")
            << c.length;
    }
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

TEST_F(MorlRuntime, ChainOfObjectsUpdatesToItsEnd)
{
    const std::string source = chain(100000, "Item { id: NAME; width: ", "1 }", "BEFORE.width + 1 }") +
                               "    property real last: p99999.width\n}\n";
    ASSERT_TRUE(load(source)) << ::testing::PrintToString(errors());
    EXPECT_EQ(eval("last"), "100000");
    EXPECT_EQ(eval("p0.width = 2"), "2");
    EXPECT_EQ(eval("[p50000.width, last]"), "[50002,100001]");
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

// A loop longer than evaluations can nest goes on through the bindings run later: still one loop, warned once.
TEST_F(MorlRuntime, LoopLongerThanTheStackIsWarnedOnceAndStops)
{
    ASSERT_TRUE(load(chain(1000, "property int NAME: ", "p999 + 1", "BEFORE + 1") + "}\n"))
        << ::testing::PrintToString(errors());
    EXPECT_EQ(warnings(), std::vector<std::string>{"DIR/main.morl:1003:18: binding loop detected for property p999"});
    EXPECT_EQ(eval("p500 = 0"), "0");
    EXPECT_EQ(eval("[p501, p999, p0]"), "[1,499,500]");
    EXPECT_EQ(warnings().size(), 1u);
}

// Engines on threads of their own run apart: each thread has its attached objects, their bindings, and the
// depths of its chains.
TEST_F(MorlRuntime, EnginesOnTheirOwnThreadsRunApart)
{
    const std::string source =
        chain(300, "Item { id: NAME; Tag.level: ", "root.Tag.level }", "BEFORE.Tag.level + 1 }") + "}\n";
    ASSERT_TRUE(load(source)) << ::testing::PrintToString(errors());
    constexpr int rounds = 40;
    std::vector<std::string> seen(2);
    std::vector<std::thread> threads;
    for (std::string &values : seen) {
        threads.emplace_back([this, &values] {
            for (int round = 0; round < rounds; ++round) {
                VelMorlEngine own;
                VelMorlComponent document(&own, VelUrl(urlOf("main.morl")));
                const std::unique_ptr<VelObject> made(document.create());
                own.evaluate(made.get(), "Tag.level = " + std::to_string(round));
                values += VelMorlEngine::printForm(own.evaluate(made.get(), "p299.Tag.level").value) + " ";
            }
        });
    }
    EXPECT_EQ(eval("Tag.level = 7"), "7");
    EXPECT_EQ(eval("p299.Tag.level"), "306");
    for (std::thread &thread : threads)
        thread.join();
    std::string expected;
    for (int round = 0; round < rounds; ++round)
        expected += std::to_string(round + 299) + " ";
    EXPECT_EQ(seen, (std::vector<std::string>{expected, expected}));
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

// Each thread's evaluations have a budget of steps of their own: two loops at once, each within the budget and
// together beyond it, both run to their end.
TEST_F(MorlRuntime, EvaluationsOnTheirOwnThreadsSpendBudgetsOfTheirOwn)
{
    ASSERT_TRUE(load("import MorlTest\nItem {\n    function count(n) { var k = 0; while (k < n) ++k; return k }\n}\n"))
        << ::testing::PrintToString(errors());
    std::vector<std::string> seen(2);
    std::latch start(2);
    std::vector<std::thread> threads;
    for (std::string &value : seen) {
        threads.emplace_back([this, &value, &start] {
            VelMorlEngine own;
            VelMorlComponent document(&own, VelUrl(urlOf("main.morl")));
            const std::unique_ptr<VelObject> made(document.create());
            start.arrive_and_wait();
            value = VelMorlEngine::printForm(own.evaluate(made.get(), "count(9000000)").value);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(seen, (std::vector<std::string>{"9000000", "9000000"}));
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

// A chain of operators as long as a document makes it: its names resolve, it evaluates and re-evaluates, and
// an expression run against the object holds one too, all without recursing down the chain.
TEST_F(MorlRuntime, LongOperatorChainsEvaluate)
{
    std::string sum = "a", any = "b";
    for (int i = 1; i < 100000; ++i) {
        sum += " + a";
        any += i % 2 ? " || b" : " || !a";
    }
    ASSERT_TRUE(load("import MorlTest\nItem {\n    property var a: 1\n    property var b: 0\n"
                     "    property var sum: " +
                     sum + "\n    property var any: " + any + " || a\n}\n"))
        << ::testing::PrintToString(errors());
    EXPECT_EQ(eval("[sum, any]"), "[100000,1]");
    eval("a = 0.5");
    EXPECT_EQ(eval("[sum, any]"), "[50000,0.5]");
    EXPECT_EQ(eval(sum + " + \"|\""), "\"50000|\"");
    EXPECT_TRUE(warnings().empty()) << ::testing::PrintToString(warnings());
}

TEST_F(MorlRuntime, ObjectsAreCompletedAfterEveryBindingLastMadeFirst)
{
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    objectName: "root"
    property int seen: -1
    Component.onCompleted: seen = child.count
    Item {
        id: child
        objectName: "child"
        count: 4
        Component.onCompleted: count = count + 1
    }
})")) << ::testing::PrintToString(errors());
    EXPECT_EQ(velRuntimeTestLog(), (std::vector<std::string>{"begin", "begin", "complete child", "complete root"}));
    EXPECT_EQ(eval("[seen, child.count]"), "[5,5]");
}

TEST_F(MorlRuntime, AttachedObjectIsMadeOnceAsAChildOfItsObject)
{
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    id: root
    Tag.level: 1
    property int r: Tag.level + root.Tag.level
})"));
    EXPECT_EQ(eval("r"), "2");
    EXPECT_EQ(velRuntimeTestLog(), (std::vector<std::string>{"begin", "attach", "complete "}));
    const VelObject *attached = nullptr;
    for (const VelObject *child : root->children())
        if (child->inherits("VelRuntimeTestTag"))
            attached = child;
    ASSERT_TRUE(attached);
    EXPECT_EQ(attached->property("level").toInt(), 1);
}

TEST_F(MorlRuntime, InitialPropertiesReplaceLiteralsAndBindings)
{
    ASSERT_TRUE(load(
        "import MorlTest\nItem {\n    property int n: 1\n    property int m: n + 1\n    property int k: n * 10\n}"));
    const std::unique_ptr<VelObject> made(component->create(nullptr, {{"n", VelVariant(3)}, {"k", VelVariant(5)}}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->property("n").toInt(), 3);
    EXPECT_EQ(made->property("m").toInt(), 4);
    EXPECT_EQ(made->property("k").toInt(), 5);
}

TEST_F(MorlRuntime, CyclesOfArraysThatScriptsMakeAreFreed)
{
    ASSERT_TRUE(load("import MorlTest\nItem {\n    function cycles() { var a = [1]; a.push(a); var b = [a]; "
                     "b.push([b]); for (var i = 0; i < 5000; ++i) { var c = [i]; c.push([c]) } return a.length }\n}"));
    VelMorlValue::collectCycles(); // what other tests left
    const std::size_t before = VelMorlValue::arrayCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(eval("cycles()"), "2");
        EXPECT_EQ(VelMorlValue::arrayCount(), before);
    }
}

TEST_F(MorlRuntime, FailedEvaluationWarnsWithTheBindingsPlaceAndKeepsTheValue)
{
    ASSERT_TRUE(load(R"(import MorlTest
Item {
    id: root
    property var target: root
    width: target.height + 1
})"));
    EXPECT_EQ(eval("width"), "1");
    EXPECT_EQ(eval("target = null"), "null");
    EXPECT_EQ(eval("width"), "1");
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{"DIR/main.morl:5:5: TypeError: Cannot read property 'height' of null"}));
}

// The runner's --set: one plain assignment, whose value must take; anything else changes nothing.
TEST_F(MorlRuntime, AssignRunsExactlyOneAssignmentWhoseValueMustTake)
{
    ASSERT_TRUE(load(R"(import VelkMorl
Object {
    id: root
    property int a: 1
    property int b: a * 2
    readonly property int fixed: 3
})"));
    struct Case
    {
        const char *assignment;
        int column; // of a syntax error; 0 for none
        const char *error;
    };
    const Case cases[] = {
        {"root.a = 1), (root.b = 99", 11, "Unexpected token `)`"},
        {"root.a = 1, root.b = 99", 11, "Unexpected token `,`"},
        {"root.a += 1", 1, "Expected an assignment `TARGET = VALUE`"},
        {"root.b", 1, "Expected an assignment `TARGET = VALUE`"},
        {"root.a = [1]", 0, "Unable to assign array to int"},
        {"root.fixed = 4", 0, "TypeError: Cannot assign to read-only property 'fixed'"},
        {"root.a = 5", 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.assignment);
        const VelMorlEvaluation result = engine->assign(root.get(), c.assignment);
        if (!c.error) {
            EXPECT_TRUE(result.ok()) << result.error->message;
            continue;
        }
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error->message, c.error);
        EXPECT_EQ(result.syntaxError, c.column != 0);
        if (c.column) {
            EXPECT_EQ(result.error->column, c.column);
        }
    }
    EXPECT_EQ(eval("[a, b, fixed]"), "[5,10,3]");
    EXPECT_TRUE(warnings().empty()) << "failures are the caller's errors: " << ::testing::PrintToString(warnings());
}

} // namespace
