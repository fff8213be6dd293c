/*
 * Makes an item delegate checkable and auto-exclusive on construction, and leaves the rest of its
 * behaviour to the base class.
 */
#include <velk/controls/radio_delegate.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivRadioDelegate::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRadioDelegate>("VelSkivRadioDelegate", &VelSkivItemDelegate::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRadioDelegate, VelSkivItemDelegate)

VelSkivRadioDelegate::VelSkivRadioDelegate(VelSkivItem *parent) : VelSkivItemDelegate(parent)
{
    setCheckable(true);
    setAutoExclusive(true);
}

VelSkivRadioDelegate::~VelSkivRadioDelegate() = default;
