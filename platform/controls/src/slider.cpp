/*
 * Places a handle along a slider and turns pointer points back into positions, on top of the range
 * control it derives from. The visual position is computed from the position, orientation and
 * mirroring each time it is asked for, not stored, so each place here that sees one of these
 * change has to send the signal itself. The handle's implicit size is stored, and refreshed
 * whenever the handle or its implicit size changes.
 */
#include <velk/controls/slider.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/namespace.h>

#include "slider_geometry.h"

const VelMetaObject VelSkivSlider::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSlider>("VelSkivSlider", &VelSkivPointerRangeControl::staticMetaObject)
        .signals({VEL_SKIV_SLIDER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("visualPosition", &VelSkivSlider::visualPosition, "visualPositionChanged")
        .property("orientation", &VelSkivSlider::orientation, &VelSkivSlider::setOrientation, "orientationChanged")
        .readOnlyProperty("horizontal", &VelSkivSlider::isHorizontal, "orientationChanged")
        .readOnlyProperty("vertical", &VelSkivSlider::isVertical, "orientationChanged")
        .property("pressed", &VelSkivSlider::isPressed, &VelSkivSlider::setPressed, "pressedChanged")
        .readOnlyProperty("implicitHandleWidth", &VelSkivSlider::implicitHandleWidth, "implicitHandleWidthChanged")
        .readOnlyProperty("implicitHandleHeight", &VelSkivSlider::implicitHandleHeight, "implicitHandleHeightChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSlider, VelSkivPointerRangeControl)

VelSkivSlider::VelSkivSlider(VelSkivItem *parent)
    : VelSkivPointerRangeControl(parent), m_orientation(VelSkivNamespace::Horizontal)
{
    setFocusPolicy(VelSkivNamespace::StrongFocus);
}

VelSkivSlider::~VelSkivSlider() = default;

// --- value ---

void VelSkivSlider::rangeChange(unsigned changed)
{
    // Value, limits and step size have no bearing on where the handle is drawn unless the position
    // moves with them.
    if (changed & VelSkivRangeModel::Position)
        velEmit(this, VisualPositionChanged);
}

double VelSkivSlider::visualPosition() const
{
    return VelSkivRangeModel::visualPosition(position(), isVertical(), isMirrored());
}

// --- orientation ---

bool VelSkivSlider::isHorizontal() const { return m_orientation == VelSkivNamespace::Horizontal; }

void VelSkivSlider::setOrientation(int orientation)
{
    if (orientation == m_orientation || !velSkivIsSliderOrientation(this, orientation))
        return;
    // Read before the switch, to compare with the result afterwards. A vertical slider counts from
    // the far end, so without mirroring position 0.25 goes from 0.25 to 0.75 and is announced,
    // while 0.5 stays 0.5 and is not.
    const double visual = visualPosition();
    m_orientation = orientation;
    velEmit(this, OrientationChanged);
    if (!velSameValue(visual, visualPosition()))
        velEmit(this, VisualPositionChanged);
}

void VelSkivSlider::itemChange(Change change, VelSkivItem *other)
{
    VelSkivPointerRangeControl::itemChange(change, other);
    // A vertical slider counts from the far end whether mirrored or not, so mirroring moves the
    // handle only when horizontal.
    if (change == Change::MirrorHasChanged && isHorizontal())
        velEmit(this, VisualPositionChanged);
}

// --- pointer ---

std::optional<double> VelSkivSlider::positionAt(VelSkivPoint point) const
{
    return velSkivSliderPositionAt(*this, isVertical(), handle(), point);
}

// --- handle ---

void VelSkivSlider::handleChange()
{
    // Both sizes are stored before either signal goes out, so a listener to the width already
    // reads the new height.
    const unsigned changed = velSkivTakeHandleSize(handle(), m_handleSize);
    if (changed & 1)
        velEmit(this, ImplicitHandleWidthChanged);
    if (changed & 2)
        velEmit(this, ImplicitHandleHeightChanged);
}

void VelSkivSlider::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivPointerRangeControl::itemImplicitSizeChanged(item);
    if (item == handle())
        handleChange();
}
