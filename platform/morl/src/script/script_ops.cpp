// Conversions, equality and comparison of values other than two numbers (the inline paths cover those).

#include <velk/morl/script_ops.h>

#include <algorithm>
#include <limits>

#include <velk/object.h>

#include "script/utf8_text.h"
#include "script/value_text.h"

using Type = VelMorlValue::Type;

namespace {

// Arrays being joined, innermost last: an array met again inside itself joins as "".
using JoinStack = std::vector<const std::vector<VelMorlValue> *>;

// Appends v's ToString; false once out is longer than a string may be (out then holds part of it).
bool appendString(std::string &out, const VelMorlValue &v, JoinStack &stack)
{
    switch (v.type()) {
    case Type::Undefined: out += "undefined"; break;
    case Type::Null: out += "null"; break;
    case Type::Bool: out += v.boolean() ? "true" : "false"; break;
    case Type::Number: velMorlAppendNumber(out, v.number()); break;
    case Type::String:
        // Tested before appending, so an overlong string is not copied first. The other kinds
        // append and are caught by the size test at the end.
        if (out.size() + v.string().size() > VelMorlValue::maxStringLength)
            return false;
        velMorlAppendText(out, v.string());
        break;
    case Type::Object: out += v.object()->effectiveMetaObject()->className(); break;
    case Type::Function:
        out += "function ";
        out += v.callable()->name();
        out += "() { [native code] }";
        break;
    case Type::Array: {
        const auto &items = v.array();
        // Arrays are told apart by the address of their items, not by content. For an array a
        // holding 1, a and 2, the inner a adds nothing and the result is "1,,2".
        if (std::find(stack.begin(), stack.end(), &items) != stack.end())
            break;
        // Bounds the recursion, which would otherwise go as deep as the arrays are nested.
        if (stack.size() >= VelMorlValuePrivate::maxArrayNesting)
            return false;
        stack.push_back(&items);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i)
                out += ',';
            // Null and undefined items leave only their comma, although on their own they give
            // "null" and "undefined". A failure leaves the stack unpopped, which does no harm
            // because the callers then give up the whole text.
            if (!items[i].isNullOrUndefined() && !appendString(out, items[i], stack))
                return false;
        }
        // Removed once it is joined, so an array that occurs twice side by side, and not inside
        // itself, is written out both times.
        stack.pop_back();
        break;
    }
    case Type::Variant:
        VelMorlValuePrivate::appendVariantText(out, v.variant(), VelMorlValuePrivate::VariantTextForm::Script);
        break;
    case Type::Color:
        VelMorlValuePrivate::appendColorText(out, v.color(), VelMorlValuePrivate::VariantTextForm::Script);
        break;
    }
    return out.size() <= VelMorlValue::maxStringLength;
}

// Reads UTF-8 text as UTF-16 code units. Bytes that are not UTF-8 read as U+FFFD; encoded surrogates (as
// lone surrogates are carried in UTF-8) read as themselves.
class Utf16Reader
{
public:
    // pos must be the start of a character, as decoding begins right there.
    Utf16Reader(std::string_view text, std::size_t pos) : m_text(text), m_pos(pos) {}

    // The next code unit, or -1 at the end.
    int next()
    {
        // The second half of a surrogate pair, held back by the previous call. 0 can stand for
        // none because low surrogates begin at 0xDC00.
        if (m_low) {
            int unit = m_low;
            m_low = 0;
            return unit;
        }
        if (m_pos >= m_text.size())
            return -1;
        char32_t cp = decode();
        if (cp < 0x10000)
            return int(cp);
        // Splits the 20 bits above 0x10000 into two halves. U+1F600 leaves 0xF600: the low ten
        // bits, 0x200, give 0xDE00 for the next call, and the high bits, 0x3D, give 0xD83D now.
        m_low = 0xDC00 + int((cp - 0x10000) & 0x3FF);
        return 0xD800 + int((cp - 0x10000) >> 10);
    }

private:
    char32_t decode()
    {
        const VelMorlUtf8Char c = velMorlDecodeUtf8(m_text, m_pos);
        m_pos += c.bytes;
        return c.codePoint;
    }

    std::string_view m_text;
    std::size_t m_pos;
    int m_low = 0;
};

// Order of two strings by UTF-16 code units. UTF-8 bytes order by code point, which differs only where a
// supplementary character meets U+E000..U+FFFF, so bytes decide up to the first difference and code units
// from the character that holds it.
int compareUtf16(std::string_view a, std::string_view b)
{
    auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    std::size_t pos = std::size_t(ia - a.begin());
    // No difference before one of them ends: the strings are equal, or the shorter is a prefix of
    // the longer and comes first.
    if (ia == a.end() || ib == b.end())
        return ia == a.end() ? (ib == b.end() ? 0 : -1) : 1;
    auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // Goes back to the first byte of the character that differs. For C3 A9 against C3 A8 the
    // difference is in the second byte, and both readers start at C3. The bytes before pos are the
    // same in both strings, so one position serves both.
    while (pos > 0 && (continues(a[pos]) || continues(b[pos])))
        --pos;
    Utf16Reader ra(a, pos), rb(b, pos);
    // Ends at the first differing unit or when both readers give -1. U+E000 against U+10000 shows
    // why units are needed: the bytes EE and F0 put U+E000 first, but the units E000 and D800 put
    // it last.
    for (;;) {
        int ua = ra.next(), ub = rb.next();
        if (ua != ub)
            return ua < ub ? -1 : 1;
        if (ua < 0)
            return 0;
    }
}

bool variantsEqual(const VelMorlValue &a, const VelMorlValue &b)
{
    return a.sameReference(b) || a.variant() == b.variant();
}

} // namespace

// Gives text in every case. When appendString stops early, the part written so far is returned,
// cut to the longest allowed length; velMorlToStringValue gives undefined in that case instead.
std::string velMorlToString(const VelMorlValue &v)
{
    if (v.isString())
        return std::string(v.string());
    std::string out;
    JoinStack stack;
    appendString(out, v, stack);
    if (out.size() > VelMorlValue::maxStringLength)
        out.resize(VelMorlValue::maxStringLength);
    return out;
}

VelMorlValue velMorlToStringValue(const VelMorlValue &v)
{
    if (v.isString())
        return v;
    std::string out;
    JoinStack stack;
    return appendString(out, v, stack) ? VelMorlValue(out) : VelMorlValue();
}

VelMorlValue velMorlToPrimitive(const VelMorlValue &v)
{
    return v.isObjectLike() ? VelMorlValue(velMorlToString(v)) : v;
}

std::string_view velMorlTypeof(const VelMorlValue &v)
{
    switch (v.type()) {
    case Type::Undefined: return "undefined";
    case Type::Bool: return "boolean";
    case Type::Number: return "number";
    case Type::String: return "string";
    case Type::Function: return "function";
    // Covers null as well as objects, arrays, variants and colors.
    default: return "object";
    }
}

namespace VelMorlOpsPrivate {

double toNumberSlow(const VelMorlValue &v)
{
    switch (v.type()) {
    case Type::Undefined: return std::numeric_limits<double>::quiet_NaN();
    case Type::Null: return 0;
    case Type::Bool: return v.boolean() ? 1 : 0;
    case Type::Number: return v.number();
    case Type::String: return velMorlStringToNumber(v.string());
    // The remaining kinds are converted by way of their text, so an array holding only 5 becomes
    // "5" and then 5.
    default: return velMorlStringToNumber(velMorlToString(v));
    }
}

bool toBooleanSlow(const VelMorlValue &v)
{
    switch (v.type()) {
    case Type::Undefined:
    case Type::Null: return false;
    case Type::Bool: return v.boolean();
    // NaN is the one number that differs from itself, so the first test makes it false, as 0 and
    // -0 are by the second.
    case Type::Number: return v.number() == v.number() && v.number() != 0;
    case Type::String: return !v.string().empty();
    default: return true;
    }
}

// Adds as numbers unless either side is a string or object-like, in which case the texts are
// joined: true + null is 1 + 0 = 1, while 1 + "2" is "12". Both sides go into the same buffer, so
// the length limit applies to the joined text, and exceeding it gives undefined.
VelMorlValue addSlow(const VelMorlValue &a, const VelMorlValue &b)
{
    bool aText = a.isString() || a.isObjectLike();
    bool bText = b.isString() || b.isObjectLike();
    if (!aText && !bText)
        return VelMorlValue(toNumberSlow(a) + toNumberSlow(b));
    std::string out;
    JoinStack stack;
    if (!appendString(out, a, stack) || !appendString(out, b, stack))
        return {};
    return VelMorlValue(out);
}

// Each recursive step turns a boolean into a number or an object-like value into its text, so the
// recursion ends. For an array holding 1 against true, true becomes 1, the array becomes "1", and
// the last line compares 1 with 1.
bool looseEqualsSlow(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.type() == b.type())
        return strictEqualsSlow(a, b);
    // Has to come before any conversion: null converts to 0, yet null equals only null and
    // undefined, so null == 0 is false.
    if (a.isNullOrUndefined() || b.isNullOrUndefined())
        return a.isNullOrUndefined() && b.isNullOrUndefined();
    if (a.isBool())
        return looseEqualsSlow(VelMorlValue(a.boolean() ? 1 : 0), b);
    if (b.isBool())
        return looseEqualsSlow(a, VelMorlValue(b.boolean() ? 1 : 0));
    if (a.isObjectLike() && b.isObjectLike())
        return false; // different kinds of object are never the same object
    if (a.isObjectLike())
        return looseEqualsSlow(velMorlToPrimitive(a), b);
    if (b.isObjectLike())
        return looseEqualsSlow(a, velMorlToPrimitive(b));
    // One number, one string.
    return velMorlToNumber(a) == velMorlToNumber(b);
}

bool strictEqualsSlow(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Bool: return a.boolean() == b.boolean();
    // Plain floating-point equality, so NaN is not equal to itself and 0 equals -0.
    case Type::Number: return a.number() == b.number();
    case Type::String: return a.string() == b.string();
    case Type::Variant: return variantsEqual(a, b);
    case Type::Color: return a.color() == b.color();
    // Objects, functions and arrays are equal only by identity; two arrays with the same items are
    // different.
    default: return a.sameReference(b);
    }
}

// Gives 1 for less, 0 for not less and -1 when a NaN makes the two unordered, so a caller cannot
// treat the result as a plain boolean. Two strings compare as text, which puts "10" before "9"; if
// either side is not text, both become numbers, and 10 against "9" gives 0.
int lessThanSlow(const VelMorlValue &a, const VelMorlValue &b)
{
    VelMorlValue pa = velMorlToPrimitive(a);
    VelMorlValue pb = velMorlToPrimitive(b);
    if (pa.isString() && pb.isString())
        return compareUtf16(pa.string(), pb.string()) < 0;
    double x = velMorlToNumber(pa), y = velMorlToNumber(pb);
    if (x != x || y != y)
        return -1;
    return x < y;
}

} // namespace VelMorlOpsPrivate
