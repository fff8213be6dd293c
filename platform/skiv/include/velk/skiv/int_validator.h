#pragma once

#include <climits>
#include <string>

#include <velk/skiv/validator.h>

class VelSkivLocale;

// Integers between bottom and top, written as the locale that `locale` names writes them (VelSkivLocale). A
// text is acceptable when it is such an integer within the range; intermediate when typing can still make it
// one (empty, a lone sign that the range allows, or a number short of the range that more digits may bring
// into it); invalid otherwise.
class VEL_EXPORT VelSkivIntValidator : public VelSkivValidator
{
    VEL_OBJECT(VelSkivIntValidator)

public:
    explicit VelSkivIntValidator(VelObject *parent = nullptr);
    ~VelSkivIntValidator() override;

    int bottom() const { return m_bottom; }
    void setBottom(int bottom);
    int top() const { return m_top; }
    void setTop(int top);
    const std::string &localeName() const { return m_localeName; }
    void setLocaleName(const std::string &name);

    State validate(std::string_view text) const override;

protected:
#define VEL_SKIV_INT_VALIDATOR_SIGNALS(X) \
    X(BottomChanged, bottomChanged)       \
    X(TopChanged, topChanged)             \
    X(LocaleChanged, localeChanged)
    enum Signal { VEL_SKIV_INT_VALIDATOR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    int m_bottom = INT_MIN;
    int m_top = INT_MAX;
    std::string m_localeName;
    const VelSkivLocale *m_locale;
};
