/*
 * Feeds small sources to the Morl parser and checks the tree it builds, mostly by printing that
 * tree back as text in which the grouping is explicit. Operator and statement cases go through
 * renderExpression and renderBlock, which wrap the source as the value of one binding and format
 * what was parsed. Literal, interning and location cases start from parseValid and read the nodes
 * of that first binding directly, following indices through the document that owns them. The
 * nesting test calls velMorlParse itself, because parseValid reports any parse error as a test
 * failure.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "syntax_test_support.h"

namespace {

// One row of a test table. In the precedence and semicolon tables `expected` is formatter output;
// in the string literal table it is the decoded content in UTF-8.
struct RenderCase
{
    const char *source;
    const char *expected;
};

// The parentheses in the expected text stand for nodes of the tree, not for those in the source. A
// run of one precedence shares a single pair, so "(a - b - c)" means the left-nested tree, while
// the right-nested one keeps its inner pair, "(a - (b - c))".
TEST(MorlScriptSyntax, PrecedenceAndAssociativity)
{
    // Member access, calls and indexing print without a pair of their own, so "!a.b" gives
    // "(!a.b)" with the negation outermost. Parentheses in the source survive where the tree needs
    // them, as in "(a + b).c".
    const RenderCase cases[] = {
        {"a + b * c", "(a + (b * c))"},
        {"a * b + c", "((a * b) + c)"},
        {"a - b - c", "(a - b - c)"},
        {"a - (b - c)", "(a - (b - c))"},
        {"a * b / c + d - e", "((a * b / c) + d - e)"},
        {"a % b / c", "(a % b / c)"},
        {"a = b = c", "(a = (b = c))"},
        {"x += y * 2", "(x += (y * 2))"},
        {"x >>>= 1", "(x >>>= 1)"},
        {"a ? b : c ? d : e", "(a ? b : (c ? d : e))"},
        {"a ? b = 1 : c", "(a ? (b = 1) : c)"},
        {"c ? x : y + 1", "(c ? x : (y + 1))"},
        {"a || b && c", "(a || (b && c))"},
        {"a && b || c", "((a && b) || c)"},
        {"a ?? b ?? c", "(a ?? b ?? c)"},
        {"(a || b) ?? c", "((a || b) ?? c)"},
        {"a ?? (b && c)", "(a ?? (b && c))"},
        {"a | b ^ c & d", "(a | (b ^ (c & d)))"},
        {"a == b < c", "(a == (b < c))"},
        {"a !== b != c", "(a !== b != c)"},
        {"a < b << c", "(a < (b << c))"},
        {"a << b + c", "(a << (b + c))"},
        {"a >>> 1 >= b", "((a >>> 1) >= b)"},
        {"a in b && c instanceof D", "((a in b) && (c instanceof D))"},
        // `as` binds as a relational operator, and its type is a name, qualified or not.
        {"a as T", "(a as T)"},
        {"(a as T).b", "(a as T).b"},
        {"a.b as Q.T", "(a.b as Q.T)"},
        {"a + b as T", "((a + b) as T)"},
        {"a < b as T", "((a < b) as T)"},
        {"a as T < b", "((a as T) < b)"},
        {"a == b as T", "(a == (b as T))"},
        {"a ?? b as T", "(a ?? (b as T))"},
        {"!a as T", "((!a) as T)"},
        {"a as T as U", "((a as T) as U)"},
        {"c ? a as T : null", "(c ? (a as T) : null)"},
        {"as + as", "(as + as)"},
        {"-a * b", "((-a) * b)"},
        {"- -a", "(-(-a))"},
        {"!!a", "(!(!a))"},
        {"!a.b", "(!a.b)"},
        {"~a & b", "((~a) & b)"},
        {"typeof a === \"x\"", "((typeof a) === \"x\")"},
        {"void 0", "(void 0)"},
        {"a++ + ++b", "((a++) + (++b))"},
        {"-a++", "(-(a++))"},
        {"a.b(c)[d].e", "a.b(c)[d].e"},
        {"f(a, b)(c)", "f(a, b)(c)"},
        {"(a + b).c", "(a + b).c"},
        {"a.default + b.if", "(a.default + b.if)"},
        {"Math.max(a, b,)", "Math.max(a, b)"},
        {"a, b = 1", "(a, (b = 1))"},
        {"(a) => a + 1", "((a) => (a + 1))"},
        {"a => b => a", "((a) => ((b) => a))"},
        {"() => { return 1 }", "(() => { return 1; })"},
        {"(a, b) => a", "((a, b) => a)"},
        {"function (x) { return x }", "(function (x) { return x; })"},
        {"function named() { }", "(function named() { })"},
        {"c ? () => 1 : (x) => x", "(c ? (() => 1) : ((x) => x))"},
        {"[1, [2], {a: 1, \"b c\": [],}]", "[1, [2], {\"a\": 1, \"b c\": []}]"},
        {"{}", ""}, // a `{` after the colon is a block, not an object literal
        {"({})", "{}"},
        {"true || false && null", "(true || (false && null))"},
        {"undefined", "undefined"},
        {".5 + 1e3 + 0x1F", "(0.5 + 1000 + 31)"},
        {"a\n ? b\n : c", "(a ? b : c)"},
    };
    // renderExpression returns empty text when the value parsed as something other than an
    // expression. The "{}" row relies on this: its value is a block, so the expected text is "".
    for (const RenderCase &c : cases)
        EXPECT_EQ(renderExpression(c.source), c.expected) << c.source;
}

// Every operator of the list reads as its node, and formats to text that reads back the same: an operator
// added to the list without a token, or with a text the formatter cannot give back, shows here.
TEST(MorlScriptSyntax, EveryOperatorReadsAndFormats)
{
    // Starts at 1, so the operator with value 0 is left out. An operator whose info has the kind
    // None gets no forms and fails the assertion after the switch.
    for (std::size_t i = 1; i < VelMorlOpCount; ++i) {
        const VelMorlOp op = VelMorlOp(i);
        const VelMorlOpInfo &info = velMorlOpInfo(op);
        const std::string text(info.text);
        SCOPED_TRACE(text);
        struct Form
        {
            std::string source;
            VelMorlExprKind kind;
        };
        std::vector<Form> forms;
        switch (info.kind) {
        // The space keeps operators that are words apart from the operand: without it, `typeof`
        // and `a` would run together into one name.
        case VelMorlOpKind::Unary: forms = {{text + " a", VelMorlExprKind::Unary}}; break;
        // Prefix and postfix forms give the same node kind and the same op, so both are tried for
        // one entry of the list.
        case VelMorlOpKind::Update:
            forms = {{text + "a", VelMorlExprKind::Update}, {"a" + text, VelMorlExprKind::Update}};
            break;
        // A compound operator is listed once but read in two ways: for `+`, "a += b" is an Assign
        // node and "a + b" a Binary node, both carrying the op of `+`. This case must fall through
        // so that the second form is appended to the first.
        case VelMorlOpKind::Compound: forms = {{"a " + text + "= b", VelMorlExprKind::Assign}}; [[fallthrough]];
        case VelMorlOpKind::Binary: forms.push_back({"a " + text + " b", VelMorlExprKind::Binary}); break;
        case VelMorlOpKind::Logical: forms = {{"a " + text + " b", VelMorlExprKind::Logical}}; break;
        case VelMorlOpKind::None: break;
        }
        // Without this, an operator that matched no form would pass with nothing checked, because
        // the loop below would not run.
        ASSERT_FALSE(forms.empty());
        for (const Form &form : forms) {
            const auto document = parseValid("Item { x: " + form.source + "\n}");
            ASSERT_TRUE(document) << form.source;
            // The binding holds an index, which the document turns into the node. The reference is
            // into the document, so `document` has to outlive `e`.
            const VelMorlExpr &e = document->expr(firstBinding(*document).expr);
            EXPECT_EQ(e.kind, form.kind) << form.source;
            EXPECT_EQ(e.op, op) << form.source;
            const std::string formatted = velMorlExprToString(*document, firstBinding(*document).expr);
            // Compares formatted text with formatted text, not with the source, since the
            // formatter adds parentheses: "a + b" becomes "(a + b)", and that must come back
            // unchanged.
            EXPECT_EQ(renderExpression(formatted), formatted) << form.source;
        }
    }
}

// The formatter prints a chain of one precedence as one run, so that a chain of any length reads back as the
// same tree with no nesting to refuse.
TEST(MorlScriptSyntax, LongChainsFormatFlatAndReadBack)
{
    // Both strings grow side by side, one as source and one as the formatter should print it. Just
    // the outer pair is opened here; it is closed after the loop.
    std::string chain = "a", expected = "(a";
    for (int i = 1; i < 100000; ++i) {
        // Each third step subtracts a product and the others add b, so the chain begins "a + b + b
        // - c * d". Mixing `+` and `-` shows that a run is formed by precedence and not by a
        // single operator; the product binds tighter and so gets its own pair.
        chain += i % 3 ? " + b" : " - c * d";
        expected += i % 3 ? " + b" : " - (c * d)";
    }
    expected += ')';
    EXPECT_EQ(renderExpression(chain), expected);
    // The second pass feeds the formatter's own output back in. Its outer pair and the pairs
    // around the products add little depth, so the 99999 operators of the run do not meet the
    // nesting limit.
    EXPECT_EQ(renderExpression(expected), expected);
}

// The formatter ends simple statements with `;`, so a semicolon that the parser inserted becomes
// visible in the output. Rows with a line break show where a break ends a statement and where the
// next line continues it.
TEST(MorlScriptSyntax, AutomaticSemicolons)
{
    // In "{ a\n++b }" the `++` goes to b, because a postfix operator must stand on the line of its
    // operand. A break after `return` likewise leaves it without a value, and a break before `?`
    // does not end the statement.
    const RenderCase cases[] = {
        {"{ a = 1\n b = 2 }", "{ (a = 1); (b = 2); }"},
        {"{ a = 1 }", "{ (a = 1); }"},
        {"{ return\n a }", "{ return; a; }"},
        {"{ return a }", "{ return a; }"},
        {"{ a\n++b }", "{ a; (++b); }"},
        {"{ a++\nb }", "{ (a++); b; }"},
        {"{ var a = 1\n var b }", "{ var a = 1; var b; }"},
        {"{ let a = 1, b = a; const c = 2 }", "{ let a = 1, b = a; const c = 2; }"},
        {"{ a = b\n(c) }", "{ (a = b(c)); }"}, // no semicolon is inserted before `(`
        {"{ x = a\n ? b\n : c }", "{ (x = (a ? b : c)); }"},
        {"{ a; ; b }", "{ a; ; b; }"},
        {"{ if (a) b = 1\n else c() }", "{ if (a) (b = 1); else c(); }"},
        {"{ if (a) { return 1 } return 2 }", "{ if (a) { return 1; } return 2; }"},
        {"{ for (var i = 0; i < 3; i++) s += i\n return s }",
         "{ for (var i = 0; (i < 3); (i++)) (s += i); return s; }"},
        {"{ for (;;) { break } }", "{ for (;;) { break; } }"},
        {"{ for (i = 0, j = 1; ; ) continue }", "{ for (((i = 0), (j = 1));;) continue; }"},
        {"{ while (a) { a-- } }", "{ while (a) { (a--); } }"},
        {"{ while (a) if (b) break\n else continue }", "{ while (a) if (b) break; else continue; }"},
        {"{ var f = function () { return 1 }\n return f() }", "{ var f = (function () { return 1; }); return f(); }"},
        // A comment holding a line break separates like one.
        {"{ a /*\n*/ b }", "{ a; b; }"},
        // A line break before `as` ends the statement.
        {"{ a\nas }", "{ a; as; }"},
    };
    for (const RenderCase &c : cases)
        EXPECT_EQ(renderBlock(c.source), c.expected) << c.source;
}

TEST(MorlScriptSyntax, StringLiterals)
{
    const RenderCase cases[] = {
        {R"('it\'s')", "it's"},
        {R"("say \"hi\"")", "say \"hi\""},
        {R"("a\tb\nc\\d")", "a\tb\nc\\d"},
        {R"("\u00e9")", "\xC3\xA9"},
        {R"("\x41\x42")", "AB"},
        {R"("\u{1F600}")", "\xF0\x9F\x98\x80"},
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {R"("\uD83D")", "\xED\xA0\xBD"},
        {R"("\q")", "q"},
        {"'a\\\nb'", "ab"},
        {R"("é")", "\xC3\xA9"},
    };
    for (const RenderCase &c : cases) {
        const auto document = parseValid("Item { x: " + std::string(c.source) + " }");
        ASSERT_TRUE(document);
        const VelMorlExpr &e = document->expr(firstBinding(*document).expr);
        // Has to hold before `e.str` is read as the id of a string.
        ASSERT_EQ(e.kind, VelMorlExprKind::String) << c.source;
        EXPECT_EQ(document->string(e.str), c.expected) << c.source;
    }
    // The zero byte cannot be a row of the table: `expected` is a zero-terminated pointer, so it
    // would compare as empty text. A std::string of length one shows that the byte is kept.
    const auto document = parseValid(R"(Item { x: "\0" })");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->string(document->expr(firstBinding(*document).expr).str), std::string(1, '\0'));
}

// Values beyond the range of a double are accepted rather than refused: 1e400 reads as infinity
// and 1e-400 as zero, while 5e-324, the smallest positive double, is still kept. The hex row is
// 2^53 + 1, halfway between two doubles, and goes to the even one, 2^53.
TEST(MorlScriptSyntax, NumberLiterals)
{
    const struct
    {
        const char *source;
        double value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"0.5", 0.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1.5E-2", 0.015},
        {"2e+2", 200},
        {"0x1f", 31},
        {"0XFF", 255},
        {"0x20000000000001", 9007199254740992.0}, // rounds to even like any literal
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"0.0000000000000000000000000000000000000000001e-300", 0},
        {"1e-400", 0},
        {"5e-324", 5e-324},
    };
    for (const auto &c : cases) {
        const auto document = parseValid("Item { x: " + std::string(c.source) + " }");
        ASSERT_TRUE(document);
        const VelMorlExpr &e = document->expr(firstBinding(*document).expr);
        ASSERT_EQ(e.kind, VelMorlExprKind::Number) << c.source;
        EXPECT_EQ(e.number, c.value) << c.source;
        // EXPECT_EQ treats -0 and 0 as equal, so the sign is checked separately; a literal that
        // underflows must give positive zero.
        EXPECT_FALSE(std::signbit(e.number)) << c.source;
    }
}

// Operands and names are interned, so resolvers can compare ids.
TEST(MorlScriptSyntax, NamesAreInterned)
{
    // The one name `a` stands here in four roles: parameter, left operand, object of the member
    // access, and member name. The ids at the end must all equal that of the parameter.
    const auto document = parseValid("Item { x: (a) => a + a.a }");
    ASSERT_TRUE(document);
    const VelMorlExpr &arrow = document->expr(firstBinding(*document).expr);
    ASSERT_EQ(arrow.kind, VelMorlExprKind::Function);
    const VelMorlFunction &function = document->functions[arrow.function];
    EXPECT_TRUE(function.isArrow);
    // An arrow whose result is a bare expression has no statement block: `body` holds the no-index
    // value and the result is found through `expression`. Code that walks functions must check
    // this before it uses `body` as an index.
    EXPECT_EQ(function.body, VelMorlNoIndex);
    const VelMorlExpr &sum = document->expr(function.expression);
    ASSERT_EQ(sum.kind, VelMorlExprKind::Binary);
    const VelMorlExpr &member = document->expr(sum.b);
    ASSERT_EQ(member.kind, VelMorlExprKind::Member);
    EXPECT_EQ(document->expr(sum.a).str, function.params.at(0));
    EXPECT_EQ(member.str, function.params.at(0));
    EXPECT_EQ(document->expr(member.a).str, function.params.at(0));
}

TEST(MorlScriptSyntax, SpansAndLocationsOfExpressions)
{
    // The string literal holds é as two bytes, placed before `k` so that the column of `k` depends
    // on how characters are counted.
    const std::string source = "Item {\n    x: Math.max(left + \"\xC3\xA9\", 2) * k\n}";
    const auto document = parseValid(source);
    ASSERT_TRUE(document);
    const VelMorlBinding &binding = firstBinding(*document);
    EXPECT_EQ(document->text(binding.valueSpan), "Math.max(left + \"\xC3\xA9\", 2) * k");
    const VelMorlExpr &product = document->expr(binding.expr);
    EXPECT_EQ(document->text(product.span), document->text(binding.valueSpan));
    // Lines and columns start at 1: four spaces, `x`, the colon and a space take columns 1 to 7,
    // so `Math` begins at 8.
    EXPECT_EQ(product.loc, (VelMorlLocation{2, 8}));
    const VelMorlExpr &call = document->expr(product.a);
    // Arguments are not stored in the call node; `call.list` names a list in the document, and its
    // items are again expression indices.
    const VelMorlExpr &sum = document->expr(document->items(call.list)[0]);
    EXPECT_EQ(document->text(sum.span), "left + \"\xC3\xA9\"");
    EXPECT_EQ(sum.loc, (VelMorlLocation{2, 17}));
    // Columns count code points: the two-byte é is one column.
    const VelMorlExpr &k = document->expr(product.b);
    // Counted in bytes this would be column 35.
    EXPECT_EQ(k.loc, (VelMorlLocation{2, 34}));
    // Parentheses are not part of the inner expression's text.
    const auto parenthesised = parseValid("Item { x: (a + b) * c }");
    ASSERT_TRUE(parenthesised);
    const VelMorlExpr &outer = parenthesised->expr(firstBinding(*parenthesised).expr);
    EXPECT_EQ(parenthesised->text(parenthesised->expr(outer.a).span), "a + b");
    // The product begins at the opening parenthesis although its left operand's own span does not,
    // so an outer span cannot be derived by just joining the spans of its operands.
    EXPECT_EQ(parenthesised->text(outer.span), "(a + b) * c");
}

// Gives an empty string when `times` is zero or negative.
std::string repeat(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Hostile nesting ends in an error rather than a stack overflow, in every place that nests; moderate
// nesting still parses.
TEST(MorlScriptSyntax, NestingIsBounded)
{
    // The whole message is compared, so a change of the limit or of the wording has to be made
    // here too.
    const std::string tooDeep = "Nesting too deep (more than 256 levels)";
    // Many of the deep sources are never closed. The depth error must come before any complaint
    // about the missing brackets. The rows with 300 levels lie just above the limit of 256, the
    // row with 200 below it. Chains of member accesses and calls do count as nesting, unlike
    // chains of binary operators.
    const struct
    {
        std::string source;
        bool ok;
    } cases[] = {
        {"Item { x: " + repeat("(", 200) + "1" + repeat(")", 200) + " }", true},
        {"Item { x: " + repeat("(", 100000) + "1" + repeat(")", 100000) + " }", false},
        {"Item { x: " + repeat("[", 5000) + " }", false},
        {"Item { x: " + repeat("-", 5000) + "1 }", false},
        {"Item { x: " + repeat("a = ", 5000) + "1 }", false},
        {"Item { x: " + repeat("a ? b : ", 5000) + "1 }", false},
        {"Item { x: " + repeat("() => ", 5000) + "1 }", false},
        {"Item { x: (" + repeat("{a: ", 5000) + " }", false},
        {"Item { x: { " + repeat("if (a) ", 5000) + "b } }", false},
        {"Item { x: " + repeat("{ ", 5000) + " }", false},
        {repeat("Item { ", 5000), false},
        {"Item { " + repeat("a { ", 5000) + " }", false},
        // A left-associative chain is no nesting, however long; what its operands nest still counts.
        {"Item { x: 1" + repeat(" + 1", 100000) + " }", true},
        {"Item { x: a" + repeat(" * b || c && d - e", 20000) + " }", true},
        {"Item { x: 1" + repeat(" + (1", 300) + repeat(")", 300) + " }", false},
        {"Item { x: " + repeat("f(", 300) + repeat(")", 300) + " }", false},
        {"Item { x: 1" + repeat(" - " + repeat("- ", 300) + "1", 3) + " }", false},
        {"Item { x: a" + repeat(".b", 100000) + " }", false},
        {"Item { x: f" + repeat("()", 100000) + " }", false},
    };
    for (const auto &c : cases) {
        const VelMorlParseResult result = velMorlParse(c.source, "deep.morl");
        // The label is cut to 40 characters because some of the sources are hundreds of thousands
        // of characters long.
        EXPECT_EQ(result.ok(), c.ok) << c.source.substr(0, 40);
        if (!c.ok) {
            // Exactly one error: parsing stops at the limit instead of adding an error for each
            // level it abandons.
            ASSERT_EQ(result.errors.size(), 1u) << c.source.substr(0, 40);
            EXPECT_EQ(result.errors[0].message, tooDeep) << c.source.substr(0, 40);
        }
    }
}

} // namespace
