#include <velk/controls/dial.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>

const VelMetaObject VelSkivDial::staticMetaObject =
    VelMetaObjectBuilder<VelSkivDial>("VelSkivDial", &VelSkivRangeControl::staticMetaObject)
        .signals({VEL_SKIV_DIAL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("stepSize", &VelSkivDial::stepSize, &VelSkivDial::setStepSize, "stepSizeChanged")
        .readOnlyProperty("angle", &VelSkivDial::angle, "angleChanged")
        .readOnlyProperty("pressed", &VelSkivDial::isPressed, "pressedChanged")
        .property("handle", &VelSkivDial::handle, &VelSkivDial::setHandle, "handleChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivDial, VelSkivRangeControl)

VelSkivDial::VelSkivDial(VelSkivItem *parent) : VelSkivRangeControl(parent) {}

VelSkivDial::~VelSkivDial()
{
    if (m_handle)
        m_handle->removeChangeListener(this);
}

void VelSkivDial::rangeChange(unsigned changed)
{
    if (changed & VelSkivRangeModel::Position)
        velEmit(this, AngleChanged);
}

double VelSkivDial::angle() const { return startAngle + position() * (endAngle - startAngle); }

// --- handle ---

void VelSkivDial::setHandle(VelSkivItem *handle)
{
    if (replacePart(m_handle, handle))
        velEmit(this, HandleChanged);
}

void VelSkivDial::itemDestroyed(VelSkivItem *item)
{
    VelSkivRangeControl::itemDestroyed(item);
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
        setValue(range().valueAt((*degrees - startAngle) / (endAngle - startAngle)));
}

void VelSkivDial::setPressed(bool pressed) { velUpdateProperty(this, PressedChanged, m_pressed, pressed); }

void VelSkivDial::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivRangeControl::mousePressEvent(event);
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
