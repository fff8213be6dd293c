#include <velk/skiv/pause_animation.h>

#include <algorithm>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivPauseAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPauseAnimation>("VelSkivPauseAnimation", &VelSkivAbstractAnimation::staticMetaObject)
        .signals({VEL_SKIV_PAUSE_ANIMATION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("duration", &VelSkivPauseAnimation::duration, &VelSkivPauseAnimation::setDuration,
                  "durationChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPauseAnimation, VelSkivAbstractAnimation)

void VelSkivPauseAnimation::setDuration(int duration)
{
    if (duration == m_duration)
        return;
    m_duration = duration;
    velEmit(this, DurationChanged);
}

double VelSkivPauseAnimation::loopDuration() const
{
    return std::max(m_duration, 0);
}
