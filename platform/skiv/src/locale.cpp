/*
 * Writes and reads whole numbers with a locale's digit grouping, for a small fixed set of locales.
 * fromName() hands out shared instances that callers must not delete; toString() and toInteger()
 * work from the instance's separator alone and change nothing.
 */
#include <velk/skiv/locale.h>

#include <array>
#include <limits>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivLocale::staticMetaObject =
    VelMetaObjectBuilder<VelSkivLocale>("VelSkivLocale", &VelObject::staticMetaObject)
        .readOnlyProperty("name", &VelSkivLocale::name)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivLocale, VelObject)

VelSkivLocale::VelSkivLocale(std::string name, std::string groupSeparator)
    : m_name(std::move(name)), m_groupSeparator(std::move(groupSeparator))
{}

VelSkivLocale *VelSkivLocale::fromName(std::string_view name)
{
    // Made once, on first use from any thread, and never changed.
    static const std::array<VelSkivLocale *, 5> locales = {
        new VelSkivLocale("C", ""),      new VelSkivLocale("en_US", ","),      new VelSkivLocale("en_GB", ","),
        new VelSkivLocale("de_DE", "."), new VelSkivLocale("fr_FR", "\u202F"),
    };
    for (VelSkivLocale *locale : locales)
        if (locale->name() == name)
            return locale;
    // An unknown name gets the first entry, "C", so the result is never null.
    return locales.front();
}

std::string VelSkivLocale::toString(long long value) const
{
    const unsigned long long magnitude = static_cast<unsigned long long>(value);
    // Negated as an unsigned number, because the most negative value has no positive counterpart
    // in long long.
    const std::string digits = std::to_string(value < 0 ? 0ULL - magnitude : magnitude);
    std::string result = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits left from it on:
        // 1234567 with a comma becomes 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += m_groupSeparator;
        result += digits[i];
    }
    return result;
}

std::optional<long long> VelSkivLocale::toInteger(std::string_view text) const
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Accumulated as a negative number, whose range holds the most negative value too.
    long long value = 0;
    bool afterDigit = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            // Tests before multiplying, as signed overflow is undefined. At -922337203685477580 a
            // further 8 just fits, while a 9 is refused.
            if (value < (std::numeric_limits<long long>::min() + digit) / 10)
                return std::nullopt;
            value = value * 10 - digit;
            afterDigit = true;
            ++at;
        } else if (afterDigit && !m_groupSeparator.empty() && text.substr(at).starts_with(m_groupSeparator) &&
                   at + m_groupSeparator.size() < text.size()) {
            // A separator counts only between two digits, so "1,,2" and "12," are refused. Group
            // sizes are not checked: "12,34" reads as 1234.
            afterDigit = false;
            at += m_groupSeparator.size();
        } else {
            return std::nullopt;
        }
    }
    // The magnitude 9223372036854775808 fits only with a minus sign.
    if (!negative && value == std::numeric_limits<long long>::min())
        return std::nullopt;
    return negative ? value : -value;
}
