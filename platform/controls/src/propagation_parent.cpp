#include <velk/controls/style_private.h>

#include <velk/skiv/item.h>
#include <velk/controls/popup.h>

// Items pass attached properties along their visual parents. An item without one (a window's content item,
// whose owner is the window) and every other object pass them to their owner. A popup's item passes them to
// the popup wherever it lies, and a popup to its parent item. An item's change of visual parent emits
// parentChanged too, as does a popup's change of parent item, so the watch below sees all of them.
namespace {

enum class Kind { Item, Popup, Other };

// One walk up the class chain for both questions, as every step of every propagation asks them.
Kind kindOf(const VelObject *object)
{
    for (const VelMetaObject *meta = object->effectiveMetaObject(); meta; meta = meta->superClass()) {
        if (meta == &VelSkivItem::staticMetaObject)
            return Kind::Item;
        if (meta == &VelSkivPopup::staticMetaObject)
            return Kind::Popup;
    }
    return Kind::Other;
}

} // namespace

VelObject *VelSkivStylePrivate::propagationParent(const VelObject *object)
{
    switch (kindOf(object)) {
    case Kind::Item:
        if (VelSkivItem *parent = static_cast<const VelSkivItem *>(object)->parentItem()) {
            // Only an item that its visual parent does not own can be a popup's item, in the overlay.
            if (parent != object->parent())
                if (const auto *popupItem = velobject_cast<VelSkivPopupItem>(object))
                    return popupItem->popup();
            return parent;
        }
        break;
    case Kind::Popup:
        if (VelSkivItem *parent = static_cast<const VelSkivPopup *>(object)->parentItem())
            return parent;
        break;
    case Kind::Other: break;
    }
    return object->parent();
}

VelConnection VelSkivStylePrivate::watchPropagationParent(const VelObject *object, VelObject::SlotFunction function,
                                                          void *data)
{
    static const int parentChanged = VelObject::staticMetaObject.indexOfSignal("parentChanged");
    return VelObject::connect(object, parentChanged, function, data);
}
