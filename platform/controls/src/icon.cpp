#include <velk/controls/icon.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivIcon::staticMetaObject =
    VelMetaObjectBuilder<VelSkivIcon>("VelSkivIcon", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_ICON_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("name", &VelSkivIcon::name, &VelSkivIcon::setName, "nameChanged")
        .property("source", &VelSkivIcon::source, &VelSkivIcon::setSource, "sourceChanged")
        .property("width", &VelSkivIcon::width, &VelSkivIcon::setWidth, "widthChanged")
        .property("height", &VelSkivIcon::height, &VelSkivIcon::setHeight, "heightChanged")
        .property("color", &VelSkivIcon::color, &VelSkivIcon::setColor, "colorChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivIcon, VelObject)

VelSkivIcon::VelSkivIcon(VelObject *parent) : VelObject(parent) {}

void VelSkivIcon::setName(const std::string &name)
{
    if (name == m_name)
        return;
    m_name = name;
    velEmit(this, NameChanged);
}

void VelSkivIcon::setSource(const VelUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    velEmit(this, SourceChanged);
}

void VelSkivIcon::setWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    velEmit(this, WidthChanged);
}

void VelSkivIcon::setHeight(int height)
{
    if (height == m_height)
        return;
    m_height = height;
    velEmit(this, HeightChanged);
}

void VelSkivIcon::setColor(VelColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    velEmit(this, ColorChanged);
}
