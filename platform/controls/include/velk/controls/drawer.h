#pragma once

#include <velk/controls/popup.h>

// The drawer template (`Drawer`): a modal popup that slides in from one `edge` of its window. `position` is
// how far it is in, from 0 (closed) to 1 (open); enter and exit run it to 1 and to 0. A drag that starts within
// `dragMargin` of that edge of the window while the drawer is closed pulls it out with the pointer, and one on
// the open drawer pushes it back; at the release it opens when it is at least half out, else it closes. The
// drawer spans the window along its edge unless its size across is set.
class VEL_EXPORT VelSkivDrawer : public VelSkivPopup
{
    VEL_OBJECT(VelSkivDrawer)

public:
    explicit VelSkivDrawer(VelObject *parent = nullptr);
    ~VelSkivDrawer() override;

    int edge() const { return m_edge; }
    void setEdge(int edge);
    double position() const { return m_position; }
    void setPosition(double position);
    double dragMargin() const { return m_dragMargin; }
    void setDragMargin(double margin);
    void resetDragMargin();

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_DRAWER_SIGNALS(X)      \
    X(EdgeChanged, edgeChanged)         \
    X(PositionChanged, positionChanged) \
    X(DragMarginChanged, dragMarginChanged)
    enum Signal { VEL_SKIV_DRAWER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    VelSkivAnimationActions transitionActions(bool entering) override;
    void placeItem() override;
    bool itemPointer(VelSkivInputEvent *event) override;
    void windowChange() override;
    void leaveOverlay(VelSkivOverlay *overlay) override;
    bool overlayPointer(VelSkivInputEvent::Kind kind, VelSkivItem *target, VelSkivPoint scenePosition) override;
    void overlayDrag(VelSkivPoint scenePosition) override;
    void overlayRelease(VelSkivPoint scenePosition) override;

private:
    bool isHorizontal() const;
    // How far the drawer reaches into the window when open: its width or its height.
    double extent() const;
    bool isAtEdge(VelSkivPoint scenePosition) const;
    void beginDrag(VelSkivPoint scenePosition);
    void drag(VelSkivPoint scenePosition);
    void endDrag();

    int m_edge;
    double m_position = 0;
    double m_dragMargin;
    VelPointer<VelSkivOverlay> m_edgeOverlay; // whose presses at the edge it watches
    VelSkivPoint m_dragStart;
    double m_dragStartPosition = 0;
    bool m_dragging = false;
};
