#pragma once

#include <vector>

#include <velk/object.h>
#include <velk/skiv/point.h>
#include <velk/controls/control.h>

class VelMorlComponent;
class VelSkivSplitView;

// What a split view's handle reads of itself, as `SplitHandle.pressed` and `SplitHandle.hovered` on the handle
// item: pressed while the pointer holds it, hovered while the pointer is over it, whether or not the handle is
// enabled (the split view takes the pointer over its handles itself). On other objects both are false.
class VEL_EXPORT VelSkivSplitHandleAttached : public VelObject
{
    VEL_OBJECT(VelSkivSplitHandleAttached)

public:
    explicit VelSkivSplitHandleAttached(VelObject *parent = nullptr);
    ~VelSkivSplitHandleAttached() override;

    bool isPressed() const { return m_pressed; }
    bool isHovered() const { return m_hovered; }

private:
    friend class VelSkivSplitView;
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SPLIT_HANDLE_ATTACHED_SIGNALS(X) \
    X(PressedChanged, pressedChanged)             \
    X(HoveredChanged, hoveredChanged)
    enum Signal { VEL_SKIV_SPLIT_HANDLE_ATTACHED_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void setPressed(bool pressed);
    void setHovered(bool hovered);

    bool m_pressed = false;
    bool m_hovered = false;
};

// The split view template (`SplitView`): its child items side by side (`orientation` Velk.Horizontal) or one
// above the other (Velk.Vertical), each as long as its own width (height) and as thick as the split view, the
// last one taking what is left; between each pair a handle item made from `handle`, at its own size. Dragging a
// handle moves the boundary between its two neighbours, never past the far end of either, so that no item gets
// a negative size. An item's length is its own (set, else implicit) width or height when the split view first
// lays it out along its orientation, and what a drag gives it after that.
class VEL_EXPORT VelSkivSplitView : public VelSkivControl
{
    VEL_OBJECT(VelSkivSplitView)

public:
    explicit VelSkivSplitView(VelSkivItem *parent = nullptr);
    ~VelSkivSplitView() override;

    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    VelMorlComponent *handle() const { return m_handle.data(); }
    void setHandle(VelMorlComponent *component);
    // Whether the pointer holds a handle.
    bool isResizing() const { return m_dragged >= 0; }

    // The split items in order, and the handle items between them.
    std::vector<VelSkivItem *> splitItems() const;
    VelSkivItem *handleItem(int index) const;

    void componentComplete() override;

    static VelObject *attachedFactory(VelObject *attachee);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SPLIT_VIEW_SIGNALS(X)        \
    X(OrientationChanged, orientationChanged) \
    X(HandleChanged, handleChanged)
    enum Signal { VEL_SKIV_SPLIT_VIEW_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void itemChange(Change change, VelSkivItem *other) override;
    void geometryChange(unsigned changed) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void hoverEnterEvent(VelSkivInputEvent *event) override;
    void hoverMoveEvent(VelSkivInputEvent *event) override;
    void hoverLeaveEvent(VelSkivInputEvent *event) override;
    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;

private:
    struct Handle
    {
        VelPointer<VelSkivItem> item;
        VelPointer<VelSkivSplitHandleAttached> attached;
        bool pressed = false;
        bool hovered = false;
    };
    struct Split
    {
        VelPointer<VelSkivItem> item;
        double length = 0;  // along the orientation, while the item is not the last
        bool taken = false; // length holds what the split view took or a drag gave
    };

    bool isHorizontal() const;
    void removeHandles();
    void syncSplits();
    void makeHandles();
    void layout();
    double along(VelSkivPoint point) const;
    double lengthOf(const VelSkivItem *item) const;
    int handleAt(VelSkivPoint point) const;
    void hoverAt(int handle);
    void dragTo(double at);
    void release();
    void attach(VelObject *attachee, VelSkivSplitHandleAttached *attached);

    int m_orientation;
    VelPointer<VelMorlComponent> m_handle;
    std::vector<Split> m_splits;
    std::vector<Handle> m_handles;
    int m_making = -1;  // the handle being made
    int m_dragged = -1; // the handle held by the pointer
    double m_grab = 0;  // where along the held handle the press came
    bool m_laying = false;
    bool m_layoutAgain = false;
    bool m_handleFailed = false; // the handle component made no item: not tried again until it changes
};
