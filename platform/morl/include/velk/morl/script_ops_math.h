#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include <velk/global.h>

class VelMorlCallable;

// The language's Math functions on numbers, for generated code and for the interpreter's built-ins alike.
// Where the C library differs from the language (pow, round, max/min on zeros and NaN), these follow the
// language.

// Largest of the arguments: -Infinity for none, NaN when any is NaN, +0 counts as larger than -0.
inline double velMorlMathMax(std::span<const double> xs)
{
    double r = -std::numeric_limits<double>::infinity();
    for (double x : xs) {
        if (x != x)
            return x;
        if (x > r || (x == 0 && r == 0 && !std::signbit(x)))
            r = x;
    }
    return r;
}
inline double velMorlMathMax(std::initializer_list<double> xs)
{
    return velMorlMathMax(std::span<const double>(xs.begin(), xs.size()));
}

// Smallest of the arguments: +Infinity for none, NaN when any is NaN, -0 counts as smaller than +0.
inline double velMorlMathMin(std::span<const double> xs)
{
    double r = std::numeric_limits<double>::infinity();
    for (double x : xs) {
        if (x != x)
            return x;
        if (x < r || (x == 0 && r == 0 && std::signbit(x)))
            r = x;
    }
    return r;
}
inline double velMorlMathMin(std::initializer_list<double> xs)
{
    return velMorlMathMin(std::span<const double>(xs.begin(), xs.size()));
}

// Nearest integer, halves toward +Infinity; -0.5 <= x < 0 gives -0. Exact for every double (no x + 0.5).
inline double velMorlMathRound(double x)
{
    if (!std::isfinite(x) || x == 0)
        return x;
    if (x < 0 && x >= -0.5)
        return -0.0;
    double r = std::floor(x);
    return x - r >= 0.5 ? r + 1 : r; // x - floor(x) is exact
}

// x to the power y; unlike the C library, a NaN exponent always gives NaN, and so does ±1 to ±Infinity.
inline double velMorlMathPow(double x, double y)
{
    if (y != y || (std::isinf(y) && (x == 1 || x == -1)))
        return std::numeric_limits<double>::quiet_NaN();
    return std::pow(x, y);
}

// -1, +1, or the argument itself for ±0 and NaN.
inline double velMorlMathSign(double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : x; }

// Square root of the sum of squares: +Infinity when any argument is infinite (even beside NaN), 0 for none.
VEL_EXPORT double velMorlMathHypot(std::span<const double> xs);

inline double velMorlMathAbs(double x) { return std::fabs(x); }
inline double velMorlMathFloor(double x) { return std::floor(x); }
inline double velMorlMathCeil(double x) { return std::ceil(x); }
inline double velMorlMathTrunc(double x) { return std::trunc(x); }
inline double velMorlMathSqrt(double x) { return std::sqrt(x); }
inline double velMorlMathSin(double x) { return std::sin(x); }
inline double velMorlMathCos(double x) { return std::cos(x); }
inline double velMorlMathTan(double x) { return std::tan(x); }
inline double velMorlMathAsin(double x) { return std::asin(x); }
inline double velMorlMathAcos(double x) { return std::acos(x); }
inline double velMorlMathAtan(double x) { return std::atan(x); }
inline double velMorlMathAtan2(double y, double x) { return std::atan2(y, x); }
inline double velMorlMathExp(double x) { return std::exp(x); }
inline double velMorlMathLog(double x) { return std::log(x); }

// The Math functions, from which the interpreter's built-ins and the document compiler's inline calls are both
// made: X(name, function, arity), arity 1 or 2 (the first arguments through ToNumber, NaN when missing) or 0
// for any number (all of them through ToNumber, as a span).
#define VEL_MORL_MATH_FUNCTIONS(X) \
    X(abs, velMorlMathAbs, 1)      \
    X(acos, velMorlMathAcos, 1)    \
    X(asin, velMorlMathAsin, 1)    \
    X(atan, velMorlMathAtan, 1)    \
    X(atan2, velMorlMathAtan2, 2)  \
    X(ceil, velMorlMathCeil, 1)    \
    X(cos, velMorlMathCos, 1)      \
    X(exp, velMorlMathExp, 1)      \
    X(floor, velMorlMathFloor, 1)  \
    X(hypot, velMorlMathHypot, 0)  \
    X(log, velMorlMathLog, 1)      \
    X(max, velMorlMathMax, 0)      \
    X(min, velMorlMathMin, 0)      \
    X(pow, velMorlMathPow, 2)      \
    X(round, velMorlMathRound, 1)  \
    X(sign, velMorlMathSign, 1)    \
    X(sin, velMorlMathSin, 1)      \
    X(sqrt, velMorlMathSqrt, 1)    \
    X(tan, velMorlMathTan, 1)      \
    X(trunc, velMorlMathTrunc, 1)

// The interpreter's view of the Math object: its functions as callables (arguments through ToNumber, missing
// ones undefined, so NaN) and its constants (PI, E, LN2, LN10, LOG2E, LOG10E, SQRT2, SQRT1_2). Unknown names
// give null and nullopt.
VEL_EXPORT VelMorlCallable *velMorlMathFunction(std::string_view name);
VEL_EXPORT std::optional<double> velMorlMathConstant(std::string_view name);
