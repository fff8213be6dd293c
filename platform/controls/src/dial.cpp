#include <velk/controls/dial.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivDial::staticMetaObject =
    VelMetaObjectBuilder<VelSkivDial>("VelSkivDial", &VelSkivPointerRangeControl::staticMetaObject)
        .signals({VEL_SKIV_DIAL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("angle", &VelSkivDial::angle, "angleChanged")
        .readOnlyProperty("pressed", &VelSkivDial::isPressed, "pressedChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivDial, VelSkivPointerRangeControl)

VelSkivDial::VelSkivDial(VelSkivItem *parent) : VelSkivPointerRangeControl(parent) {}

VelSkivDial::~VelSkivDial() = default;

void VelSkivDial::rangeChange(unsigned changed)
{
    if (changed & VelSkivRangeModel::Position)
        velEmit(this, AngleChanged);
}

double VelSkivDial::angle() const { return startAngle + position() * (endAngle - startAngle); }

// --- turning ---

std::optional<double> VelSkivDial::positionAt(VelSkivPoint point) const
{
    const double dx = point.x - width() / 2;
    const double dy = point.y - height() / 2;
    if ((dx == 0 && dy == 0) || !std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;
    // Up is -y on screen; clockwise from there.
    const double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
    return (std::clamp(degrees, startAngle, endAngle) - startAngle) / (endAngle - startAngle);
}
