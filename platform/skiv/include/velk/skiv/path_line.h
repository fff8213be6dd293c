#pragma once

#include <velk/global.h>
#include <velk/skiv/path_element.h>

// A straight piece of a Path, to (x, y).
class VEL_EXPORT VelSkivPathLine : public VelSkivPathElement
{
    VEL_OBJECT(VelSkivPathLine)

public:
    explicit VelSkivPathLine(VelObject *parent = nullptr);
    ~VelSkivPathLine() override;

    double x() const { return m_x; }
    void setX(double x);
    double y() const { return m_y; }
    void setY(double y);

    VelSkivPoint endPoint() const override { return {m_x, m_y}; }

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PATH_LINE_SIGNALS(X) \
    X(XChanged, xChanged)             \
    X(YChanged, yChanged)
    enum Signal { VEL_SKIV_PATH_LINE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    double m_x = 0;
    double m_y = 0;
};
