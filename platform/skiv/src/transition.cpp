/*
 * Decides whether a change of state is animated by this transition, and runs its animations
 * together on one ticker. matches() compares the two state names with the from and to lists and
 * reports the direction, and run() prepares each animation for that direction before the ticker
 * starts. A run ends by itself in the ticker's callback, early but at its end values through
 * complete(), or where it stands through stop().
 */
#include <velk/skiv/transition.h>

#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/animation_group.h>

const VelMetaObject VelSkivTransition::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTransition>("VelSkivTransition", &VelObject::staticMetaObject)
        .classInfo("DefaultProperty", "animations")
        .signals({VEL_SKIV_TRANSITION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("from", &VelSkivTransition::from, &VelSkivTransition::setFrom, "fromChanged")
        .property("to", &VelSkivTransition::to, &VelSkivTransition::setTo, "toChanged")
        .property("reversible", &VelSkivTransition::reversible, &VelSkivTransition::setReversible, "reversibleChanged")
        .property("enabled", &VelSkivTransition::isEnabled, &VelSkivTransition::setEnabled, "enabledChanged")
        .readOnlyProperty("running", &VelSkivTransition::isRunning, "runningChanged")
        .readOnlyProperty("animations", &VelSkivTransition::animations)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTransition, VelObject)

VelSkivTransition::VelSkivTransition(VelObject *parent) : VelObject(parent) {}

VelSkivTransition::~VelSkivTransition() = default;

void VelSkivTransition::setFrom(const std::string &from) { velUpdateProperty(this, FromChanged, m_from, from); }

void VelSkivTransition::setTo(const std::string &to) { velUpdateProperty(this, ToChanged, m_to, to); }

void VelSkivTransition::setReversible(bool reversible)
{
    velUpdateProperty(this, ReversibleChanged, m_reversible, reversible);
}

void VelSkivTransition::setEnabled(bool enabled) { velUpdateProperty(this, EnabledChanged, m_enabled, enabled); }

VelMorlListProperty<VelSkivAbstractAnimation> VelSkivTransition::animations() const
{
    // The list property is given the address of m_animations to work on, which needs a non-const
    // object although the getter is const.
    auto *self = const_cast<VelSkivTransition *>(this);
    return VelMorlListProperty<VelSkivAbstractAnimation>(self, &self->m_animations);
}

// The order of addition is kept. Null must not be added, since run() dereferences each entry.
void VelSkivTransition::addAnimation(VelSkivAbstractAnimation *animation) { m_animations.push_back(animation); }

namespace {

// Takes a comma-separated list and ignores spaces around a name, so "a, b" names both "a" and "b".
// An entry of "*" matches whatever the state is.
bool namesState(const std::string &list, const std::string &state)
{
    std::string_view rest = list;
    while (true) {
        const std::size_t comma = rest.find(',');
        std::string_view name = rest.substr(0, comma);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (name == "*" || name == state)
            return true;
        if (comma == std::string_view::npos)
            return false;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace

// Forward is tried first and wins if both directions fit. With from "a" and to "b", going from "b"
// to "a" is Backward if the transition is reversible and NoMatch otherwise.
VelSkivTransition::Match VelSkivTransition::matches(const std::string &fromState, const std::string &toState) const
{
    if (!m_enabled)
        return NoMatch;
    if (namesState(m_from, fromState) && namesState(m_to, toState))
        return Forward;
    if (m_reversible && namesState(m_from, toState) && namesState(m_to, fromState))
        return Backward;
    return NoMatch;
}

void VelSkivTransition::setRunning(bool running) { velUpdateProperty(this, RunningChanged, m_running, running); }

void VelSkivTransition::run(const VelSkivAnimationActions &actions, bool reversed)
{
    // Ends an earlier run before the animations are prepared again, so that its ticker can't
    // advance them halfway through.
    stop();
    for (VelSkivAbstractAnimation *animation : m_animations) {
        animation->stop();
        animation->setDriven(true);
        animation->prepareRun(actions, reversed);
    }
    setRunning(true);
    m_ticker.start(this, [this](double elapsed) {
        // The callback returns false while the animations still have time to run. It returns true
        // at the end, after `running` has been cleared.
        if (!VelSkivParallelAnimation::advanceTogether(m_animations, elapsed))
            return false;
        setRunning(false);
        return true;
    });
}

// Jumps to the end by advancing all animations to the longest one's time: with lengths 250 and 400
// both are advanced to 400. Does nothing unless a run is under way.
void VelSkivTransition::complete()
{
    if (!m_running)
        return;
    m_ticker.stop();
    const double end = VelSkivParallelAnimation::longest(m_animations);
    // An endless animation has no end to jump to, so in that case the animations stay where the
    // last tick left them.
    if (std::isfinite(end))
        VelSkivParallelAnimation::advanceTogether(m_animations, end);
    setRunning(false);
}

// Unlike complete(), this does not advance the animations, so a run is cut off at its current
// values.
void VelSkivTransition::stop()
{
    m_ticker.stop();
    setRunning(false);
}
