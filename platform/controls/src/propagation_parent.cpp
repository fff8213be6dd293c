#include <velk/controls/style_private.h>

#include <velk/skiv/item.h>

// Items pass attached properties along their visual parents. An item without one (a window's content item,
// whose owner is the window) and every other object pass them to their owner. An item's change of visual
// parent emits parentChanged too, so the watch below sees both.
VelObject *VelSkivStylePrivate::propagationParent(const VelObject *object)
{
    if (const auto *item = velobject_cast<VelSkivItem>(object))
        if (VelSkivItem *parent = item->parentItem())
            return parent;
    return object->parent();
}

VelConnection VelSkivStylePrivate::watchPropagationParent(const VelObject *object, VelObject::SlotFunction function,
                                                          void *data)
{
    static const int parentChanged = VelObject::staticMetaObject.indexOfSignal("parentChanged");
    return VelObject::connect(object, parentChanged, function, data);
}
