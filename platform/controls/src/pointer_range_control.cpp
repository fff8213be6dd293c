/*
 * Lets the pointer set the value of a range control. A press marks the control pressed and takes
 * the value to the pointer, moves go on doing so while it is pressed, and a release or a lost grab
 * ends it. The handle is a part watched for its destruction, and each change of it ends in
 * handleChange.
 */
#include <velk/controls/pointer_range_control.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>

const VelMetaObject VelSkivPointerRangeControl::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPointerRangeControl>("VelSkivPointerRangeControl",
                                                     &VelSkivRangeControl::staticMetaObject)
        .signals({VEL_SKIV_POINTER_RANGE_CONTROL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("stepSize", &VelSkivPointerRangeControl::stepSize, &VelSkivPointerRangeControl::setStepSize,
                  "stepSizeChanged")
        .property("handle", &VelSkivPointerRangeControl::handle, &VelSkivPointerRangeControl::setHandle,
                  "handleChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPointerRangeControl, VelSkivRangeControl)

VelSkivPointerRangeControl::VelSkivPointerRangeControl(VelSkivItem *parent) : VelSkivRangeControl(parent) {}

VelSkivPointerRangeControl::~VelSkivPointerRangeControl()
{
    if (m_handle)
        m_handle->removeChangeListener(this);
}

void VelSkivPointerRangeControl::setStepSize(double stepSize)
{
    // The base stores the step and returns whether it changed; the signal belongs to this class.
    if (VelSkivRangeControl::setStepSize(stepSize))
        velEmit(this, StepSizeChanged);
}

// --- handle ---

void VelSkivPointerRangeControl::setHandle(VelSkivItem *handle)
{
    if (!replacePart(m_handle, handle))
        return;
    velEmit(this, HandleChanged);
    handleChange();
}

void VelSkivPointerRangeControl::itemDestroyed(VelSkivItem *item)
{
    VelSkivRangeControl::itemDestroyed(item);
    if (item == m_handle) {
        // Cleared first, so that signal handlers and handleChange do not meet the item being
        // destroyed.
        m_handle = nullptr;
        velEmit(this, HandleChanged);
        handleChange();
    }
}

// --- pointer ---

void VelSkivPointerRangeControl::setPressed(bool pressed)
{
    velUpdateProperty(this, PressedChanged, m_pressed, pressed);
}

void VelSkivPointerRangeControl::moveTo(VelSkivPoint point)
{
    // When the point gives no position, the value stays as it is.
    if (const std::optional<double> position = positionAt(point))
        setValue(range().valueAt(*position));
}

void VelSkivPointerRangeControl::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivRangeControl::mousePressEvent(event);
    // Set before the value moves, so handlers of the value change already find the control
    // pressed.
    setPressed(true);
    moveTo(event->position());
}

void VelSkivPointerRangeControl::mouseMoveEvent(VelSkivInputEvent *event)
{
    if (m_pressed)
        moveTo(event->position());
}

void VelSkivPointerRangeControl::mouseReleaseEvent(VelSkivInputEvent *) { setPressed(false); }

void VelSkivPointerRangeControl::mouseUngrabEvent(VelSkivInputEvent *) { setPressed(false); }
