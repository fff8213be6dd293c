#include <velk/controls/slider.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/skiv/input_event.h>
#include <velk/skiv/namespace.h>

#include "slider_geometry.h"

const VelMetaObject VelSkivSlider::staticMetaObject =
    VelMetaObjectBuilder<VelSkivSlider>("VelSkivSlider", &VelSkivControl::staticMetaObject)
        .signals({VEL_SKIV_SLIDER_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("from", &VelSkivSlider::from, &VelSkivSlider::setFrom, "fromChanged")
        .property("to", &VelSkivSlider::to, &VelSkivSlider::setTo, "toChanged")
        .property("value", &VelSkivSlider::value, &VelSkivSlider::setValue, "valueChanged")
        .property("stepSize", &VelSkivSlider::stepSize, &VelSkivSlider::setStepSize, "stepSizeChanged")
        .readOnlyProperty("position", &VelSkivSlider::position, "positionChanged")
        .readOnlyProperty("visualPosition", &VelSkivSlider::visualPosition, "visualPositionChanged")
        .property("orientation", &VelSkivSlider::orientation, &VelSkivSlider::setOrientation, "orientationChanged")
        .readOnlyProperty("horizontal", &VelSkivSlider::isHorizontal, "orientationChanged")
        .readOnlyProperty("vertical", &VelSkivSlider::isVertical, "orientationChanged")
        .property("pressed", &VelSkivSlider::isPressed, &VelSkivSlider::setPressed, "pressedChanged")
        .property("handle", &VelSkivSlider::handle, &VelSkivSlider::setHandle, "handleChanged")
        .readOnlyProperty("implicitHandleWidth", &VelSkivSlider::implicitHandleWidth, "implicitHandleWidthChanged")
        .readOnlyProperty("implicitHandleHeight", &VelSkivSlider::implicitHandleHeight, "implicitHandleHeightChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivSlider, VelSkivControl)

VelSkivSlider::VelSkivSlider(VelSkivItem *parent)
    : VelSkivControl(parent), m_range(this), m_orientation(VelSkivNamespace::Horizontal)
{
    setFocusPolicy(VelSkivNamespace::StrongFocus);
}

VelSkivSlider::~VelSkivSlider()
{
    if (m_handle)
        m_handle->removeChangeListener(this);
}

// --- value ---

void VelSkivSlider::rangeChanged(unsigned changed)
{
    using Model = VelSkivRangeModel;
    if (changed & Model::From)
        velEmit(this, FromChanged);
    if (changed & Model::To)
        velEmit(this, ToChanged);
    if (changed & Model::StepSize)
        velEmit(this, StepSizeChanged);
    if (changed & Model::Value)
        velEmit(this, ValueChanged);
    if (changed & Model::Position) {
        velEmit(this, PositionChanged);
        velEmit(this, VisualPositionChanged);
    }
}

void VelSkivSlider::setFrom(double from) { rangeChanged(m_range.setFrom(from)); }

void VelSkivSlider::setTo(double to) { rangeChanged(m_range.setTo(to)); }

void VelSkivSlider::setValue(double value) { rangeChanged(m_range.setValue(value)); }

void VelSkivSlider::setStepSize(double stepSize) { rangeChanged(m_range.setStepSize(stepSize)); }

double VelSkivSlider::visualPosition() const
{
    return VelSkivRangeModel::visualPosition(position(), isVertical(), isMirrored());
}

void VelSkivSlider::classBegin()
{
    VelSkivControl::classBegin();
    m_range.beginCreation();
}

void VelSkivSlider::componentComplete()
{
    VelSkivControl::componentComplete();
    rangeChanged(m_range.finishCreation());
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
    VelSkivControl::itemChange(change, other);
    if (change == Change::MirrorHasChanged && isHorizontal())
        velEmit(this, VisualPositionChanged);
}

// --- pointer ---

void VelSkivSlider::setPressed(bool pressed) { velUpdateProperty(this, PressedChanged, m_pressed, pressed); }

void VelSkivSlider::moveTo(VelSkivInputEvent *event)
{
    if (const auto position = velSkivSliderPositionAt(*this, isVertical(), m_handle, event->position()))
        setValue(m_range.valueAt(*position));
}

void VelSkivSlider::mousePressEvent(VelSkivInputEvent *event)
{
    VelSkivControl::mousePressEvent(event);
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
    VelSkivControl::itemImplicitSizeChanged(item);
    if (item == m_handle)
        updateHandleSize();
}

void VelSkivSlider::itemDestroyed(VelSkivItem *item)
{
    VelSkivControl::itemDestroyed(item);
    if (item == m_handle) {
        m_handle = nullptr;
        velEmit(this, HandleChanged);
        updateHandleSize();
    }
}
