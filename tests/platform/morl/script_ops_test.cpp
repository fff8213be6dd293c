// Semantics that the comparison with Duktape cannot show: where Duktape departs from the language, and
// kinds of value it has no counterpart for (callables, shared arrays).

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <velk/morl/script_ops.h>
#include <velk/morl/script_ops_math.h>

#include "duktape_oracle.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Where Duktape is known to differ, the language's own rule: round to nearest even in literal parsing and in
// the choice of shortest digits, no sign before a hex literal, U+180E not white space (Unicode 6.3 on),
// Math.round without the error of floor(x + 0.5).
TEST(ScriptOps, FollowsTheLanguageWhereDuktapeDeparts)
{
    struct Case
    {
        const char *what;
        double actual;
        double expected;
    };
    const Case cases[] = {
        {"Number(\"9007199254740993\")", velMorlStringToNumber("9007199254740993"), 9007199254740992.0},
        {"Number(\"0x20000000000001\")", velMorlStringToNumber("0x20000000000001"), 9007199254740992.0},
        {"Number(\"0b100000000000000000000000000000000000000000000000000001\")",
         velMorlStringToNumber("0b100000000000000000000000000000000000000000000000000001"), 9007199254740992.0},
        {"Number(\"-0x10\")", velMorlStringToNumber("-0x10"), std::nan("")},
        {"Number(\"+0x10\")", velMorlStringToNumber("+0x10"), std::nan("")},
        {"Number(\"\\u180E1\")",
         velMorlStringToNumber("\xE1\xA0\x8E"
                               "1"),
         std::nan("")},
        {"Math.round(4503599627370497)", velMorlMathRound(4503599627370497.0), 4503599627370497.0},
        {"Math.round(-4503599627370497)", velMorlMathRound(-4503599627370497.0), -4503599627370497.0},
        {"Math.hypot(NaN, Infinity)", velMorlMathHypot(std::vector<double>{std::nan(""), inf}), inf},
    };
    for (const Case &c : cases)
        EXPECT_EQ(describeNumber(c.actual), describeNumber(c.expected)) << c.what;
    EXPECT_EQ(velMorlNumberToString(835.77130126953125), "835.7713012695312");
    // The squares would overflow.
    EXPECT_NEAR(velMorlMathHypot(std::vector<double>{3e300, 4e300}) / 5e300, 1.0, 1e-15);
}

class NamedCallable final : public VelMorlCallable
{
public:
    explicit NamedCallable(std::string_view name) : m_name(name) {}
    Kind kind() const override { return Kind::Document; }
    std::string_view name() const override { return m_name; }
    VelMorlValue call(const VelMorlValue &, std::span<const VelMorlValue> args) override { return int(args.size()); }

private:
    std::string_view m_name;
};

TEST(ScriptOps, CallablesAreFunctionsComparedByIdentity)
{
    NamedCallable a("a"), b("a");
    VelMorlValue fa = VelMorlValue::fromCallable(&a);
    EXPECT_EQ(velMorlTypeof(fa), "function");
    EXPECT_TRUE(velMorlToBoolean(fa));
    EXPECT_EQ(velMorlToString(fa), "function a() { [native code] }");
    EXPECT_TRUE(std::isnan(velMorlToNumber(fa)));
    EXPECT_TRUE(velMorlStrictEquals(fa, VelMorlValue::fromCallable(&a)));
    EXPECT_FALSE(velMorlLooseEquals(fa, VelMorlValue::fromCallable(&b)));
    EXPECT_TRUE(velMorlLooseEquals(fa, "function a() { [native code] }"));
    EXPECT_EQ(velMorlToString(velMorlAdd(fa, 1)), "function a() { [native code] }1");

    VelMorlCallable *max = velMorlMathFunction("max");
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->kind(), VelMorlCallable::Kind::Builtin);
    EXPECT_EQ(max->name(), "max");
    EXPECT_EQ(velMorlMathFunction("random"), nullptr);
    EXPECT_FALSE(velMorlMathConstant("TAU"));
}

TEST(ScriptOps, ArraysShareTheirElementsAndJoinWithoutLooping)
{
    VelMorlValue list = VelMorlValue::fromArray({1, "two"});
    VelMorlValue copy = list;
    copy.appendArrayItem(list); // the array now holds itself
    EXPECT_EQ(list.array().size(), 3u);
    EXPECT_EQ(velMorlToString(list), "1,two,");
    EXPECT_TRUE(velMorlStrictEquals(list, copy));
    EXPECT_FALSE(velMorlLooseEquals(list, VelMorlValue::fromArray({1, "two"})));
    EXPECT_TRUE(velMorlLooseEquals(VelMorlValue::fromArray({1, "two"}), "1,two"));
}

} // namespace
