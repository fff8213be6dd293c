/*
 * Places two handle items on opposite corners of a table view's cell selection and lets drags on
 * them change it. Signals of the target's selection and layout lead to placeHandles. A drag goes
 * from the handler on the handle item to dragTo, which selects a new cell range, and the
 * selection's signal then brings the handles along. Handles are made from components once the
 * control is complete, and an attached object on a handle tells it which rectangle it serves and
 * whether it is being dragged.
 */
#include <velk/controls/selection_rectangle.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/morl/warning.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/pointer_handler.h>
#include <velk/skiv/table_selection.h>
#include <velk/skiv/table_view.h>

// --- attached ---

const VelMetaObject VelSkivSelectionRectangleAttached::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSelectionRectangleAttached>("VelSkivSelectionRectangleAttached",
                                                            &VelObject::staticMetaObject)
        .signals({VEL_SKIV_SELECTION_RECTANGLE_ATTACHED_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("control", &VelSkivSelectionRectangleAttached::control, "controlChanged")
        .readOnlyProperty("dragging", &VelSkivSelectionRectangleAttached::isDragging, "draggingChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSelectionRectangleAttached, VelObject)

VelSkivSelectionRectangleAttached::VelSkivSelectionRectangleAttached(VelObject *parent) : VelObject(parent) {}

VelSkivSelectionRectangleAttached::~VelSkivSelectionRectangleAttached() = default;

VelSkivItem *VelSkivSelectionRectangleAttached::control() const { return m_control.data(); }

void VelSkivSelectionRectangleAttached::setControl(VelSkivSelectionRectangle *control)
{
    if (control == m_control.data())
        return;
    m_control = control;
    velEmit(this, ControlChanged);
}

void VelSkivSelectionRectangleAttached::setDragging(bool dragging)
{
    velUpdateProperty(this, DraggingChanged, m_dragging, dragging);
}

// --- the drag on a handle ---

// Takes the presses on a handle item: the drag moves the handle's corner of the selection.
class VelSkivSelectionRectangle::HandleDrag : public VelSkivPointerHandler
{
public:
    HandleDrag(VelSkivItem *handle, VelSkivSelectionRectangle *rectangle, Corner corner)
        : VelSkivPointerHandler(handle), m_rectangle(rectangle), m_corner(corner)
    {}

protected:
    bool pointerEvent(VelSkivInputEvent *event) override
    {
        switch (event->kind()) {
        case VelSkivInputEvent::MousePress: m_rectangle->setDragging(m_corner, true); return true;
        // Scene coordinates are used because the handle itself moves during the drag, which would
        // shift positions local to it.
        case VelSkivInputEvent::MouseMove: m_rectangle->dragTo(m_corner, event->scenePosition()); return false;
        // A lost grab ends the drag just as a release does, so the handle does not stay marked as
        // dragged.
        case VelSkivInputEvent::MouseRelease:
        case VelSkivInputEvent::MouseUngrab: m_rectangle->setDragging(m_corner, false); return false;
        default: return false;
        }
    }

private:
    VelSkivSelectionRectangle *m_rectangle; // the handle's owner, which outlives it
    Corner m_corner;
};

// --- the selection rectangle ---

const VelMetaObject VelSkivSelectionRectangle::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSelectionRectangle>("VelSkivSelectionRectangle", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_SELECTION_RECTANGLE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("target", &VelSkivSelectionRectangle::target, &VelSkivSelectionRectangle::setTarget, "targetChanged")
        .property("topLeftHandle", &VelSkivSelectionRectangle::topLeftHandle,
                  &VelSkivSelectionRectangle::setTopLeftHandle, "topLeftHandleChanged")
        .property("bottomRightHandle", &VelSkivSelectionRectangle::bottomRightHandle,
                  &VelSkivSelectionRectangle::setBottomRightHandle, "bottomRightHandleChanged")
        .readOnlyProperty("active", &VelSkivSelectionRectangle::isActive, "activeChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSelectionRectangle, VelSkivControl)

VelSkivSelectionRectangle::VelSkivSelectionRectangle(VelSkivItem *parent) : VelSkivControl(parent) {}

VelSkivSelectionRectangle::~VelSkivSelectionRectangle()
{
    // Both connections call lambdas that hold this object's pointer, so they are cut before its
    // members go.
    VelObject::disconnect(m_selectionConnection);
    VelObject::disconnect(m_layoutConnection);
}

VelSkivItem *VelSkivSelectionRectangle::target() const { return m_target.data(); }

void VelSkivSelectionRectangle::setTarget(VelSkivItem *target)
{
    auto *view = velobject_cast<VelSkivTableView>(target);
    // Null is allowed and clears the target. An item of another kind is refused before anything is
    // disconnected, so the current table stays wired.
    if (target && !view) {
        velMorlObjectWarning(this, "target: " + VelMorlEngine::objectLabel(*target).typeName +
                                       " is not a TableView; the target stays as it was");
        return;
    }
    if (view == m_target.data())
        return;
    VelObject::disconnect(m_selectionConnection);
    VelObject::disconnect(m_layoutConnection);
    m_target = view;
    if (view) {
        m_selectionConnection =
            VelObject::connect(view->selection(), "selectionChanged", this, [this](void **) { selectionChanged(); });
        m_layoutConnection = VelObject::connect(view, "layoutChanged", this, [this](void **) { placeHandles(); });
    }
    velEmit(this, TargetChanged);
    // The new table may already have a selection, and without a target active has to become false.
    // Neither case brings a selection signal of its own, so the handler is called directly.
    selectionChanged();
}

void VelSkivSelectionRectangle::setHandleComponent(Corner corner, VelMorlComponent *component)
{
    Handle &handle = m_handles[corner];
    if (component == handle.component.data())
        return;
    handle.component = component;
    delete handle.item.data();
    // Rebuilds the whole record around the new component, so nothing of the deleted item, its drag
    // handler or its attached object remains and dragging starts as false.
    handle = {handle.component, nullptr, nullptr, nullptr, false};
    velEmit(this, corner == TopLeft ? TopLeftHandleChanged : BottomRightHandleChanged);
    // Before completion only the component is noted, and componentComplete makes the item.
    if (isComponentComplete())
        makeHandle(corner);
}

void VelSkivSelectionRectangle::componentComplete()
{
    VelSkivControl::componentComplete();
    makeHandle(TopLeft);
    makeHandle(BottomRight);
}

void VelSkivSelectionRectangle::makeHandle(Corner corner)
{
    Handle &handle = m_handles[corner];
    VelMorlComponent *component = handle.component.data();
    // An existing item is kept, so a corner has at most one handle however often this is called.
    if (!component || handle.item)
        return;
    // The component may ask for the attached object while create() runs, before handle.item is
    // known. m_making tells attach() which corner is being made, and -1 means none.
    m_making = corner;
    VelObject *made = component->create(this);
    m_making = -1;
    auto *item = velobject_cast<VelSkivItem>(made);
    if (!item) {
        velMorlObjectWarning(this, std::string(corner == TopLeft ? "topLeftHandle" : "bottomRightHandle") +
                                       (made ? ": the component makes no item" : ": the component makes nothing"));
        // Deleting null does nothing, so both failures share this path and the corner stays
        // without a handle.
        delete made;
        return;
    }
    handle.item = item;
    handle.drag = new HandleDrag(item, this, corner);
    // The selection may be older than the handle, so the item is placed now instead of at the next
    // signal.
    placeHandles();
}

VelObject *VelSkivSelectionRectangle::attachedFactory(VelObject *attachee)
{
    auto *attached = new VelSkivSelectionRectangleAttached(attachee);
    // An object whose parent is not a selection rectangle still gets its attached object, but no
    // control is assigned to it.
    if (auto *rectangle = velobject_cast<VelSkivSelectionRectangle>(attachee->parent()))
        rectangle->attach(attachee, attached);
    return attached;
}

void VelSkivSelectionRectangle::attach(VelObject *attachee, VelSkivSelectionRectangleAttached *attached)
{
    for (int corner : {TopLeft, BottomRight}) {
        Handle &handle = m_handles[corner];
        // While a handle is made, its root is the object of the rectangle that is not listed yet.
        if (handle.item.data() == attachee || (m_making == corner && !handle.item)) {
            handle.attached = attached;
            attached->setControl(this);
            // The attached object may be asked for while the handle is already being dragged, so
            // it takes over the current state.
            attached->setDragging(handle.dragging);
            return;
        }
    }
}

void VelSkivSelectionRectangle::selectionChanged()
{
    const VelSkivTableView *view = m_target.data();
    velUpdateProperty(this, ActiveChanged, m_active, view && view->selection()->hasSelection());
    // Runs even when active stays the same, because a selection can grow or move while remaining
    // non-empty.
    placeHandles();
}

void VelSkivSelectionRectangle::geometryChange(unsigned changed)
{
    VelSkivControl::geometryChange(changed);
    // The handles are placed in this control's coordinates, so a change of its geometry can shift
    // where the table's corners lie in them.
    placeHandles();
}

void VelSkivSelectionRectangle::placeHandles()
{
    const VelSkivTableView *view = m_target.data();
    // Without a selection there are no corners, and the handles keep their last place.
    if (!view || !view->selection()->hasSelection())
        return;
    const VelSkivTableSelection &s = *view->selection();
    // The second corner is the start of the column and row after the last selected ones, which is
    // the selection's outer edge. With columns 80 wide starting at 0 and no spacing, columns 1 to
    // 2 reach from x = 80 to 240. A selection that includes the last column or row therefore asks
    // for an index one past the end.
    const VelSkivPoint corners[2] = {{view->columnX(s.left()), view->rowY(s.top())},
                                     {view->columnX(s.right() + 1), view->rowY(s.bottom() + 1)}};
    for (int corner : {TopLeft, BottomRight}) {
        VelSkivItem *item = m_handles[corner].item.data();
        if (!item)
            continue;
        // The corners are in the coordinates of the table's content item, so mapping from that
        // item takes the scroll position into account.
        const VelSkivPoint at = mapFromItem(view->contentItem(), corners[corner]);
        // Taking off half the item's size puts its centre on the corner: a handle 20 wide at
        // corner x = 80 starts at 70.
        item->setLayoutX(at.x - item->width() / 2);
        item->setLayoutY(at.y - item->height() / 2);
    }
}

void VelSkivSelectionRectangle::dragTo(Corner corner, VelSkivPoint scenePosition)
{
    VelSkivTableView *view = m_target.data();
    if (!view || !view->selection()->hasSelection())
        return;
    // The pointer is mapped into the same content coordinates that placeHandles starts from, so
    // rows and columns are found correctly in a scrolled table.
    const VelSkivPoint at = view->contentItem()->mapFromScene(scenePosition);
    const int row = view->rowAt(at.y), column = view->columnAt(at.x);
    VelSkivTableSelection *s = view->selection();
    // The opposite corner is passed on unchanged as the fixed end. With rows 2 to 5 selected,
    // dragging the bottom right handle to row 7 selects rows 2 to 7.
    if (corner == TopLeft)
        s->select(row, column, s->bottom(), s->right());
    else
        s->select(s->top(), s->left(), row, column);
}

void VelSkivSelectionRectangle::setDragging(Corner corner, bool dragging)
{
    Handle &handle = m_handles[corner];
    // Kept in the handle as well, since there may be no attached object yet; attach() hands the
    // value on later.
    handle.dragging = dragging;
    if (VelSkivSelectionRectangleAttached *attached = handle.attached.data())
        attached->setDragging(dragging);
}
