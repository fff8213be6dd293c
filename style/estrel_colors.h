#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The accent colour (0xAARRGGBB) of each VelSkivEstrelStyle::Color, indexed by its value.
inline constexpr std::array<std::uint32_t, 20> estrelAccentColors = {
    0xFFA4C400, 0xFF60A917, 0xFF008A00, 0xFF00ABA9, 0xFF1BA1E2, 0xFF3E65FF, 0xFF6A00FF,
    0xFFAA00FF, 0xFFF472D0, 0xFFD80073, 0xFFA20025, 0xFFE51400, 0xFFFA6800, 0xFFF0A30A,
    0xFFE3C800, 0xFF825A2C, 0xFF6D8764, 0xFF647687, 0xFF76608A, 0xFF87794E,
};

// The palette of the style object, in the order of its properties: each colour's name and its value in the
// Light and in the Dark theme.
struct EstrelPaletteEntry
{
    const char *name;
    std::uint32_t light;
    std::uint32_t dark;
};

inline constexpr EstrelPaletteEntry estrelPalette[] = {
    {"altHighColor", 0xFFFFFFFF, 0xFF000000},           {"altLowColor", 0x33FFFFFF, 0x33000000},
    {"altMediumColor", 0x99FFFFFF, 0x99000000},         {"altMediumHighColor", 0xCCFFFFFF, 0xCC000000},
    {"altMediumLowColor", 0x66FFFFFF, 0x66000000},      {"baseHighColor", 0xFF000000, 0xFFFFFFFF},
    {"baseLowColor", 0x33000000, 0x33FFFFFF},           {"baseMediumColor", 0x99000000, 0x99FFFFFF},
    {"baseMediumHighColor", 0xCC000000, 0xCCFFFFFF},    {"baseMediumLowColor", 0x66000000, 0x66FFFFFF},
    {"chromeAltLowColor", 0xFF171717, 0xFFF2F2F2},      {"chromeBlackHighColor", 0xFF000000, 0xFF000000},
    {"chromeBlackLowColor", 0x33000000, 0x33000000},    {"chromeBlackMediumLowColor", 0x66000000, 0x66000000},
    {"chromeBlackMediumColor", 0xCC000000, 0xCC000000}, {"chromeDisabledHighColor", 0xFFCCCCCC, 0xFF333333},
    {"chromeDisabledLowColor", 0xFF7A7A7A, 0xFF858585}, {"chromeHighColor", 0xFFCCCCCC, 0xFF767676},
    {"chromeLowColor", 0xFFF2F2F2, 0xFF171717},         {"chromeMediumColor", 0xFFE6E6E6, 0xFF1F1F1F},
    {"chromeMediumLowColor", 0xFFF2F2F2, 0xFF2B2B2B},   {"chromeWhiteColor", 0xFFFFFFFF, 0xFFFFFFFF},
    {"listLowColor", 0x19000000, 0x19FFFFFF},           {"listMediumColor", 0x33000000, 0x33FFFFFF},
};

// The accent colour of the Color whose enumerator name is name, if it is one.
std::optional<std::uint32_t> estrelAccentByName(std::string_view name);
