#pragma once

#include <string>
#include <string_view>

// The bytes of text as the inside of a C++ string literal: printable ASCII as it is, every other byte (and the
// quote and the backslash) as a three-digit octal escape, which cannot run into the next character.
inline std::string velMorlcEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            out += '\\';
            out += char('0' + (byte >> 6));
            out += char('0' + ((byte >> 3) & 7));
            out += char('0' + (byte & 7));
        }
    }
    return out;
}
