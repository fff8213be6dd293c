/*
 * Feeds short malformed sources to velMorlParse and checks what it reports. A table holds the bulk
 * of the cases, and one loop parses them in turn, expecting no document and a single error with an
 * exact message and position. Two further tests cover what the table leaves out: the one-line text
 * form of an error, and the shortening of a long token quoted in a message. The tests share no
 * state, and a parse result stands alone, so table rows can be added or reordered freely.
 */
#include <string>

#include <gtest/gtest.h>

#include <velk/morl/parser.h>

namespace {

// One malformed source together with the single error it must produce. Rows are written as plain
// aggregates, so the order of these four fields is the order of the values in the table.
struct ErrorCase
{
    // Passed on as a C string, so a source cannot contain a NUL character: the text would end
    // there.
    const char *source;
    // Counted from 1. A newline at the very end still opens a new line, so "// nothing\n" fails at
    // 2:1.
    int line;
    // Counted from 1, in characters and not in bytes. In the row with a quoted \xC3\xA9 followed
    // by `@`, the two bytes take one column: quote 11, letter 12, quote 13, space 14, `@` 15.
    int column;
    // The complete text, compared exactly, so rewording a message in the parser means changing its
    // rows here.
    const char *message;
};

// Positions follow a few patterns that new rows should keep. A missing token is reported where the
// next token starts, not where the previous one ended: in "Item { x: 1 y: 2 }" the `;` is missed
// at `y`, column 13. With no next token the position is one past the last character, so the six
// characters of "Item {" give column 7. An unterminated string or comment is reported at its
// opening, while a bad escape is reported at its backslash, as in column 14 for "ok\x4".
constexpr ErrorCase errorCases[] = {
    // Document structure
    {"", 1, 1, "Expected a root object"},
    {"// nothing\n", 2, 1, "Expected a root object"},
    {"Item {", 1, 7, "Expected token `}`"},
    {"Item {}\nItem {}", 2, 1, "Only one root object is allowed"},
    {"Item {} x", 1, 9, "Unexpected token `x`"},
    {"item {}", 1, 1, "Expected type name"},
    {"Item x", 1, 6, "Expected token `{`"},
    {"Item { foo bar }", 1, 12, "Expected token `:`"},
    {"Item { Foo bar }", 1, 12, "Expected token `{`"},
    {"Item { 5 }", 1, 8, "Unexpected token `5`"},
    {"Item { x: 1 y: 2 }", 1, 13, "Expected token `;`"},
    {"Item { a. : 1 }", 1, 11, "Expected a name after `.`"},
    {"Item { font { Text {} } }", 1, 20, "Expected token `:`"},
    {"Item { states: [ State {}, 5 ] }", 1, 28, "Expected an object"},
    {"Item { states: [ State {} State {} ] }", 1, 27, "Expected token `]`"},
    // Imports and pragmas
    {"import A.B 2\nItem {}", 1, 12, "Expected a version `MAJOR.MINOR`"},
    {"import \"x.js\"\nItem {}", 2, 1, "Expected token `as`"},
    {"import A as t\nItem {}", 1, 13, "Expected a qualifier starting with an upper-case letter"},
    {"import 5\nItem {}", 1, 8, "Expected a module name or a path after `import`"},
    {"import A 2.0 B\nItem {}", 1, 14, "Expected token `;`"},
    {"pragma : x\nItem {}", 1, 8, "Expected a pragma name"},
    {"pragma A: 1\nItem {}", 1, 11, "Expected a pragma value"},
    {"Item {}\nimport A", 2, 1, "Unexpected token `import`"},
    // Ids
    {"Item { id: Foo }", 1, 12, "Expected an id starting with a lower-case letter or `_`"},
    {"Item { id: a.b }", 1, 13, "Expected token `;`"},
    {"Item { id: if }", 1, 12, "Expected an id starting with a lower-case letter or `_`"},
    {"Item { id: a; Item { id: a } }", 1, 26, "Duplicate id \"a\" (first declared at 1:12)"},
    {"Item { id: a; id: b }", 1, 15, "The object already has an id"},
    // Declarations
    {"Item { property }", 1, 17, "Expected type name"},
    {"Item { property int }", 1, 21, "Expected a property name after `property TYPE`"},
    {"Item { property int: 1 }", 1, 20, "Expected a property name after `property TYPE`"},
    {"Item { property list<int x }", 1, 26, "Expected token `>`"},
    {"Item { readonly readonly property int x }", 1, 17, "Duplicate modifier `readonly`"},
    {"Item { readonly x }", 1, 17, "Expected token `property`"},
    {"Item { required default x }", 1, 25, "Expected token `property`"},
    {"Item { signal }", 1, 15, "Expected a signal name"},
    {"Item { signal a(int) }", 1, 20, "Expected a parameter name"},
    {"Item { signal a(int b }", 1, 23, "Expected token `)`"},
    {"Item { function () {} }", 1, 17, "Expected a function name"},
    {"Item { function f(1) {} }", 1, 19, "Expected a parameter name"},
    {"Item { function f() }", 1, 21, "Expected token `{`"},
    {"Item { component dot: Item {} }", 1, 18, "Expected a component name starting with an upper-case letter"},
    {"Item { component Dot Item {} }", 1, 22, "Expected token `:`"},
    {"Item { Behavior on { } }", 1, 20, "Expected a property name after `on`"},
    // Lexical
    {"Item { x: \"abc }", 1, 11, "Unterminated string literal"},
    {"Item { x: 'a\nb' }", 1, 11, "Unterminated string literal"},
    {"Item { x: \"a\\", 1, 11, "Unterminated string literal"},
    {"Item { x: \"\\u12\" }", 1, 12, "Invalid escape sequence"},
    {"Item { x: \"\\u{110000}\" }", 1, 12, "Invalid escape sequence"},
    {"Item { x: \"\\1\" }", 1, 12, "Invalid escape sequence"},
    {"Item { x: \"ok\\x4\" }", 1, 14, "Invalid escape sequence"},
    {"Item {\n  /* open", 2, 3, "Unterminated comment"},
    {"Item { x: 3px }", 1, 11, "Invalid number literal"},
    {"Item { x: 0x }", 1, 11, "Invalid number literal"},
    {"Item { x: 1e+ }", 1, 11, "Invalid number literal"},
    {"Item { x: 012 }", 1, 11, "Invalid number literal"},
    {"Item { x: # }", 1, 11, "Unexpected character `#`"},
    {"Item { x: \xC3\xA9 }", 1, 11, "Unexpected character (byte 0xC3)"},
    {"Item { x: \"\xC3\xA9\" @ }", 1, 15, "Unexpected character `@`"},
    // Expressions
    {"Item { x: ) }", 1, 11, "Unexpected token `)`"},
    {"Item { x: 1 + }", 1, 15, "Unexpected token `}`"},
    {"Item { x: 1 +", 1, 14, "Unexpected end of input"},
    {"Item { x: (a, b }", 1, 17, "Expected token `)`"},
    {"Item { x: f(a b) }", 1, 15, "Expected token `)`"},
    {"Item { x: a[1 }", 1, 15, "Expected token `]`"},
    {"Item { x: a ? b }", 1, 17, "Expected token `:`"},
    {"Item { x: a. }", 1, 14, "Expected a property name after `.`"},
    {"Item { x: a ?? b || c }", 1, 13, "Cannot mix `??` with `&&` or `||` without parentheses"},
    {"Item { x: a && b ?? c }", 1, 18, "Cannot mix `??` with `&&` or `||` without parentheses"},
    {"Item { x: 1 = 2 }", 1, 11, "Invalid assignment target"},
    {"Item { x: a + b += 2 }", 1, 11, "Invalid assignment target"},
    {"Item { x: ++f() }", 1, 13, "Invalid assignment target"},
    {"Item { x: 1++ }", 1, 11, "Invalid assignment target"},
    {"Item { x: new Foo() }", 1, 11, "Unexpected token `new`"},
    {"Item { x: this }", 1, 11, "Unexpected token `this`"},
    {"Item { x: { a: 1 } }", 1, 14, "Expected token `;`"},
    {"Item { x: ({ a }) }", 1, 16, "Expected token `:`"},
    {"Item { x: ({ 1: a }) }", 1, 14, "Expected a property name"},
    {"Item { x: (a, 1) => a }", 1, 18, "Expected token `;`"},
    {"Item { x: (if) => a }", 1, 12, "Expected a parameter name"},
    {"Item { x: a b }", 1, 13, "Expected token `;`"},
    {"Item { x: a as 1 }", 1, 16, "Expected a type name"},
    {"Item { x: a as }", 1, 16, "Expected a type name"},
    {"Item { x: a as T. }", 1, 19, "Expected a type name"},
    {"Item { x: a as Q.T.U }", 1, 19, "Expected token `;`"},
    {"Item { x: a as T.b.c }", 1, 19, "Expected token `;`"},
    // Statements
    {"Item { x: { a b } }", 1, 15, "Expected token `;`"},
    {"Item { x: { a /* */ b } }", 1, 21, "Expected token `;`"},
    {"Item { x: { break } }", 1, 13, "`break` outside a loop"},
    {"Item { x: { while (a) { var f = function () { continue } } } }", 1, 47, "`continue` outside a loop"},
    {"Item { x: { const a } }", 1, 21, "Missing initializer in `const` declaration"},
    {"Item { x: { var 1 } }", 1, 17, "Expected a variable name"},
    {"Item { x: { var if } }", 1, 17, "Expected a variable name"},
    {"Item { x: { if a } }", 1, 16, "Expected token `(`"},
    {"Item { x: { for (a in b) {} } }", 1, 24, "Expected token `;`"},
    {"Item { x: { function f() {} } }", 1, 13, "Unexpected token `function`"},
    {"Item { x: { return 1", 1, 21, "Expected token `}`"},
};

// Walks the table with a fresh parse per row. The source is streamed into most checks because the
// line number of a failure is the same for all rows.
TEST(MorlParseErrors, ReportsEachErrorWhereItIs)
{
    for (const ErrorCase &c : errorCases) {
        const VelMorlParseResult result = velMorlParse(c.source, "bad.morl");
        // A source with an error yields no document at all, not a partial one.
        EXPECT_FALSE(result.document) << c.source;
        // Exactly one error, so follow-up errors caused by the first would fail here. It has to be
        // an ASSERT because errors[0] is read next; a failure therefore also ends the loop and
        // leaves the later rows untested.
        ASSERT_EQ(result.errors.size(), 1u) << c.source;
        const VelMorlLocatedError &error = result.errors[0];
        EXPECT_EQ(error.message, c.message) << c.source;
        EXPECT_EQ(error.line, c.line) << c.source;
        EXPECT_EQ(error.column, c.column) << c.source;
        // The name given to velMorlParse comes back unchanged as the url of the error.
        EXPECT_EQ(error.url, "bad.morl");
    }
}

// The expected position is worked out from the second line of the source: two spaces, `width` in
// columns 3 to 7, the colon in 8, a space in 9 and the offending `)` in 10.
TEST(MorlParseErrors, FormatsAsUrlLineColumnMessage)
{
    const VelMorlParseResult result = velMorlParse("Item {\n  width: )\n}", "velres:/a/B.morl");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].toString(), "velres:/a/B.morl:2:10: Unexpected token `)`");
}

// Messages quote at most the start of an offending token.
TEST(MorlParseErrors, QuotesLongTokensShortened)
{
    // Well beyond the 40 characters a message keeps, so the cut is certain to show.
    const std::string name(100, 'a');
    // The long name follows a finished root object, which makes it an unexpected token, as in the
    // table row "Item {} x".
    const VelMorlParseResult result = velMorlParse("Item { x: 1 }\n" + name, "long.morl");
    ASSERT_EQ(result.errors.size(), 1u);
    // The first 40 characters and then three dots, all inside the backticks, which makes 43
    // characters between them.
    EXPECT_EQ(result.errors[0].message, "Unexpected token `" + name.substr(0, 40) + "...`");
}

} // namespace
