/*
 * Adds a duration property to the abstract animation and reports it as the length of one loop.
 */
#include <velk/skiv/pause_animation.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivPauseAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPauseAnimation>("VelSkivPauseAnimation", &VelSkivAbstractAnimation::staticMetaObject)
        .signals({VEL_SKIV_PAUSE_ANIMATION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("duration", &VelSkivPauseAnimation::duration, &VelSkivPauseAnimation::setDuration, "durationChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPauseAnimation, VelSkivAbstractAnimation)

void VelSkivPauseAnimation::setDuration(int duration)
{
    velUpdateProperty(this, DurationChanged, m_duration, duration);
}

// A negative duration is stored and read back as it was set, but takes no time here: -100 gives 0.
double VelSkivPauseAnimation::loopDuration() const { return std::max(m_duration, 0); }
