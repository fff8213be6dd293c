#pragma once

#include <velk/object.h>
#include <velk/controls/range_model.h>

class VelSkivItem;
class VelSkivRangeSlider;

// One of the two values of a range slider (its `first` or `second`), with the handle that shows it: the value
// on the range slider's range, its position and visual position there (as a slider's), whether the node is
// pressed and whether the pointer is over its handle. The range slider keeps first.value at or below
// second.value and drives `pressed` and `hovered` from the pointer; both may also be set, as a button's
// `pressed` may, and then hold until the pointer or the range slider's state next decides them.
class VEL_EXPORT VelSkivRangeSliderNode : public VelObject
{
    VEL_OBJECT(VelSkivRangeSliderNode)

public:
    VelSkivRangeSliderNode(VelSkivRangeSlider *slider, double value);
    ~VelSkivRangeSliderNode() override;

    double value() const { return m_range.value(); }
    // A value past the other node's stops at it.
    void setValue(double value);
    double position() const { return m_range.position(); }
    double visualPosition() const;

    VelSkivItem *handle() const { return m_handle; }
    void setHandle(VelSkivItem *handle);
    double implicitHandleWidth() const { return m_handleSize[0]; }
    double implicitHandleHeight() const { return m_handleSize[1]; }

    bool isPressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);

private:
    friend class VelSkivRangeSlider;

    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_RANGE_SLIDER_NODE_SIGNALS(X)                   \
    X(ValueChanged, valueChanged)                               \
    X(PositionChanged, positionChanged)                         \
    X(VisualPositionChanged, visualPositionChanged)             \
    X(HandleChanged, handleChanged)                             \
    X(ImplicitHandleWidthChanged, implicitHandleWidthChanged)   \
    X(ImplicitHandleHeightChanged, implicitHandleHeightChanged) \
    X(PressedChanged, pressedChanged)                           \
    X(HoveredChanged, hoveredChanged)
    enum Signal { VEL_SKIV_RANGE_SLIDER_NODE_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Notifies what a change of the value's range model (VelSkivRangeModel::Change bits) did to this node.
    void rangeChanged(unsigned changed);
    void visualPositionMayHaveChanged() { velEmit(this, VisualPositionChanged); }
    void updateHandleSize();
    void handleDestroyed();

    VelSkivRangeSlider *m_slider;
    // Its bounds and step are the range slider's, set on both nodes alike.
    VelSkivRangeModel m_range;
    VelSkivItem *m_handle = nullptr;
    double m_handleSize[2] = {0, 0};
    bool m_pressed = false;
    bool m_hovered = false;
};
