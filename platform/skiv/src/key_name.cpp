/*
 * Turns a key name into a key code and the text it types. The table of named keys is searched
 * first, by exact spelling; any other name must be exactly one printable UTF-8 character.
 */
#include "key_name.h"

#include <array>
#include <utility>

#include <locale.h>
#include <wctype.h>

#include <velk/utf8.h>
#include <velk/skiv/namespace.h>

namespace {

using Ns = VelSkivNamespace;

// The size must equal the number of entries: spare elements would have empty names and match an
// empty input.
constexpr std::array<std::pair<std::string_view, int>, 16> namedKeys = {{
    {"Tab", Ns::Key_Tab},
    {"Backtab", Ns::Key_Backtab},
    {"Escape", Ns::Key_Escape},
    {"Return", Ns::Key_Return},
    {"Enter", Ns::Key_Enter},
    {"Space", Ns::Key_Space},
    {"Up", Ns::Key_Up},
    {"Down", Ns::Key_Down},
    {"Left", Ns::Key_Left},
    {"Right", Ns::Key_Right},
    {"Home", Ns::Key_Home},
    {"End", Ns::Key_End},
    {"PageUp", Ns::Key_PageUp},
    {"PageDown", Ns::Key_PageDown},
    {"Backspace", Ns::Key_Backspace},
    {"Delete", Ns::Key_Delete},
}};

// Character classes and case from the Unicode tables of the C.UTF-8 locale, whatever locale the process runs
// in; without that locale, ASCII only.
locale_t unicodeLocale()
{
    // Created once and kept for the life of the process. newlocale returns null if the locale is
    // missing, which selects the ASCII branches below.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return locale;
}

bool isPrintable(char32_t c)
{
    if (const locale_t locale = unicodeLocale())
        return iswprint_l(wint_t(c), locale);
    return c >= 0x20 && c < 0x7f;
}

char32_t upperCase(char32_t c)
{
    if (const locale_t locale = unicodeLocale())
        return char32_t(towupper_l(wint_t(c), locale));
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

} // namespace

std::optional<VelSkivNamedKey> velSkivKeyFromName(std::string_view name)
{
    for (const auto &[keyName, key] : namedKeys)
        if (name == keyName)
            return VelSkivNamedKey{key, key == Ns::Key_Space ? " " : ""};
    if (name.empty())
        return std::nullopt;
    std::size_t at = 0;
    bool broken = false;
    const char32_t c = velUtf8NextCodePoint(name, at, &broken);
    // Decoding must use up the whole name, so "ab" is refused. Both "a" and "A" give key 65, but
    // the text keeps the case as written.
    if (broken || at != name.size() || !isPrintable(c))
        return std::nullopt;
    return VelSkivNamedKey{int(upperCase(c)), std::string(name)};
}
