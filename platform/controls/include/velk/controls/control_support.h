#pragma once

#include <velk/skiv/item.h>

// What the controls share with the text templates, which stand on text items and so are not controls.

// Makes item the part of owner held in slot (the content item, the background, an indicator, ...): listener
// watches its implicit size and its destruction and owner becomes its visual parent, and an item at z 0 is put
// at defaultZ; the item replaced stays with its owner but leaves owner's looks. False when item already is that
// part.
inline bool velSkivReplacePart(VelSkivItem *owner, VelSkivItemChangeListener *listener, VelSkivItem *&slot,
                               VelSkivItem *item, double defaultZ)
{
    if (item == slot)
        return false;
    if (VelSkivItem *old = slot) {
        old->removeChangeListener(listener);
        if (old->parentItem() == owner)
            old->setParentItem(nullptr);
    }
    slot = item;
    if (item) {
        item->addChangeListener(listener);
        if (defaultZ != 0 && item->z() == 0)
            item->setZ(defaultZ);
        item->setParentItem(owner);
    }
    return true;
}

// Whether item shows as hovered: the pointer is over it while it is enabled and visible and hovering is enabled.
inline bool velSkivShowsHover(const VelSkivItem &item, bool hoverEnabled)
{
    return hoverEnabled && item.isUnderPointer() && item.isEnabled() && item.isVisible();
}
