#pragma once

#include <velk/color.h>
#include <velk/skiv/item.h>

// The `border` group of a rectangle. The border is drawn once one of its properties has been set, while its
// width is above 0 and its colour not fully transparent; the width starts at 1 and the colour at black.
class VEL_EXPORT VelSkivBorder : public VelObject
{
    VEL_OBJECT(VelSkivBorder)

public:
    explicit VelSkivBorder(VelObject *parent = nullptr);

    double width() const { return m_width; }
    void setWidth(double width);
    VelColor color() const { return m_color; }
    void setColor(VelColor color);
    bool isDrawn() const { return m_set && m_width > 0 && m_color.isValid() && m_color.alpha() > 0; }

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_BORDER_SIGNALS(X) X(WidthChanged, widthChanged) X(ColorChanged, colorChanged)
    enum Signal { VEL_SKIV_BORDER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void changed();

    double m_width = 1;
    VelColor m_color = VelColor(0xFF000000);
    bool m_set = false;
};

// A filled rectangle with rounded corners and a border.
class VEL_EXPORT VelSkivRectangle : public VelSkivItem
{
    VEL_OBJECT(VelSkivRectangle)

public:
    explicit VelSkivRectangle(VelSkivItem *parent = nullptr);
    ~VelSkivRectangle() override;

    VelColor color() const { return m_color; }
    void setColor(VelColor color);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    VelSkivBorder *border() const { return m_border; }
    // Whether a border is drawn (see VelSkivBorder).
    bool hasBorder() const { return m_border->isDrawn(); }

private:
    friend class VelSkivBorder;
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_RECTANGLE_SIGNALS(X) \
    X(ColorChanged, colorChanged)     \
    X(RadiusChanged, radiusChanged)   \
    X(HasBorderChanged, hasBorderChanged)
    enum Signal { VEL_SKIV_RECTANGLE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };
    void borderChanged();

    VelColor m_color = VelColor(0xFFFFFFFF);
    bool m_hasBorder = false;
    double m_radius = 0;
    VelSkivBorder *m_border;
};
