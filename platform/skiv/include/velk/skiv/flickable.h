#pragma once

#include <functional>

#include <velk/morl/list_property.h>
#include <velk/skiv/animation.h>
#include <velk/skiv/item.h>
#include <velk/skiv/namespace.h>

// `Flickable`: a view onto a content item larger than itself, moved by dragging, flicking and the wheel.
//
// The content item sits at (-contentX, -contentY); what a document declares inside the flickable goes into it
// (`contentData`). The content is contentWidth by contentHeight, each the flickable's own width or height
// while -1. Along an axis the content can be placed between 0 and maximumContentPosition(); a drag or flick
// may go past that as the bounds behaviour allows and then returns. Motion runs on the engine's test clock.
//
// Input: a press on the flickable or on an item inside it and a drag past a small threshold moves the
// content. The flickable watches its children's presses (VelSkivItem::childMouseEventFilter) and takes the
// press over from the child once the pointer was dragged, so that a click on a child still reaches it. A
// release while the content moves fast enough flicks it on, decelerating at flickDeceleration. The wheel
// scrolls by a short animation, and is left to the parent when nothing can move.
class VEL_EXPORT VelSkivFlickable : public VelSkivItem
{
    VEL_OBJECT(VelSkivFlickable)

public:
    enum BoundsBehaviorFlag : int {
        StopAtBounds = 0x0,
        DragOverBounds = 0x1,
        OvershootBounds = 0x2,
        DragAndOvershootBounds = DragOverBounds | OvershootBounds,
    };
    enum FlickableDirection : int {
        AutoFlickDirection = 0x0,
        HorizontalFlick = 0x1,
        VerticalFlick = 0x2,
        HorizontalAndVerticalFlick = HorizontalFlick | VerticalFlick,
        AutoFlickIfNeeded = 0xc,
    };

    explicit VelSkivFlickable(VelSkivItem *parent = nullptr);
    ~VelSkivFlickable() override;

    VelSkivItem *contentItem() const { return m_contentItem; }
    // What a document declares inside the flickable: appended, an object joins the content item as it would
    // join an item's data.
    VelMorlListProperty<VelObject> contentData() const;

    // As set: -1 while the content follows the flickable's own size.
    double contentWidth() const { return m_axes[0].contentSize; }
    void setContentWidth(double width);
    double contentHeight() const { return m_axes[1].contentSize; }
    void setContentHeight(double height);
    // The length of the content along an orientation as the view uses it (contentWidth, or the own width
    // while that is -1), and the view's own length.
    double contentLength(VelSkivNamespace::Orientation orientation) const;
    double viewLength(VelSkivNamespace::Orientation orientation) const;

    double contentX() const { return m_axes[0].position; }
    void setContentX(double x);
    double contentY() const { return m_axes[1].position; }
    void setContentY(double y);

    bool isInteractive() const { return m_interactive; }
    void setInteractive(bool interactive);
    BoundsBehaviorFlag boundsBehavior() const { return m_boundsBehavior; }
    void setBoundsBehavior(BoundsBehaviorFlag behavior);
    FlickableDirection flickableDirection() const { return m_direction; }
    void setFlickableDirection(FlickableDirection direction);
    // Pixels per second per second, more than 0.
    double flickDeceleration() const { return m_flickDeceleration; }
    void setFlickDeceleration(double deceleration);
    // Pixels per second, at least 0 (0: releases never flick).
    double maximumFlickVelocity() const { return m_maximumFlickVelocity; }
    void setMaximumFlickVelocity(double velocity);

    // Moving: dragged, flicked, returning to bounds or scrolled by the wheel (a scripted move by
    // moveContentTo() does not count).
    bool isMoving() const { return isMovingAlong(0) || isMovingAlong(1); }
    bool isMovingHorizontally() const { return isMovingAlong(0); }
    bool isMovingVertically() const { return isMovingAlong(1); }
    bool isDragging() const { return m_axes[0].dragging || m_axes[1].dragging; }
    bool isFlicking() const { return m_axes[0].motion == Motion::Flick || m_axes[1].motion == Motion::Flick; }

    // Starts a flick at these velocities (pixels per second, capped at maximumFlickVelocity) along the axes
    // that can flick.
    void flick(double xVelocity, double yVelocity);
    // Stops a flick where the content is (a position past the bounds stays until returnToBounds()).
    void cancelFlick();
    // Moves content that lies past its bounds back within them.
    void returnToBounds();

    // The share of the content the view shows along an orientation: view length / content length, capped at 1;
    // 1 for empty content.
    double visibleRatio(VelSkivNamespace::Orientation orientation) const;
    // Content position / content length: below 0 or past 1 - visibleRatio while overshooting.
    double visiblePosition(VelSkivNamespace::Orientation orientation) const;
    // Places the content so that visiblePosition() gives position (a dragged scroll bar).
    void setVisiblePosition(VelSkivNamespace::Orientation orientation, double position);
    // max(0, content length - view length).
    double maximumContentPosition(VelSkivNamespace::Orientation orientation) const;
    // Whether input may move the content along an orientation: interactive, the direction allows it and, for
    // the automatic directions, the content is larger than the view.
    bool canFlick(VelSkivNamespace::Orientation orientation) const;

    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_FLICKABLE_SIGNALS(X)                           \
    X(ContentWidthChanged, contentWidthChanged)                 \
    X(ContentHeightChanged, contentHeightChanged)               \
    X(ContentXChanged, contentXChanged)                         \
    X(ContentYChanged, contentYChanged)                         \
    X(InteractiveChanged, interactiveChanged)                   \
    X(BoundsBehaviorChanged, boundsBehaviorChanged)             \
    X(FlickableDirectionChanged, flickableDirectionChanged)     \
    X(FlickDecelerationChanged, flickDecelerationChanged)       \
    X(MaximumFlickVelocityChanged, maximumFlickVelocityChanged) \
    X(MovingChanged, movingChanged)                             \
    X(MovingHorizontallyChanged, movingHorizontallyChanged)     \
    X(MovingVerticallyChanged, movingVerticallyChanged)         \
    X(DraggingChanged, draggingChanged)                         \
    X(FlickingChanged, flickingChanged)                         \
    X(MovementStarted, movementStarted)                         \
    X(MovementEnded, movementEnded)                             \
    X(FlickStarted, flickStarted)                               \
    X(FlickEnded, flickEnded)                                   \
    X(VisibleAreaChanged, visibleAreaChanged)
    enum Signal { VEL_SKIV_FLICKABLE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Called after the content position or the view's size changed.
    virtual void viewportChanged();
    // Where a drag or flick that would end at position (within bounds for StopAtBounds) comes to rest.
    virtual double restingPosition(VelSkivNamespace::Orientation orientation, double position) const;
    // Moves the content there over durationMs on the clock (0: at once), cancelling a flick along that axis;
    // not counted as moving.
    void moveContentTo(VelSkivNamespace::Orientation orientation, double position, double durationMs);

    void geometryChange(unsigned changed) override;
    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;
    void wheelEvent(VelSkivWheelEvent *event) override;
    bool childMouseEventFilter(VelSkivItem *child, VelSkivInputEvent *event) override;

private:
    // What moves the content along an axis by itself.
    enum class Motion { None, Flick, Return, Scripted, Wheel };
    // Gives the position at a time (ms) since the motion began.
    using Path = std::function<double(double elapsedMs)>;

    struct Axis
    {
        double position = 0;
        double contentSize = -1;
        Motion motion = Motion::None;
        double target = 0;   // where the running motion ends
        double velocity = 0; // of a running flick, along the position, pixels per second
        VelSkivAnimationTicker ticker;
        unsigned generation = 0;  // counts the motions, so that a tick knows whether it still runs
        double pressPosition = 0; // the position when the press began
        double dragOffset = 0;    // the pointer's travel at which the drag began
        bool dragging = false;
        bool interrupted = false; // the press stopped a motion of this axis
    };

    // The states whose changes are notified, in the order of nesting: moving holds dragging and flicking.
    struct Status
    {
        bool movingAlong[2];
        bool dragging;
        bool flicking;
    };

    // A pointer position at a clock time, for the velocity at a release.
    struct Sample
    {
        double time;
        VelSkivPoint point;
    };

    static int axisOf(VelSkivNamespace::Orientation orientation);
    static VelSkivNamespace::Orientation orientationOf(int axis);
    bool isMovingAlong(int axis) const;
    Status status() const;
    // Emits the changes since before: movement starts, inner states end, inner states start, movement ends.
    void notifyStatus(const Status &before);
    bool refuseNonFinite(const char *property, double value) const;
    void setContentSize(int axis, double size);
    void setPositionFromOutside(int axis, double position);
    // Places the content along an axis and tells what follows it.
    void applyPosition(int axis, double position);
    void updateContentItemSize();
    // The view or the content changed size: motion re-aims within the new bounds, content at rest comes back.
    void boundsChanged();

    double clampToBounds(int axis, double position) const;
    bool isOutOfBounds(int axis) const;
    // Where content released at position settles: the resting position within bounds.
    double settledPosition(int axis, double position) const;
    // How far past a bound the content goes for an excess that would take it further.
    double dampedExcess(int axis, double excess) const;
    double dragPosition(int axis, double position) const;

    void stopMotion(int axis);
    // Moves the content along path towards target over durationMs, then calls then (which may set off the next
    // part of the motion).
    void runMotion(int axis, Motion motion, double target, double durationMs, Path path,
                   std::function<void()> then = nullptr);
    void animateTo(int axis, double position, double durationMs, Motion motion);
    // Decelerates from the current position at speed (pixels per second along direction), over distance.
    void decelerate(int axis, double direction, double speed, double deceleration, double distance, Motion motion,
                    std::function<void()> then);
    void startFlick(int axis, double velocity);
    void overshootFrom(int axis, double direction, double speed);
    // The content comes to rest: back within bounds, at the resting position.
    void settle(int axis, Motion motion);

    bool handlePress(VelSkivPoint point);
    bool handleMove(VelSkivPoint point);
    void handleRelease(VelSkivPoint point);
    void endPress(bool mayFlick);
    void addSample(VelSkivPoint point);
    // The pointer's velocity along an axis at a release, pixels per second, from the last moves.
    double releaseVelocity(int axis) const;

    VelSkivItem *m_contentItem;
    Axis m_axes[2];
    static constexpr int sampleCount = 4;
    Sample m_samples[sampleCount] = {};
    int m_sampled = 0; // samples taken since the press
    VelSkivPoint m_pressPoint;
    double m_flickDeceleration = 1500;
    double m_maximumFlickVelocity = 2500;
    BoundsBehaviorFlag m_boundsBehavior = DragAndOvershootBounds;
    FlickableDirection m_direction = AutoFlickDirection;
    bool m_interactive = true;
    bool m_pressed = false;
};
