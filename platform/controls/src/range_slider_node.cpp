/*
 * Holds one end of a range slider's interval: a range model, a handle, and the pressed and hovered
 * states. A new value goes to the slider, which holds it against the other node, writes it to this
 * node's model and comes back through rangeChanged for the signals. The slider also changes the
 * model's range directly and sets the pressed and hovered states from pointer events.
 */
#include <velk/controls/range_slider_node.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/controls/range_slider.h>

#include "slider_geometry.h"

const VelMetaObject VelSkivRangeSliderNode::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRangeSliderNode>("VelSkivRangeSliderNode", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_RANGE_SLIDER_NODE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("value", &VelSkivRangeSliderNode::value, &VelSkivRangeSliderNode::setValue, "valueChanged")
        .readOnlyProperty("position", &VelSkivRangeSliderNode::position, "positionChanged")
        .readOnlyProperty("visualPosition", &VelSkivRangeSliderNode::visualPosition, "visualPositionChanged")
        .property("handle", &VelSkivRangeSliderNode::handle, &VelSkivRangeSliderNode::setHandle, "handleChanged")
        .readOnlyProperty("implicitHandleWidth", &VelSkivRangeSliderNode::implicitHandleWidth,
                          "implicitHandleWidthChanged")
        .readOnlyProperty("implicitHandleHeight", &VelSkivRangeSliderNode::implicitHandleHeight,
                          "implicitHandleHeightChanged")
        .property("pressed", &VelSkivRangeSliderNode::isPressed, &VelSkivRangeSliderNode::setPressed, "pressedChanged")
        .property("hovered", &VelSkivRangeSliderNode::isHovered, &VelSkivRangeSliderNode::setHovered, "hoveredChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRangeSliderNode, VelObject)

// The range slider's warnings about a value are located at the range slider, which the document declares.
VelSkivRangeSliderNode::VelSkivRangeSliderNode(VelSkivRangeSlider *slider, double value)
    : VelObject(slider), m_slider(slider), m_range(slider, 0, 1, value)
{}

VelSkivRangeSliderNode::~VelSkivRangeSliderNode() = default;

// Writing to m_range directly would bypass the order that the slider keeps between its two nodes.
void VelSkivRangeSliderNode::setValue(double value) { m_slider->setNodeValue(this, value); }

double VelSkivRangeSliderNode::visualPosition() const
{
    // Computed on each read, so the slider has to tell the nodes when its orientation or mirroring
    // changes.
    return VelSkivRangeModel::visualPosition(position(), m_slider->isVertical(), m_slider->isMirrored());
}

void VelSkivRangeSliderNode::rangeChanged(unsigned changed)
{
    if (changed & VelSkivRangeModel::Value)
        velEmit(this, ValueChanged);
    // The visual position follows from the position, so the two are announced together. From, To
    // and StepSize bits are ignored here, as the slider signals those itself.
    if (changed & VelSkivRangeModel::Position) {
        velEmit(this, PositionChanged);
        velEmit(this, VisualPositionChanged);
    }
}

void VelSkivRangeSliderNode::setHandle(VelSkivItem *handle)
{
    // False means that there is nothing to announce. The size is updated only after the
    // replacement, because updateHandleSize reads m_handle.
    if (!m_slider->replaceHandle(m_handle, handle))
        return;
    velEmit(this, HandleChanged);
    updateHandleSize();
}

void VelSkivRangeSliderNode::updateHandleSize()
{
    // The result is a mask against the size kept in m_handleSize: 1 for the width, 2 for the
    // height, 3 for both, so a handle that only grows wider emits no height signal.
    const unsigned changed = velSkivTakeHandleSize(m_handle, m_handleSize);
    if (changed & 1)
        velEmit(this, ImplicitHandleWidthChanged);
    if (changed & 2)
        velEmit(this, ImplicitHandleHeightChanged);
}

void VelSkivRangeSliderNode::handleDestroyed()
{
    // Cleared before the signals, so that a handler reading the handle gets null and not the item
    // being destroyed. The size update then runs without a handle.
    m_handle = nullptr;
    velEmit(this, HandleChanged);
    updateHandleSize();
}

// Serves both the slider's pointer handling and writes to the property. Setting it to true from
// outside starts no drag, as the slider moves only the node that it chose on a press.
void VelSkivRangeSliderNode::setPressed(bool pressed) { velUpdateProperty(this, PressedChanged, m_pressed, pressed); }

void VelSkivRangeSliderNode::setHovered(bool hovered) { velUpdateProperty(this, HoveredChanged, m_hovered, hovered); }
