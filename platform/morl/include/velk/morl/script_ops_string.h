#pragma once

#include <span>
#include <string_view>

#include <velk/global.h>
#include <velk/morl/value.h>

// The string built-ins of the script language. Strings are UTF-8 inside while lengths and indices count UTF-16
// code units, as the language does: a character beyond the BMP counts two, either half of it read alone is a
// lone surrogate (kept in its three-byte form), and a byte that is no UTF-8 counts one.

// The length of a string value.
VEL_EXPORT double velMorlStringLength(const VelMorlValue &text);
// text[index] for a string value: the code unit at an integer index in range, as a string; else undefined.
VEL_EXPORT VelMorlValue velMorlStringIndex(const VelMorlValue &text, double index);
// A method called on a string value: true, with its result, for charAt, indexOf, substring and toString,
// arguments converted as the language converts them; false for any other name.
VEL_EXPORT bool velMorlCallStringMethod(const VelMorlValue &text, std::string_view name,
                                        std::span<const VelMorlValue> args, VelMorlValue &result);
