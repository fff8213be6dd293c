/*
 * Holds a swipe position between -1 and 1 and has the delegate place its parts again when it
 * changes. moveTo sets the position directly, while settleTo lets the transition, if there is one,
 * bring it to a rest value. m_settling marks such a run and decides whether a runningChanged from
 * the transition matters.
 */
#include <velk/controls/swipe.h>

#include <algorithm>
#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>
#include <velk/skiv/transition.h>
#include <velk/controls/swipe_delegate.h>

const VelMetaObject VelSkivSwipe::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSwipe>("VelSkivSwipe", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_SWIPE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("position", &VelSkivSwipe::position, &VelSkivSwipe::setPosition, "positionChanged")
        .property("transition", &VelSkivSwipe::transition, &VelSkivSwipe::setTransition, "transitionChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSwipe, VelObject)

namespace {

int positionProperty()
{
    static const int index = VelSkivSwipe::staticMetaObject.indexOfProperty("position");
    return index;
}

int runningChangedSignal()
{
    static const int index = VelSkivTransition::staticMetaObject.indexOfSignal("runningChanged");
    return index;
}

} // namespace

VelSkivSwipe::VelSkivSwipe(VelSkivSwipeDelegate *delegate) : VelObject(delegate), m_delegate(delegate) {}

VelSkivSwipe::~VelSkivSwipe() = default;

void VelSkivSwipe::setPosition(double position)
{
    // Checked first because clamp would let a NaN through; a value such as 1.7 becomes 1.
    if (std::isnan(position)) {
        velMorlObjectWarning(m_delegate, "a swipe position that is not a number is ignored");
        return;
    }
    if (velUpdateProperty(this, PositionChanged, m_position, std::clamp(position, -1.0, 1.0)))
        m_delegate->placeSwipedParts();
}

VelSkivTransition *VelSkivSwipe::transition() const { return m_transition.data(); }

void VelSkivSwipe::setTransition(VelSkivTransition *transition)
{
    if (m_transition.data() == transition)
        return;
    const bool settling = m_settling;
    // The old transition must stop before m_transition changes; an interrupted settle then starts
    // again toward the same m_rest.
    stopSettling();
    VelObject::disconnect(m_transitionRunning);
    m_transition = transition;
    m_transitionRunning =
        transition ? VelObject::connect(transition, runningChangedSignal(), &transitionRunningChanged, this, this)
                   : VelConnection();
    velEmit(this, TransitionChanged);
    if (settling)
        settleTo(m_rest);
}

void VelSkivSwipe::stopSettling()
{
    if (!m_settling)
        return;
    // Cleared before stop, so that a runningChanged caused by stop is not taken for a settle that
    // arrived.
    m_settling = false;
    if (m_transition)
        m_transition->stop();
}

void VelSkivSwipe::moveTo(double position)
{
    stopSettling();
    setPosition(position);
}

void VelSkivSwipe::settleTo(double rest)
{
    stopSettling();
    m_rest = rest;
    if (!m_transition) {
        setPosition(rest);
        return;
    }
    // Set before run, because a transition that ends inside run must already find it true to
    // finish at the rest.
    m_settling = true;
    m_transition->run({{this, positionProperty(), VelVariant(rest)}});
}

void VelSkivSwipe::transitionRunningChanged(void *data, void **)
{
    auto *swipe = static_cast<VelSkivSwipe *>(data);
    if (!swipe->m_settling || swipe->m_transition->isRunning())
        return;
    swipe->m_settling = false;
    // Lands exactly on the rest value, wherever the animation stopped.
    swipe->setPosition(swipe->m_rest);
}
