#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include <velk/global.h>

// A module or type version, major.minor. The invalid version (major -1) stands for "no version given":
// an import without one sees the newest types.
struct VelMorlVersion
{
    int major = -1;
    int minor = -1;

    constexpr VelMorlVersion() = default;
    constexpr VelMorlVersion(int majorVersion, int minorVersion) : major(majorVersion), minor(minorVersion) {}

    constexpr bool isValid() const { return major >= 0; }
    // Versions in the "MORL.AddedInVersion" class info: major * 256 + minor.
    static constexpr VelMorlVersion fromEncoded(int value) { return {value >> 8, value & 0xff}; }
    constexpr int encoded() const { return major * 256 + minor; }

    constexpr auto operator<=>(const VelMorlVersion &) const = default;

    // "6.0"; empty for the invalid version.
    VEL_EXPORT std::string toString() const;
    // "MAJOR.MINOR", both decimal without sign; anything else gives none.
    VEL_EXPORT static std::optional<VelMorlVersion> parse(std::string_view text);
};
