/*
 * Keeps a rectangle's color, radius and border, and tells when the rectangle starts or stops
 * drawing a border. The border's setters call changed(), which finds the rectangle through the
 * parent object, and borderChanged() there compares the border's answer with the one last
 * announced.
 */
#include <velk/skiv/rectangle.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivBorder::staticMetaObject =
    VelMetaObjectBuilder<VelSkivBorder>("VelSkivBorder", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_BORDER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("width", &VelSkivBorder::width, &VelSkivBorder::setWidth, "widthChanged")
        .property("color", &VelSkivBorder::color, &VelSkivBorder::setColor, "colorChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivBorder, VelObject)

VelSkivBorder::VelSkivBorder(VelObject *parent) : VelObject(parent) {}

// The rectangle follows whether it draws a border.
void VelSkivBorder::changed()
{
    // A border whose parent is no rectangle has nobody to inform.
    if (auto *rectangle = velobject_cast<VelSkivRectangle>(parent()))
        rectangle->borderChanged();
}

void VelSkivBorder::setWidth(double width)
{
    // Marked before the comparison, so assigning the width it already has still counts as setting
    // the border.
    m_set = true;
    if (width != m_width) {
        m_width = width;
        velEmit(this, WidthChanged);
    }
    // Runs even for an equal width, because m_set alone may have changed.
    changed();
}

void VelSkivBorder::setColor(VelColor color)
{
    // As with the width, an equal color still marks the border as set.
    m_set = true;
    if (!(color == m_color)) {
        m_color = color;
        velEmit(this, ColorChanged);
    }
    changed();
}

const VelMetaObject VelSkivRectangle::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRectangle>("VelSkivRectangle", &VelSkivItem::staticMetaObject)
        .signals({VEL_SKIV_RECTANGLE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("color", &VelSkivRectangle::color, &VelSkivRectangle::setColor, "colorChanged")
        .property("radius", &VelSkivRectangle::radius, &VelSkivRectangle::setRadius, "radiusChanged")
        .readOnlyProperty("border", &VelSkivRectangle::border, nullptr, VelMetaProperty::Constant)
        .readOnlyProperty("hasBorder", &VelSkivRectangle::hasBorder, "hasBorderChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRectangle, VelSkivItem)

VelSkivRectangle::VelSkivRectangle(VelSkivItem *parent) : VelSkivItem(parent), m_border(new VelSkivBorder(this)) {}

void VelSkivRectangle::borderChanged()
{
    // m_hasBorder holds the answer last announced, so a change that leaves isDrawn() as it was
    // emits nothing.
    if (m_border->isDrawn() == m_hasBorder)
        return;
    // Flipped before the signal, so handlers read the new answer.
    m_hasBorder = !m_hasBorder;
    velEmit(this, HasBorderChanged);
}

VelSkivRectangle::~VelSkivRectangle() = default;

void VelSkivRectangle::setColor(VelColor color) { velUpdateProperty(this, ColorChanged, m_color, color); }

void VelSkivRectangle::setRadius(double radius) { velUpdateProperty(this, RadiusChanged, m_radius, radius); }
