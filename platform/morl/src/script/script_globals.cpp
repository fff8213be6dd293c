/*
 * Provides the script's global functions and its console output. Each global function is an entry
 * of a static table that pairs a name with a body taking the argument span; lookup returns a
 * pointer into that table, so the caller does not own it. Console output takes two steps: a method
 * name becomes an index, and the index then selects the message type for the joined arguments.
 */
#include "script/script_globals.h"

#include <cmath>
#include <limits>
#include <string>

#include <velk/log.h>
#include <velk/morl/script_ops.h>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmedStart(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

// Gives 0 to 35 for digits and letters of either case. The 99 for other characters is above the
// largest radix, 36, so parseInt stops at them with its ordinary comparison.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

// Reads as many digits as fit the radix and ignores the rest. "-0x1F" gives the sign -1, then
// radix 16 from the prefix, then 1 * 16 + 15 = 31, so -31. "12px" stops at p, whose value 25 is
// not below 10, and gives 12.
double parseInt(const VelMorlValue &text, const VelMorlValue &radixValue)
{
    std::string s = velMorlToString(text);
    // rest is a view into s, so s has to stay alive and unchanged while it is used.
    std::string_view rest = trimmedStart(s);
    double sign = 1;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        sign = rest.front() == '-' ? -1 : 1;
        rest.remove_prefix(1);
    }
    int radix = velMorlToInt32(velMorlToNumber(radixValue));
    // Radix 0 leaves the choice to the text: 16 after a 0x prefix, else 10. With an explicit 10
    // the prefix is not skipped, so "0x1F" stops at x and gives 0.
    if (radix == 0 || radix == 16) {
        if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
            rest.remove_prefix(2);
            radix = 16;
        }
    }
    if (radix == 0)
        radix = 10;
    if (radix < 2 || radix > 36)
        return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    // Tells a real zero, as in "0", from text without a single digit, which gives NaN.
    bool any = false;
    for (char c : rest) {
        const int d = digitValue(c);
        if (d >= radix)
            break;
        value = value * radix + d;
        any = true;
    }
    return any ? sign * value : std::numeric_limits<double>::quiet_NaN();
}

double parseFloat(const VelMorlValue &text)
{
    const std::string s = velMorlToString(text);
    const std::string_view rest = trimmedStart(s);
    // The longest prefix that is a decimal literal (or Infinity).
    std::size_t end = 0;
    if (end < rest.size() && (rest[end] == '-' || rest[end] == '+'))
        ++end;
    // The word is 8 characters long and end counts the optional sign, so "-Infinity!" passes on
    // its first 9 characters.
    if (rest.substr(end).starts_with("Infinity"))
        return velMorlStringToNumber(rest.substr(0, end + 8));
    const std::size_t digitsStart = end;
    while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9')
        ++end;
    if (end < rest.size() && rest[end] == '.') {
        ++end;
        while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9')
            ++end;
    }
    // Rejects a prefix without a digit, either nothing at all or a lone point. "5." and ".5" both
    // pass, being two characters long.
    if (end == digitsStart || (end == digitsStart + 1 && rest[digitsStart] == '.'))
        return std::numeric_limits<double>::quiet_NaN();
    if (end < rest.size() && (rest[end] == 'e' || rest[end] == 'E')) {
        // The exponent is scanned with its own index and joins the prefix only once a digit is
        // found, so "1e" and "1e+" both read as 1.
        std::size_t exponent = end + 1;
        if (exponent < rest.size() && (rest[exponent] == '-' || rest[exponent] == '+'))
            ++exponent;
        if (exponent < rest.size() && rest[exponent] >= '0' && rest[exponent] <= '9') {
            while (exponent < rest.size() && rest[exponent] >= '0' && rest[exponent] <= '9')
                ++exponent;
            end = exponent;
        }
    }
    return velMorlStringToNumber(rest.substr(0, end));
}

class GlobalFunction final : public VelMorlCallable
{
public:
    using Body = VelMorlValue (*)(std::span<const VelMorlValue> args);
    GlobalFunction(std::string_view name, Body body) : m_name(name), m_body(body) {}
    Kind kind() const override { return Kind::Builtin; }
    std::string_view name() const override { return m_name; }
    VelMorlValue call(const VelMorlValue &, std::span<const VelMorlValue> args) override { return m_body(args); }

private:
    // Only a view, so the text must outlive the object; the table below passes string literals.
    std::string_view m_name;
    Body m_body;
};

// An argument left out reads as undefined, so parseInt() works on the text "undefined" and gives
// NaN.
VelMorlValue arg(std::span<const VelMorlValue> args, std::size_t i)
{
    return i < args.size() ? args[i] : VelMorlValue();
}

// String and Number test for an empty list instead of using arg(), because String() is "" and
// Number() is 0, while an explicit undefined gives "undefined" and NaN.
GlobalFunction globals[] = {
    {"parseInt", [](std::span<const VelMorlValue> a) { return VelMorlValue(parseInt(arg(a, 0), arg(a, 1))); }},
    {"parseFloat", [](std::span<const VelMorlValue> a) { return VelMorlValue(parseFloat(arg(a, 0))); }},
    {"isNaN", [](std::span<const VelMorlValue> a) { return VelMorlValue(std::isnan(velMorlToNumber(arg(a, 0)))); }},
    {"isFinite",
     [](std::span<const VelMorlValue> a) { return VelMorlValue(bool(std::isfinite(velMorlToNumber(arg(a, 0))))); }},
    {"String",
     [](std::span<const VelMorlValue> a) { return a.empty() ? VelMorlValue("") : velMorlToStringValue(a[0]); }},
    {"Number", [](std::span<const VelMorlValue> a) { return VelMorlValue(a.empty() ? 0.0 : velMorlToNumber(a[0])); }},
    {"Boolean", [](std::span<const VelMorlValue> a) { return VelMorlValue(velMorlToBoolean(arg(a, 0))); }},
};

// The order must match the types table in velMorlConsoleMessage: "warn" is at index 3, which
// selects Warning there.
constexpr std::string_view consoleMethods[] = {"debug", "log", "info", "warn", "error"};

} // namespace

VelMorlCallable *velMorlGlobalFunction(std::string_view name)
{
    for (GlobalFunction &f : globals)
        if (f.name() == name)
            return &f;
    return nullptr;
}

int velMorlConsoleMethod(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(consoleMethods); ++i)
        if (consoleMethods[i] == name)
            return int(i);
    return -1;
}

void velMorlConsoleMessage(int method, std::span<const VelMorlValue> args)
{
    static constexpr VelMsgType types[] = {VelMsgType::Debug, VelMsgType::Debug, VelMsgType::Info, VelMsgType::Warning,
                                           VelMsgType::Critical};
    std::string text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i)
            text += ' ';
        text += velMorlToString(args[i]);
    }
    // A negative index, which velMorlConsoleMethod gives for an unknown name, logs as Debug. Other
    // indexes must be below the length of types.
    velMessage(types[method < 0 ? 0 : method], "default", text);
}
