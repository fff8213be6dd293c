/*
 * Lines up child items in a row or column, with a handle made from a component between neighbours,
 * and lets a drag on a handle move length from one neighbour to the other. Everything is placed by
 * layout(), which first brings the list of splits and the handles up to date; changes of
 * properties, children and size lead to it, and so do drags. Making, deleting and placing items
 * can call back into the view, and m_laying and m_making keep that from starting a nested layout.
 * Pressed and hovered are kept for each handle and passed on to its attached object.
 */
#include <velk/controls/split_view.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>

#include "component_item.h"
#include "slider_geometry.h"

// --- attached ---

const VelMetaObject VelSkivSplitHandleAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSplitHandleAttached>("VelSkivSplitHandleAttached", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_SPLIT_HANDLE_ATTACHED_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("pressed", &VelSkivSplitHandleAttached::isPressed, "pressedChanged")
        .readOnlyProperty("hovered", &VelSkivSplitHandleAttached::isHovered, "hoveredChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSplitHandleAttached, VelObject)

VelSkivSplitHandleAttached::VelSkivSplitHandleAttached(VelObject *parent) : VelObject(parent) {}

VelSkivSplitHandleAttached::~VelSkivSplitHandleAttached() = default;

void VelSkivSplitHandleAttached::setPressed(bool pressed)
{
    velUpdateProperty(this, PressedChanged, m_pressed, pressed);
}

void VelSkivSplitHandleAttached::setHovered(bool hovered)
{
    velUpdateProperty(this, HoveredChanged, m_hovered, hovered);
}

// --- the split view ---

const VelMetaObject VelSkivSplitView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSplitView>("VelSkivSplitView", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_SPLIT_VIEW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("orientation", &VelSkivSplitView::orientation, &VelSkivSplitView::setOrientation,
                  "orientationChanged")
        .property("handle", &VelSkivSplitView::handle, &VelSkivSplitView::setHandle, "handleChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSplitView, VelSkivControl)

VelSkivSplitView::VelSkivSplitView(VelSkivItem *parent)
    : VelSkivControl(parent), m_orientation(VelSkivNamespace::Horizontal)
{}

VelSkivSplitView::~VelSkivSplitView()
{
    // The view listens to each handle for its implicit size. The handles are not deleted here, so
    // the listener has to come off before the view is gone.
    for (const Handle &handle : m_handles)
        if (VelSkivItem *item = handle.item.data())
            item->removeChangeListener(this);
}

bool VelSkivSplitView::isHorizontal() const { return m_orientation == VelSkivNamespace::Horizontal; }

void VelSkivSplitView::setOrientation(int orientation)
{
    if (orientation == m_orientation || !velSkivIsSliderOrientation(this, orientation))
        return;
    m_orientation = orientation;
    // Lengths along the old orientation say nothing about the new one.
    for (Split &split : m_splits)
        split.taken = false;
    velEmit(this, OrientationChanged);
    layout();
}

void VelSkivSplitView::setHandle(VelMorlComponent *component)
{
    if (component == m_handle.data())
        return;
    // Ends a drag while its handle is still listed: release() looks the handle up in m_handles by
    // the dragged index, which removeHandles empties.
    release();
    removeHandles();
    m_handle = component;
    // A component that failed is not tried again, but a new one gets its own attempt.
    m_handleFailed = false;
    velEmit(this, HandleChanged);
    layout();
}

void VelSkivSplitView::removeHandles()
{
    // The list is moved out before the deletes, so code that they set off finds no handles at all
    // and not some that are half gone.
    const std::vector<Handle> handles = std::move(m_handles);
    m_handles.clear();
    m_laying = true; // the children that go are no split items
    for (const Handle &handle : handles)
        delete handle.item.data();
    m_laying = false;
}

std::vector<VelSkivItem *> VelSkivSplitView::splitItems() const
{
    std::vector<VelSkivItem *> items;
    for (const Split &split : m_splits)
        if (VelSkivItem *item = split.item.data())
            items.push_back(item);
    return items;
}

VelSkivItem *VelSkivSplitView::handleItem(int index) const
{
    // Null stands both for an index out of range and for a handle whose item has gone, so callers
    // need just one test.
    return index >= 0 && index < int(m_handles.size()) ? m_handles[index].item.data() : nullptr;
}

void VelSkivSplitView::componentComplete()
{
    VelSkivControl::componentComplete();
    layout();
}

void VelSkivSplitView::itemChange(Change change, VelSkivItem *other)
{
    VelSkivControl::itemChange(change, other);
    // A handle becomes a child before it is listed as a handle. A layout at that moment would take
    // it for a split item and give it a length.
    if ((change == Change::ChildAdded || change == Change::ChildRemoved) && m_making < 0 && !m_laying)
        layout();
}

void VelSkivSplitView::geometryChange(unsigned changed)
{
    VelSkivControl::geometryChange(changed);
    // Children are placed relative to the view, so moving it without resizing needs no new layout.
    if (changed & VelSkivItemChangeListener::Size)
        layout();
}

void VelSkivSplitView::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivControl::itemImplicitSizeChanged(item);
    // A handle's implicit size counts here because it can change the handle's length, and with it
    // where the items after it start. A split item's own implicit size is read once, when its
    // length is taken, so later changes of it do not move the handles.
    if (std::any_of(m_handles.begin(), m_handles.end(), [item](const Handle &h) { return h.item.data() == item; }))
        layout();
}

// The child items other than the handles and the parts, in the order they joined; what they had taken stays.
void VelSkivSplitView::syncSplits()
{
    std::vector<Split> splits;
    for (VelSkivItem *child : childItemsInOrder()) {
        if (child == contentItem() || child == background() ||
            std::any_of(m_handles.begin(), m_handles.end(), [child](const Handle &h) { return h.item == child; }))
            continue;
        // A known item keeps the length that an earlier layout or a drag gave it; a new one starts
        // without any.
        const auto known =
            std::find_if(m_splits.begin(), m_splits.end(), [child](const Split &s) { return s.item == child; });
        splits.push_back(known != m_splits.end() ? *known : Split{child});
    }
    // Entries of items that have left go with the old list, so an item that leaves and joins again
    // after a layout starts afresh.
    m_splits = std::move(splits);
}

void VelSkivSplitView::makeHandles()
{
    // Three items need two handles. No items are a case of their own because the size is unsigned
    // and 0 - 1 would wrap round to a huge count.
    const std::size_t wanted = m_splits.empty() ? 0 : m_splits.size() - 1;
    while (m_handles.size() > wanted) {
        // Handles go from the end, so a drag on an earlier one carries on. The dragged one is
        // released while its entry still exists, as release() reads it.
        if (m_dragged == int(m_handles.size()) - 1)
            release();
        delete m_handles.back().item.data();
        m_handles.pop_back();
    }
    VelMorlComponent *component = m_handle.data();
    while (component && !m_handleFailed && m_handles.size() < wanted) {
        // The index is set and an empty entry added before the item is made. If the handle's root
        // asks for its attached object during its creation, attach() can then tell which entry it
        // belongs to.
        m_making = int(m_handles.size());
        m_handles.push_back({});
        VelSkivItem *item = velSkivCreateItem(*component, this, "handle");
        m_making = -1;
        if (!item) {
            m_handles.pop_back();
            // Remembered so that later layouts do not try the same component again; setHandle
            // clears it.
            m_handleFailed = true;
            return;
        }
        m_handles.back().item = item;
        item->addChangeListener(this);
    }
}

double VelSkivSplitView::along(VelSkivPoint point) const { return isHorizontal() ? point.x : point.y; }

double VelSkivSplitView::lengthOf(const VelSkivItem *item) const
{
    return isHorizontal() ? item->width() : item->height();
}

void VelSkivSplitView::layout()
{
    // Changes before completion are not lost: componentComplete lays everything out once.
    if (!isComponentComplete())
        return;
    if (m_laying) {
        // Placing an item can lead back here, through a changed size for instance. The request is
        // noted and the running loop makes another pass, so the lists are not changed in the
        // middle of being walked.
        m_layoutAgain = true;
        return;
    }
    m_laying = true;
    do {
        // Cleared before the pass and not after it, so that a request made during the pass is
        // still seen at the end.
        m_layoutAgain = false;
        syncSplits();
        makeHandles();
        const bool horizontal = isHorizontal();
        const double total = horizontal ? width() : height();
        const double across = horizontal ? height() : width();
        double at = 0;
        for (std::size_t i = 0; i < m_splits.size(); ++i) {
            Split &split = m_splits[i];
            VelSkivItem *item = split.item.data();
            const bool last = i + 1 == m_splits.size();
            // A length is taken once, from the size that was set or else the implicit one, and
            // then kept so that a drag lasts. The last item fills what is left and takes none; it
            // does so if another item joins behind it.
            if (!last && !split.taken) {
                split.length = horizontal ? (item->isWidthSet() ? item->width() : item->implicitWidth())
                                          : (item->isHeightSet() ? item->height() : item->implicitHeight());
                split.taken = true;
            }
            // With a total of 300, wished lengths of 100 and 250 and handles of 10, the first item
            // gets 100, the second starts at 110 and is cut to 190, and the last starts at 310 and
            // gets 0. The stored 250 stays, so the second item grows back when the view does.
            const double room = std::max(0.0, total - at);
            const double length = last ? room : std::clamp(split.length, 0.0, room);
            item->setLayoutX(horizontal ? at : 0);
            item->setLayoutY(horizontal ? 0 : at);
            item->setLayoutWidth(horizontal ? length : across);
            item->setLayoutHeight(horizontal ? across : length);
            at += length;
            if (VelSkivItem *handle = last ? nullptr : handleItem(int(i))) {
                // A handle is only positioned; its size stays its own, and its length along the
                // orientation moves the next item on.
                handle->setLayoutX(horizontal ? at : 0);
                handle->setLayoutY(horizontal ? 0 : at);
                at += lengthOf(handle);
            }
        }
    } while (m_layoutAgain);
    m_laying = false;
}

// --- the pointer over the handles ---

int VelSkivSplitView::handleAt(VelSkivPoint point) const
{
    // The far edges do not count: a handle at 100 with a width of 10 is hit from 100 up to, but
    // not including, 110. Where handles overlap, the first one wins.
    for (std::size_t i = 0; i < m_handles.size(); ++i) {
        const VelSkivItem *handle = m_handles[i].item.data();
        if (handle && handle->isVisible() && point.x >= handle->x() && point.x < handle->x() + handle->width() &&
            point.y >= handle->y() && point.y < handle->y() + handle->height())
            return int(i);
    }
    return -1;
}

void VelSkivSplitView::hoverAt(int hovered)
{
    for (std::size_t i = 0; i < m_handles.size(); ++i) {
        Handle &handle = m_handles[i];
        // Kept in the entry too, because the attached object may be missing or made later. An
        // index of -1 matches no handle and so clears them all.
        handle.hovered = int(i) == hovered;
        if (VelSkivSplitHandleAttached *attached = handle.attached.data())
            attached->setHovered(handle.hovered);
    }
}

void VelSkivSplitView::hoverEnterEvent(VelSkivInputEvent *event)
{
    VelSkivControl::hoverEnterEvent(event);
    hoverAt(handleAt(event->position()));
}

void VelSkivSplitView::hoverMoveEvent(VelSkivInputEvent *event)
{
    hoverAt(handleAt(event->position()));
    event->accept();
}

void VelSkivSplitView::hoverLeaveEvent(VelSkivInputEvent *event)
{
    VelSkivControl::hoverLeaveEvent(event);
    hoverAt(-1);
}

void VelSkivSplitView::mousePressEvent(VelSkivInputEvent *event)
{
    const int pressed = handleAt(event->position());
    // A press beside the handles, or a second one during a drag, goes to the base and leaves the
    // drag as it is.
    if (pressed < 0 || m_dragged >= 0) {
        VelSkivControl::mousePressEvent(event);
        return;
    }
    m_dragged = pressed;
    // How far into the handle the pointer took hold, which dragTo subtracts again so that the
    // handle does not jump to the pointer. A press at 104 on a handle at 100 keeps 4.
    m_grab = along(event->position()) - along({handleItem(pressed)->x(), handleItem(pressed)->y()});
    Handle &handle = m_handles[pressed];
    handle.pressed = true;
    if (VelSkivSplitHandleAttached *attached = handle.attached.data())
        attached->setPressed(true);
    event->accept();
}

void VelSkivSplitView::mouseMoveEvent(VelSkivInputEvent *event)
{
    if (m_dragged < 0) {
        event->ignore();
        return;
    }
    dragTo(along(event->position()));
}

void VelSkivSplitView::mouseReleaseEvent(VelSkivInputEvent *event)
{
    release();
    // Hovering is not followed during a drag, so it is worked out again here; a drag that ends
    // outside the view leaves no handle hovered.
    hoverAt(event->isInside() ? handleAt(event->position()) : -1);
}

void VelSkivSplitView::mouseUngrabEvent(VelSkivInputEvent *) { release(); }

// The handle's leading edge goes where the pointer holds it, between the leading edge of the item before it
// and the trailing edge of the item after it; the two items share what they had.
void VelSkivSplitView::dragTo(double at)
{
    const std::size_t index = std::size_t(m_dragged);
    if (index + 1 >= m_splits.size())
        return;
    Split &before = m_splits[index];
    Split &after = m_splits[index + 1];
    const VelSkivItem *first = before.item.data();
    const VelSkivItem *second = after.item.data();
    if (!first || !second)
        return;
    const double start = along({first->x(), first->y()});
    const double shared = lengthOf(first) + lengthOf(second);
    // With items of 100 and 190 starting at 0 and a grab of 4, a pointer at 154 gives the first
    // item 150 and leaves 140 of the shared 290 to the second. The clamp keeps both at 0 or more.
    const double length = std::clamp(at - m_grab - start, 0.0, shared);
    // When the item after the handle is the last one, its length is not stored, since layout()
    // gives it whatever is left.
    if (index + 2 < m_splits.size()) {
        after.length = shared - length;
        after.taken = true;
    }
    before.length = length;
    before.taken = true;
    layout();
}

void VelSkivSplitView::release()
{
    if (m_dragged < 0)
        return;
    Handle &handle = m_handles[m_dragged];
    // The drag is over before the attached object emits, so a listener that leads back here
    // returns at once.
    m_dragged = -1;
    handle.pressed = false;
    if (VelSkivSplitHandleAttached *attached = handle.attached.data())
        attached->setPressed(false);
}

// --- the handles' attached objects ---

VelObject *VelSkivSplitView::attachedFactory(VelObject *attachee)
{
    auto *attached = new VelSkivSplitHandleAttached(attachee);
    // The object is made for any attachee, but it is tied to a handle only when the attachee's
    // parent is a split view that knows it.
    if (auto *view = velobject_cast<VelSkivSplitView>(attachee->parent()))
        view->attach(attachee, attached);
    return attached;
}

void VelSkivSplitView::attach(VelObject *attachee, VelSkivSplitHandleAttached *attached)
{
    for (std::size_t i = 0; i < m_handles.size(); ++i) {
        Handle &handle = m_handles[i];
        // While a handle is made, its root is the object of the split view that is not listed yet.
        if (handle.item.data() == attachee || (m_making == int(i) && !handle.item)) {
            handle.attached = attached;
            // The current states are copied over, so an attached object made in the middle of a
            // press or hover starts out right and does not wait for the next change.
            attached->setPressed(handle.pressed);
            attached->setHovered(handle.hovered);
            return;
        }
    }
}
