#pragma once

#include <velk/global.h>
#include <velk/skiv/item_transform.h>

// A `transform` entry that moves the item's coordinates by (x, y).
class VEL_EXPORT VelSkivTranslate : public VelSkivItemTransform
{
    VEL_OBJECT(VelSkivTranslate)

public:
    explicit VelSkivTranslate(VelObject *parent = nullptr);
    ~VelSkivTranslate() override;

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);

    VelSkivPoint map(VelSkivPoint point) const override { return {point.x + m_x, point.y + m_y}; }
    VelSkivPoint unmap(VelSkivPoint point) const override { return {point.x - m_x, point.y - m_y}; }

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_TRANSLATE_SIGNALS(X) \
    X(XChanged, xChanged)             \
    X(YChanged, yChanged)
    enum Signal { VEL_SKIV_TRANSLATE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    double m_x = 0;
    double m_y = 0;
};
