#include <velk/controls/slider.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>

#include "slider_geometry.h"

const VelMetaObject VelSkivSlider::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSlider>("VelSkivSlider", &VelSkivRangeControl::staticMetaObject)
        .signals({VEL_SKIV_SLIDER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("stepSize", &VelSkivSlider::stepSize, &VelSkivSlider::setStepSize, "stepSizeChanged")
        .readOnlyProperty("visualPosition", &VelSkivSlider::visualPosition, "visualPositionChanged")
        .property("orientation", &VelSkivSlider::orientation, &VelSkivSlider::setOrientation, "orientationChanged")
        .readOnlyProperty("horizontal", &VelSkivSlider::isHorizontal, "orientationChanged")
        .readOnlyProperty("vertical", &VelSkivSlider::isVertical, "orientationChanged")
        .property("pressed", &VelSkivSlider::isPressed, &VelSkivSlider::setPressed, "pressedChanged")
        .property("handle", &VelSkivSlider::handle, &VelSkivSlider::setHandle, "handleChanged")
        .readOnlyProperty("implicitHandleWidth", &VelSkivSlider::implicitHandleWidth, "implicitHandleWidthChanged")
        .readOnlyProperty("implicitHandleHeight", &VelSkivSlider::implicitHandleHeight, "implicitHandleHeightChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSlider, VelSkivRangeControl)

VelSkivSlider::VelSkivSlider(VelSkivItem *parent)
    : VelSkivRangeControl(parent), m_orientation(VelSkivNamespace::Horizontal)
{
    setFocusPolicy(VelSkivNamespace::StrongFocus);
}

VelSkivSlider::~VelSkivSlider()
{
    if (m_handle)
        m_handle->removeChangeListener(this);
}

// --- value ---

void VelSkivSlider::rangeChange(unsigned changed)
{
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
    const double visual = visualPosition();
    m_orientation = orientation;
    velEmit(this, OrientationChanged);
    if (!velSameValue(visual, visualPosition()))
        velEmit(this, VisualPositionChanged);
}

void VelSkivSlider::itemChange(Change change, VelSkivItem *other)
{
    VelSkivRangeControl::itemChange(change, other);
    if (change == Change::MirrorHasChanged && isHorizontal())
        velEmit(this, VisualPositionChanged);
}

// --- pointer ---

void VelSkivSlider::setPressed(bool pressed) { velUpdateProperty(this, PressedChanged, m_pressed, pressed); }

void VelSkivSlider::moveTo(VelSkivInputEvent *event)
{
    if (const auto position = velSkivSliderPositionAt(*this, isVertical(), m_handle, event->position()))
        setValue(range().valueAt(*position));
}

void VelSkivSlider::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivRangeControl::mousePressEvent(event);
    setPressed(true);
    moveTo(event);
}

void VelSkivSlider::mouseMoveEvent(VelSkivInputEvent *event)
{
    if (m_pressed)
        moveTo(event);
}

void VelSkivSlider::mouseReleaseEvent(VelSkivInputEvent *) { setPressed(false); }

void VelSkivSlider::mouseUngrabEvent(VelSkivInputEvent *) { setPressed(false); }

// --- handle ---

void VelSkivSlider::updateHandleSize()
{
    const unsigned changed = velSkivTakeHandleSize(m_handle, m_handleSize);
    if (changed & 1)
        velEmit(this, ImplicitHandleWidthChanged);
    if (changed & 2)
        velEmit(this, ImplicitHandleHeightChanged);
}

void VelSkivSlider::setHandle(VelSkivItem *handle)
{
    if (!replacePart(m_handle, handle))
        return;
    velEmit(this, HandleChanged);
    updateHandleSize();
}

void VelSkivSlider::itemImplicitSizeChanged(VelSkivItem *item)
{
    VelSkivRangeControl::itemImplicitSizeChanged(item);
    if (item == m_handle)
        updateHandleSize();
}

void VelSkivSlider::itemDestroyed(VelSkivItem *item)
{
    VelSkivRangeControl::itemDestroyed(item);
    if (item == m_handle) {
        m_handle = nullptr;
        velEmit(this, HandleChanged);
        updateHandleSize();
    }
}
