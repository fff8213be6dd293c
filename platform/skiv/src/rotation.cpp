/*
 * Turns points about an origin by an angle in degrees. setAngle() works out the sine and cosine
 * once, and turn() reuses them for each point together with the current position of the origin
 * object.
 */
#include <velk/skiv/rotation.h>

#include <cmath>
#include <numbers>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivRotationOrigin::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRotationOrigin>("VelSkivRotationOrigin", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_ROTATION_ORIGIN_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("x", &VelSkivRotationOrigin::x, &VelSkivRotationOrigin::setX, "xChanged")
        .property("y", &VelSkivRotationOrigin::y, &VelSkivRotationOrigin::setY, "yChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRotationOrigin, VelObject)

VelSkivRotationOrigin::VelSkivRotationOrigin(VelObject *parent) : VelObject(parent) {}

VelSkivRotationOrigin::~VelSkivRotationOrigin() = default;

void VelSkivRotationOrigin::setX(double x) { velUpdateProperty(this, XChanged, m_point.x, x); }

void VelSkivRotationOrigin::setY(double y) { velUpdateProperty(this, YChanged, m_point.y, y); }

const VelMetaObject VelSkivRotation::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRotation>("VelSkivRotation", &VelSkivItemTransform::staticMetaObject)
        .signals({VEL_SKIV_ROTATION_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("angle", &VelSkivRotation::angle, &VelSkivRotation::setAngle, "angleChanged")
        .readOnlyProperty("origin", &VelSkivRotation::origin, nullptr, VelMetaProperty::Constant)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRotation, VelSkivItemTransform)

VelSkivRotation::VelSkivRotation(VelObject *parent)
    : VelSkivItemTransform(parent), m_origin(new VelSkivRotationOrigin(this))
{}

VelSkivRotation::~VelSkivRotation() = default;

void VelSkivRotation::setAngle(double angle)
{
    if (velSameValue(m_angle, angle))
        return;
    m_angle = angle;
    // Quarter turns exactly, so that a turned item's corners land on whole coordinates.
    const double quarters = angle / 90;
    // Infinity equals its own rounding, so without the finite test it would reach the integer
    // conversion below as NaN.
    if (std::isfinite(quarters) && quarters == std::round(quarters)) {
        static constexpr double sines[] = {0, 1, 0, -1};
        // Folds the turns into 0 to 3; adding 4 lifts negative remainders. An angle of -90 gives
        // -1, then 3, so the sine is -1 and the cosine 0. Taking fmod first keeps huge angles
        // within the integer's range.
        const auto quarter = std::size_t((static_cast<long long>(std::fmod(quarters, 4)) + 4) % 4);
        m_sin = sines[quarter];
        // The cosine is the sine a quarter turn further on.
        m_cos = sines[(quarter + 1) % 4];
    } else {
        const double radians = angle * std::numbers::pi / 180;
        m_sin = std::sin(radians);
        m_cos = std::cos(radians);
    }
    velEmit(this, AngleChanged);
}

// The sine is a parameter because the opposite turn differs only in its sign. With the angle at 90
// and the origin at (0, 0), the point (1, 0) goes to (0, 1) with m_sin and to (0, -1) with its
// negative.
VelSkivPoint VelSkivRotation::turn(VelSkivPoint point, double sin) const
{
    const VelSkivPoint o = m_origin->point();
    const double dx = point.x - o.x, dy = point.y - o.y;
    return {o.x + dx * m_cos - dy * sin, o.y + dx * sin + dy * m_cos};
}
