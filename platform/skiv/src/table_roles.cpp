/*
 * Carries the value that one table cell displays. The property is read-only to users of the
 * meta-object, so C++ code supplies the value through setDisplay(), which announces it when it
 * differs from the one held.
 */
#include <velk/skiv/table_roles.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivTableRoles::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTableRoles>("VelSkivTableRoles", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_TABLE_ROLES_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("display", &VelSkivTableRoles::display, "displayChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTableRoles, VelObject)

VelSkivTableRoles::VelSkivTableRoles(VelObject *parent) : VelObject(parent) {}

VelSkivTableRoles::~VelSkivTableRoles() = default;

void VelSkivTableRoles::setDisplay(const VelVariant &display)
{
    velUpdateProperty(this, DisplayChanged, m_display, display);
}
