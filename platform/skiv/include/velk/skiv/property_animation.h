#pragma once

#include <velk/color.h>
#include <velk/skiv/targeted_animation.h>

class VelSkivEasingCurve;

// Goes from `from` (else the value at the moment it begins) to `to` in `duration` milliseconds (250 by
// default) along `easing`. Numbers and colours are interpolated; other values jump at the end. A run keeps
// the length it began with: a duration bound to what the animation moves would otherwise change under it.
class VEL_EXPORT VelSkivPropertyAnimation : public VelSkivTargetedAnimation
{
    VEL_OBJECT(VelSkivPropertyAnimation)

public:
    explicit VelSkivPropertyAnimation(VelObject *parent = nullptr);
    ~VelSkivPropertyAnimation() override;

    int duration() const { return m_duration; }
    void setDuration(int duration);
    VelSkivEasingCurve *easing() const { return m_easing; }
    VelVariant from() const { return m_from; }
    void setFrom(const VelVariant &from);
    VelVariant to() const { return m_to; }
    void setTo(const VelVariant &to);

    double loopDuration() const override;

    // Interpolation at eased progress 0..1.
    static VelVariant interpolated(const VelVariant &from, const VelVariant &to, double progress);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PROPERTY_ANIMATION_SIGNALS(X) \
    X(DurationChanged, durationChanged)        \
    X(FromChanged, fromChanged)                \
    X(ToChanged, toChanged)
    enum Signal { VEL_SKIV_PROPERTY_ANIMATION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void begin() override;
    void updateCurrentTime(double loopTime) override;
    std::optional<VelVariant> endValue() const override;
    // The time the animation takes for its tracks, before loops.
    virtual double runLength() const;
    void changeFrom(const VelVariant &from);
    void changeTo(const VelVariant &to);

    VelVariant m_from;
    VelVariant m_to;

private:
    int m_duration = 250;
    double m_runLength = 0; // of the run in progress
    VelSkivEasingCurve *m_easing;
};

// A property animation over real numbers.
class VEL_EXPORT VelSkivNumberAnimation : public VelSkivPropertyAnimation
{
    VEL_OBJECT(VelSkivNumberAnimation)

public:
    using VelSkivPropertyAnimation::VelSkivPropertyAnimation;
    double from() const { return m_from.toDouble(); }
    void setFrom(double from) { changeFrom(VelVariant(from)); }
    double to() const { return m_to.toDouble(); }
    void setTo(double to) { changeTo(VelVariant(to)); }
};

// A property animation over colours, channel by channel.
class VEL_EXPORT VelSkivColorAnimation : public VelSkivPropertyAnimation
{
    VEL_OBJECT(VelSkivColorAnimation)

public:
    using VelSkivPropertyAnimation::VelSkivPropertyAnimation;
    VelColor from() const { return m_from.toColor(); }
    void setFrom(VelColor from) { changeFrom(VelVariant(from)); }
    VelColor to() const { return m_to.toColor(); }
    void setTo(VelColor to) { changeTo(VelVariant(to)); }
};

// A number animation whose length follows the distance: `velocity` units per second (200 by default), or
// `duration` when that is set (not -1, its default) and shorter.
class VEL_EXPORT VelSkivSmoothedAnimation : public VelSkivNumberAnimation
{
    VEL_OBJECT(VelSkivSmoothedAnimation)

public:
    explicit VelSkivSmoothedAnimation(VelObject *parent = nullptr);

    double velocity() const { return m_velocity; }
    void setVelocity(double velocity);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SMOOTHED_ANIMATION_SIGNALS(X) X(VelocityChanged, velocityChanged)
    enum Signal { VEL_SKIV_SMOOTHED_ANIMATION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    double runLength() const override;

private:
    double m_velocity = 200;
};
