#pragma once

#include <cstddef>
#include <string_view>

// Character helpers for the parsers of the core layer, which work on ASCII whatever the locale.

constexpr char velAsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr bool velAsciiEqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (velAsciiLower(a[i]) != velAsciiLower(b[i]))
            return false;
    }
    return true;
}

// The value of a hex digit of either case, or -1.
constexpr int velHexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

inline constexpr char velUpperHexDigits[] = "0123456789ABCDEF";
