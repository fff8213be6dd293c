#pragma once

#include <memory>

#include <velk/object.h>
#include <velk/controls/control.h>

class VelMorlComponent;
class VelSkivSelectionRectangle;
class VelSkivTableView;

// What a selection handle reads of the selection rectangle that made it, as `SelectionRectangle.control`
// and `SelectionRectangle.dragging` on the handle. On other objects control is null and dragging false.
class VEL_EXPORT VelSkivSelectionRectangleAttached : public VelObject
{
    VEL_OBJECT(VelSkivSelectionRectangleAttached)

public:
    explicit VelSkivSelectionRectangleAttached(VelObject *parent = nullptr);
    ~VelSkivSelectionRectangleAttached() override;

    VelSkivItem *control() const;
    bool isDragging() const { return m_dragging; }

private:
    friend class VelSkivSelectionRectangle;
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SELECTION_RECTANGLE_ATTACHED_SIGNALS(X) \
    X(ControlChanged, controlChanged)                    \
    X(DraggingChanged, draggingChanged)
    enum Signal { VEL_SKIV_SELECTION_RECTANGLE_ATTACHED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void setControl(VelSkivSelectionRectangle *control);
    void setDragging(bool dragging);

    VelPointer<VelSkivSelectionRectangle> m_control;
    bool m_dragging = false;
};

// The selection rectangle template (`SelectionRectangle`): the two corner handles of a table view's
// selection. It makes one handle item from each of topLeftHandle and bottomRightHandle, as its own
// children, centred on the top-left and the bottom-right corner of the target's selected cells; dragging a
// handle moves its corner to the cell under the pointer, and the handle's attached `dragging` holds
// meanwhile. `active` holds while the target has a selection.
class VEL_EXPORT VelSkivSelectionRectangle : public VelSkivControl
{
    VEL_OBJECT(VelSkivSelectionRectangle)

public:
    enum Corner { TopLeft, BottomRight };

    explicit VelSkivSelectionRectangle(VelSkivItem *parent = nullptr);
    ~VelSkivSelectionRectangle() override;

    VelSkivItem *target() const;
    void setTarget(VelSkivItem *target);
    VelMorlComponent *topLeftHandle() const { return m_handles[TopLeft].component.data(); }
    void setTopLeftHandle(VelMorlComponent *component) { setHandleComponent(TopLeft, component); }
    VelMorlComponent *bottomRightHandle() const { return m_handles[BottomRight].component.data(); }
    void setBottomRightHandle(VelMorlComponent *component) { setHandleComponent(BottomRight, component); }
    bool isActive() const { return m_active; }
    // The handle item made for a corner, or null.
    VelSkivItem *handle(Corner corner) const { return m_handles[corner].item.data(); }

    void componentComplete() override;

    static VelObject *attachedFactory(VelObject *attachee);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SELECTION_RECTANGLE_SIGNALS(X)           \
    X(TargetChanged, targetChanged)                       \
    X(TopLeftHandleChanged, topLeftHandleChanged)         \
    X(BottomRightHandleChanged, bottomRightHandleChanged) \
    X(ActiveChanged, activeChanged)
    enum Signal { VEL_SKIV_SELECTION_RECTANGLE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void geometryChange(unsigned changed) override;

private:
    class HandleDrag;
    struct Handle
    {
        VelPointer<VelMorlComponent> component;
        VelPointer<VelSkivItem> item;
        VelPointer<VelSkivSelectionRectangleAttached> attached;
        HandleDrag *drag = nullptr;
        bool dragging = false;
    };

    void setHandleComponent(Corner corner, VelMorlComponent *component);
    void makeHandle(Corner corner);
    void selectionChanged();
    void placeHandles();
    void dragTo(Corner corner, VelSkivPoint scenePosition);
    void setDragging(Corner corner, bool dragging);
    // Ties a handle's attached object to this rectangle, when attachee is one of its handles.
    void attach(VelObject *attachee, VelSkivSelectionRectangleAttached *attached);

    VelPointer<VelSkivTableView> m_target;
    VelConnection m_selectionConnection;
    VelConnection m_layoutConnection;
    Handle m_handles[2];
    int m_making = -1; // the corner whose handle is being made
    bool m_active = false;
};
