#include <velk/controls/dial.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/controls/range_signals.h>

const VelMetaObject VelSkivDial::staticMetaObject =
    VelMetaObjectBuilder<VelSkivDial>("VelSkivDial", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_DIAL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("from", &VelSkivDial::from, &VelSkivDial::setFrom, "fromChanged")
        .property("to", &VelSkivDial::to, &VelSkivDial::setTo, "toChanged")
        .property("value", &VelSkivDial::value, &VelSkivDial::setValue, "valueChanged")
        .property("stepSize", &VelSkivDial::stepSize, &VelSkivDial::setStepSize, "stepSizeChanged")
        .readOnlyProperty("position", &VelSkivDial::position, "positionChanged")
        .readOnlyProperty("angle", &VelSkivDial::angle, "angleChanged")
        .readOnlyProperty("pressed", &VelSkivDial::isPressed, "pressedChanged")
        .property("handle", &VelSkivDial::handle, &VelSkivDial::setHandle, "handleChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivDial, VelSkivControl)

VelSkivDial::VelSkivDial(VelSkivItem *parent) : VelSkivControl(parent) {}

VelSkivDial::~VelSkivDial()
{
    if (m_handle)
        m_handle->removeChangeListener(this);
}

void VelSkivDial::notify(unsigned changed)
{
    velSkivEmitRangeChanges(this, changed, {FromChanged, ToChanged, ValueChanged, StepSizeChanged, PositionChanged});
    if (changed & VelSkivRangeModel::Position)
        velEmit(this, AngleChanged);
}

void VelSkivDial::setFrom(double from) { notify(m_range.setFrom(from)); }

void VelSkivDial::setTo(double to) { notify(m_range.setTo(to)); }

void VelSkivDial::setValue(double value) { notify(m_range.setValue(value)); }

void VelSkivDial::setStepSize(double stepSize) { notify(m_range.setStepSize(stepSize)); }

double VelSkivDial::angle() const { return startAngle + position() * (endAngle - startAngle); }

void VelSkivDial::classBegin()
{
    VelSkivControl::classBegin();
    m_range.beginCreation();
}

void VelSkivDial::componentComplete()
{
    VelSkivControl::componentComplete();
    notify(m_range.finishCreation());
}

// --- handle ---

void VelSkivDial::setHandle(VelSkivItem *handle)
{
    if (replacePart(m_handle, handle))
        velEmit(this, HandleChanged);
}

void VelSkivDial::itemDestroyed(VelSkivItem *item)
{
    VelSkivControl::itemDestroyed(item);
    if (item == m_handle) {
        m_handle = nullptr;
        velEmit(this, HandleChanged);
    }
}

// --- turning ---

std::optional<double> VelSkivDial::angleAt(VelSkivPoint point) const
{
    const double dx = point.x - width() / 2;
    const double dy = point.y - height() / 2;
    if ((dx == 0 && dy == 0) || !std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;
    // Up is -y on screen; clockwise from there.
    const double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    return std::clamp(degrees, startAngle, endAngle);
}

void VelSkivDial::turnTowards(VelSkivPoint point)
{
    if (const std::optional<double> degrees = angleAt(point))
        setValue(m_range.valueAt((*degrees - startAngle) / (endAngle - startAngle)));
}

void VelSkivDial::setPressed(bool pressed) { velUpdateProperty(this, PressedChanged, m_pressed, pressed); }

void VelSkivDial::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivControl::mousePressEvent(event);
    setPressed(true);
    turnTowards(event->position());
}

void VelSkivDial::mouseMoveEvent(VelSkivInputEvent *event)
{
    if (m_pressed)
        turnTowards(event->position());
}

void VelSkivDial::mouseReleaseEvent(VelSkivInputEvent *) { setPressed(false); }

void VelSkivDial::mouseUngrabEvent(VelSkivInputEvent *) { setPressed(false); }
