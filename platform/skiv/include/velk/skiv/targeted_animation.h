#pragma once

#include <optional>
#include <string>
#include <vector>

#include <velk/skiv/animation.h>

// Animations that change properties of objects. Which ones: `target` and `targets` with `property` and
// `properties` (comma-separated) when given; else the property the animation is declared on
// (`NumberAnimation on x`); else the actions of the transition or behaviour that runs it. Given targets or
// properties also pick among those actions: a target without properties takes the actions on it.
//
// Each change goes to the animation's own end value when it has one, else to its action's; a change with
// neither is left alone.
class VEL_EXPORT VelSkivTargetedAnimation : public VelSkivAbstractAnimation
{
    VEL_OBJECT(VelSkivTargetedAnimation)

public:
    explicit VelSkivTargetedAnimation(VelObject *parent = nullptr);
    ~VelSkivTargetedAnimation() override;

    VelObject *target() const { return m_target; }
    void setTarget(VelObject *target);
    VelMorlListProperty<VelObject> targets() const;
    const std::string &property() const { return m_property; }
    void setProperty(const std::string &property);
    const std::string &properties() const { return m_properties; }
    void setProperties(const std::string &properties);

    void prepareRun(const VelSkivAnimationActions &actions, bool reversed) override;
    using VelSkivAbstractAnimation::setTarget;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TARGETED_ANIMATION_SIGNALS(X) \
    X(TargetChanged, targetChanged)            \
    X(PropertyChanged, propertyChanged)        \
    X(PropertiesChanged, propertiesChanged)
    enum Signal { VEL_SKIV_TARGETED_ANIMATION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    struct Track
    {
        VelPointer<VelObject> target;
        int property = -1;
        VelVariant from;
        VelVariant to;
    };

    // The animation's own end value, if it has one.
    virtual std::optional<VelVariant> endValue() const = 0;
    std::vector<Track> &tracks() { return m_tracks; }
    const std::vector<Track> &tracks() const { return m_tracks; }
    static void write(const Track &track, const VelVariant &value);

private:
    void addTrack(VelObject *target, int property, const VelSkivAnimationActions &actions);

    VelPointer<VelObject> m_target;
    std::vector<VelObject *> m_targets;
    std::string m_property;
    std::string m_properties;
    std::vector<Track> m_tracks;
};
