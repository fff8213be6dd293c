#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include <velk/object.h>

// Whether a property's new value is its old one. NaN counts as equal to NaN, so that a binding that keeps giving
// NaN does not notify on every evaluation; -0 and 0 are equal, as the script language compares them.
template <typename T, typename U>
constexpr bool velSameValue(const T &a, const U &b)
{
    if constexpr (std::is_floating_point_v<T> && std::is_floating_point_v<U>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

// The common part of a setter: when value differs from field, stores it and emits sender's signal (a number
// from its signal list). True when it did, for what a setter does after notifying.
template <class C, typename T, typename U>
bool velUpdateProperty(C *sender, int signal, T &field, U &&value)
{
    if (velSameValue(field, value))
        return false;
    field = std::forward<U>(value);
    velEmit(sender, signal);
    return true;
}
