#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Strings are UTF-8 inside while the language counts UTF-16 code units: a character beyond the BMP is two
// units, a lone surrogate is carried in its three-byte form, and a byte that is no UTF-8 reads as U+FFFD.

struct VelMorlUtf8Char
{
    char32_t codePoint;
    std::size_t bytes;
    // 1, or 2 for a character of a surrogate pair.
    std::size_t units() const { return codePoint >= 0x10000 ? 2 : 1; }
};

inline VelMorlUtf8Char velMorlDecodeUtf8(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || pos + length > text.size())
        return {0xFFFD, 1};
    char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80)
            return {0xFFFD, 1};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, length};
}

// The UTF-8 form of one code unit or BMP character (a surrogate alone in its three-byte form).
inline void velMorlAppendCodeUnit(std::string &out, char32_t unit)
{
    if (unit < 0x80) {
        out += char(unit);
    } else if (unit < 0x800) {
        out += char(0xC0 | (unit >> 6));
        out += char(0x80 | (unit & 0x3F));
    } else {
        out += char(0xE0 | (unit >> 12));
        out += char(0x80 | ((unit >> 6) & 0x3F));
        out += char(0x80 | (unit & 0x3F));
    }
}

// Appends text, joining a lone high surrogate at the end of out and a lone low one at the start of text into
// the character they make, so that equal strings keep equal bytes.
inline void velMorlAppendText(std::string &out, std::string_view text)
{
    const auto at = [](std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const std::size_t n = out.size();
    const bool endsHigh = n >= 3 && at(out, n - 3) == 0xED && (at(out, n - 2) & 0xF0) == 0xA0;
    if (endsHigh && text.size() >= 3 && at(text, 0) == 0xED && (at(text, 1) & 0xF0) == 0xB0) {
        const char32_t high = velMorlDecodeUtf8(out, out.size() - 3).codePoint;
        const char32_t low = velMorlDecodeUtf8(text, 0).codePoint;
        const char32_t cp = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
        out.resize(out.size() - 3);
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
        text.remove_prefix(3);
    }
    out += text;
}
