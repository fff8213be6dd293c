/*
 * Gives an abstract button a highlighted state that scripts can bind to, with its theme scope
 * fixed to ItemView. Nothing here decides when a delegate is highlighted; callers do that through
 * the property.
 */
#include <velk/controls/item_delegate.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivItemDelegate::staticMetaObject =
    VelMetaObjectBuilder<VelSkivItemDelegate>("VelSkivItemDelegate", &VelSkivAbstractButton::staticMetaObject)
        .signals({VEL_SKIV_ITEM_DELEGATE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("highlighted", &VelSkivItemDelegate::isHighlighted, &VelSkivItemDelegate::setHighlighted,
                  "highlightedChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivItemDelegate, VelSkivAbstractButton)

VelSkivItemDelegate::VelSkivItemDelegate(VelSkivItem *parent) : VelSkivAbstractButton(VelSkivTheme::ItemView, parent) {}

VelSkivItemDelegate::~VelSkivItemDelegate() = default;

void VelSkivItemDelegate::setHighlighted(bool highlighted)
{
    // The signal id and the field go in together, so the stored flag and its change signal stay in
    // step.
    velUpdateProperty(this, HighlightedChanged, m_highlighted, highlighted);
}
