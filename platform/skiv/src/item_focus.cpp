/*
 * Moves active focus between the items of one tree and keeps its holder in a single place: the
 * window if the root belongs to one, else the root item. forceActiveFocus stores the new holder
 * first, then takes focus from the old item and gives it to this one. Both steps go through
 * setActiveFocus, which updates the flags, sends the focus event and emits the signals.
 */
#include <velk/skiv/item.h>

#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/input_simulator.h>
#include <velk/skiv/window.h>

VelSkivItem *VelSkivItem::rootItem() const
{
    const VelSkivItem *item = this;
    while (item->m_parentItem)
        item = item->m_parentItem;
    return const_cast<VelSkivItem *>(item);
}

VelSkivItem *VelSkivItem::activeFocusItemInTree() const
{
    const VelSkivItem *root = rootItem();
    return root->m_rootOfWindow ? root->m_rootOfWindow->activeFocusItem() : root->m_treeActiveFocusItem.data();
}

void VelSkivItem::holdActiveFocus(VelSkivItem *item)
{
    if (m_rootOfWindow)
        m_rootOfWindow->setActiveFocusItem(item);
    else
        m_treeActiveFocusItem = item;
}

void VelSkivItem::dropActiveFocusWithin()
{
    // If this item lacks focus itself, the walk up from the tree's holder finds whether the holder
    // lies below it. With no holder the loop does not run, and a holder elsewhere keeps its focus.
    VelSkivItem *focused = m_activeFocus ? this : activeFocusItemInTree();
    for (const VelSkivItem *a = focused; a; a = a->m_parentItem) {
        if (a == this) {
            focused->setActiveFocus(false, VelSkivNamespace::OtherFocusReason);
            return;
        }
    }
}

void VelSkivItem::setActiveFocus(bool active, int reason)
{
    if (m_activeFocus == active) {
        // Focus again for another reason: what shows focus may depend on the reason.
        if (active && reason != m_focusReason) {
            m_focusReason = reason;
            itemChange(Change::ActiveFocusHasChanged, nullptr);
        }
        return;
    }
    // The holder is cleared only while it is still this item. When forceActiveFocus switches
    // items, the holder is already the new one and must stay.
    if (!active && activeFocusItemInTree() == this)
        rootItem()->holdActiveFocus(nullptr);
    // Flags and reason are set before the event and the signals, so that handlers read the new
    // state.
    m_activeFocus = active;
    m_focus = active;
    m_focusReason = reason;
    if (active)
        VelSkivInputSimulator::instance().focusGained(this);
    VelSkivInputEvent event(active ? VelSkivInputEvent::FocusIn : VelSkivInputEvent::FocusOut, false, reason);
    this->event(&event);
    velEmit(this, ActiveFocusChanged);
    velEmit(this, FocusChanged);
    itemChange(Change::ActiveFocusHasChanged, nullptr);
}

void VelSkivItem::forceActiveFocus(int reason)
{
    if (!m_effectiveVisible || !m_effectiveEnabled)
        return;
    VelSkivItem *current = activeFocusItemInTree();
    if (current != this) {
        rootItem()->holdActiveFocus(this);
        if (current)
            current->setActiveFocus(false, reason);
    }
    setActiveFocus(true, reason);
}

void VelSkivItem::forceActiveFocus() { forceActiveFocus(VelSkivNamespace::OtherFocusReason); }

void VelSkivItem::setFocus(bool focus)
{
    if (focus == m_focus)
        return;
    if (focus && m_effectiveVisible && m_effectiveEnabled) {
        forceActiveFocus(VelSkivNamespace::OtherFocusReason);
    } else if (!focus && m_activeFocus) {
        setActiveFocus(false, VelSkivNamespace::OtherFocusReason);
    } else {
        // Nothing to give or take now: the request is only remembered.
        m_focus = focus;
        velEmit(this, FocusChanged);
    }
}

void VelSkivItem::setActiveFocusOnTab(bool active)
{
    velUpdateProperty(this, ActiveFocusOnTabChanged, m_activeFocusOnTab, active);
}
