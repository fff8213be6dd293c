#pragma once

#include <velk/global.h>
#include <velk/object.h>
#include <velk/skiv/item_transform.h>

// The `origin` group of a Rotation (`origin.x: 7`): the point it turns about, in the item's coordinates.
class VEL_EXPORT VelSkivRotationOrigin : public VelObject
{
    VEL_OBJECT(VelSkivRotationOrigin)

public:
    explicit VelSkivRotationOrigin(VelObject *parent = nullptr);
    ~VelSkivRotationOrigin() override;

    double x() const { return m_point.x; }
    void setX(double x);
    double y() const { return m_point.y; }
    void setY(double y);
    VelSkivPoint point() const { return m_point; }

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ROTATION_ORIGIN_SIGNALS(X) \
    X(XChanged, xChanged)                   \
    X(YChanged, yChanged)
    enum Signal { VEL_SKIV_ROTATION_ORIGIN_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivPoint m_point;
};

// A `transform` entry that turns the item's coordinates by angle degrees about origin, clockwise on screen
// (y grows downwards).
class VEL_EXPORT VelSkivRotation : public VelSkivItemTransform
{
    VEL_OBJECT(VelSkivRotation)

public:
    explicit VelSkivRotation(VelObject *parent = nullptr);
    ~VelSkivRotation() override;

    double angle() const { return m_angle; }
    void setAngle(double angle);
    VelSkivRotationOrigin *origin() const { return m_origin; }

    VelSkivPoint map(VelSkivPoint point) const override { return turn(point, m_sin); }
    VelSkivPoint unmap(VelSkivPoint point) const override { return turn(point, -m_sin); }

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ROTATION_SIGNALS(X) X(AngleChanged, angleChanged)
    enum Signal { VEL_SKIV_ROTATION_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Turns by the angle whose sine is sin (and cosine m_cos) about the origin.
    VelSkivPoint turn(VelSkivPoint point, double sin) const;

    double m_angle = 0;
    // Of the angle, kept for mapping points (hit tests map every item on the way).
    double m_cos = 1;
    double m_sin = 0;
    VelSkivRotationOrigin *m_origin;
};
