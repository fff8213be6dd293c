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
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PAUSE_ANIMATION_SIGNALS(X) X(DurationChanged, durationChanged)
    enum Signal { VEL_SKIV_PAUSE_ANIMATION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void updateCurrentTime(double) override {}

private:
    int m_duration = 250;
};
