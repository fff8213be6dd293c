/*
 * Converts between colour text and VelColor. Text after a "#" is read as hex digits, any other
 * text is looked up as a keyword, and text that fits neither gives a default-constructed VelColor.
 * name() writes eight digits, alpha first, a form fromString reads back.
 */
#include <velk/color.h>

#include "ascii.h"
#include "color_names.h"

namespace {

// The text of a colour after its "#": one to four hex digits per channel.
VelColor fromHex(std::string_view digits)
{
    const std::size_t n = digits.size();
    const bool withAlpha = n == 8;
    if (n != 3 && n != 6 && n != 8 && n != 9 && n != 12)
        return {};
    const std::size_t perChannel = withAlpha ? 2 : n / 3;

    std::uint32_t channels[4] = {0xff, 0, 0, 0};
    // Without alpha the loop starts at red, and channels[0] keeps 0xff, opaque.
    for (std::size_t c = withAlpha ? 0 : 1, at = 0; c < 4; ++c) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < perChannel; ++i, ++at) {
            const int d = velHexDigitValue(digits[at]);
            if (d < 0)
                return {};
            value = value << 4 | std::uint32_t(d);
        }
        // One digit repeats itself (#F00 is #FF0000); three and four digits keep their high 8 bits.
        switch (perChannel) {
        case 1: value *= 0x11; break;
        case 3: value >>= 4; break;
        case 4: value >>= 8; break;
        default: break;
        }
        channels[c] = value;
    }
    return VelColor::fromArgb(int(channels[0]), int(channels[1]), int(channels[2]), int(channels[3]));
}

} // namespace

VelColor VelColor::fromString(std::string_view text)
{
    if (text.empty())
        return {};
    if (text.front() == '#')
        return fromHex(text.substr(1));
    // Tests whether a value was found, so "transparent", whose value is 0, still counts.
    if (const auto argb = velColorByName(text))
        return VelColor(*argb);
    return {};
}

std::string VelColor::name() const
{
    if (!m_valid)
        return {};
    // Index 0 keeps its "#"; the digits fill 8 down to 1, lowest first.
    std::string text(9, '#');
    for (int i = 0; i < 8; ++i)
        text[std::size_t(8 - i)] = velUpperHexDigits[(m_argb >> (4 * i)) & 0xf];
    return text;
}
