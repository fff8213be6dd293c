/*
 * Implements the item of a visual tree: geometry, place among siblings, change notices and input
 * events. Geometry setters meet in setGeometryValue, and a real change leaves through
 * notifyListeners. Tree changes go through setParentItem, which keeps the parent's m_children
 * sorted by z; objects that the engine appends straight to the lists are brought onto that path by
 * adoptData and adoptAppended. The item parent is separate from the VelObject parent, which
 * decides ownership. event calls the matching handler method first and the pointer handlers after
 * it.
 */
#include <velk/skiv/item.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/pointer_handler.h>
#include <velk/skiv/state.h>
#include <velk/skiv/transition.h>

using Listener = VelSkivItemChangeListener;

VelSkivItemChangeListener::~VelSkivItemChangeListener() = default;
void VelSkivItemChangeListener::itemGeometryChanged(VelSkivItem *, unsigned) {}
void VelSkivItemChangeListener::itemImplicitSizeChanged(VelSkivItem *) {}
void VelSkivItemChangeListener::itemVisibilityChanged(VelSkivItem *) {}
void VelSkivItemChangeListener::itemDestroyed(VelSkivItem *) {}

// width and height also get a reset function, which returns them to the implicit size. data,
// transform, states and transitions have no change signal, so whoever reads them is not told of
// later changes.
const VelMetaObject VelSkivItem::staticMetaObject =
    VelMetaObjectBuilder<VelSkivItem>("VelSkivItem", &VelObject::staticMetaObject)
        .classInfo("DefaultProperty", "data")
        .signals({VEL_SKIV_ITEM_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("forceActiveFocus", static_cast<void (VelSkivItem::*)()>(&VelSkivItem::forceActiveFocus))
        .property("x", &VelSkivItem::x, &VelSkivItem::setX, "xChanged")
        .property("y", &VelSkivItem::y, &VelSkivItem::setY, "yChanged")
        .property("z", &VelSkivItem::z, &VelSkivItem::setZ, "zChanged")
        .property("width", &VelSkivItem::width, &VelSkivItem::setWidth, &VelSkivItem::resetWidth, "widthChanged")
        .property("height", &VelSkivItem::height, &VelSkivItem::setHeight, &VelSkivItem::resetHeight, "heightChanged")
        .property("implicitWidth", &VelSkivItem::implicitWidth, &VelSkivItem::setImplicitWidth, "implicitWidthChanged")
        .property("implicitHeight", &VelSkivItem::implicitHeight, &VelSkivItem::setImplicitHeight,
                  "implicitHeightChanged")
        .property("parent", &VelSkivItem::parentItem, &VelSkivItem::setParentItem, "parentChanged")
        .readOnlyProperty("children", &VelSkivItem::children, "childrenChanged")
        .readOnlyProperty("data", &VelSkivItem::data)
        .property("visible", &VelSkivItem::isVisible, &VelSkivItem::setVisible, "visibleChanged")
        .property("enabled", &VelSkivItem::isEnabled, &VelSkivItem::setEnabled, "enabledChanged")
        .property("opacity", &VelSkivItem::opacity, &VelSkivItem::setOpacity, "opacityChanged")
        .property("scale", &VelSkivItem::scale, &VelSkivItem::setScale, "scaleChanged")
        .property("clip", &VelSkivItem::clip, &VelSkivItem::setClip, "clipChanged")
        .readOnlyProperty("transform", &VelSkivItem::transform)
        .property("focus", &VelSkivItem::hasFocus, &VelSkivItem::setFocus, "focusChanged")
        .readOnlyProperty("activeFocus", &VelSkivItem::hasActiveFocus, "activeFocusChanged")
        .property("activeFocusOnTab", &VelSkivItem::activeFocusOnTab, &VelSkivItem::setActiveFocusOnTab,
                  "activeFocusOnTabChanged")
        .property("state", &VelSkivItem::state, &VelSkivItem::setState, "stateChanged")
        .readOnlyProperty("states", &VelSkivItem::states)
        .readOnlyProperty("transitions", &VelSkivItem::transitions)
        .build();

VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivItem, VelObject, VelMorlParserStatus)

namespace {

// The order in which items join their parents, for stacking equal z.
std::uint64_t nextOrder()
{
    static std::uint64_t order = 0;
    return ++order;
}

} // namespace

VelSkivItem::VelSkivItem(VelSkivItem *parent) : VelObject(parent)
{
    if (parent)
        setParentItem(parent);
}

VelSkivItem::~VelSkivItem()
{
    // Goes through a copy because a listener may call removeChangeListener from itemDestroyed,
    // which erases from m_listeners.
    for (Listener *listener : std::vector<Listener *>(m_listeners))
        listener->itemDestroyed(this);
    m_listeners.clear();
    // Before the children forget their parent: the window must see the focus go while the chain is whole.
    dropActiveFocusWithin();
    // Child items that this object owns go with it: they only forget their parent. The others stay, without
    // a parent.
    // Last to first, so that each leaves from the end of the list.
    const std::vector<VelSkivItem *> children(m_children);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        VelSkivItem *child = *it;
        // An owned child just has its pointer cleared, without signals. Any other child lives on,
        // so it takes the full setParentItem path, which also removes it from m_children.
        if (child->VelObject::parent() == this)
            child->m_parentItem = nullptr;
        else
            child->setParentItem(nullptr);
    }
    m_children.clear();
    m_childrenInOrder.clear();
    if (m_parentItem) {
        VelSkivItem *parent = m_parentItem;
        parent->removeChild(this);
        // Cleared before the parent is told, so that code reacting to ChildRemoved no longer finds
        // the parent through this item.
        m_parentItem = nullptr;
        parent->itemChange(Change::ChildRemoved, this);
        velEmit(parent, ChildrenChanged);
    }
    if (m_polishSlot)
        forgetPolish();
}

// --- geometry ---

void VelSkivItem::notifyListeners(unsigned changed)
{
    // Callers write the fields first and pass the bits of what changed, so receivers read the new
    // values. Signals go first, then the item's own geometryChange, then the listeners, which get
    // all the bits in one call.
    if (changed & Listener::X)
        velEmit(this, XChanged);
    if (changed & Listener::Y)
        velEmit(this, YChanged);
    if (changed & Listener::Width)
        velEmit(this, WidthChanged);
    if (changed & Listener::Height)
        velEmit(this, HeightChanged);
    geometryChange(changed);
    for (Listener *listener : m_listeners)
        listener->itemGeometryChanged(this, changed);
}

void VelSkivItem::setGeometryValue(double &field, double value, unsigned bit)
{
    // Marked even if the value stays the same, because an assigned size stops following the
    // implicit one. With both widths at 100, setWidth(100) sends nothing, yet a later
    // setImplicitWidth(120) leaves the width at 100.
    if (bit & Listener::Size)
        m_sizeValid |= bit;
    if (velSameValue(field, value))
        return;
    field = value;
    notifyListeners(bit);
}

void VelSkivItem::setX(double x)
{
    m_userSet |= Listener::X;
    setGeometryValue(m_x, x, Listener::X);
}

void VelSkivItem::setY(double y)
{
    m_userSet |= Listener::Y;
    setGeometryValue(m_y, y, Listener::Y);
}

void VelSkivItem::setWidth(double width)
{
    m_userSet |= Listener::Width;
    setGeometryValue(m_width, width, Listener::Width);
}

void VelSkivItem::setHeight(double height)
{
    m_userSet |= Listener::Height;
    setGeometryValue(m_height, height, Listener::Height);
}

// The layout setters differ from the plain ones only in leaving m_userSet alone. They send the
// same notices, and a width or height given here also stops following the implicit size.
void VelSkivItem::setLayoutX(double x) { setGeometryValue(m_x, x, Listener::X); }

void VelSkivItem::setLayoutY(double y) { setGeometryValue(m_y, y, Listener::Y); }

void VelSkivItem::setLayoutWidth(double width) { setGeometryValue(m_width, width, Listener::Width); }

void VelSkivItem::setLayoutHeight(double height) { setGeometryValue(m_height, height, Listener::Height); }

void VelSkivItem::resetWidth()
{
    // Both marks go before the comparison, so the width follows the implicit one again even if the
    // two are equal now and nothing is sent.
    m_userSet &= ~unsigned(Listener::Width);
    m_sizeValid &= ~unsigned(Listener::Width);
    if (!velSameValue(m_width, m_implicitWidth)) {
        m_width = m_implicitWidth;
        notifyListeners(Listener::Width);
    }
}

void VelSkivItem::resetHeight()
{
    m_userSet &= ~unsigned(Listener::Height);
    m_sizeValid &= ~unsigned(Listener::Height);
    if (!velSameValue(m_height, m_implicitHeight)) {
        m_height = m_implicitHeight;
        notifyListeners(Listener::Height);
    }
}

void VelSkivItem::setImplicitWidth(double width) { setImplicitSize(width, m_implicitHeight); }

void VelSkivItem::setImplicitHeight(double height) { setImplicitSize(m_implicitWidth, height); }

// Setting both sides in one call gives one round of listener calls instead of two. Going from 100
// by 40 to 120 by 60 with only the height assigned, the width becomes 120 and the height stays;
// both implicit signals go out, then notifyListeners gets the Width bit alone.
void VelSkivItem::setImplicitSize(double width, double height)
{
    unsigned implicitChanged = 0;
    if (!velSameValue(width, m_implicitWidth)) {
        m_implicitWidth = width;
        implicitChanged |= Listener::Width;
    }
    if (!velSameValue(height, m_implicitHeight)) {
        m_implicitHeight = height;
        implicitChanged |= Listener::Height;
    }
    if (!implicitChanged)
        return;
    // The size that follows the implicit one changes first, so that whoever hears of the implicit change
    // reads the new size too.
    unsigned sizeChanged = 0;
    if ((implicitChanged & Listener::Width) && !(m_sizeValid & Listener::Width) && !velSameValue(m_width, width)) {
        m_width = width;
        sizeChanged |= Listener::Width;
    }
    if ((implicitChanged & Listener::Height) && !(m_sizeValid & Listener::Height) && !velSameValue(m_height, height)) {
        m_height = height;
        sizeChanged |= Listener::Height;
    }
    if (implicitChanged & Listener::Width)
        velEmit(this, ImplicitWidthChanged);
    if (implicitChanged & Listener::Height)
        velEmit(this, ImplicitHeightChanged);
    if (sizeChanged)
        notifyListeners(sizeChanged);
    implicitSizeChange();
    for (Listener *listener : m_listeners)
        listener->itemImplicitSizeChanged(this);
}

void VelSkivItem::setZ(double z)
{
    if (velSameValue(m_z, z))
        return;
    m_z = z;
    // m_z must already hold the new value here, as sortChild compares by it.
    if (m_parentItem)
        m_parentItem->sortChild(this);
    velEmit(this, ZChanged);
    // The children list shows stacking order, so the parent reports a change, even if this child
    // kept its place.
    if (m_parentItem)
        velEmit(m_parentItem, ChildrenChanged);
}

void VelSkivItem::setOpacity(double opacity) { velUpdateProperty(this, OpacityChanged, m_opacity, opacity); }

void VelSkivItem::setScale(double scale) { velUpdateProperty(this, ScaleChanged, m_scale, scale); }

void VelSkivItem::setClip(bool clip) { velUpdateProperty(this, ClipChanged, m_clip, clip); }

void VelSkivItem::geometryChange(unsigned) {}
void VelSkivItem::implicitSizeChange() {}
void VelSkivItem::itemChange(Change, VelSkivItem *) {}

void VelSkivItem::addChangeListener(VelSkivItemChangeListener *listener)
{
    // A listener is kept once however often it is added, so one removeChangeListener ends its
    // calls.
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void VelSkivItem::removeChangeListener(VelSkivItemChangeListener *listener) { std::erase(m_listeners, listener); }

// --- tree ---

void VelSkivItem::insertChild(VelSkivItem *child)
{
    child->m_order = nextOrder();
    // Mostly the new child stacks last: no search through its siblings then.
    if (m_children.empty() || !(m_children.back()->m_z > child->m_z)) {
        // m_children is sorted by rising z, so a look at the last sibling is enough to know that
        // the child belongs at the end.
        m_children.push_back(child);
        // An empty m_childrenInOrder means that m_children itself is still in joining order; once
        // filled, it must get each new child too.
        if (!m_childrenInOrder.empty())
            m_childrenInOrder.push_back(child);
        return;
    }
    // Must run before the insertion puts m_children out of joining order. With siblings of z 0, 0
    // and 2, a child of z 1 goes before the last one in m_children but to the end of
    // m_childrenInOrder.
    keepJoiningOrder();
    m_childrenInOrder.push_back(child);
    const auto at = std::find_if(m_children.begin(), m_children.end(),
                                 [z = child->m_z](const VelSkivItem *c) { return c->m_z > z; });
    m_children.insert(at, child);
}

void VelSkivItem::keepJoiningOrder()
{
    if (m_childrenInOrder.empty())
        m_childrenInOrder = m_children;
}

namespace {

// Searched from the end: the child added last is the one most often removed (a repeater's items go last
// to first).
void eraseFromEnd(std::vector<VelSkivItem *> &children, VelSkivItem *child)
{
    // The base of a reverse iterator points one past its element, hence the std::next. A child
    // that is not found, as in a still empty m_childrenInOrder, changes nothing.
    if (const auto it = std::find(children.rbegin(), children.rend(), child); it != children.rend())
        children.erase(std::next(it).base());
}

} // namespace

void VelSkivItem::removeChild(VelSkivItem *child)
{
    eraseFromEnd(m_children, child);
    eraseFromEnd(m_childrenInOrder, child);
}

void VelSkivItem::sortChild(VelSkivItem *child)
{
    keepJoiningOrder();
    // Say A, B and C joined in that order at z 0. Moving B to z 1 gives A, C, B; back at z 0, B
    // goes before C again, because at equal z the later m_order stacks higher.
    eraseFromEnd(m_children, child);
    const auto at = std::find_if(m_children.begin(), m_children.end(), [child](const VelSkivItem *c) {
        return c->m_z > child->m_z || (c->m_z == child->m_z && c->m_order > child->m_order);
    });
    m_children.insert(at, child);
}

void VelSkivItem::setParentItem(VelSkivItem *parent)
{
    if (parent == m_parentItem)
        return;
    // The walk begins at the new parent itself, so an item cannot be its own parent either; a null
    // parent skips it.
    for (const VelSkivItem *a = parent; a; a = a->m_parentItem) {
        if (a == this) {
            velMorlObjectWarning(this, "an item cannot be its own ancestor; its parent stays as it was");
            return;
        }
    }
    // A parent set now wins over the default one that the old parent's pending data would still give.
    if (m_parentItem && !m_parentItem->m_data.empty())
        std::erase(m_parentItem->m_data, this);
    // Active focus stays in the tree it was given in.
    dropActiveFocusWithin();
    VelSkivItem *old = m_parentItem;
    if (old)
        old->removeChild(this);
    m_parentItem = parent;
    if (parent)
        parent->insertChild(this);

    // By now m_parentItem and both child lists agree. The signals and hooks that follow may run
    // code that destroys the item or either parent, so each is checked through its guard before it
    // is used again.
    VelPointer<VelSkivItem> guard(this);
    VelPointer<VelSkivItem> oldGuard(old);
    VelPointer<VelSkivItem> parentGuard(parent);
    updateInherited();
    if (!guard)
        return;
    // The signal belongs to VelObject, so its index comes from that meta object; the static limits
    // the lookup to the first call.
    static const int parentChanged = VelObject::staticMetaObject.indexOfSignal("parentChanged");
    void *args[] = {nullptr};
    VelMetaObject::activate(this, parentChanged, args);
    // The item hears first, then its descendants, then the old parent and last the new one.
    if (guard) {
        itemChange(Change::ParentHasChanged, parent);
        notifyAncestorChanged();
    }
    if (oldGuard) {
        oldGuard->itemChange(Change::ChildRemoved, this);
        velEmit(oldGuard.data(), ChildrenChanged);
    }
    if (parentGuard) {
        parentGuard->itemChange(Change::ChildAdded, this);
        velEmit(parentGuard.data(), ChildrenChanged);
    }
}

void VelSkivItem::notifyAncestorChanged()
{
    // Hooks may change m_children, hence the copy. The guard stops the descent into a child that
    // went away during its own itemChange.
    for (VelSkivItem *child : std::vector<VelSkivItem *>(m_children)) {
        VelPointer<VelSkivItem> guard(child);
        child->itemChange(Change::AncestorHasChanged, nullptr);
        if (guard)
            child->notifyAncestorChanged();
    }
}

VelMorlListProperty<VelSkivItem> VelSkivItem::children() const
{
    auto *self = const_cast<VelSkivItem *>(this);
    // The list works on m_children itself, so it shows stacking order, and an append through it
    // bypasses insertChild until adoptAppended deals with it.
    return VelMorlListProperty<VelSkivItem>(self, &self->m_children);
}

VelMorlListProperty<VelObject> VelSkivItem::data() const
{
    auto *self = const_cast<VelSkivItem *>(this);
    // adoptData empties this storage, so objects already taken in no longer appear in the list.
    return VelMorlListProperty<VelObject>(self, &self->m_data);
}

VelMorlListProperty<VelObject> VelSkivItem::transform() const
{
    auto *self = const_cast<VelSkivItem *>(this);
    return VelMorlListProperty<VelObject>(self, &self->m_transform);
}

void VelSkivItem::addData(VelObject *object)
{
    if (!object)
        return;
    // An item joins the item tree and keeps its VelObject parent, while another object becomes
    // owned by this one unless it already has a parent.
    if (auto *item = velobject_cast<VelSkivItem>(object)) {
        item->setParentItem(this);
        return;
    }
    if (!object->parent())
        object->setParent(this);
}

// The engine fills `data` and `children` by appending to their storage; the objects it appended to `data`
// are taken in whenever a child joins, and those appended to `children` too once the item is complete.
void VelSkivItem::adoptData()
{
    std::vector<VelObject *> appended;
    // Swapped out first because addData can lead back here through childEvent, and the nested call
    // must not find the same objects again.
    appended.swap(m_data);
    for (VelObject *object : appended)
        addData(object);
}

void VelSkivItem::adoptAppended()
{
    adoptData();
    for (VelSkivItem *child : std::vector<VelSkivItem *>(m_children)) {
        // Such an entry was appended by the engine and has not gone through insertChild. It is
        // taken out first, or setParentItem would list it a second time.
        if (child->m_parentItem != this) {
            removeChild(child);
            addData(child);
        }
    }
}

void VelSkivItem::childEvent(VelChildEvent *event)
{
    if (event->type() == VelEvent::ChildAdded) {
        auto *item = velobject_cast<VelSkivItem>(event->child());
        // An item parent chosen earlier wins over this default one.
        if (item && !item->m_parentItem)
            item->setParentItem(this);
        if (!m_data.empty())
            adoptData();
    }
    VelObject::childEvent(event);
}

void VelSkivItem::classBegin() { m_complete = false; }

void VelSkivItem::componentComplete()
{
    m_complete = true;
    adoptAppended();
    // Each state gets its item before updateAutoState runs, and the appended children are in place
    // by then too.
    for (VelSkivState *state : m_states)
        state->setItem(this);
    updateAutoState();
}

bool VelSkivItem::event(VelEvent *event)
{
    // A lambda, so that the cast happens just in the cases where the type shows an input event.
    const auto input = [event] { return static_cast<VelSkivInputEvent *>(event); };
    // A handler may destroy the item (a click that removes what was clicked): the pointer handlers see the event
    // only while it is there.
    const VelPointer<VelSkivItem> self(m_pointerHandlers.empty() ? nullptr : this);
    // The cases are values of VelSkivInputEvent rather than of the event type's own enumeration,
    // hence the int. Cases that break go on to the pointer handlers; focus, wheel, key and input
    // method events end here.
    switch (int(event->type())) {
    case VelSkivInputEvent::HoverEnter: hoverEnterEvent(input()); break;
    case VelSkivInputEvent::HoverLeave: hoverLeaveEvent(input()); break;
    case VelSkivInputEvent::MousePress: mousePressEvent(input()); break;
    case VelSkivInputEvent::MouseMove: mouseMoveEvent(input()); break;
    case VelSkivInputEvent::MouseRelease: mouseReleaseEvent(input()); break;
    case VelSkivInputEvent::MouseUngrab: mouseUngrabEvent(input()); break;
    case VelSkivInputEvent::FocusIn: focusInEvent(input()); return true;
    case VelSkivInputEvent::FocusOut: focusOutEvent(input()); return true;
    case VelSkivInputEvent::HoverMove: hoverMoveEvent(input()); break;
    case VelSkivInputEvent::Wheel: wheelEvent(static_cast<VelSkivWheelEvent *>(event)); return true;
    case VelSkivInputEvent::KeyPress: keyPressEvent(static_cast<VelSkivKeyEvent *>(event)); return true;
    case VelSkivInputEvent::KeyRelease: keyReleaseEvent(static_cast<VelSkivKeyEvent *>(event)); return true;
    case VelSkivInputEvent::InputMethod: inputMethodEvent(static_cast<VelSkivInputMethodEvent *>(event)); return true;
    default: return VelObject::event(event);
    }
    if (self)
        passToPointerHandlers(input());
    return true;
}

void VelSkivItem::passToPointerHandlers(VelSkivInputEvent *event)
{
    // A handler may remove handlers (its own parent's included) as it reacts: go through those still there.
    const VelPointer<VelSkivItem> self(this);
    const std::vector<VelPointer<VelSkivPointerHandler>> handlers(m_pointerHandlers.begin(), m_pointerHandlers.end());
    bool taken = false;
    for (const VelPointer<VelSkivPointerHandler> &handler : handlers) {
        if (!self)
            return;
        // A handler that has moved to another item is passed over. The others see the event even
        // after one has taken it.
        if (handler && handler->parentItem() == this)
            taken |= handler->pointerEvent(event);
    }
    // The item's own method ran before this, and its default ignores a press; accepting now
    // overrides that. Only locals and the event are used here, as the last handler may have
    // destroyed the item.
    if (taken && event->kind() == VelSkivInputEvent::MousePress)
        event->accept();
}

void VelSkivItem::addPointerHandler(VelSkivPointerHandler *handler) { m_pointerHandlers.push_back(handler); }

void VelSkivItem::removePointerHandler(VelSkivPointerHandler *handler) { std::erase(m_pointerHandlers, handler); }

// An item refuses what it has no override for, though a pointer handler can still accept a press
// afterwards.
void VelSkivItem::hoverEnterEvent(VelSkivInputEvent *event) { event->ignore(); }
void VelSkivItem::hoverLeaveEvent(VelSkivInputEvent *event) { event->ignore(); }
void VelSkivItem::mousePressEvent(VelSkivInputEvent *event) { event->ignore(); }
void VelSkivItem::mouseMoveEvent(VelSkivInputEvent *event) { event->ignore(); }
void VelSkivItem::mouseReleaseEvent(VelSkivInputEvent *event) { event->ignore(); }
void VelSkivItem::mouseUngrabEvent(VelSkivInputEvent *) {}
void VelSkivItem::focusInEvent(VelSkivInputEvent *) {}
void VelSkivItem::focusOutEvent(VelSkivInputEvent *) {}
bool VelSkivItem::childMouseEventFilter(VelSkivItem *, VelSkivInputEvent *) { return false; }
void VelSkivItem::hoverMoveEvent(VelSkivInputEvent *event) { event->ignore(); }
// event returns true for wheel and key events either way, so the ignored mark on the event is what
// tells the sender that they went unused.
void VelSkivItem::wheelEvent(VelSkivWheelEvent *event) { event->ignore(); }
void VelSkivItem::keyPressEvent(VelSkivKeyEvent *event) { event->ignore(); }
void VelSkivItem::keyReleaseEvent(VelSkivKeyEvent *event) { event->ignore(); }
void VelSkivItem::inputMethodEvent(VelSkivInputMethodEvent *event) { event->ignore(); }
