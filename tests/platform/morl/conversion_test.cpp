// Values assigned to typed properties convert as documents expect: int by ToInt32 (never rounded), real
// keeping NaN and -0, colours from colour text, URLs against the document, enumerations, checked object
// casts; a value that cannot convert warns with its place and changes nothing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace {

// The document for one property: `input` and, on line 5, the property's binding to it or its declaration.
std::string documentFor(std::string_view property)
{
    static const std::pair<std::string_view, std::string_view> lines[] = {
        {"i", "property int i: input"},
        {"r", "property real r: input"},
        {"b", "property bool b: input"},
        {"s", "property string s: input"},
        {"count", "count: input"},
        {"c", "property color c: \"blue\""},
        {"tint", "property color c: \"blue\""},
        {"u", "property url u: \"start.png\""},
    };
    std::string line;
    for (const auto &[name, text] : lines)
        if (name == property)
            line = text;
    return "import MorlTest\nItem {\n    id: root\n    property var input: 0\n    " + line + "\n}";
}

struct ConversionCase
{
    const char *input;    // assigned to `input`, or a whole assignment when it contains " = "
    const char *property; // read after it
    const char *expected; // printed
    const char *warning = nullptr;
};

void PrintTo(const ConversionCase &c, std::ostream *out) { *out << c.property << " from " << c.input; }

const ConversionCase conversionCases[] = {
    {"2147483648", "i", "-2147483648"},
    {"4294967297", "i", "1"},
    {"-2147483649", "i", "2147483647"},
    {"2.9", "i", "2"},
    {"-2.9", "i", "-2"},
    {"NaN", "i", "0"},
    {"-Infinity", "i", "0"},
    {"1e21 + 7", "count", "-559939584"},
    {"true", "count", "1"},
    {"NaN", "r", "NaN"},
    {"-0", "r", "-0"},
    {"0.1 + 0.2", "r", "0.30000000000000004"},
    {"-1 / Infinity", "r", "-0"},
    {"\"\"", "b", "false"},
    {"\"0\"", "b", "true"},
    {"NaN", "b", "false"},
    {"root", "b", "true"},
    {"1.5", "s", "\"1.5\""},
    {"-0", "s", "\"0\""},
    {"false", "s", "\"false\""},
    {"null", "s", "\"null\""},
    {"[1, null, 2.5]", "s", "\"1,,2.5\""},
    {"c = \"#80ff0000\"", "c", "#80FF0000"},
    {"c = \"red\"", "c", "#FFFF0000"},
    {"tint = c", "tint", "#FF0000FF"},
    {"u = \"images/x.png\"", "u", "DIR/images/x.png"},
    {"u = \"velres:/velk.dev/a.png\"", "u", "velres:/velk.dev/a.png"},
    {"mode = 5", "mode", "5"},
    {"mode = \"High\"", "mode", "5"},
    {"other = root", "other", "Item#root"},
    {"other = null", "other", "null"},
    // Refused: the property keeps its value.
    {"\"abc\"", "r", "0", "DIR/main.morl:5:19: Unable to assign string to real"},
    {"null", "i", "0", "DIR/main.morl:5:18: Unable to assign null to int"},
    {"c = \"no colour\"", "c", "#FF0000FF", "expression:1:1: Unable to assign string to color"},
    {"other = Helper", "other", "null", "expression:1:1: Unable to assign Helper to Item"},
    {"c = root", "c", "#FF0000FF", "expression:1:1: Unable to assign Item to color"},
};

class MorlConversions : public MorlRuntime, public ::testing::WithParamInterface<ConversionCase>
{};

TEST_P(MorlConversions, AssignedValue)
{
    const ConversionCase &c = GetParam();
    ASSERT_TRUE(load(documentFor(c.property))) << ::testing::PrintToString(errors());
    const std::string input = c.input;
    const std::string script = input.find(" = ") != std::string::npos ? input : "input = " + input;
    EXPECT_EQ(eval(script).rfind("error", 0), std::string::npos) << script;
    std::string value = eval(c.property);
    const std::string dir = VelUrl::fromLocalFile(directory.string()).toString() + "/";
    if (value.starts_with(dir))
        value = "DIR/" + value.substr(dir.size());
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(warnings(), c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, MorlConversions, ::testing::ValuesIn(conversionCases));

} // namespace
