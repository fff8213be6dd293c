/*
 * Keeps a pointer handler registered with the item that is its parent object. The constructor and
 * every ParentChange event run attach(), which moves the registration, and the destructor
 * withdraws it.
 */
#include <velk/skiv/pointer_handler.h>

#include <velk/metaobject_builder.h>
#include <velk/skiv/item.h>

const VelMetaObject VelSkivPointerHandler::staticMetaObject =
    VelMetaObjectBuilder<VelSkivPointerHandler>("VelSkivPointerHandler", &VelObject::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivPointerHandler, VelObject)

VelSkivPointerHandler::VelSkivPointerHandler(VelObject *parent) : VelObject(parent) { attach(); }

VelSkivPointerHandler::~VelSkivPointerHandler()
{
    if (VelSkivItem *item = m_item.data())
        item->removePointerHandler(this);
}

bool VelSkivPointerHandler::event(VelEvent *event)
{
    if (event->type() == VelEvent::ParentChange)
        attach();
    return VelObject::event(event);
}

void VelSkivPointerHandler::attach()
{
    VelSkivItem *item = velobject_cast<VelSkivItem>(parent());
    // Also true when both are null, so a handler without an item parent announces nothing.
    if (item == m_item.data())
        return;
    if (VelSkivItem *old = m_item.data())
        old->removePointerHandler(this);
    // Stored before registering, so m_item already names the new item during addPointerHandler().
    m_item = item;
    if (item)
        item->addPointerHandler(this);
    parentItemChanged();
}

bool VelSkivPointerHandler::pointerEvent(VelSkivInputEvent *) { return false; }
