/*
 * Describes an icon by name, source, size and colour, and notifies when one of them changes. It is
 * a plain object, not an item, and neither loads nor draws: VelSkivIconLabel listens to its
 * signals and works out the space the icon takes.
 */
#include <velk/controls/icon.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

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

void VelSkivIcon::setName(const std::string &name) { velUpdateProperty(this, NameChanged, m_name, name); }

void VelSkivIcon::setSource(const VelUrl &source) { velUpdateProperty(this, SourceChanged, m_source, source); }

// Zero and negative values are accepted and stored. VelSkivIconLabel reads them as no width given
// and falls back to that of the image.
void VelSkivIcon::setWidth(int width) { velUpdateProperty(this, WidthChanged, m_width, width); }

void VelSkivIcon::setHeight(int height) { velUpdateProperty(this, HeightChanged, m_height, height); }

void VelSkivIcon::setColor(VelColor color) { velUpdateProperty(this, ColorChanged, m_color, color); }
