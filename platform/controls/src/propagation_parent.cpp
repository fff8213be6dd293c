#include <velk/controls/style_private.h>

#include <velk/skiv/item.h>
#include <velk/controls/popup.h>

// Items pass attached properties along their visual parents. An item without one (a window's content item,
// whose owner is the window) and every other object pass them to their owner. A popup's item passes them to
// the popup wherever it lies, and a popup to its parent item. An item's change of visual parent emits
// parentChanged too, as does a popup's change of parent item, so the watch below sees all of them.
VelObject *VelSkivStylePrivate::propagationParent(const VelObject *object)
{
    if (const auto *item = velobject_cast<VelSkivItem>(object)) {
        if (VelSkivItem *parent = item->parentItem()) {
            // Only an item that its visual parent does not own can be a popup's item, in the overlay.
            if (parent != item->parent())
                if (const auto *popupItem = velobject_cast<VelSkivPopupItem>(item))
                    return popupItem->popup();
            return parent;
        }
    } else if (const auto *popup = velobject_cast<VelSkivPopup>(object)) {
        if (VelSkivItem *parent = popup->parentItem())
            return parent;
    }
    return object->parent();
}

VelConnection VelSkivStylePrivate::watchPropagationParent(const VelObject *object, VelObject::SlotFunction function,
                                                          void *data)
{
    static const int parentChanged = VelObject::staticMetaObject.indexOfSignal("parentChanged");
    return VelObject::connect(object, parentChanged, function, data);
}
