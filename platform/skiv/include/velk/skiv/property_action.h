#pragma once

#include <velk/skiv/targeted_animation.h>

// Sets the properties at once to `value` (else to its actions' values).
class VEL_EXPORT VelSkivPropertyAction : public VelSkivTargetedAnimation
{
    VEL_OBJECT(VelSkivPropertyAction)

public:
    using VelSkivTargetedAnimation::VelSkivTargetedAnimation;

    VelVariant value() const { return m_value; }
    void setValue(const VelVariant &value);

    double loopDuration() const override { return 0; }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PROPERTY_ACTION_SIGNALS(X) X(ValueChanged, valueChanged)
    enum Signal { VEL_SKIV_PROPERTY_ACTION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void updateCurrentTime(double loopTime) override;
    std::optional<VelVariant> endValue() const override;

private:
    VelVariant m_value;
};
