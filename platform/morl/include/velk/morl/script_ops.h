#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <velk/global.h>
#include <velk/morl/value.h>

// The script language's conversions and operators, shared by the interpreter and the code that the document
// compiler generates, so that both compute exactly the same results. Operators whose result type is fixed
// return it as a plain C++ type (double, bool, int32_t, uint32_t); the number paths are inline.

namespace VelMorlOpsPrivate {
VEL_EXPORT double toNumberSlow(const VelMorlValue &value);
VEL_EXPORT bool toBooleanSlow(const VelMorlValue &value);
VEL_EXPORT VelMorlValue addSlow(const VelMorlValue &a, const VelMorlValue &b);
VEL_EXPORT bool looseEqualsSlow(const VelMorlValue &a, const VelMorlValue &b);
VEL_EXPORT bool strictEqualsSlow(const VelMorlValue &a, const VelMorlValue &b);
// 1 when a < b, 0 when not, -1 when either side is NaN (the language's "undefined" outcome).
VEL_EXPORT int lessThanSlow(const VelMorlValue &a, const VelMorlValue &b);
} // namespace VelMorlOpsPrivate

// ---- Number conversions ----

// ToInt32: the fraction is dropped toward zero, NaN and the infinities give 0, the rest wraps modulo 2^32 into
// the signed range. Also how a number is stored into an int property.
inline std::int32_t velMorlToInt32(double d)
{
    if (d > -2147483649.0 && d < 2147483648.0) // NaN fails both
        return std::int32_t(d);
    if (!std::isfinite(d))
        return 0;
    double m = std::fmod(std::trunc(d), 4294967296.0); // exact
    if (m < 0)
        m += 4294967296.0;
    return std::int32_t(std::uint32_t(m));
}

// ToUint32: as ToInt32, into the unsigned range.
inline std::uint32_t velMorlToUInt32(double d) { return std::uint32_t(velMorlToInt32(d)); }

// The number's text exactly as the language's String(number) gives it: "NaN", "Infinity", "-Infinity", "0" for
// both zeros, plain digits up to 1e21, else the shortest round-trip digits with an exponent ("1e+21",
// "1.5e-7").
VEL_EXPORT std::string velMorlNumberToString(double d);
VEL_EXPORT void velMorlAppendNumber(std::string &out, double d);
// StringToNumber: surrounding white space and line terminators are ignored; empty text gives 0; decimal
// literals with an optional sign, fraction and exponent, "Infinity" with an optional sign, and unsigned
// 0x/0o/0b integers; anything else gives NaN.
VEL_EXPORT double velMorlStringToNumber(std::string_view text);

// ---- Value conversions ----

inline double velMorlToNumber(const VelMorlValue &v)
{
    if (v.isNumber()) [[likely]]
        return v.number();
    return VelMorlOpsPrivate::toNumberSlow(v);
}

// Truthiness: false for undefined, null, false, ±0, NaN and ""; true for everything else, objects included.
inline bool velMorlToBoolean(const VelMorlValue &v)
{
    if (v.isBool())
        return v.boolean();
    if (v.isNumber())
        return v.number() == v.number() && v.number() != 0;
    return VelMorlOpsPrivate::toBooleanSlow(v);
}

// ToString. Objects give their class name; arrays their elements' strings joined with "," (undefined and null
// as empty); callables "function NAME() { [native code] }"; colours "#rrggbb" when opaque, else "#aarrggbb"
// (lower case; an invalid colour gives "#000000"); URLs their text; fonts their print form. Text longer than
// VelMorlValue::maxStringLength is cut there.
VEL_EXPORT std::string velMorlToString(const VelMorlValue &v);
// The same as a String value; a string is passed on without a copy. Undefined where the text would be longer
// than a string may be (the language's RangeError, for the caller to raise).
VEL_EXPORT VelMorlValue velMorlToStringValue(const VelMorlValue &v);
// ToPrimitive: primitives as they are, every object-like value as its ToString.
VEL_EXPORT VelMorlValue velMorlToPrimitive(const VelMorlValue &v);

// ---- Operators ----

// a + b: concatenation when either side is a string after ToPrimitive, else numeric addition. A concatenation
// longer than VelMorlValue::maxStringLength gives undefined (the language's RangeError, for the caller to
// raise).
inline VelMorlValue velMorlAdd(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.isNumber() && b.isNumber()) [[likely]]
        return VelMorlValue(a.number() + b.number());
    return VelMorlOpsPrivate::addSlow(a, b);
}
inline double velMorlSubtract(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlToNumber(a) - velMorlToNumber(b);
}
inline double velMorlMultiply(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlToNumber(a) * velMorlToNumber(b);
}
inline double velMorlDivide(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlToNumber(a) / velMorlToNumber(b);
}
// The remainder takes the dividend's sign; x % 0, Infinity % x give NaN; x % Infinity gives x.
inline double velMorlRemainder(double a, double b) { return std::fmod(a, b); }
inline double velMorlRemainder(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlRemainder(velMorlToNumber(a), velMorlToNumber(b));
}

// Unary - + ! ~ and typeof.
inline double velMorlNegate(const VelMorlValue &v) { return -velMorlToNumber(v); }
inline double velMorlUnaryPlus(const VelMorlValue &v) { return velMorlToNumber(v); }
inline bool velMorlNot(const VelMorlValue &v) { return !velMorlToBoolean(v); }
inline std::int32_t velMorlBitNot(double d) { return ~velMorlToInt32(d); }
inline std::int32_t velMorlBitNot(const VelMorlValue &v) { return velMorlBitNot(velMorlToNumber(v)); }
// "undefined", "object" (null, objects, arrays, value types), "boolean", "number", "string", "function".
VEL_EXPORT std::string_view velMorlTypeof(const VelMorlValue &v);

// Bitwise operators: operands through ToInt32 (ToUint32 for the left side of >>>); shift counts use their low
// five bits.
inline std::int32_t velMorlBitAnd(double a, double b) { return velMorlToInt32(a) & velMorlToInt32(b); }
inline std::int32_t velMorlBitOr(double a, double b) { return velMorlToInt32(a) | velMorlToInt32(b); }
inline std::int32_t velMorlBitXor(double a, double b) { return velMorlToInt32(a) ^ velMorlToInt32(b); }
inline std::int32_t velMorlShiftLeft(double a, double b)
{
    return std::int32_t(std::uint32_t(velMorlToInt32(a)) << (velMorlToUInt32(b) & 31));
}
inline std::int32_t velMorlShiftRight(double a, double b) { return velMorlToInt32(a) >> (velMorlToUInt32(b) & 31); }
inline std::uint32_t velMorlShiftRightUnsigned(double a, double b)
{
    return velMorlToUInt32(a) >> (velMorlToUInt32(b) & 31);
}
inline std::int32_t velMorlBitAnd(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlBitAnd(velMorlToNumber(a), velMorlToNumber(b));
}
inline std::int32_t velMorlBitOr(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlBitOr(velMorlToNumber(a), velMorlToNumber(b));
}
inline std::int32_t velMorlBitXor(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlBitXor(velMorlToNumber(a), velMorlToNumber(b));
}
inline std::int32_t velMorlShiftLeft(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlShiftLeft(velMorlToNumber(a), velMorlToNumber(b));
}
inline std::int32_t velMorlShiftRight(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlShiftRight(velMorlToNumber(a), velMorlToNumber(b));
}
inline std::uint32_t velMorlShiftRightUnsigned(const VelMorlValue &a, const VelMorlValue &b)
{
    return velMorlShiftRightUnsigned(velMorlToNumber(a), velMorlToNumber(b));
}

// ---- Comparison ----

// < > <= >=: two strings compare by UTF-16 code units; otherwise both sides as numbers, false whenever
// either is NaN.
inline bool velMorlLessThan(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.isNumber() && b.isNumber())
        return a.number() < b.number();
    return VelMorlOpsPrivate::lessThanSlow(a, b) == 1;
}
inline bool velMorlGreaterThan(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.isNumber() && b.isNumber())
        return a.number() > b.number();
    return VelMorlOpsPrivate::lessThanSlow(b, a) == 1;
}
inline bool velMorlLessEqual(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.isNumber() && b.isNumber())
        return a.number() <= b.number();
    return VelMorlOpsPrivate::lessThanSlow(b, a) == 0;
}
inline bool velMorlGreaterEqual(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.isNumber() && b.isNumber())
        return a.number() >= b.number();
    return VelMorlOpsPrivate::lessThanSlow(a, b) == 0;
}

// == (and != as its negation): null and undefined equal each other and nothing else; a number and a string
// compare as numbers; a boolean compares as its number; an object-like value against a number or a string
// compares as its ToPrimitive; two object-like values are equal when they are the same object, array or
// callable, or two variants of the same type and value (two colours compare their colours).
inline bool velMorlLooseEquals(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.isNumber() && b.isNumber())
        return a.number() == b.number();
    return VelMorlOpsPrivate::looseEqualsSlow(a, b);
}
// === (and !== as its negation): same type and value, no conversion; NaN is unequal to itself, +0 equals -0;
// variants need the same type and value.
inline bool velMorlStrictEquals(const VelMorlValue &a, const VelMorlValue &b)
{
    if (a.isNumber() && b.isNumber())
        return a.number() == b.number();
    return VelMorlOpsPrivate::strictEqualsSlow(a, b);
}
inline bool velMorlLooseNotEquals(const VelMorlValue &a, const VelMorlValue &b) { return !velMorlLooseEquals(a, b); }
inline bool velMorlStrictNotEquals(const VelMorlValue &a, const VelMorlValue &b) { return !velMorlStrictEquals(a, b); }

// ---- The rest of the operator list (<velk/morl/operators.h>) ----

// `void x`: undefined, once x is evaluated.
inline VelMorlValue velMorlVoid(const VelMorlValue &) { return {}; }
// ++ and --, on the target's value through ToNumber.
inline double velMorlIncrement(double d) { return d + 1; }
inline double velMorlDecrement(double d) { return d - 1; }

// What an operator without an evaluation gives: running it is a TypeError.
struct VelMorlNoOperation
{};
// `in` and `instanceof` look into objects, which script values do not expose.
inline VelMorlNoOperation velMorlIn(const VelMorlValue &, const VelMorlValue &) { return {}; }
inline VelMorlNoOperation velMorlInstanceof(const VelMorlValue &, const VelMorlValue &) { return {}; }

// && || ??: whether the left operand is the result (else the right one is evaluated and is).
inline bool velMorlAndKeepsLeft(const VelMorlValue &left) { return !velMorlToBoolean(left); }
inline bool velMorlOrKeepsLeft(const VelMorlValue &left) { return velMorlToBoolean(left); }
inline bool velMorlCoalesceKeepsLeft(const VelMorlValue &left) { return !left.isNullOrUndefined(); }
