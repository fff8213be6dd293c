/*
 * Turns presses, drags and steps into positions of the scroll control it derives from and passes
 * them on to the tied view. A press grabs the thumb where it was hit or centres it on the pointer,
 * moves keep that offset, and a release or lost grab ends the drag. Drags and steps both end in
 * moveTo, which clamps the position before it is stored and sent. Pressing and hovering also feed
 * isBusy, from which the base class derives the active state.
 */
#include <velk/controls/scroll_bar.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>
#include <velk/skiv/input_event.h>

const VelMetaObject VelSkivScrollBar::staticMetaObject =
    VelMetaObjectBuilder<VelSkivScrollBar>("VelSkivScrollBar", &VelSkivScrollControl::staticMetaObject)
        .signals({VEL_SKIV_SCROLL_BAR_SIGNALS(VEL_SIGNAL_ENTRY)})
        .enumeration("Policy", {{"AsNeeded", AsNeeded}, {"AlwaysOff", AlwaysOff}, {"AlwaysOn", AlwaysOn}})
        .property("stepSize", &VelSkivScrollBar::stepSize, &VelSkivScrollBar::setStepSize, "stepSizeChanged")
        .property("pressed", &VelSkivScrollBar::isPressed, &VelSkivScrollBar::setPressed, "pressedChanged")
        .property("interactive", &VelSkivScrollBar::isInteractive, &VelSkivScrollBar::setInteractive,
                  "interactiveChanged")
        .property("policy", &VelSkivScrollBar::policy, &VelSkivScrollBar::setPolicy, "policyChanged")
        .method("increase", &VelSkivScrollBar::increase)
        .method("decrease", &VelSkivScrollBar::decrease)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivScrollBar, VelSkivScrollControl)

VelSkivScrollBar::VelSkivScrollBar(VelSkivItem *parent) : VelSkivScrollControl(parent)
{
    // Hovering counts as busy on an interactive bar, so active is worked out again when it
    // changes.
    VelObject::connect(this, "hoveredChanged", this, [this](void **) { updateActive(); });
}

VelSkivScrollBar::~VelSkivScrollBar() = default;

void VelSkivScrollBar::setStepSize(double stepSize)
{
    // The negated comparison turns NaN away along with negative values.
    if (!(stepSize >= 0)) {
        velMorlObjectWarning(this, "stepSize: " + std::to_string(stepSize) + " is not a size of 0 or more; ignored");
        return;
    }
    velUpdateProperty(this, StepSizeChanged, m_stepSize, stepSize);
}

void VelSkivScrollBar::setPressed(bool pressed)
{
    if (!velUpdateProperty(this, PressedChanged, m_pressed, pressed))
        return;
    // The view the bar lies in would take a drag of the thumb for its own.
    setKeepMouseGrab(pressed);
    updateActive();
}

void VelSkivScrollBar::setInteractive(bool interactive)
{
    if (!velUpdateProperty(this, InteractiveChanged, m_interactive, interactive))
        return;
    // Ends a drag under way, which also gives up keeping the mouse grab. The update below is still
    // needed: setPressed returns early when nothing was pressed, yet hovering has just stopped
    // counting.
    if (!interactive)
        setPressed(false);
    updateActive();
}

void VelSkivScrollBar::setPolicy(int policy)
{
    if (policy != AsNeeded && policy != AlwaysOff && policy != AlwaysOn) {
        velMorlObjectWarning(this, "policy: " + std::to_string(policy) +
                                       " is not ScrollBar.AsNeeded, AlwaysOff or AlwaysOn; ignored");
        return;
    }
    velUpdateProperty(this, PolicyChanged, m_policy, policy);
}

bool VelSkivScrollBar::isBusy() const
{
    return m_pressed || (m_interactive && isHovered()) || VelSkivScrollControl::isBusy();
}

// --- moving ---

void VelSkivScrollBar::moveTo(double position)
{
    // A thumb of size 0.25 can start at 0.75 at most, so that its end stays within the track.
    setPosition(std::clamp(position, 0.0, 1 - size()));
    moveView(this->position());
}

// A step size of 0 stands for a step of 0.1. With size 0.1, a step from 0.85 stops at 0.9.
void VelSkivScrollBar::increase() { moveTo(position() + (m_stepSize > 0 ? m_stepSize : 0.1)); }

void VelSkivScrollBar::decrease() { moveTo(position() - (m_stepSize > 0 ? m_stepSize : 0.1)); }

void VelSkivScrollBar::dragTo(double along)
{
    const double length = lengthAlong();
    // With no track length, or a thumb that fills the track, there is nowhere to drag to and the
    // divisions below would be by zero.
    const double room = 1 - visualSize();
    if (!(length > 0) || !(room > 0) || std::isnan(along))
        return;
    // Taking the grab offset off gives the place of the thumb's start. With size 0.1 drawn as 0.2,
    // room is 0.8 and a visual position of 0.4 becomes 0.4 * 0.9 / 0.8 = 0.45.
    const double visual = std::clamp((along - m_grabOffset - startAlong()) / length, 0.0, room);
    // The inverse of the scaling that keeps a thumb grown to its minimum within the bar.
    moveTo(visualSize() == size() ? visual : visual * (1 - size()) / room);
}

void VelSkivScrollBar::mousePressEvent(VelSkivInputEvent *event)
{
    if (!m_interactive) {
        event->ignore();
        return;
    }
    VelSkivScrollControl::mousePressEvent(event);
    setPressed(true);
    const VelSkivPoint point = event->position();
    const double at = isHorizontal() ? point.x : point.y;
    const double thumbLength = visualSize() * lengthAlong();
    const double thumbStart = startAlong() + visualPosition() * lengthAlong();
    // A press on the thumb only notes how far from its start it was hit, so the thumb does not
    // jump.
    if (at >= thumbStart && at <= thumbStart + thumbLength) {
        m_grabOffset = at - thumbStart;
        return;
    }
    // Beside the thumb, half its length as the offset centres it on the pointer, and the moves
    // that follow keep using it.
    m_grabOffset = thumbLength / 2;
    dragTo(at);
}

void VelSkivScrollBar::mouseMoveEvent(VelSkivInputEvent *event)
{
    if (m_pressed && m_interactive)
        dragTo(isHorizontal() ? event->position().x : event->position().y);
}

void VelSkivScrollBar::mouseReleaseEvent(VelSkivInputEvent *) { setPressed(false); }

void VelSkivScrollBar::mouseUngrabEvent(VelSkivInputEvent *) { setPressed(false); }
