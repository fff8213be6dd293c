// The engine's operators, conversions and string built-ins against an independent script engine, over tables of
// edge values.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <velk/morl/script_ops.h>
#include <velk/morl/script_ops_math.h>

#include "duktape_oracle.h"
#include "runtime_fixture.h"

namespace {

// Results are compared as descriptions, not as doubles: NaN is unequal to itself, and 0 == -0
// would hide a wrong sign.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// One value in two spellings: script goes to Duktape as source text, make builds the same value
// for the engine. The two must denote the same value, or each test that uses the row reports a
// disagreement that is not the engine's.
struct Operand
{
    const char *script;
    // Arrays are equal only by identity, so [5] === [5] is false in a script. Two make() calls
    // give the two separate arrays that this needs.
    std::function<VelMorlValue()> make; // a fresh value each time, as evaluating the literal gives
};

VelMorlValue array(std::vector<VelMorlValue> items) { return VelMorlValue::fromArray(std::move(items)); }

// Each row sits near a boundary of some operator. As a shift count 33 keeps only its low five
// bits, so 1 << 33 is 2; 4294967297 wraps to 1 as a 32-bit integer; "10" < "9" is true as text,
// while 10 < "9" is false as numbers. 1e21 and 1e-7 are printed with an exponent, unlike
// 123456789012345680000.
const std::vector<Operand> &operands()
{
    static const std::vector<Operand> table = {
        {"NaN", [] { return nan; }},
        {"0", [] { return 0.0; }},
        {"-0", [] { return -0.0; }},
        {"Infinity", [] { return inf; }},
        {"-Infinity", [] { return -inf; }},
        {"1", [] { return 1.0; }},
        {"-1", [] { return -1.0; }},
        {"10", [] { return 10.0; }},
        {"33", [] { return 33.0; }},
        {"0.1 + 0.2", [] { return 0.1 + 0.2; }},
        {"2147483647", [] { return 2147483647.0; }},
        {"2147483648", [] { return 2147483648.0; }},
        {"-2147483649", [] { return -2147483649.0; }},
        {"4294967296", [] { return 4294967296.0; }},
        {"4294967297", [] { return 4294967297.0; }},
        {"2.5", [] { return 2.5; }},
        {"-2.5", [] { return -2.5; }},
        {"-0.5", [] { return -0.5; }},
        {"0.49999999999999994", [] { return 0.49999999999999994; }},
        {"1e21", [] { return 1e21; }},
        {"1e-7", [] { return 1e-7; }},
        {"123456789012345680000", [] { return 123456789012345680000.0; }},
        {"5e-324", [] { return 5e-324; }},
        {"1.7976931348623157e308", [] { return 1.7976931348623157e308; }},
        {"\"\"", [] { return VelMorlValue(""); }},
        {"\"5\"", [] { return VelMorlValue("5"); }},
        {"\"abc\"", [] { return VelMorlValue("abc"); }},
        {"\" 12 \"", [] { return VelMorlValue(" 12 "); }},
        {"\"10\"", [] { return VelMorlValue("10"); }},
        {"\"9\"", [] { return VelMorlValue("9"); }},
        {"\"0x1F\"", [] { return VelMorlValue("0x1F"); }},
        {"\"-0\"", [] { return VelMorlValue("-0"); }},
        {"\"1e3\"", [] { return VelMorlValue("1e3"); }},
        {"\"-Infinity\"", [] { return VelMorlValue("-Infinity"); }},
        {"\"\\u00a0\\n\\t\"", [] { return VelMorlValue("\xC2\xA0\n\t"); }},
        {"null", [] { return VelMorlValue::null(); }},
        {"undefined", [] { return VelMorlValue(); }},
        {"true", [] { return VelMorlValue(true); }},
        {"false", [] { return VelMorlValue(false); }},
        {"[]", [] { return array({}); }},
        {"[5]", [] { return array({5}); }},
        {"[1, [2, \"x\"], null, undefined]",
         [] {
             // As text this is "1,2,x,,": the nested array is flattened by its own conversion, and
             // null and undefined each leave an empty place.
             return array({1, array({2, "x"}), VelMorlValue::null(), VelMorlValue()});
         }},
    };
    return table;
}

using BinaryOp = std::function<VelMorlValue(const VelMorlValue &, const VelMorlValue &)>;
// The result type of apply turns the bool of a lambda such as the one for != into a VelMorlValue,
// so describe() compares the type along with the value: "boolean:true" does not match "number:1".
struct BinaryOperator
{
    const char *script;
    BinaryOp apply;
};

// != and !== are negations of their counterparts, which holds even for NaN. The orderings each
// call a function of their own, since NaN < 1 and NaN >= 1 are both false and neither could be had
// by negating the other.
const std::vector<BinaryOperator> &binaryOperators()
{
    using V = const VelMorlValue &;
    static const std::vector<BinaryOperator> table = {
        {"+", [](V a, V b) { return velMorlAdd(a, b); }},
        {"-", [](V a, V b) { return velMorlSubtract(a, b); }},
        {"*", [](V a, V b) { return velMorlMultiply(a, b); }},
        {"/", [](V a, V b) { return velMorlDivide(a, b); }},
        {"%", [](V a, V b) { return velMorlRemainder(a, b); }},
        {"<", [](V a, V b) { return velMorlLessThan(a, b); }},
        {">", [](V a, V b) { return velMorlGreaterThan(a, b); }},
        {"<=", [](V a, V b) { return velMorlLessEqual(a, b); }},
        {">=", [](V a, V b) { return velMorlGreaterEqual(a, b); }},
        {"==", [](V a, V b) { return velMorlLooseEquals(a, b); }},
        {"!=", [](V a, V b) { return !velMorlLooseEquals(a, b); }},
        {"===", [](V a, V b) { return velMorlStrictEquals(a, b); }},
        {"!==", [](V a, V b) { return !velMorlStrictEquals(a, b); }},
        {"&", [](V a, V b) { return velMorlBitAnd(a, b); }},
        {"|", [](V a, V b) { return velMorlBitOr(a, b); }},
        {"^", [](V a, V b) { return velMorlBitXor(a, b); }},
        {"<<", [](V a, V b) { return velMorlShiftLeft(a, b); }},
        {">>", [](V a, V b) { return velMorlShiftRight(a, b); }},
        {">>>", [](V a, V b) { return velMorlShiftRightUnsigned(a, b); }},
    };
    return table;
}

// Collects disagreements and reports the first few of them with the total.
class Mismatches
{
public:
    // expected is the oracle's description and actual the engine's; swapping them would mislabel
    // the report. A disagreement does not stop the test, so one run shows how far a fault spreads
    // across the tables.
    void check(const std::string &what, const std::string &expected, const std::string &actual)
    {
        if (expected == actual)
            return;
        ++m_count;
        // Only the text is capped. With 40 disagreements the message lists 25 and the failed
        // comparison still shows 40.
        if (m_count <= 25)
            m_text += what + ": duktape " + expected + ", ours " + actual + "\n";
    }
    // Nothing collected by check() fails a test until this runs, so each test has to end with it.
    void expectNone() const { EXPECT_EQ(m_count, 0) << m_text; }

private:
    int m_count = 0;
    std::string m_text;
};

// Gives at least count values, and up to two more, because each round adds two or three. The
// second kind of value takes 53 random bits, centres them on zero and divides by 1000, which gives
// numbers with up to three decimals and magnitudes up to about 4.5e12.
std::vector<double> randomDoubles(std::size_t count)
{
    // The seed is fixed and the generator's sequence is set by the C++ standard, so a disagreement
    // comes back on the next run.
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    while (values.size() < count) {
        // Read as a double, random bits spread over the whole range of exponents, from denormals
        // up to the largest numbers. Patterns that are NaN or infinite are dropped below; the
        // tests that want those add them by hand.
        std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d))
            values.push_back(d);
        // Decimal fractions and integers around the interesting ranges, too.
        values.push_back(double(std::int64_t(bits >> 11) - (std::int64_t(1) << 52)) / 1000.0);
        // A 24-bit integer times a power of two from -20 to 59: fractions, integers on both sides
        // of the 32-bit limits, and numbers past 1e21, where printing changes to an exponent.
        values.push_back(std::ldexp(double(bits >> 40), int(bits % 80) - 20));
    }
    return values;
}

// Whether d lies exactly halfway between two numbers with as many significant digits as text has, i.e.
// whether its exact decimal expansion has one digit more, a 5.
bool isShortestDigitTie(double d, const std::string &text)
{
    // Reduces a printed number to its significant digits, so that two notations of the same number
    // can be compared: "-0.00250" and "2.5e-3" both become "25". The exponent is cut off first, as
    // its digits would otherwise be counted. Zero and infinity give an empty string.
    auto significant = [](std::string s) {
        std::string digits;
        for (char c : s.substr(0, s.find('e')))
            if (c >= '0' && c <= '9')
                digits += c;
        digits.erase(0, digits.find_first_not_of('0'));
        digits.erase(digits.find_last_not_of('0') + 1);
        return digits;
    };
    // Sign, leading digit, point, 1074 decimals, a five-character exponent and the terminator need
    // 1083 bytes.
    char exact[1100];
    std::snprintf(exact, sizeof exact, "%.1074e", d); // every double's expansion fits
    std::string all = significant(exact), shortest = significant(text);
    // Digits "125" against "12" or "13" are a tie; "1251" against "12" has two digits more and is
    // none. The length test comes first, so back() is not reached when the digits are empty.
    return all.size() == shortest.size() + 1 && all.back() == '5';
}

// googletest builds a new fixture for each test, so every test starts with a fresh Duktape heap
// and no collected disagreements.
class DuktapeSemantics : public ::testing::Test
{
protected:
    DuktapeOracle duk;
    Mismatches mismatches;
};

// Takes every operator with every ordered pair of operands, an operand with itself included. Each
// row of right operands goes to Duktape as one script, and the results are matched to the engine's
// by position.
TEST_F(DuktapeSemantics, BinaryOperatorsOverEdgeValues)
{
    for (const BinaryOperator &op : binaryOperators()) {
        for (const Operand &a : operands()) {
            std::vector<std::string> scripts;
            // The parentheses keep an operand whole: without them 0.1 + 0.2 times 10 would
            // multiply only the 0.2.
            for (const Operand &b : operands())
                scripts.push_back(std::string("(") + a.script + ") " + op.script + " (" + b.script + ")");
            std::vector<std::string> expected = duk.evaluate(scripts);
            // The loop below indexes expected by the position in scripts, so a differing count has
            // to end the test here.
            ASSERT_EQ(expected.size(), scripts.size());
            for (std::size_t i = 0; i < scripts.size(); ++i)
                mismatches.check(scripts[i], expected[i], describe(op.apply(a.make(), operands()[i].make())));
        }
    }
    mismatches.expectNone();
}

TEST_F(DuktapeSemantics, UnaryOperatorsAndConversionsOverEdgeValues)
{
    using V = const VelMorlValue &;
    // The prefix stands directly before a parenthesised operand, which lets operators and
    // functions share one table: "-" gives -(2.5) and "String" gives String(2.5).
    struct Unary
    {
        const char *prefix;
        std::function<VelMorlValue(V)> apply;
    };
    // velMorlMathMax takes numbers, so its row converts the operand first, as Math.max does with
    // its arguments. "!!" checks the conversion to boolean, and "void " yields undefined whatever
    // the operand is.
    const Unary unaries[] = {
        {"-", [](V v) { return velMorlNegate(v); }},
        {"+", [](V v) { return velMorlUnaryPlus(v); }},
        {"!", [](V v) { return velMorlNot(v); }},
        {"~", [](V v) { return velMorlBitNot(v); }},
        {"typeof ", [](V v) { return VelMorlValue(velMorlTypeof(v)); }},
        {"void ", [](V) { return VelMorlValue(); }},
        {"!!", [](V v) { return velMorlToBoolean(v); }},
        {"String", [](V v) { return velMorlToStringValue(v); }},
        {"Number", [](V v) { return velMorlToNumber(v); }},
        {"Math.max", [](V v) { return velMorlMathMax({velMorlToNumber(v)}); }},
    };
    for (const Unary &op : unaries) {
        for (const Operand &a : operands()) {
            std::string script = std::string(op.prefix) + "(" + a.script + ")";
            mismatches.check(script, duk.evaluate(script), describe(op.apply(a.make())));
        }
    }
    mismatches.expectNone();
}

TEST_F(DuktapeSemantics, StringsCompareByUtf16CodeUnits)
{
    // U+1F600 is a surrogate pair, below U+FF21 in UTF-16 though above it in UTF-8 and in code points.
    struct Text
    {
        const char *script;
        // The same text as script. A hex escape takes in all the hex digits that follow it, which
        // is why the "b" after \xA1 below starts a literal of its own.
        const char *utf8;
    };
    const Text texts[] = {
        {"\"\\uD83D\\uDE00\"", "\xF0\x9F\x98\x80"},
        {"\"\\uFF21\"", "\xEF\xBC\xA1"},
        {"\"\\uE000\"", "\xEE\x80\x80"},
        {"\"a\\uD83D\\uDE00\"", "a\xF0\x9F\x98\x80"},
        {"\"a\\uFF21b\"", "a\xEF\xBC\xA1"
                          "b"},
        {"\"\\uD83D\\uDE01\"", "\xF0\x9F\x98\x81"},
        {"\"\\u00e9\"", "\xC3\xA9"},
        {"\"e\"", "e"},
        {"\"\"", ""},
        {"\"a\"", "a"},
    };
    // Both orders of each pair are tried, and each text against itself, where < has to be false.
    for (const Text &a : texts) {
        for (const Text &b : texts) {
            std::string script = std::string(a.script) + " < " + b.script;
            mismatches.check(script, duk.evaluate(script), describe(velMorlLessThan(a.utf8, b.utf8)));
        }
    }
    mismatches.expectNone();
}

TEST_F(DuktapeSemantics, NumbersPrintAsStringGivesThem)
{
    std::vector<double> values = randomDoubles(3000);
    // Printing changes form at 1e21 and below 1e-6: 999999999999999900000 and 0.000001 are written
    // out, 1e21 and 1e-7 have an exponent. The list also holds the smallest denormal, the smallest
    // normal and the largest double. 9007199254740993 has no double of its own and becomes
    // 9007199254740992.
    for (double d : {0.1,
                     0.2,
                     0.1 + 0.2,
                     1e21,
                     999999999999999900000.0,
                     1e-6,
                     1e-7,
                     1.5e-7,
                     123e-20,
                     5e-324,
                     2.2250738585072014e-308,
                     1.7976931348623157e308,
                     9007199254740993.0,
                     4.35,
                     100.0,
                     1e20,
                     0.000001234,
                     -1e-7,
                     123456789012345680000.0,
                     1.0 / 3,
                     2.0 / 3,
                     1e300 * 10})
        values.push_back(d);
    for (double d : values) {
        // The bare texts are compared here, since describeNumber() prints through the function
        // under test and would put its digits on both sides. It serves only as the label.
        std::string ours = velMorlNumberToString(d);
        std::string theirs = duk.numberToString(d);
        // Where two shortest digit strings are equally near, Duktape rounds the last digit up; we take the
        // even one, as the language recommends and other engines do.
        if (ours != theirs && isShortestDigitTie(d, ours))
            EXPECT_EQ((ours.back() - '0') % 2, 0) << ours;
        else
            mismatches.check(describeNumber(d), theirs, ours);
    }
    mismatches.expectNone();
}

TEST_F(DuktapeSemantics, TextConvertsToNumberAsNumberGivesIt)
{
    // Blank text counts as 0 and white space at the ends is skipped, including U+00A0, U+2028,
    // U+FEFF and U+3000; U+200B is not white space, so that text is NaN. Some decimals straddle a
    // rounding limit: 2.4703282292062327e-324 lies just under half the smallest denormal and goes
    // to 0, while the one ending in 8 goes to 5e-324. Likewise 1.7976931348623158e308 still rounds
    // to the largest double, and the one ending in 9 to Infinity. 9007199254740993.0000000001 is
    // just past a midpoint and rounds up to 9007199254740994.
    std::vector<std::string> texts = {"",
                                      " ",
                                      "\t\n\v\f\r ",
                                      "12",
                                      " 12 ",
                                      "\xC2\xA0"
                                      "12\xE2\x80\xA8",
                                      "\xEF\xBB\xBF"
                                      "7\xE3\x80\x80",
                                      "\xE2\x80\x8A"
                                      "3\xE2\x80\xAF",
                                      "\xE1\x9A\x80"
                                      "4\xE2\x81\x9F",
                                      "\xE2\x80\x8B"
                                      "1",
                                      "+5",
                                      "-5",
                                      "--5",
                                      "+-5",
                                      "-0",
                                      "+0",
                                      "0",
                                      "00012",
                                      "1.",
                                      ".5",
                                      "-.5",
                                      ".",
                                      "+.",
                                      "1e3",
                                      "1E3",
                                      "1e+3",
                                      "1e-3",
                                      "1e",
                                      "1e+",
                                      "e3",
                                      ".e3",
                                      "1.5e-7",
                                      "1e400",
                                      "-1e400",
                                      "1e-400",
                                      "2e-324",
                                      "3e-324",
                                      "4.9406564584124654e-324",
                                      "2.4703282292062328e-324",
                                      "2.4703282292062327e-324",
                                      "1.7976931348623157e308",
                                      "1.7976931348623158e308",
                                      "1.7976931348623159e308",
                                      "0.1",
                                      "0.30000000000000004",
                                      "123456789012345678901234567890",
                                      "0.000000000000000000000000000001234",
                                      "9007199254740993.0000000001",
                                      "9007199254740995",
                                      "Infinity",
                                      "-Infinity",
                                      "+Infinity",
                                      "infinity",
                                      "Inf",
                                      "NaN",
                                      "nan",
                                      "0x1F",
                                      "0X1f",
                                      "0x",
                                      "0x1g",
                                      "0x-1",
                                      "0xFFFFFFFFFFFFFFFFF",
                                      "0x1fffffffffffff",
                                      "0x20000000000003",
                                      "0b101",
                                      "0B11",
                                      "0b2",
                                      "0o17",
                                      "0O8",
                                      "0o",
                                      "0.0x1",
                                      "1 2",
                                      "1,5",
                                      "5px",
                                      "abc",
                                      "true",
                                      "null",
                                      "\x01"
                                      "1",
                                      "1_000",
                                      "  -12.5e2  ",
                                      "00.5",
                                      "0.",
                                      "-",
                                      "+",
                                      "12\xC2\xA0\xC2\xA0"};
    // Both numbers are described by the same function, so only the conversion can differ, and "-0"
    // is told apart from "0".
    for (const std::string &text : texts)
        mismatches.check("Number(\"" + text + "\")", describeNumber(duk.toNumber(text)),
                         describeNumber(velMorlStringToNumber(text)));
    mismatches.expectNone();
}

// The conversion drops the fraction, reduces modulo 2^32 and, for the signed form, moves the upper
// half below zero. So 2147483648 becomes -2147483648, and -4294967297.5 becomes -1 signed and
// 4294967295 unsigned. NaN and the infinities become 0. A plain C++ cast would be undefined for
// out-of-range values, so these are the inputs that matter.
TEST_F(DuktapeSemantics, Int32AndUint32WrapAsBitwiseOperatorsDo)
{
    std::vector<double> values = randomDoubles(2000);
    for (double d : {nan,
                     inf,
                     -inf,
                     0.0,
                     -0.0,
                     0.9,
                     -0.9,
                     2147483647.5,
                     2147483648.0,
                     -2147483648.5,
                     -2147483649.0,
                     4294967295.0,
                     4294967296.0,
                     4294967297.0,
                     -4294967297.5,
                     9007199254740992.0,
                     1e21,
                     -1e21,
                     1.7976931348623157e308,
                     5e-324})
        values.push_back(d);
    for (double d : values) {
        // The results are integers, with neither NaN nor a negative zero to lose, so to_string is
        // enough.
        mismatches.check("ToInt32 " + describeNumber(d), std::to_string(duk.toInt32(d)),
                         std::to_string(velMorlToInt32(d)));
        mismatches.check("ToUint32 " + describeNumber(d), std::to_string(duk.toUInt32(d)),
                         std::to_string(velMorlToUInt32(d)));
    }
    mismatches.expectNone();
}

// Agreement has to be exact, with no tolerance: results are compared by their printed digits, so
// sin, exp or pow differing in the last place counts as a disagreement.
TEST_F(DuktapeSemantics, MathFunctionsAgree)
{
    struct Function
    {
        const char *script;
        // Sets how many arguments both sides receive. It has to match ours, because the wrappers
        // below read x[0] and x[1] without checking the span's size.
        std::size_t arity;
        std::function<double(std::span<const double>)> ours;
    };
    auto unary = [](const char *script, double (*f)(double)) {
        return Function{script, 1, [f](std::span<const double> x) { return f(x[0]); }};
    };
    auto binary = [](const char *script, double (*f)(double, double)) {
        return Function{script, 2, [f](std::span<const double> x) { return f(x[0], x[1]); }};
    };
    using Span = std::span<const double>;
    // The two rows without arguments check the empty case, where Math.max() is -Infinity and
    // Math.min() is Infinity.
    const Function functions[] = {
        {"function (a, b) { return Math.max(a, b); }", 2, [](Span x) { return velMorlMathMax(x); }},
        {"function (a, b) { return Math.min(a, b); }", 2, [](Span x) { return velMorlMathMin(x); }},
        {"function (a, b, c) { return Math.max(a, b, c); }", 3, [](Span x) { return velMorlMathMax(x); }},
        {"function (a, b, c) { return Math.min(a, b, c); }", 3, [](Span x) { return velMorlMathMin(x); }},
        {"function (a, b, c, d) { return Math.max(a + b, b + c, c + d, d + a); }", 4,
         [](Span x) {
             // The sums are the script's, operand for operand, so that rounding is the same and
             // only the choice of the maximum is tested.
             return velMorlMathMax({x[0] + x[1], x[1] + x[2], x[2] + x[3], x[3] + x[0]});
         }},
        {"function () { return Math.max(); }", 0, [](Span x) { return velMorlMathMax(x); }},
        {"function () { return Math.min(); }", 0, [](Span x) { return velMorlMathMin(x); }},
        unary("function (a) { return Math.round(a); }", velMorlMathRound),
        unary("function (a) { return Math.floor(a); }", velMorlMathFloor),
        unary("function (a) { return Math.ceil(a); }", velMorlMathCeil),
        unary("function (a) { return Math.trunc(a); }", velMorlMathTrunc),
        unary("function (a) { return Math.sign(a); }", velMorlMathSign),
        unary("function (a) { return Math.abs(a); }", velMorlMathAbs),
        unary("function (a) { return Math.sqrt(a); }", velMorlMathSqrt),
        unary("function (a) { return Math.sin(a); }", velMorlMathSin),
        unary("function (a) { return Math.cos(a); }", velMorlMathCos),
        unary("function (a) { return Math.exp(a); }", velMorlMathExp),
        unary("function (a) { return Math.log(a); }", velMorlMathLog),
        binary("function (a, b) { return Math.atan2(a, b); }", velMorlMathAtan2),
        binary("function (a, b) { return Math.pow(a, b); }", velMorlMathPow),
        binary("function (a, b) { return a % b; }", velMorlRemainder),
    };
    // The halves check that Math.round goes towards +Infinity: 2.5 gives 3, -2.5 gives -2 and -0.5
    // gives -0. For 0.49999999999999994, adding 0.5 already rounds to 1, so flooring that sum
    // would give 1 where 0 is right.
    std::vector<double> edges = {nan,
                                 0.0,
                                 -0.0,
                                 inf,
                                 -inf,
                                 1.0,
                                 -1.0,
                                 0.5,
                                 -0.5,
                                 1.5,
                                 -1.5,
                                 2.5,
                                 -2.5,
                                 0.49999999999999994,
                                 -0.49999999999999994,
                                 4503599627370495.5,
                                 -4503599627370495.5,
                                 9007199254740993.0,
                                 1e21,
                                 1e-7,
                                 5e-324,
                                 3.0,
                                 -3.0,
                                 0.1 + 0.2};
    std::vector<double> randoms = randomDoubles(200);
    std::vector<double> args;
    // Reads args by reference, so the caller has to fill it with exactly f.arity numbers before
    // each call.
    auto check = [&](const Function &f) {
        mismatches.check(
            f.script + std::string(" ") +
                [&] {
                    std::string list;
                    for (double a : args)
                        list += describeNumber(a) + " ";
                    return list;
                }(),
            describeNumber(duk.call(f.script, args)), describeNumber(f.ours(args)));
    };
    for (const Function &f : functions) {
        // Every combination of edge values, then random values in the first place.
        std::size_t combinations = 1;
        // The number of combinations is 24 to the power of the arity: 576 for two arguments and
        // 331776 for four. With no arguments the product stays 1, so the function is still called
        // once.
        for (std::size_t i = 0; i < f.arity; ++i)
            combinations *= edges.size();
        for (std::size_t n = 0; n < combinations; ++n) {
            args.clear();
            // Reads n as a number in base 24, its lowest digit choosing the first argument. For
            // two arguments n = 26 leaves digits 2 and 1, which gives -0 and 0.
            for (std::size_t i = 0, rest = n; i < f.arity; ++i, rest /= edges.size())
                args.push_back(edges[rest % edges.size()]);
            check(f);
        }
        for (double r : randoms) {
            // Without arguments there is no first place to put r in, and args[0] below would not
            // exist.
            if (f.arity == 0)
                break;
            args.assign(f.arity, 0.5);
            args[0] = r;
            check(f);
        }
    }
    mismatches.expectNone();
}

TEST_F(DuktapeSemantics, MathObjectAsTheInterpreterCallsIt)
{
    // Arguments through ToNumber, missing ones NaN, extra ones ignored.
    struct Call
    {
        // The whole call as source, with its arguments; function and args repeat it for the engine
        // and have to be kept in step with it.
        const char *script;
        const char *function;
        std::vector<VelMorlValue> args;
    };
    // By the language's rules Math.max("3", [4], true) is 4, Math.max(1, undefined) and
    // Math.pow(2) are NaN, and Math.pow(2, 10, 3) ignores the 3 and is 1024. Math.hypot() is 0,
    // and an infinite argument outweighs a NaN, so Math.hypot(NaN, -Infinity) is Infinity.
    const Call calls[] = {
        {"Math.max(\"3\", [4], true)", "max", {"3", array({4}), true}},
        {"Math.max(1, undefined)", "max", {1, VelMorlValue()}},
        {"Math.min(null, \" 2 \")", "min", {VelMorlValue::null(), " 2 "}},
        {"Math.round(\"2.5\")", "round", {"2.5"}},
        {"Math.floor()", "floor", {}},
        {"Math.pow(2)", "pow", {2}},
        {"Math.pow(2, 10, 3)", "pow", {2, 10, 3}},
        {"Math.atan2(1, \"x\")", "atan2", {1, "x"}},
        {"Math.hypot()", "hypot", {}},
        {"Math.hypot(NaN, -Infinity)", "hypot", {std::nan(""), -inf}},
        {"Math.hypot(\"3\", -4)", "hypot", {"3", -4}},
        {"Math.hypot(-0)", "hypot", {-0.0}},
        {"Math.abs(-0)", "abs", {-0.0}},
    };
    for (const Call &c : calls) {
        // The function is looked up by name, and a name that is not found has to end the test
        // before the pointer is used.
        VelMorlCallable *f = velMorlMathFunction(c.function);
        ASSERT_NE(f, nullptr) << c.function;
        mismatches.check(c.script, duk.evaluate(c.script), describe(f->call(VelMorlValue(), c.args)));
    }
    for (const char *name : {"PI", "E", "LN2", "LN10", "LOG2E", "LOG10E", "SQRT2", "SQRT1_2"}) {
        std::optional<double> ours = velMorlMathConstant(name);
        ASSERT_TRUE(ours) << name;
        mismatches.check(name, duk.evaluate(std::string("Math.") + name), describeNumber(*ours));
    }
    mismatches.expectNone();
}

// The string built-ins as scripts call them, through the engine's evaluation, over strings with non-ASCII
// characters, surrogate pairs and lone surrogates, at edge indices.
class DuktapeStrings : public MorlRuntime
{
protected:
    // The expressions' results through the engine against the oracle's.
    void compare(const std::vector<std::string> &scripts)
    {
        // Duktape gets all expressions as one script, while the engine below evaluates them one by
        // one.
        const std::vector<std::string> expected = duk.evaluate(scripts);
        // This leaves only compare(); the calling test goes on to expectNone() but is already
        // marked as failed.
        ASSERT_EQ(expected.size(), scripts.size());
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            const VelMorlEvaluation result = engine->evaluate(root.get(), scripts[i]);
            // An expression that fails in the engine is not skipped. Its message takes the place
            // of the result, and matches only if Duktape's error text is the same.
            mismatches.check(scripts[i], expected[i],
                             result.ok() ? describe(result.value) : "error:" + result.error->message);
        }
    }

    DuktapeOracle duk;
    Mismatches mismatches;
};

// Written with escapes only, which both engines read as the same code units.
const char *const strings[] = {
    R"("")",
    R"("abc")",
    R"("a\u00e9")",
    R"("\u00e9a")",
    R"("\uD83D\uDE00")",
    R"("a\uD83D\uDE00b")",
    R"("\uD83D")",
    R"("\uDE00x")",
    R"("\u20ac\u00e9\uD83D\uDE00\u20ac")",
    R"("x\uD83D\uDE00\uD83D\uDE01y")",
    R"("a\u0000b")",
};
// Source text pasted into the expressions, so quoted entries are string arguments. Brackets and
// charAt() treat many of them differently: for "abc", ["1"] is "b" but ["01"], [1.5] and [true]
// are undefined, while charAt() converts each of these to the number 1 and gives "b".
const char *const indices[] = {"-1",  "0",        "1",         "2",     "3",      "4",         "5",    "1.5",
                               "NaN", "Infinity", "-Infinity", "\"1\"", "\"01\"", "undefined", "null", "true"};
const char *const searches[] = {R"("")",       R"("a")",      R"("\u00e9")", R"("\uD83D\uDE00")",
                                R"("\uDE00")", R"("\uD83D")", R"("b")",      R"("zz")"};

TEST_F(DuktapeStrings, LengthIndexingAndCharAtCountUtf16Units)
{
    ASSERT_TRUE(load("import MorlTest\nItem {}"));
    std::vector<std::string> scripts;
    for (const char *s : strings) {
        scripts.push_back(std::string(s) + ".length");
        scripts.push_back(std::string(s) + ".charAt()");
        for (const char *i : indices) {
            scripts.push_back(std::string(s) + "[" + i + "]");
            scripts.push_back(std::string(s) + ".charAt(" + i + ")");
        }
    }
    compare(scripts);
    mismatches.expectNone();
}

// Each string brings 410 expressions, since each pair of indices is tried as start and end.
TEST_F(DuktapeStrings, IndexOfAndSubstringCountUtf16Units)
{
    ASSERT_TRUE(load("import MorlTest\nItem {}"));
    std::vector<std::string> scripts;
    for (const char *s : strings) {
        for (const char *t : searches) {
            scripts.push_back(std::string(s) + ".indexOf(" + t + ")");
            for (const char *i : indices)
                scripts.push_back(std::string(s) + ".indexOf(" + t + ", " + i + ")");
        }
        scripts.push_back(std::string(s) + ".indexOf()");
        scripts.push_back(std::string(s) + ".substring()");
        // substring() swaps its ends when they are out of order and takes NaN and negative numbers
        // as 0, so "abc".substring(2, 1) is "b". An undefined end means the length, but a null end
        // means 0.
        for (const char *i : indices) {
            scripts.push_back(std::string(s) + ".substring(" + i + ")");
            for (const char *j : indices)
                scripts.push_back(std::string(s) + ".substring(" + i + ", " + j + ")");
        }
    }
    compare(scripts);
    mismatches.expectNone();
}

// Checks that converting, joining and concatenating neither lose nor alter a unit, also when a
// surrogate pair is cut in two and put together again.
TEST_F(DuktapeStrings, ConversionsToTextKeepTheUnits)
{
    ASSERT_TRUE(load("import MorlTest\nItem {}"));
    std::vector<std::string> scripts;
    for (const char *s : strings) {
        const std::string v = std::string("(") + s + ")";
        for (const std::string &script :
             {"String(" + v + ")", v + " + 1", "1.5 + " + v, v + " + " + v, v + " + null",
              "[" + v + ", -0, true].join(\"|\")", "\"\" + [" + v + ", [" + v + "]]", v + ".toString()",
              v + "[0] + " + v + "[1]", v + ".substring(0, 1) + " + v + ".substring(1) === " + v,
              v + ".charAt(1) + " + v + ".charAt(0)", v + " == " + v + ".substring(0)",
              v + ".length === String(" + v + ").length"})
            scripts.push_back(script);
    }
    compare(scripts);
    mismatches.expectNone();
}

} // namespace
