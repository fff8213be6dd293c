#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The ARGB value of an SVG colour keyword or "transparent", matched case-insensitively.
std::optional<std::uint32_t> velColorByName(std::string_view name);
