#pragma once

#include <velk/object.h>
#include <velk/controls/control.h>

class VelSkivFlickable;

// The base of the scroll bar and the scroll indicator: where a view's visible part lies along its content, as
// `position` (its start) and `size` (its length), both fractions of the content from 0 to 1. A document names
// the two controls, never this base.
//
// The thumb, the content item, is drawn `visualSize` long: `size`, but at least `minimumSize` (the document's
// thickness over length, which may be any number: a negative or not-a-number minimum counts as 0, one above 1
// as 1). `visualPosition` is `position` scaled so that a thumb grown to its minimum still ends within the bar.
// The template places the thumb along the bar at the visual position and length, across the bar over the
// room the paddings leave; a position or extent set on the thumb stays as set. A size or position that is
// not a number is refused with a warning; other values are brought into 0..1.
//
// The control may follow a flickable (its view, which the attached object gives it): the view's visible ratio
// and position along the control's orientation become `size` and `position` as the view scrolls or resizes.
// `active` tells that the view is in use: it may be set, and the control sets it whenever what makes it busy
// changes (the view moving, and for a scroll bar the pointer).
class VEL_EXPORT VelSkivScrollControl : public VelSkivControl
{
    VEL_OBJECT(VelSkivScrollControl)

public:
    explicit VelSkivScrollControl(VelSkivItem *parent = nullptr);
    ~VelSkivScrollControl() override;

    double size() const { return m_size; }
    void setSize(double size);
    double position() const { return m_position; }
    void setPosition(double position);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // Velk.Horizontal or Velk.Vertical (the default); another value is refused with a warning.
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    bool isHorizontal() const;
    bool isVertical() const { return !isHorizontal(); }
    double minimumSize() const { return m_minimumSize; }
    void setMinimumSize(double minimumSize);
    double visualSize() const { return m_visualSize; }
    double visualPosition() const { return m_visualPosition; }

    VelSkivFlickable *view() const;
    void setView(VelSkivFlickable *view);
    // The control shown together with this one (a scroll view's other bar): whenever either's activity
    // changes, both become active while either is busy and inactive together, so that bars whose `active`
    // follow each other never drop the busy one.
    void setPartner(VelSkivScrollControl *partner) { m_partner = partner; }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SCROLL_CONTROL_SIGNALS(X)    \
    X(SizeChanged, sizeChanged)               \
    X(PositionChanged, positionChanged)       \
    X(ActiveChanged, activeChanged)           \
    X(OrientationChanged, orientationChanged) \
    X(MinimumSizeChanged, minimumSizeChanged) \
    X(VisualSizeChanged, visualSizeChanged)   \
    X(VisualPositionChanged, visualPositionChanged)
    enum Signal { VEL_SKIV_SCROLL_CONTROL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Whether something keeps the control busy; a scroll bar adds the pointer to the view's moving.
    virtual bool isBusy() const;
    // Sets `active` to isBusy(), or the partner's, on both, after what it reads changed.
    void updateActive();

    // The length of the room along the bar, and where it starts, in the control's coordinates.
    double lengthAlong() const;
    double startAlong() const;

    // Scrolls the view so that its visible part starts at position, as the user does through a scroll bar.
    void moveView(double position);

    void layoutContent() override;

private:
    // Takes the visual size and position from size, position and minimum size, notifies and places the thumb.
    void updateVisual();
    // Takes size and position from the view.
    void followView();
    // Whether a size or position is a number; warns at the control when it is not.
    bool isFraction(const char *name, double value) const;

    double m_size = 0;
    double m_position = 0;
    double m_minimumSize = 0;
    double m_visualSize = 0;
    double m_visualPosition = 0;
    int m_orientation;
    VelPointer<VelSkivFlickable> m_view;
    VelPointer<VelSkivScrollControl> m_partner;
    VelConnection m_areaConnection;
    VelConnection m_movingConnection;
    bool m_active = false;
};
