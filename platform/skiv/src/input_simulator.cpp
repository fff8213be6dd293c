/*
 * Drives items with simulated pointer, wheel, key and text input. Pointer actions check their
 * object with inputItem and move the pointer through movePointer, which keeps the chain of items
 * under it and sends the hover events; a press stays in m_pressed for later moves and the release.
 * Keys and text start at the item with active focus and climb its ancestors in sendUp. An overlay,
 * or an ancestor that filters its children's events, can take some of this input first. Handlers
 * may destroy items at any step, so state that outlives an event is held in VelPointer and checked
 * again afterwards.
 */
#include <velk/skiv/input_simulator.h>

#include <algorithm>
#include <string>

#include <velk/log.h>
#include <velk/utf8.h>
#include <velk/morl/engine.h>
#include <velk/morl/value.h>
#include <velk/morl/value_print_form.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/item.h>
#include <velk/skiv/overlay.h>
#include <velk/skiv/window.h>

#include "key_name.h"

namespace {

// Names an object for warnings as its type, followed by '#' and the id when it has one, such as
// Type#id.
std::string label(const VelObject &object)
{
    const VelMorlObjectLabel l = VelMorlEngine::objectLabel(object);
    return l.id.empty() ? l.typeName : l.typeName + '#' + l.id;
}

// Text as a warning shows it: quoted, with controls escaped.
std::string quoted(const std::string &text) { return velMorlPrintForm(VelMorlValue(text)); }

bool isValidUtf8(const std::string &text)
{
    for (std::size_t at = 0; at < text.size();) {
        bool broken = false;
        velUtf8NextCodePoint(text, at, &broken);
        if (broken)
            return false;
    }
    return true;
}

// The item that takes the input for object, or null after a warning.
VelSkivItem *inputItem(const char *action, VelObject *object, bool needsEnabled)
{
    if (!object) {
        velWarning(std::string("cannot ") + action + ": no object");
        return nullptr;
    }
    VelSkivItem *item = velobject_cast<VelSkivItem>(object);
    // A window stands for its content item.
    if (auto *window = velobject_cast<VelSkivWindow>(object))
        item = window->contentItem();
    if (!item) {
        velWarning(std::string("cannot ") + action + ' ' + label(*object) + ": it is not an item");
        return nullptr;
    }
    if (!item->isVisible()) {
        velWarning(std::string("cannot ") + action + ' ' + label(*object) + ": it is not visible");
        return nullptr;
    }
    // Press, wheel and focus need an enabled item; hover, unhover, pointer and release pass false
    // and work on a disabled one.
    if (needsEnabled && !item->isEnabled()) {
        velWarning(std::string("cannot ") + action + ' ' + label(*object) + ": it is disabled");
        return nullptr;
    }
    return item;
}

VelSkivPoint centreInScene(const VelSkivItem *item)
{
    return item->mapToScene({item->width() / 2, item->height() / 2});
}

void sendAt(VelSkivItem *item, VelSkivInputEvent::Kind kind, bool inside, VelSkivPoint scenePosition)
{
    VelSkivInputEvent event(kind, inside, item->mapFromScene(scenePosition), scenePosition);
    item->event(&event);
}

// Sends the event to the item and then up its ancestors, past those that take no input (hidden or disabled),
// until one takes it: that one, or null. A pointer event moves into each receiver's coordinates.
VelSkivItem *sendUp(VelSkivItem *item, VelSkivInputEvent &event, bool atPointer)
{
    // The event handler may destroy the receiver. The pointer then reads null and the walk ends,
    // as there is no parent left to ask.
    VelPointer<VelSkivItem> at(item);
    while (VelSkivItem *receiver = at.data()) {
        if (receiver->isVisible() && receiver->isEnabled()) {
            if (atPointer)
                event.setPosition(receiver->mapFromScene(event.scenePosition()));
            // Set anew for each receiver, because the one before may have ignored the event. An
            // item takes the event unless its handler clears this.
            event.accept();
            receiver->event(&event);
            if (!at)
                return nullptr;
            if (event.isAccepted())
                return receiver;
        }
        // Hidden and disabled items come here without seeing the event, so their ancestors still
        // can.
        at = receiver->parentItem();
    }
    return nullptr;
}

// The visible items of the tree in tree order: depth first, each item before its children, in paint order.
void collectVisible(VelSkivItem *item, std::vector<VelSkivItem *> &items)
{
    // Returning here leaves out the children of a hidden item as well.
    if (!item->isVisible())
        return;
    items.push_back(item);
    for (VelSkivItem *child : item->childItems())
        collectVisible(child, items);
}

// The topmost item at a point of the scene of root's tree: in a window, what its overlay holds there comes
// before the content.
VelSkivItem *topItemAt(VelSkivItem *root, VelSkivPoint scenePosition)
{
    if (VelSkivWindow *window = root->window()) {
        if (VelSkivOverlay *overlay = window->existingOverlay())
            if (VelSkivItem *hit = overlay->itemAt(scenePosition))
                return hit;
        root = window->contentItem();
    }
    return root->itemAt(root->mapFromScene(scenePosition));
}

// The overlay that sees input at item before the item does, while something sits in it.
VelSkivOverlay *watchingOverlay(const VelSkivItem *item)
{
    VelSkivOverlay *overlay = VelSkivOverlay::of(item);
    return overlay && overlay->hasClients() ? overlay : nullptr;
}

// The simulator is the engine's hook while this library is loaded.
struct Installation
{
    Installation() { VelMorlInputSimulator::setInstance(&VelSkivInputSimulator::instance()); }
    ~Installation()
    {
        // Clears the hook only while it still points here, so a simulator installed later stays in
        // place.
        if (VelMorlInputSimulator::instance() == &VelSkivInputSimulator::instance())
            VelMorlInputSimulator::setInstance(nullptr);
    }
} installation;

} // namespace

VelSkivInputSimulator &VelSkivInputSimulator::instance()
{
    // Created at the latest while the Installation object is being constructed, and so destroyed
    // after it; the destructor of Installation can still call this.
    static VelSkivInputSimulator simulator;
    return simulator;
}

bool VelSkivInputSimulator::isUnderPointer(const VelSkivItem *item) const
{
    // The list holds the ancestors too, so an item counts as under the pointer while one of its
    // descendants is the target, even where the point lies outside its own bounds.
    return std::any_of(m_underPointer.begin(), m_underPointer.end(),
                       [item](const VelPointer<VelSkivItem> &p) { return p.data() == item; });
}

VelSkivItem *VelSkivInputSimulator::innermostUnderPointer() const
{
    // Innermost first; entries whose item has been destroyed are passed over.
    for (const VelPointer<VelSkivItem> &item : m_underPointer)
        if (item)
            return item.data();
    return nullptr;
}

// Makes target and its ancestors the items under the pointer, sending leave events to those left
// and enter events to those new. After that comes either one move to the pressed item or hover
// moves to the whole chain. A null target means the pointer is over nothing.
void VelSkivInputSimulator::movePointer(VelSkivItem *target, VelSkivPoint scenePosition)
{
    std::vector<VelSkivItem *> chain;
    for (VelSkivItem *item = target; item; item = item->parentItem())
        chain.push_back(item);
    // An item destroyed since the last move reads null and matches nothing in the new chain, so
    // the chain then counts as changed.
    const bool same = chain.size() == m_underPointer.size() &&
                      std::equal(chain.begin(), chain.end(), m_underPointer.begin(),
                                 [](const VelSkivItem *a, const VelPointer<VelSkivItem> &b) { return a == b.data(); });
    if (same && scenePosition == m_position)
        return;
    m_position = scenePosition;
    if (!same) {
        std::vector<VelPointer<VelSkivItem>> old;
        // The new chain is stored before the first event goes out, so a handler that asks
        // isUnderPointer gets the new state.
        old.swap(m_underPointer);
        m_underPointer.assign(chain.begin(), chain.end());
        for (const VelPointer<VelSkivItem> &left : old) {
            VelSkivItem *item = left.data();
            // Items in both chains get neither event. Going from a, list, root to b, list, root
            // sends a leave to a and an enter to b only.
            if (!item || std::find(chain.begin(), chain.end(), item) != chain.end())
                continue;
            // Cleared before the event, so the item already reads as left while it handles the
            // leave.
            item->m_underPointer = false;
            sendAt(item, VelSkivInputEvent::HoverLeave, false, scenePosition);
        }
        // Enter events run from the outermost item inwards, the reverse of the leave events above.
        for (std::size_t i = m_underPointer.size(); i-- > 0;) {
            VelSkivItem *item = m_underPointer[i].data();
            if (!item || item->m_underPointer)
                continue;
            item->m_underPointer = true;
            sendAt(item, VelSkivInputEvent::HoverEnter, true, scenePosition);
        }
    }
    // While something is pressed it receives the moves, inside or outside its area, and no hover
    // moves are sent.
    if (VelSkivItem *pressed = m_pressed.data()) {
        VelSkivInputEvent move(VelSkivInputEvent::MouseMove, isUnderPointer(pressed),
                               pressed->mapFromScene(scenePosition), scenePosition);
        // Needed because a filter may destroy the pressed item while it looks at the move.
        const VelPointer<VelSkivItem> held(pressed);
        if (VelSkivItem *filter = filterFor(pressed, move)) {
            // A filter that takes the move takes over the press: later moves and the release go to
            // it, and the former holder is told that it lost the grab.
            m_pressed = filter;
            if (held)
                ungrab(held.data());
        } else if (held) {
            held->event(&move);
        }
        return;
    }
    // A copy, since a handler may move the pointer again and replace m_underPointer during the
    // loop.
    const std::vector<VelPointer<VelSkivItem>> under(m_underPointer);
    for (const VelPointer<VelSkivItem> &item : under)
        if (item)
            sendAt(item.data(), VelSkivInputEvent::HoverMove, true, scenePosition);
}

void VelSkivInputSimulator::pointAt(VelSkivItem *item)
{
    // A pointer already over the item or a descendant stays where it is, so a press after
    // pointer() happens at the point chosen there and not at the centre.
    if (!isUnderPointer(item))
        movePointer(item, centreInScene(item));
}

bool VelSkivInputSimulator::hover(VelObject *object)
{
    const VelMorlEngine::OperationScope operation; // layouts settle before and after the action
    VelSkivItem *item = inputItem("hover", object, false);
    if (!item)
        return false;
    movePointer(item, centreInScene(item));
    return true;
}

bool VelSkivInputSimulator::unhover(VelObject *object)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("unhover", object, false);
    if (!item)
        return false;
    // Moving to the parent at the same position makes the item and any descendants under the
    // pointer get their leave events. A root item has no parent, which leaves the pointer over
    // nothing.
    if (isUnderPointer(item))
        movePointer(item->parentItem(), m_position);
    return true;
}

bool VelSkivInputSimulator::pointer(VelObject *object, double x, double y)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("move the pointer over", object, false);
    if (!item)
        return false;
    const VelSkivPoint scenePosition = item->mapToScene({x, y});
    // The hit test starts at the root, so another item lying on top at that point gets the pointer
    // instead of the named one.
    movePointer(topItemAt(item->rootItem(), scenePosition), scenePosition);
    return true;
}

bool VelSkivInputSimulator::press(VelObject *object)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("press", object, true);
    if (!item)
        return false;
    // There is one pointer with one press, so a second press needs a release first.
    if (VelSkivItem *pressed = m_pressed.data()) {
        velWarning("cannot press " + label(*object) + ": " + label(*pressed) + " is pressed already");
        return false;
    }
    pointAt(item);
    // May be a descendant of the named item, when the pointer was over one already.
    VelSkivItem *target = innermostUnderPointer();
    if (VelSkivOverlay *overlay = watchingOverlay(target))
        if (overlay->filterPointer(VelSkivInputEvent::MousePress, target, m_position)) {
            // The overlay becomes the pressed item, so the matching release finds something to
            // release.
            m_pressed = overlay;
            return true;
        }
    // The local position is left empty; filterFor and sendUp fill it in for each item they pass
    // the event to.
    VelSkivInputEvent event(VelSkivInputEvent::MousePress, true, {}, m_position);
    // Filtering ancestors come before the target itself. One that takes the press holds it, and
    // the target never sees the event.
    if (VelSkivItem *filter = target ? filterFor(target, event) : nullptr) {
        m_pressed = filter;
        return true;
    }
    if (VelSkivItem *taker = sendUp(target, event, true)) {
        // This may be an ancestor, when the items below it ignored the press.
        m_pressed = taker;
        return true;
    }
    velWarning("cannot press " + label(*object) + ": nothing there takes a press");
    return false;
}

bool VelSkivInputSimulator::release(VelObject *object)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("release", object, false);
    if (!item)
        return false;
    if (!m_pressed) {
        velWarning("cannot release " + label(*object) + ": nothing is pressed");
        return false;
    }
    pointAt(item);
    // Read only after pointAt, whose move may have handed the press to a filter or destroyed the
    // pressed item. With nothing left to release the call still succeeds.
    VelSkivItem *pressed = m_pressed.data();
    if (!pressed)
        return true;
    // Cleared before any release event goes out, so a handler can start a new press and
    // itemUnavailable finds nothing to ungrab.
    m_pressed = nullptr;
    if (VelSkivOverlay *overlay = watchingOverlay(pressed); overlay && overlay != pressed) {
        const VelPointer<VelSkivItem> stillPressed(pressed);
        // The overlay's answer is not used: it sees the release, and the pressed item still gets
        // its own unless it was destroyed meanwhile.
        overlay->filterPointer(VelSkivInputEvent::MouseRelease, innermostUnderPointer(), m_position);
        if (!stillPressed)
            return true;
    }
    VelSkivInputEvent event(VelSkivInputEvent::MouseRelease, isUnderPointer(pressed), pressed->mapFromScene(m_position),
                            m_position);
    const VelPointer<VelSkivItem> held(pressed);
    if (filterFor(pressed, event)) {
        // The filter kept the release, so the item that held the press gets an ungrab in its
        // place.
        if (held)
            ungrab(pressed);
    } else if (held) {
        pressed->event(&event);
    }
    return true;
}

// Offers an event meant for child to its filtering ancestors, the outermost first, and returns the
// one that took it, or null when the child should get it.
VelSkivItem *VelSkivInputSimulator::filterFor(VelSkivItem *child, VelSkivInputEvent &event)
{
    // An item that keeps its grab cannot have its events taken by an ancestor.
    if (child->keepsMouseGrab())
        return nullptr;
    // Most trees filter nothing: look before collecting.
    VelSkivItem *first = child->parentItem();
    while (first && !first->filtersChildMouseEvents())
        first = first->parentItem();
    if (!first)
        return nullptr;
    // Collected before any filter runs, since a filter may move or destroy items. The order is
    // nearest first, so the loop below goes through it backwards.
    std::vector<VelPointer<VelSkivItem>> filters;
    for (VelSkivItem *item = first; item; item = item->parentItem())
        if (item->filtersChildMouseEvents())
            filters.emplace_back(item);
    const VelPointer<VelSkivItem> guard(child);
    for (auto at = filters.rbegin(); at != filters.rend(); ++at) {
        VelSkivItem *filter = at->data();
        if (!guard)
            return nullptr;
        // Checked at each turn, because an earlier filter may have hidden, disabled or destroyed
        // this one.
        if (!filter || !filter->isVisible() || !filter->isEnabled())
            continue;
        // The position is in the child's coordinates, not the filter's, and is mapped again each
        // time because an earlier filter may have moved the child.
        event.setPosition(child->mapFromScene(event.scenePosition()));
        if (filter->childMouseEventFilter(child, &event))
            return at->data();
    }
    return nullptr;
}

void VelSkivInputSimulator::ungrab(VelSkivItem *item)
{
    VelSkivInputEvent event(VelSkivInputEvent::MouseUngrab, false);
    item->event(&event);
}

bool VelSkivInputSimulator::wheel(VelObject *object, double dx, double dy)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("turn the wheel over", object, true);
    if (!item)
        return false;
    pointAt(item);
    VelSkivWheelEvent event({dx, dy}, {}, m_position);
    // The result is not used: a wheel turn that no item takes is no failure.
    sendUp(innermostUnderPointer(), event, true);
    return true;
}

void VelSkivInputSimulator::itemUnavailable(VelSkivItem *item)
{
    if (m_pressed.data() != item)
        return;
    // Forgotten before the event is sent, so that handling the ungrab cannot lead back here for
    // the same press.
    m_pressed = nullptr;
    ungrab(item);
}

bool VelSkivInputSimulator::focus(VelObject *object)
{
    const VelMorlEngine::OperationScope operation;
    VelSkivItem *item = inputItem("focus", object, true);
    if (!item)
        return false;
    item->forceActiveFocus(VelSkivNamespace::TabFocusReason);
    // Reports whether the focus really arrived; a request without effect returns false and gives
    // no warning.
    return item->hasActiveFocus();
}

void VelSkivInputSimulator::focusGained(VelSkivItem *item) { m_focused = item; }

bool VelSkivInputSimulator::unfocus()
{
    const VelMorlEngine::OperationScope operation;
    if (VelSkivItem *item = m_focused.data())
        if (item->hasActiveFocus())
            item->setActiveFocus(false, VelSkivNamespace::OtherFocusReason);
    m_focused = nullptr;
    return true;
}

VelSkivItem *VelSkivInputSimulator::activeFocusItem() const
{
    VelSkivItem *item = m_focused.data();
    // m_focused is only the last item reported to have gained focus. Checking it at each read
    // means that losing focus needs no report.
    return item && item->hasActiveFocus() ? item : nullptr;
}

VelSkivItem *VelSkivInputSimulator::focusedFor(const std::string &action) const
{
    VelSkivItem *item = activeFocusItem();
    if (!item)
        velWarning("cannot " + action + ": no item has active focus");
    return item;
}

void VelSkivInputSimulator::moveTabFocus(VelSkivItem *from, bool forward)
{
    std::vector<VelSkivItem *> order;
    collectVisible(from->rootItem(), order);
    const std::size_t count = order.size();
    const std::size_t at = std::size_t(std::find(order.begin(), order.end(), from) - order.begin());
    // Stops one short of a full round, so the starting item is not reached again. If no other item
    // qualifies, focus stays where it is.
    for (std::size_t step = 1; step < count; ++step) {
        // Wraps at both ends: with 5 items, forward from 4 gives (4 + 1) % 5 = 0 and backward from
        // 0 gives (0 + 5 - 1) % 5 = 4. Adding count first keeps the unsigned subtraction from
        // going below zero.
        VelSkivItem *candidate = order[forward ? (at + step) % count : (at + count - step) % count];
        if (candidate != from && candidate->isEnabled() && candidate->isTabStop()) {
            candidate->forceActiveFocus(forward ? VelSkivNamespace::TabFocusReason
                                                : VelSkivNamespace::BacktabFocusReason);
            return;
        }
    }
}

bool VelSkivInputSimulator::key(const std::string &name)
{
    const VelMorlEngine::OperationScope operation;
    const std::optional<VelSkivNamedKey> key = velSkivKeyFromName(name);
    if (!key) {
        velWarning("cannot press the key " + quoted(name) + ": there is no such key");
        return false;
    }
    // A key for the window goes to what its overlay holds first (Escape closes a popup without focus in it).
    VelSkivItem *focused = activeFocusItem();
    // Without a focused item the latest watching overlay is asked, so a key can be taken here
    // before the lack of focus is warned of.
    if (VelSkivOverlay *overlay = focused ? watchingOverlay(focused) : VelSkivOverlay::latestWatching())
        if (overlay->filterKey(key->key))
            return true;
    // Looked up again, since the overlay may have changed the focus even though it did not take
    // the key.
    focused = focusedFor("press the key " + quoted(name));
    if (!focused)
        return false;
    VelSkivKeyEvent press(VelSkivInputEvent::KeyPress, key->key, key->text);
    const bool taken = sendUp(focused, press, false);
    // Tab and Backtab move the focus only when no item took the press. The focus is read again
    // because handling the press may have moved or cleared it.
    if (!taken && (key->key == VelSkivNamespace::Key_Tab || key->key == VelSkivNamespace::Key_Backtab))
        if (VelSkivItem *from = activeFocusItem())
            moveTabFocus(from, key->key == VelSkivNamespace::Key_Tab);
    // The release goes to whichever item has active focus by then, as a real keyboard's would.
    if (VelSkivItem *now = activeFocusItem()) {
        VelSkivKeyEvent release(VelSkivInputEvent::KeyRelease, key->key, key->text);
        sendUp(now, release, false);
    }
    // Success means that the key was sent, not that some item took it.
    return true;
}

bool VelSkivInputSimulator::type(const std::string &text) { return inputText("type", text, true); }

bool VelSkivInputSimulator::preedit(const std::string &text) { return inputText("compose", text, false); }

bool VelSkivInputSimulator::inputText(const char *action, const std::string &text, bool commit)
{
    const VelMorlEngine::OperationScope operation;
    if (!isValidUtf8(text)) {
        velWarning(std::string("cannot ") + action + ' ' + quoted(text) + ": the text is not valid UTF-8");
        return false;
    }
    VelSkivItem *focused = focusedFor(action + (' ' + quoted(text)));
    if (!focused)
        return false;
    // One text is committed, the other still being composed, and one of them is left empty:
    // type("ab") passes "ab" and "", preedit("ab") passes "" and "ab".
    VelSkivInputMethodEvent event(commit ? text : std::string(), commit ? std::string() : text);
    sendUp(focused, event, false);
    return true;
}
