/*
 * An item delegate that is checkable from construction, with the rest of its behaviour left to the
 * base and no properties or signals added.
 */
#include <velk/controls/switch_delegate.h>

#include <velk/metaobject_builder.h>

const VelMetaObject VelSkivSwitchDelegate::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSwitchDelegate>("VelSkivSwitchDelegate", &VelSkivItemDelegate::staticMetaObject)
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSwitchDelegate, VelSkivItemDelegate)

VelSkivSwitchDelegate::VelSkivSwitchDelegate(VelSkivItem *parent) : VelSkivItemDelegate(parent) { setCheckable(true); }

VelSkivSwitchDelegate::~VelSkivSwitchDelegate() = default;
