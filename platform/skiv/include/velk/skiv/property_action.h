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
    enum Signal { ValueChanged };
    void updateCurrentTime(double loopTime) override;
    std::optional<VelVariant> endValue() const override;

private:
    VelVariant m_value;
};
