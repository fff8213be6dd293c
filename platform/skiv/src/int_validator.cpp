/*
 * Sorts typed text into acceptable, unfinished or hopeless for an integer range. validate parses
 * the text with m_locale, then compares the number and its digit count with m_bottom and m_top. A
 * setter that really changes a value calls notifyChanged, since an earlier verdict may no longer
 * hold.
 */
#include <velk/skiv/int_validator.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/locale.h>

const VelMetaObject VelSkivIntValidator::staticMetaObject =
    VelMetaObjectBuilder<VelSkivIntValidator>("VelSkivIntValidator", &VelSkivValidator::staticMetaObject)
        .signals({VEL_SKIV_INT_VALIDATOR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("bottom", &VelSkivIntValidator::bottom, &VelSkivIntValidator::setBottom, "bottomChanged")
        .property("top", &VelSkivIntValidator::top, &VelSkivIntValidator::setTop, "topChanged")
        .property("locale", &VelSkivIntValidator::localeName, &VelSkivIntValidator::setLocaleName, "localeChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivIntValidator, VelSkivValidator)

VelSkivIntValidator::VelSkivIntValidator(VelObject *parent)
    : VelSkivValidator(parent), m_locale(VelSkivLocale::fromName({}))
{}

VelSkivIntValidator::~VelSkivIntValidator() = default;

void VelSkivIntValidator::setBottom(int bottom)
{
    if (velUpdateProperty(this, BottomChanged, m_bottom, bottom))
        notifyChanged();
}

void VelSkivIntValidator::setTop(int top)
{
    if (velUpdateProperty(this, TopChanged, m_top, top))
        notifyChanged();
}

void VelSkivIntValidator::setLocaleName(const std::string &name)
{
    if (!velUpdateProperty(this, LocaleChanged, m_localeName, name))
        return;
    // Replaced before notifyChanged, so that a validation it sets off parses with the new locale.
    m_locale = VelSkivLocale::fromName(name);
    notifyChanged();
}

namespace {

// Dividing rather than negating also suits negative values, the lowest long long included; the
// sign is not counted.
int digitCount(long long value)
{
    int count = 1;
    for (value /= 10; value != 0; value /= 10)
        ++count;
    return count;
}

} // namespace

VelSkivValidator::State VelSkivIntValidator::validate(std::string_view text) const
{
    if (text.empty())
        return Intermediate;
    // A lone sign is unfinished only if the range has numbers on that side: with 0 to 99, "-" is
    // Invalid.
    if (text == "-")
        return m_bottom < 0 ? Intermediate : Invalid;
    if (text == "+")
        return m_top >= 0 ? Intermediate : Invalid;
    const std::optional<long long> value = m_locale->toInteger(text);
    if (!value)
        return Invalid;
    // With a range of -500 to 200, 300 is Intermediate: it is past the top, but a minus put in
    // front makes it fit. With 10 to 200, 201 is Invalid, while 5 may still become 50.
    const long long entered = *value;
    if (entered >= m_bottom && entered <= m_top)
        return Acceptable;
    // More digits than either end has can never come back into the range.
    if (digitCount(entered) > std::max(digitCount(m_bottom), digitCount(m_top)))
        return Invalid;
    // A number short of the range may reach it as digits follow: positive ones grow up to the top's side,
    // negative ones down to the bottom's.
    if (entered >= 0)
        return entered > m_top && -entered < m_bottom ? Invalid : Intermediate;
    return entered < m_bottom ? Invalid : Intermediate;
}
