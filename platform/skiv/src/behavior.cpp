/*
 * Intercepts writes to a property and animates the property towards the written value. setTarget()
 * names the property; write() then prepares the animation with that value and drives it from the
 * behavior's own ticker. When there is nothing to animate with, or the behavior is disabled or not
 * yet complete, the value goes straight to the property.
 */
#include <velk/skiv/behavior.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivBehavior::staticMetaObject =
    VelMetaObjectBuilder<VelSkivBehavior>("VelSkivBehavior", &VelObject::staticMetaObject)
        .classInfo("DefaultProperty", "animation")
        .signals({VEL_SKIV_BEHAVIOR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("animation", &VelSkivBehavior::animation, &VelSkivBehavior::setAnimation, "animationChanged")
        .property("enabled", &VelSkivBehavior::isEnabled, &VelSkivBehavior::setEnabled, "enabledChanged")
        .readOnlyProperty("targetValue", &VelSkivBehavior::targetValue, "targetValueChanged")
        .build();

VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivBehavior, VelObject, VelMorlPropertyValueInterceptor, VelMorlParserStatus)

VelSkivBehavior::VelSkivBehavior(VelObject *parent) : VelObject(parent) {}

VelSkivBehavior::~VelSkivBehavior() = default;

void VelSkivBehavior::setAnimation(VelSkivAbstractAnimation *animation)
{
    if (animation == m_animation.data())
        return;
    // Ends a run of the previous animation; the property stays at the value reached so far.
    m_ticker.stop();
    m_animation = animation;
    if (animation)
        animation->setDriven(true);
    velEmit(this, AnimationChanged);
}

void VelSkivBehavior::setEnabled(bool enabled) { velUpdateProperty(this, EnabledChanged, m_enabled, enabled); }

void VelSkivBehavior::setTarget(VelObject *object, int propertyIndex)
{
    m_target = object;
    m_property = propertyIndex;
}

void VelSkivBehavior::writeNow(const VelVariant &value)
{
    if (VelObject *target = m_target.data())
        target->effectiveMetaObject()->property(m_property).write(target, value);
}

void VelSkivBehavior::write(const VelVariant &value)
{
    // Announced before the property itself changes, and also when the value is then written
    // without animation.
    if (!(value == m_targetValue)) {
        m_targetValue = value;
        velEmit(this, TargetValueChanged);
    }
    VelObject *target = m_target.data();
    VelSkivAbstractAnimation *animation = m_animation.data();
    if (!target || !animation || !m_enabled || !m_complete) {
        // A run still in progress would overwrite the value at its next tick.
        m_ticker.stop();
        writeNow(value);
        return;
    }
    // Nothing to do when idle and already there. During a run this test is skipped, because the
    // property may just be passing through the value on its way elsewhere.
    if (!m_ticker.isActive() && target->effectiveMetaObject()->property(m_property).read(target) == value)
        return;
    animation->setDriven(true);
    // The single action carries the target, the property and the value to reach. Preparing clears
    // the begun flag, so the new run begins afresh even if it interrupts another.
    animation->prepareRun({{target, m_property, value}}, false);
    VelPointer<VelSkivAbstractAnimation> guarded(animation);
    m_ticker.start(this, [guarded](double elapsed) {
        VelSkivAbstractAnimation *running = guarded.data();
        // The animation may be destroyed between ticks; returning true then ends the ticker.
        if (!running)
            return true;
        running->beginRun();
        const double total = running->totalDuration();
        running->setCurrentTime(std::min(elapsed, total));
        if (elapsed < total)
            return false;
        running->endRun();
        return true;
    });
}

void VelSkivBehavior::classBegin() { m_complete = false; }

// From here on writes are animated; the ones made during creation took effect at once.
void VelSkivBehavior::componentComplete() { m_complete = true; }
