#pragma once

#include <velk/skiv/animation.h>

// Waits `duration` milliseconds (250 by default).
class VEL_EXPORT VelSkivPauseAnimation : public VelSkivAbstractAnimation
{
    VEL_OBJECT(VelSkivPauseAnimation)

public:
    using VelSkivAbstractAnimation::VelSkivAbstractAnimation;

    int duration() const { return m_duration; }
    void setDuration(int duration);
    double loopDuration() const override;

protected:
    enum Signal { DurationChanged };
    void updateCurrentTime(double) override {}

private:
    int m_duration = 250;
};
