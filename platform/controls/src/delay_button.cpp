/*
 * A button that is held to take effect: a press runs progress towards 1 and a release runs it back
 * to 0, through the transition if one is set and in one step if not. Both ways end in
 * setProgress(), which checks the button and emits Activated when progress reaches 1. The delay is
 * stored and announced here but does not enter into the run.
 */
#include <velk/controls/delay_button.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>
#include <velk/skiv/transition.h>

const VelMetaObject VelSkivDelayButton::staticMetaObject =
    VelMetaObjectBuilder<VelSkivDelayButton>("VelSkivDelayButton", &VelSkivAbstractButton::staticMetaObject)
        .signals({VEL_SKIV_DELAY_BUTTON_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("delay", &VelSkivDelayButton::delay, &VelSkivDelayButton::setDelay, "delayChanged")
        .property("progress", &VelSkivDelayButton::progress, &VelSkivDelayButton::setProgress, "progressChanged")
        .property("transition", &VelSkivDelayButton::transition, &VelSkivDelayButton::setTransition,
                  "transitionChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivDelayButton, VelSkivAbstractButton)

namespace {

// Looked up once, as the index of a property is fixed for the class.
int progressProperty()
{
    static const int index = VelSkivDelayButton::staticMetaObject.indexOfProperty("progress");
    return index;
}

} // namespace

VelSkivDelayButton::VelSkivDelayButton(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::Button, parent) {}

VelSkivDelayButton::~VelSkivDelayButton() = default;

void VelSkivDelayButton::setDelay(int delay)
{
    if (delay < 0) {
        velMorlObjectWarning(this, "a delay of " + std::to_string(delay) + " ms is negative; 0 is taken");
        delay = 0;
    }
    velUpdateProperty(this, DelayChanged, m_delay, delay);
}

void VelSkivDelayButton::setProgress(double progress)
{
    // NaN would pass through std::clamp unchanged, since both comparisons with it are false.
    if (std::isnan(progress)) {
        velMorlObjectWarning(this, "a progress that is not a number is ignored");
        return;
    }
    // Worked out before m_progress is overwritten. From 0.9, a value of 1.2 is stored as 1 and
    // activates; another 1 after that changes nothing.
    const bool reached = progress >= 1 && m_progress < 1;
    if (!velUpdateProperty(this, ProgressChanged, m_progress, std::clamp(progress, 0.0, 1.0)) || !reached)
        return;
    setChecked(true);
    velEmit(this, Activated);
}

VelSkivTransition *VelSkivDelayButton::transition() const { return m_transition.data(); }

void VelSkivDelayButton::setTransition(VelSkivTransition *transition)
{
    if (m_transition.data() == transition)
        return;
    // The old transition is stopped so that it does not go on moving progress after it is
    // replaced.
    if (m_transition)
        m_transition->stop();
    m_transition = transition;
    velEmit(this, TransitionChanged);
}

void VelSkivDelayButton::pressedChange() { runTowards(isPressed() ? 1 : 0); }

void VelSkivDelayButton::runTowards(double progress)
{
    if (m_transition)
        m_transition->run({{this, progressProperty(), VelVariant(progress)}});
    else
        setProgress(progress);
}
