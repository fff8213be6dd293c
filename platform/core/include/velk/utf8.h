#pragma once

#include <cstddef>
#include <string_view>

#include <velk/global.h>

// The code point that starts at text[at] (at < text.size()), moving at past it. A broken sequence counts as
// one U+FFFD up to the byte that breaks it (the "maximal subpart" practice of Unicode), so one bad byte never
// hides the characters after it; *broken, when given, tells such a replacement from a U+FFFD in the text.
VEL_EXPORT char32_t velUtf8NextCodePoint(std::string_view text, std::size_t &at, bool *broken = nullptr);
