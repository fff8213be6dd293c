#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <velk/global.h>

// A 32-bit ARGB colour, or the invalid colour.
class VEL_EXPORT VelColor
{
public:
    constexpr VelColor() = default;
    constexpr explicit VelColor(std::uint32_t argb) : m_argb(argb), m_valid(true) {}
    static constexpr VelColor fromArgb(int a, int r, int g, int b)
    {
        return VelColor((std::uint32_t(a & 0xff) << 24) | (std::uint32_t(r & 0xff) << 16) |
                        (std::uint32_t(g & 0xff) << 8) | std::uint32_t(b & 0xff));
    }

    // Accepts #RGB, #RRGGBB, #AARRGGBB, #RRRGGGBBB, #RRRRGGGGBBBB, the SVG colour keywords and
    // "transparent" (names case-insensitive). Anything else gives the invalid colour.
    static VelColor fromString(std::string_view text);

    constexpr bool isValid() const { return m_valid; }
    constexpr std::uint32_t argb() const { return m_argb; }
    constexpr int alpha() const { return int(m_argb >> 24); }
    constexpr int red() const { return int((m_argb >> 16) & 0xff); }
    constexpr int green() const { return int((m_argb >> 8) & 0xff); }
    constexpr int blue() const { return int(m_argb & 0xff); }
    constexpr double alphaF() const { return alpha() / 255.0; }

    // "#AARRGGBB" in upper-case hex; empty for the invalid colour.
    std::string name() const;

    constexpr bool operator==(const VelColor &other) const
    {
        return m_valid == other.m_valid && (!m_valid || m_argb == other.m_argb);
    }

private:
    std::uint32_t m_argb = 0;
    bool m_valid = false;
};
