/*
 * Keeps the hovered property in step with whether the pointer is over the parent item. Enter and
 * leave events switch it, while a new parent item, or the handler's own construction, reads the
 * state from the item, because the pointer may already be there.
 */
#include <velk/skiv/hover_handler.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/item.h>

const VelMetaObject VelSkivHoverHandler::staticMetaObject =
    VelMetaObjectBuilder<VelSkivHoverHandler>("VelSkivHoverHandler", &VelSkivPointerHandler::staticMetaObject)
        .signals({VEL_SKIV_HOVER_HANDLER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("hovered", &VelSkivHoverHandler::isHovered, "hoveredChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivHoverHandler, VelSkivPointerHandler)

// The base attached the handler before this class was there: see where the pointer is now.
VelSkivHoverHandler::VelSkivHoverHandler(VelObject *parent) : VelSkivPointerHandler(parent) { parentItemChanged(); }

VelSkivHoverHandler::~VelSkivHoverHandler() = default;

bool VelSkivHoverHandler::pointerEvent(VelSkivInputEvent *event)
{
    if (event->kind() == VelSkivInputEvent::HoverEnter)
        setHovered(true);
    else if (event->kind() == VelSkivInputEvent::HoverLeave)
        setHovered(false);
    // False is returned even for the enter and leave events that were acted on.
    return false;
}

void VelSkivHoverHandler::parentItemChanged()
{
    const VelSkivItem *item = parentItem();
    // A handler without a parent item is not hovered, so losing the item also clears the property.
    setHovered(item && item->isUnderPointer());
}

void VelSkivHoverHandler::setHovered(bool hovered) { velUpdateProperty(this, HoveredChanged, m_hovered, hovered); }
