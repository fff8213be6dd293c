/*
 * Animates target properties from a start to an end value. begin() fixes each track's start and
 * the length of the run, then updateCurrentTime() turns the loop time into eased progress and
 * writes the interpolated value to each track. The number and color classes put their own
 * accessors behind from and to, while the smoothed class works out its run length from distance
 * and velocity instead of taking the duration as it is.
 */
#include <velk/skiv/property_animation.h>

#include <algorithm>
#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/easing.h>

const VelMetaObject VelSkivPropertyAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPropertyAnimation>("VelSkivPropertyAnimation",
                                                   &VelSkivTargetedAnimation::staticMetaObject)
        .signals({VEL_SKIV_PROPERTY_ANIMATION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("duration", &VelSkivPropertyAnimation::duration, &VelSkivPropertyAnimation::setDuration,
                  "durationChanged")
        .readOnlyProperty("easing", &VelSkivPropertyAnimation::easing, nullptr, VelMetaProperty::Constant)
        .property("from", &VelSkivPropertyAnimation::from, &VelSkivPropertyAnimation::setFrom, "fromChanged")
        .property("to", &VelSkivPropertyAnimation::to, &VelSkivPropertyAnimation::setTo, "toChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPropertyAnimation, VelSkivTargetedAnimation)

const VelMetaObject VelSkivNumberAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivNumberAnimation>("VelSkivNumberAnimation", &VelSkivPropertyAnimation::staticMetaObject)
        .property("from", &VelSkivNumberAnimation::from, &VelSkivNumberAnimation::setFrom, "fromChanged")
        .property("to", &VelSkivNumberAnimation::to, &VelSkivNumberAnimation::setTo, "toChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivNumberAnimation, VelSkivPropertyAnimation)

const VelMetaObject VelSkivColorAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivColorAnimation>("VelSkivColorAnimation", &VelSkivPropertyAnimation::staticMetaObject)
        .property("from", &VelSkivColorAnimation::from, &VelSkivColorAnimation::setFrom, "fromChanged")
        .property("to", &VelSkivColorAnimation::to, &VelSkivColorAnimation::setTo, "toChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivColorAnimation, VelSkivPropertyAnimation)

const VelMetaObject VelSkivSmoothedAnimation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSmoothedAnimation>("VelSkivSmoothedAnimation",
                                                   &VelSkivNumberAnimation::staticMetaObject)
        .signals({VEL_SKIV_SMOOTHED_ANIMATION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("velocity", &VelSkivSmoothedAnimation::velocity, &VelSkivSmoothedAnimation::setVelocity,
                  "velocityChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSmoothedAnimation, VelSkivNumberAnimation)

VelSkivPropertyAnimation::VelSkivPropertyAnimation(VelObject *parent)
    : VelSkivTargetedAnimation(parent), m_easing(new VelSkivEasingCurve(this))
{}

VelSkivPropertyAnimation::~VelSkivPropertyAnimation() = default;

void VelSkivPropertyAnimation::setDuration(int duration)
{
    velUpdateProperty(this, DurationChanged, m_duration, duration);
}

void VelSkivPropertyAnimation::setFrom(const VelVariant &from) { changeFrom(from); }

void VelSkivPropertyAnimation::setTo(const VelVariant &to) { changeTo(to); }

void VelSkivPropertyAnimation::changeFrom(const VelVariant &from)
{
    velUpdateProperty(this, FromChanged, m_from, from);
}

void VelSkivPropertyAnimation::changeTo(const VelVariant &to) { velUpdateProperty(this, ToChanged, m_to, to); }

std::optional<VelVariant> VelSkivPropertyAnimation::endValue() const
{
    // Without a valid end value there is no end to report, which nullopt tells apart from a real
    // value.
    return m_to.isValid() ? std::optional<VelVariant>(m_to) : std::nullopt;
}

// A negative duration counts as no time at all.
double VelSkivPropertyAnimation::runLength() const { return std::max(m_duration, 0); }

// During a run the length that begin() kept applies, so a new duration does not make the progress
// jump; before and after a run the length is worked out afresh.
double VelSkivPropertyAnimation::loopDuration() const { return hasBegun() && !hasEnded() ? m_runLength : runLength(); }

void VelSkivPropertyAnimation::begin()
{
    // An explicit from wins over the property's present value. A track whose target is gone keeps
    // the start it had.
    for (Track &track : tracks()) {
        if (m_from.isValid())
            track.from = m_from;
        else if (VelObject *target = track.target.data())
            track.from = target->effectiveMetaObject()->property(track.property).read(target);
    }
    // Comes after the loop because the smoothed animation measures its distance from the starts
    // set there.
    m_runLength = runLength();
}

void VelSkivPropertyAnimation::updateCurrentTime(double loopTime)
{
    const double length = loopDuration();
    // A run without length is complete at once, which also avoids dividing by zero. Otherwise 150
    // of 200 gives 0.75, and a time past the end stays at 1.
    const double progress = length > 0 ? std::min(loopTime / length, 1.0) : 1.0;
    const double eased = m_easing->valueForProgress(progress);
    for (const Track &track : tracks())
        write(track, interpolated(track.from, track.to, eased));
}

namespace {

// Goes by the stored type alone, so a string that reads as a number is not one here.
bool isNumber(const VelVariant &value)
{
    switch (value.typeId()) {
    case VelMetaType::Int:
    case VelMetaType::UInt:
    case VelMetaType::Double: return true;
    default: return false;
    }
}

// Rounds to the nearest whole value: from 0 to 255 at 0.5 is 127.5, which becomes 128.
int channel(int from, int to, double progress) { return int(std::lround(from + (to - from) * progress)); }

} // namespace

VelVariant VelSkivPropertyAnimation::interpolated(const VelVariant &from, const VelVariant &to, double progress)
{
    // The end is returned as it is, with its own type and free of rounding.
    if (progress >= 1)
        return to;
    if (isNumber(from) && isNumber(to)) {
        const double a = from.toDouble();
        // The result is a double even between two integers: 10 to 20 at 0.25 gives 12.5.
        return VelVariant(a + (to.toDouble() - a) * progress);
    }
    bool fromColor = false;
    bool toColor = false;
    const VelColor a = from.toColor(&fromColor);
    const VelColor b = to.toColor(&toColor);
    // Numbers are kept out even if they convert to a color, so a number paired with a color is not
    // blended.
    if (fromColor && toColor && a.isValid() && b.isValid() && !isNumber(from) && !isNumber(to)) {
        return VelVariant(
            VelColor::fromArgb(channel(a.alpha(), b.alpha(), progress), channel(a.red(), b.red(), progress),
                               channel(a.green(), b.green(), progress), channel(a.blue(), b.blue(), progress)));
    }
    // Values that cannot be blended switch in one step: the start holds at progress 0 and the end
    // takes over as soon as progress is above it.
    return progress <= 0 ? from : to;
}

// --- smoothed ---

VelSkivSmoothedAnimation::VelSkivSmoothedAnimation(VelObject *parent) : VelSkivNumberAnimation(parent)
{
    // Negative means no time limit, since runLength() heeds a duration only from 0 up.
    setDuration(-1);
}

void VelSkivSmoothedAnimation::setVelocity(double velocity)
{
    velUpdateProperty(this, VelocityChanged, m_velocity, velocity);
}

double VelSkivSmoothedAnimation::runLength() const
{
    // The longest distance among the tracks; before the run begins, from the values the targets have now.
    double distance = 0;
    for (const Track &track : tracks()) {
        VelVariant from = track.from;
        if (!from.isValid())
            if (VelObject *target = track.target.data())
                from = m_from.isValid() ? m_from : target->effectiveMetaObject()->property(track.property).read(target);
        const double d = std::abs(track.to.toDouble() - from.toDouble());
        // An infinite or NaN distance is passed over so that it cannot spoil the length of the
        // whole run.
        if (std::isfinite(d))
            distance = std::max(distance, d);
    }
    // Velocity is in units per second and the length in milliseconds: a distance of 100 at
    // velocity 200 takes 500.
    double length = m_velocity > 0 ? distance / m_velocity * 1000 : 0;
    // The duration caps the time the velocity asks for, so 300 would cut those 500 to 300. It also
    // stands alone when the velocity is not positive; with neither, the length is 0 and the first
    // update writes the end.
    if (duration() >= 0 && (m_velocity <= 0 || duration() < length))
        length = duration();
    return length;
}
