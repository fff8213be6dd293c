/*
 * Holds the scroll state of a view and applies it to a content item, which is placed at the
 * negated content position. Setters refuse bad values with a warning and keep the old ones.
 * Position changes pass through applyPosition, whether they come from a property, a drag or a
 * motion. Size changes first resize the content item and then call boundsChanged, which brings
 * running motions and resting content back in line. Code that may alter moving, dragging or
 * flicking takes a status() snapshot first and hands it to notifyStatus afterwards.
 */
#include <velk/skiv/flickable.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/script_ops.h>
#include <velk/morl/warning.h>

using Orientation = VelSkivNamespace::Orientation;

const VelMetaObject VelSkivFlickable::staticMetaObject =
    VelMetaObjectBuilder<VelSkivFlickable>("VelSkivFlickable", &VelSkivItem::staticMetaObject)
        .classInfo("DefaultProperty", "contentData")
        .enumeration("BoundsBehaviorFlag", {{"StopAtBounds", StopAtBounds},
                                            {"DragOverBounds", DragOverBounds},
                                            {"OvershootBounds", OvershootBounds},
                                            {"DragAndOvershootBounds", DragAndOvershootBounds}})
        .enumeration("FlickableDirection", {{"AutoFlickDirection", AutoFlickDirection},
                                            {"HorizontalFlick", HorizontalFlick},
                                            {"VerticalFlick", VerticalFlick},
                                            {"HorizontalAndVerticalFlick", HorizontalAndVerticalFlick},
                                            {"AutoFlickIfNeeded", AutoFlickIfNeeded}})
        .signals({VEL_SKIV_FLICKABLE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("flick", &VelSkivFlickable::flick, {"xVelocity", "yVelocity"})
        .method("cancelFlick", &VelSkivFlickable::cancelFlick)
        .method("returnToBounds", &VelSkivFlickable::returnToBounds)
        .readOnlyProperty("contentItem", &VelSkivFlickable::contentItem)
        .readOnlyProperty("contentData", &VelSkivFlickable::contentData)
        .property("contentWidth", &VelSkivFlickable::contentWidth, &VelSkivFlickable::setContentWidth,
                  "contentWidthChanged")
        .property("contentHeight", &VelSkivFlickable::contentHeight, &VelSkivFlickable::setContentHeight,
                  "contentHeightChanged")
        .property("contentX", &VelSkivFlickable::contentX, &VelSkivFlickable::setContentX, "contentXChanged")
        .property("contentY", &VelSkivFlickable::contentY, &VelSkivFlickable::setContentY, "contentYChanged")
        .property("interactive", &VelSkivFlickable::isInteractive, &VelSkivFlickable::setInteractive,
                  "interactiveChanged")
        .property("boundsBehavior", &VelSkivFlickable::boundsBehavior, &VelSkivFlickable::setBoundsBehavior,
                  "boundsBehaviorChanged", 0, "BoundsBehaviorFlag")
        .property("flickableDirection", &VelSkivFlickable::flickableDirection, &VelSkivFlickable::setFlickableDirection,
                  "flickableDirectionChanged", 0, "FlickableDirection")
        .property("flickDeceleration", &VelSkivFlickable::flickDeceleration, &VelSkivFlickable::setFlickDeceleration,
                  "flickDecelerationChanged")
        .property("maximumFlickVelocity", &VelSkivFlickable::maximumFlickVelocity,
                  &VelSkivFlickable::setMaximumFlickVelocity, "maximumFlickVelocityChanged")
        .readOnlyProperty("moving", &VelSkivFlickable::isMoving, "movingChanged")
        .readOnlyProperty("movingHorizontally", &VelSkivFlickable::isMovingHorizontally, "movingHorizontallyChanged")
        .readOnlyProperty("movingVertically", &VelSkivFlickable::isMovingVertically, "movingVerticallyChanged")
        .readOnlyProperty("dragging", &VelSkivFlickable::isDragging, "draggingChanged")
        .readOnlyProperty("flicking", &VelSkivFlickable::isFlicking, "flickingChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivFlickable, VelSkivItem)

namespace {

// Objects declared inside the flickable arrive here through the default property and go to the
// content item, so they scroll instead of staying fixed to the view.
void appendContent(const VelMorlListProperty<VelObject> &list, VelObject *object)
{
    static_cast<VelSkivFlickable *>(list.owner())->contentItem()->addData(object);
}

} // namespace

VelSkivFlickable::VelSkivFlickable(VelSkivItem *parent) : VelSkivItem(parent), m_contentItem(new VelSkivItem(this))
{
    // Items in the content would otherwise take presses without childMouseEventFilter seeing them,
    // and a drag that begins on such an item could not scroll.
    setFiltersChildMouseEvents(true);
}

VelSkivFlickable::~VelSkivFlickable() = default;

VelMorlListProperty<VelObject> VelSkivFlickable::contentData() const
{
    // The list needs a mutable owner to append to, so constness is dropped for it; reading the
    // property alone changes nothing.
    return VelMorlListProperty<VelObject>(const_cast<VelSkivFlickable *>(this), {.append = &appendContent});
}

int VelSkivFlickable::axisOf(Orientation orientation) { return orientation == VelSkivNamespace::Horizontal ? 0 : 1; }

Orientation VelSkivFlickable::orientationOf(int axis)
{
    return axis == 0 ? VelSkivNamespace::Horizontal : VelSkivNamespace::Vertical;
}

// --- geometry ---

double VelSkivFlickable::viewLength(Orientation orientation) const
{
    return orientation == VelSkivNamespace::Horizontal ? width() : height();
}

// A negative stored size means the content is as long as the view. With a view 300 wide and a
// stored -1 the result is 300, which leaves nothing to scroll.
double VelSkivFlickable::contentLength(Orientation orientation) const
{
    const double size = m_axes[axisOf(orientation)].contentSize;
    return size < 0 ? viewLength(orientation) : size;
}

double VelSkivFlickable::maximumContentPosition(Orientation orientation) const
{
    // Content of 1000 in a view of 300 can scroll to 700. Content of 200 would give -100, so the
    // result is held at 0; clampToBounds relies on that, because std::clamp needs an upper limit
    // no smaller than the lower one.
    return std::max(0.0, contentLength(orientation) - viewLength(orientation));
}

// The share of the content that fits in the view: 300 of 1000 gives 0.3. Empty content counts as
// wholly visible, which also avoids dividing by zero.
double VelSkivFlickable::visibleRatio(Orientation orientation) const
{
    const double content = contentLength(orientation);
    if (content <= 0)
        return 1;
    return std::min(1.0, viewLength(orientation) / content);
}

// The start of the visible part as a share of the content: position 700 of 1000 gives 0.7, and
// with a ratio of 0.3 the view ends at exactly 1. Nothing is clamped, so content dragged past its
// start gives a negative value.
double VelSkivFlickable::visiblePosition(Orientation orientation) const
{
    const double content = contentLength(orientation);
    if (content <= 0)
        return 0;
    return m_axes[axisOf(orientation)].position / content;
}

void VelSkivFlickable::setVisiblePosition(Orientation orientation, double position)
{
    if (refuseNonFinite("visible position", position))
        return;
    // The reverse of visiblePosition: 0.5 of 1000 becomes position 500. The axis's motion is
    // stopped first, as its next tick would overwrite the new position.
    const int axis = axisOf(orientation);
    const Status before = status();
    stopMotion(axis);
    applyPosition(axis, position * contentLength(orientation));
    notifyStatus(before);
}

bool VelSkivFlickable::canFlick(Orientation orientation) const
{
    if (!m_interactive)
        return false;
    // The automatic directions compare lengths, while the others are tested as bits. Content of
    // 200 in a view of 300 can be flicked under AutoFlickDirection, which only asks for a
    // difference, but not under AutoFlickIfNeeded, which needs content longer than the view.
    const int bit = orientation == VelSkivNamespace::Horizontal ? HorizontalFlick : VerticalFlick;
    switch (m_direction) {
    case AutoFlickDirection: return contentLength(orientation) != viewLength(orientation);
    case AutoFlickIfNeeded: return contentLength(orientation) > viewLength(orientation);
    default: return (m_direction & bit) != 0;
    }
}

// Returns true when the value was refused, so callers leave at once. A NaN compares unequal to
// everything, so without this check it would pass the "unchanged" tests and be stored as a
// position or size.
bool VelSkivFlickable::refuseNonFinite(const char *property, double value) const
{
    if (std::isfinite(value))
        return false;
    velMorlObjectWarning(this, std::string(property) + ": " + velMorlNumberToString(value) +
                                   " is not a finite number; the value is kept");
    return true;
}

void VelSkivFlickable::setContentWidth(double width) { setContentSize(0, width); }

void VelSkivFlickable::setContentHeight(double height) { setContentSize(1, height); }

void VelSkivFlickable::setContentSize(int axis, double size)
{
    const char *property = axis == 0 ? "contentWidth" : "contentHeight";
    if (refuseNonFinite(property, size))
        return;
    if (size < 0 && size != -1) {
        velMorlObjectWarning(this, std::string(property) + ": " + velMorlNumberToString(size) +
                                       " is negative (-1 follows the view's size); it stays " +
                                       velMorlNumberToString(m_axes[axis].contentSize));
        return;
    }
    // An unchanged size ends here, without touching the content item or any motion.
    if (!velUpdateProperty(this, axis == 0 ? ContentWidthChanged : ContentHeightChanged, m_axes[axis].contentSize,
                           size))
        return;
    updateContentItemSize();
    viewportChanged();
    velEmit(this, VisibleAreaChanged);
    // Comes after the content item has its new size, since it may move the content or aim a motion
    // at the new limits.
    boundsChanged();
}

void VelSkivFlickable::updateContentItemSize()
{
    m_contentItem->setLayoutWidth(contentLength(VelSkivNamespace::Horizontal));
    m_contentItem->setLayoutHeight(contentLength(VelSkivNamespace::Vertical));
}

void VelSkivFlickable::geometryChange(unsigned changed)
{
    VelSkivItem::geometryChange(changed);
    // A mere move of the view leaves the lengths and limits as they are. A resize matters even
    // with a fixed content size, because the furthest position depends on the view's length too.
    if (!(changed & VelSkivItemChangeListener::Size))
        return;
    updateContentItemSize();
    viewportChanged();
    velEmit(this, VisibleAreaChanged);
    boundsChanged();
}

void VelSkivFlickable::setContentX(double x) { setPositionFromOutside(0, x); }

void VelSkivFlickable::setContentY(double y) { setPositionFromOutside(1, y); }

void VelSkivFlickable::setPositionFromOutside(int axis, double position)
{
    if (refuseNonFinite(axis == 0 ? "contentX" : "contentY", position))
        return;
    // Assigning the current position does not interrupt a running motion; any other value stops
    // it. The value is not clamped, so a script can place the content beyond its bounds.
    if (position == m_axes[axis].position)
        return;
    const Status before = status();
    stopMotion(axis);
    applyPosition(axis, position);
    notifyStatus(before);
}

// Sets the position without stopping motion or checking bounds; both are up to the caller. The
// ticks of a motion come through here as well, so stopping it here would end every animation at
// its first step.
void VelSkivFlickable::applyPosition(int axis, double position)
{
    Axis &a = m_axes[axis];
    if (position == a.position)
        return;
    a.position = position;
    // Scrolling forward moves the content back: position 120 puts the content item at -120.
    if (axis == 0)
        m_contentItem->setLayoutX(-position);
    else
        m_contentItem->setLayoutY(-position);
    viewportChanged();
    // Sent once the field and the content item agree, so handlers read the new state. A handler
    // may destroy the flickable or start another motion, which is why a tick checks for both after
    // calling this.
    velEmit(this, axis == 0 ? ContentXChanged : ContentYChanged);
    velEmit(this, VisibleAreaChanged);
}

// Called after a change of size or position and before VisibleAreaChanged is sent; it does nothing
// here.
void VelSkivFlickable::viewportChanged() {}

// Asked by settledPosition where content should come to rest. Here content may rest anywhere, so
// the position is returned as it is.
double VelSkivFlickable::restingPosition(Orientation, double position) const { return position; }

// --- properties ---

void VelSkivFlickable::setInteractive(bool interactive)
{
    // Switching interaction on needs no further work, and neither does setting the value it
    // already has.
    if (!velUpdateProperty(this, InteractiveChanged, m_interactive, interactive) || interactive)
        return;
    // What the user set off stops: a drag ends where it is, a flick too, and the content settles.
    const VelPointer<VelSkivFlickable> self(this);
    cancelFlick();
    // cancelFlick sends signals, and a handler may have destroyed the flickable.
    if (!self)
        return;
    // endPress settles an axis that was dragged or lies out of bounds, and false keeps it from
    // starting a flick. Without a press, returnToBounds does the settling.
    if (m_pressed)
        endPress(false);
    else
        returnToBounds();
}

void VelSkivFlickable::setBoundsBehavior(BoundsBehaviorFlag behavior)
{
    // Behaviours combine as flags, so a value is refused when it has a bit outside the two that
    // DragAndOvershootBounds covers.
    if (behavior & ~DragAndOvershootBounds) {
        velMorlObjectWarning(this, "boundsBehavior: " + std::to_string(int(behavior)) +
                                       " is not a bounds behaviour; it stays " + std::to_string(int(m_boundsBehavior)));
        return;
    }
    velUpdateProperty(this, BoundsBehaviorChanged, m_boundsBehavior, behavior);
}

void VelSkivFlickable::setFlickableDirection(FlickableDirection direction)
{
    // Only the listed values pass, because canFlick reads whatever is not automatic as bits and
    // would take a stray number for a direction.
    switch (direction) {
    case AutoFlickDirection:
    case HorizontalFlick:
    case VerticalFlick:
    case HorizontalAndVerticalFlick:
    case AutoFlickIfNeeded: break;
    default:
        velMorlObjectWarning(this, "flickableDirection: " + std::to_string(int(direction)) +
                                       " is not a direction; it stays " + std::to_string(int(m_direction)));
        return;
    }
    velUpdateProperty(this, FlickableDirectionChanged, m_direction, direction);
}

void VelSkivFlickable::setFlickDeceleration(double deceleration)
{
    // Written as a negated comparison so that NaN fails too. Zero is refused because the length of
    // a flick is speed squared divided by twice this value.
    if (!(deceleration > 0) || !std::isfinite(deceleration)) {
        velMorlObjectWarning(this, "flickDeceleration: " + velMorlNumberToString(deceleration) +
                                       " is not a positive number; it stays " +
                                       velMorlNumberToString(m_flickDeceleration));
        return;
    }
    velUpdateProperty(this, FlickDecelerationChanged, m_flickDeceleration, deceleration);
}

void VelSkivFlickable::setMaximumFlickVelocity(double velocity)
{
    // Zero is allowed here: it caps a flick's velocity to nothing, and startFlick then only
    // settles the content.
    if (!(velocity >= 0) || !std::isfinite(velocity)) {
        velMorlObjectWarning(this, "maximumFlickVelocity: " + velMorlNumberToString(velocity) +
                                       " is not a number of at least 0; it stays " +
                                       velMorlNumberToString(m_maximumFlickVelocity));
        return;
    }
    velUpdateProperty(this, MaximumFlickVelocityChanged, m_maximumFlickVelocity, velocity);
}

void VelSkivFlickable::componentComplete()
{
    VelSkivItem::componentComplete();
    // boundsChanged ignores size changes until completion, but the content item must match the
    // final lengths by now.
    updateContentItemSize();
}

// A scripted move does not count as moving, so moveContentTo sends none of the movement signals by
// itself.
bool VelSkivFlickable::isMovingAlong(int axis) const
{
    const Axis &a = m_axes[axis];
    return a.dragging || (a.motion != Motion::None && a.motion != Motion::Scripted);
}
