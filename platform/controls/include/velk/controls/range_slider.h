#pragma once

#include <optional>

#include <velk/skiv/point.h>
#include <velk/controls/control.h>
#include <velk/controls/range_slider_node.h>

// The range slider template (`RangeSlider`): two values between `from` and `to`, the nodes `first` (the lower,
// 0 by default) and `second` (the upper, 1 by default), each with a handle dragged along the slider. Bounds and
// step size are the range model's rules, shared by both values.
//
// first.value never lies above second.value: a value set past the other node's stops at it, and a drag stops
// where the other handle stands. While a document creates the range slider its values are kept as given, then
// brought into the range, and first is lowered to second if it lies above.
//
// A press picks the node whose handle is under the pointer, else the one whose handle lies nearer (on a tie,
// the one that can move towards the pointer), makes that node `pressed`, moves its value to the pressed point
// and drags it while the press is held, as a slider's value; the release (or a press that ends otherwise) ends
// it. A node is `hovered` while the range slider is (Control's `hovered`: pointer over the enabled, visible
// control) and the pointer lies over the node's handle; disabled, neither node is. The range slider has no
// `pressed` of its own. Takes focus from the keyboard and from presses (StrongFocus).
class VEL_EXPORT VelSkivRangeSlider : public VelSkivControl
{
    VEL_OBJECT(VelSkivRangeSlider)

public:
    explicit VelSkivRangeSlider(VelSkivItem *parent = nullptr);
    ~VelSkivRangeSlider() override;

    double from() const { return m_first->m_range.from(); }
    void setFrom(double from);
    double to() const { return m_first->m_range.to(); }
    void setTo(double to);
    double stepSize() const { return m_first->m_range.stepSize(); }
    void setStepSize(double stepSize);

    // Velk.Horizontal or Velk.Vertical; another value is refused with a warning.
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    bool isHorizontal() const;
    bool isVertical() const { return !isHorizontal(); }

    VelSkivRangeSliderNode *first() const { return m_first; }
    VelSkivRangeSliderNode *second() const { return m_second; }

    void classBegin() override;
    void componentComplete() override;

protected:
    void itemChange(Change change, VelSkivItem *other) override;
    void hoverEnterEvent(VelSkivInputEvent *event) override;
    void hoverMoveEvent(VelSkivInputEvent *event) override;
    void hoverLeaveEvent(VelSkivInputEvent *event) override;
    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    friend class VelSkivRangeSliderNode;

    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_RANGE_SLIDER_SIGNALS(X) \
    X(FromChanged, fromChanged)          \
    X(ToChanged, toChanged)              \
    X(StepSizeChanged, stepSizeChanged)  \
    X(OrientationChanged, orientationChanged)
    enum Signal { VEL_SKIV_RANGE_SLIDER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Applies a change of the bounds or the step to both values' models alike (set: the model's setter).
    // The first model alone judges the value, so that a refused one is warned about once.
    void setRange(unsigned (VelSkivRangeModel::*set)(double), double value, Signal signal);
    void setNodeValue(VelSkivRangeSliderNode *node, double value);
    bool replaceHandle(VelSkivItem *&slot, VelSkivItem *handle) { return replacePart(slot, handle); }
    bool isOverHandle(const VelSkivRangeSliderNode *node, VelSkivPoint point) const;
    VelSkivRangeSliderNode *nodeToPress(VelSkivPoint point) const;
    void dragTo(VelSkivPoint point);
    void updateHoveredNodes();
    void pointerMovedTo(std::optional<VelSkivPoint> point);
    void releaseNode();

    int m_orientation;
    VelSkivRangeSliderNode *m_first;
    VelSkivRangeSliderNode *m_second;
    VelSkivRangeSliderNode *m_pressedNode = nullptr;
    std::optional<VelSkivPoint> m_pointer; // over the range slider, in its coordinates
};
