#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <velk/global.h>
#include <velk/object.h>

// How a locale writes and reads integers: its name, the minus sign and the separator between groups of three
// digits. The known locales are "C" (no separator), "en_US" and "en_GB" (","), "de_DE" (".") and "fr_FR"
// (U+202F); any other name stands for "C". Locales are shared and live as long as the process, so that an
// object can hand out its locale without owning one; documents read `name`.
class VEL_EXPORT VelSkivLocale : public VelObject
{
    VEL_OBJECT(VelSkivLocale)

public:
    // The locale of a name; "C" for an unknown or empty one.
    static VelSkivLocale *fromName(std::string_view name);

    const std::string &name() const { return m_name; }
    const std::string &groupSeparator() const { return m_groupSeparator; }
    // The integer with a minus sign when negative and the group separator between groups of three digits.
    std::string toString(long long value) const;
    // The integer that a text gives: an optional sign, then digits, with the group separator between them or
    // not at all; nothing for any other text, or one beyond the range of long long.
    std::optional<long long> toInteger(std::string_view text) const;

private:
    VelSkivLocale(std::string name, std::string groupSeparator);

    std::string m_name;
    std::string m_groupSeparator;
};
