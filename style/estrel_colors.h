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

// The accent colour of the Color whose enumerator name is name, if it is one.
std::optional<std::uint32_t> estrelAccentByName(std::string_view name);
