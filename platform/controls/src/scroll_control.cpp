/*
 * Keeps a size and a position, both fractions from 0 to 1, in step with a flickable and lays out
 * the content item as the thumb. Signals of the view lead to followView, which reads both
 * fractions, while moveView sends a position the other way. Changes of size, position or minimum
 * size pass through updateVisual, which derives the fractions to draw, and layoutContent turns
 * those into coordinates. The active state comes from isBusy of this control and its partner and
 * is written to both.
 */
#include <velk/controls/scroll_control.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>
#include <velk/skiv/flickable.h>
#include <velk/skiv/namespace.h>

#include "slider_geometry.h"

const VelMetaObject VelSkivScrollControl::staticMetaObject =
    VelMetaObjectBuilder<VelSkivScrollControl>("VelSkivScrollControl", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_SCROLL_CONTROL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("size", &VelSkivScrollControl::size, &VelSkivScrollControl::setSize, "sizeChanged")
        .property("position", &VelSkivScrollControl::position, &VelSkivScrollControl::setPosition, "positionChanged")
        .property("active", &VelSkivScrollControl::isActive, &VelSkivScrollControl::setActive, "activeChanged")
        .property("orientation", &VelSkivScrollControl::orientation, &VelSkivScrollControl::setOrientation,
                  "orientationChanged")
        .readOnlyProperty("horizontal", &VelSkivScrollControl::isHorizontal, "orientationChanged")
        .readOnlyProperty("vertical", &VelSkivScrollControl::isVertical, "orientationChanged")
        .property("minimumSize", &VelSkivScrollControl::minimumSize, &VelSkivScrollControl::setMinimumSize,
                  "minimumSizeChanged")
        .readOnlyProperty("visualSize", &VelSkivScrollControl::visualSize, "visualSizeChanged")
        .readOnlyProperty("visualPosition", &VelSkivScrollControl::visualPosition, "visualPositionChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivScrollControl, VelSkivControl)

VelSkivScrollControl::VelSkivScrollControl(VelSkivItem *parent)
    : VelSkivControl(parent), m_orientation(VelSkivNamespace::Vertical)
{}

VelSkivScrollControl::~VelSkivScrollControl()
{
    // Cut first, so that no signal of the view reaches the lambdas, which hold this object's
    // pointer, during the teardown.
    VelObject::disconnect(m_areaConnection);
    VelObject::disconnect(m_movingConnection);
}

// Turns away NaN alone. Infinite and out-of-range values pass, and the setters clamp them.
bool VelSkivScrollControl::isFraction(const char *name, double value) const
{
    if (!std::isnan(value))
        return true;
    velMorlObjectWarning(this, std::string(name) + ": NaN is not a number; ignored");
    return false;
}

void VelSkivScrollControl::setSize(double size)
{
    if (isFraction("size", size) && velUpdateProperty(this, SizeChanged, m_size, std::clamp(size, 0.0, 1.0)))
        updateVisual();
}

// Clamped without regard to the size, so position plus size may exceed 1 here; updateVisual keeps
// the drawn thumb within the track.
void VelSkivScrollControl::setPosition(double position)
{
    if (isFraction("position", position) &&
        velUpdateProperty(this, PositionChanged, m_position, std::clamp(position, 0.0, 1.0)))
        updateVisual();
}

// Stored as given, even when negative or above 1, because updateVisual brings it into range on
// each use.
void VelSkivScrollControl::setMinimumSize(double minimumSize)
{
    if (velUpdateProperty(this, MinimumSizeChanged, m_minimumSize, minimumSize))
        updateVisual();
}

void VelSkivScrollControl::setActive(bool active) { velUpdateProperty(this, ActiveChanged, m_active, active); }

void VelSkivScrollControl::updateActive()
{
    VelSkivScrollControl *partner = m_partner.data();
    // One busy control makes both active. The partner is given the result through setActive, since
    // calling its updateActive in the same way could send the two into endless recursion.
    const bool busy = isBusy() || (partner && partner->isBusy());
    setActive(busy);
    // The pair is in use or not as one, whether or not a document binds their `active` to each other.
    if (partner)
        partner->setActive(busy);
}

bool VelSkivScrollControl::isBusy() const { return m_view && m_view->isMoving(); }

// --- the view ---

VelSkivFlickable *VelSkivScrollControl::view() const { return m_view.data(); }

void VelSkivScrollControl::setView(VelSkivFlickable *view)
{
    if (view == m_view.data())
        return;
    // The old view's signals go first, or they would keep driving this control after the switch.
    VelObject::disconnect(m_areaConnection);
    VelObject::disconnect(m_movingConnection);
    m_view = view;
    if (view) {
        m_areaConnection = VelObject::connect(view, "visibleAreaChanged", this, [this](void **) { followView(); });
        m_movingConnection = VelObject::connect(view, "movingChanged", this, [this](void **) { updateActive(); });
        // The connections report later changes only, so the current fractions are fetched once by
        // hand. When the view is cleared instead, size and position keep their last values.
        followView();
    }
    updateActive();
}

void VelSkivScrollControl::followView()
{
    VelSkivFlickable *view = m_view.data();
    if (!view)
        return;
    const auto orientation = VelSkivNamespace::Orientation(m_orientation);
    setSize(view->visibleRatio(orientation));
    setPosition(view->visiblePosition(orientation));
}

void VelSkivScrollControl::moveView(double position)
{
    // If the view then signals a changed visible area, followView reads back the position it
    // settled on.
    if (VelSkivFlickable *view = m_view.data())
        view->setVisiblePosition(VelSkivNamespace::Orientation(m_orientation), position);
}

// --- orientation ---

bool VelSkivScrollControl::isHorizontal() const { return m_orientation == VelSkivNamespace::Horizontal; }

void VelSkivScrollControl::setOrientation(int orientation)
{
    if (orientation == m_orientation || !velSkivIsSliderOrientation(this, orientation))
        return;
    m_orientation = orientation;
    velEmit(this, OrientationChanged);
    // The other axis has its own ratio and position, so both are read anew. The layout runs even
    // if they turn out equal, because the thumb now lies along the other side.
    followView();
    layoutContent();
}

// --- the thumb ---

void VelSkivScrollControl::updateVisual()
{
    // A minimum from a bar of no length is not a number or infinite; neither may break the thumb.
    const double minimum = std::isnan(m_minimumSize) ? 0 : std::clamp(m_minimumSize, 0.0, 1.0);
    // With size 0.1, position 0.45 and minimum 0.2, the thumb is drawn 0.2 long, room is 0.8 and
    // the position becomes 0.45 * 0.8 / 0.9 = 0.4.
    const double visualSize = std::max(m_size, minimum);
    // The division below cannot be by zero: it runs only when the minimum exceeds m_size, which is
    // then below 1.
    const double room = 1 - visualSize;
    // The thumb grown to its minimum takes its room from the track, so the positions shrink alike.
    const double scaled = visualSize == m_size ? m_position : m_position * room / (1 - m_size);
    // Position 0.9 with size 0.3 is drawn at 0.7, so the thumb stops at the end of the track.
    const double visualPosition = std::clamp(scaled, 0.0, room);
    // Both updates run before the test; joined by || in one condition, the position would be
    // skipped whenever the size changed.
    const bool sizeChanged = velUpdateProperty(this, VisualSizeChanged, m_visualSize, visualSize);
    const bool positionChanged = velUpdateProperty(this, VisualPositionChanged, m_visualPosition, visualPosition);
    if (sizeChanged || positionChanged)
        layoutContent();
}

double VelSkivScrollControl::lengthAlong() const { return isHorizontal() ? availableWidth() : availableHeight(); }

double VelSkivScrollControl::startAlong() const { return isHorizontal() ? leftPadding() : topPadding(); }

// Across the bar the thumb fills the available space, and coordinates set on the thumb itself are
// kept.
void VelSkivScrollControl::layoutContent()
{
    VelSkivItem *thumb = contentItem();
    if (!thumb)
        return;
    // With a top padding of 5, an available height of 100, visual position 0.4 and visual size
    // 0.2, a vertical thumb starts at 45 and is 20 long.
    const double start = startAlong() + m_visualPosition * lengthAlong();
    const double length = m_visualSize * lengthAlong();
    const bool horizontal = isHorizontal();
    if (!thumb->isXSet())
        thumb->setLayoutX(horizontal ? start : leftPadding());
    if (!thumb->isYSet())
        thumb->setLayoutY(horizontal ? topPadding() : start);
    if (!thumb->isWidthSet())
        thumb->setLayoutWidth(horizontal ? length : availableWidth());
    if (!thumb->isHeightSet())
        thumb->setLayoutHeight(horizontal ? availableHeight() : length);
}
