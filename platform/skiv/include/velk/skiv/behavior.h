#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/variant.h>
#include <velk/morl/parser_status.h>
#include <velk/morl/property_value_interceptor.h>
#include <velk/skiv/animation.h>

// `Behavior on x { NumberAnimation { } }`: every new value of the property is reached through the animation,
// from wherever the property is then. Values that arrive while the document is still being built, or while
// the behaviour is disabled or has no animation, are written at once.
class VEL_EXPORT VelSkivBehavior : public VelObject, public VelMorlPropertyValueInterceptor, public VelMorlParserStatus
{
    VEL_OBJECT(VelSkivBehavior)

public:
    explicit VelSkivBehavior(VelObject *parent = nullptr);
    ~VelSkivBehavior() override;

    VelSkivAbstractAnimation *animation() const { return m_animation; }
    void setAnimation(VelSkivAbstractAnimation *animation);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The value the property is going to.
    VelVariant targetValue() const { return m_targetValue; }

    void setTarget(VelObject *object, int propertyIndex) override;
    void write(const VelVariant &value) override;
    void classBegin() override;
    void componentComplete() override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_BEHAVIOR_SIGNALS(X)      \
    X(AnimationChanged, animationChanged) \
    X(EnabledChanged, enabledChanged)     \
    X(TargetValueChanged, targetValueChanged)
    enum Signal { VEL_SKIV_BEHAVIOR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void writeNow(const VelVariant &value);

    VelPointer<VelObject> m_target;
    int m_property = -1;
    VelPointer<VelSkivAbstractAnimation> m_animation;
    VelVariant m_targetValue;
    VelSkivAnimationTicker m_ticker;
    bool m_enabled = true;
    bool m_complete = true;
};
