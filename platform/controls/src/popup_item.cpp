/*
 * Hands what reaches a popup's item on to the popup it was constructed with: content layout, size
 * changes and mouse events. The popup gets each mouse event first, and the pane handles it only if
 * itemPointer returns false. The popup pointer is used without a null check, so it must be valid
 * during each of these calls.
 */
#include <velk/controls/popup_item.h>

#include <velk/metaobject_builder.h>
#include <velk/controls/popup.h>

const VelMetaObject VelSkivPopupItem::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPopupItem>("VelSkivPopupItem", &VelSkivPane::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPopupItem, VelSkivPane)

VelSkivPopupItem::VelSkivPopupItem(VelSkivPopup *popup) : m_popup(popup) { setParent(popup); }

VelSkivPopupItem::~VelSkivPopupItem() = default;

void VelSkivPopupItem::layoutContent() { m_popup->layoutContent(); }

void VelSkivPopupItem::geometryChange(unsigned changed)
{
    VelSkivPane::geometryChange(changed);
    // Testing Size keeps a mere move of the item from placing it again.
    if ((changed & Size) && m_popup->isVisible())
        m_popup->placeItem();
}

void VelSkivPopupItem::mousePressEvent(VelSkivInputEvent *event)
{
    if (!m_popup->itemPointer(event))
        VelSkivPane::mousePressEvent(event);
}

void VelSkivPopupItem::mouseMoveEvent(VelSkivInputEvent *event)
{
    if (!m_popup->itemPointer(event))
        VelSkivPane::mouseMoveEvent(event);
}

void VelSkivPopupItem::mouseReleaseEvent(VelSkivInputEvent *event)
{
    if (!m_popup->itemPointer(event))
        VelSkivPane::mouseReleaseEvent(event);
}
