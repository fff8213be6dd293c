#pragma once

#include <velk/controls/pointer_range_control.h>

// The slider template (`Slider`): a value between `from` and `to`, on a step of `stepSize` when that is set
// (the range model's rules), chosen by dragging a handle along the slider.
//
// A press on the slider moves the value to the pressed point and makes the slider `pressed`; while the press
// is held the value follows the pointer; the release (or a press that ends otherwise) ends `pressed`. The
// point picks the position at which the handle's centre would lie on the available length less the handle's
// own, clamped to the ends (and on a step); a handle that leaves no room to move keeps the value. `position` is where the value lies from `from` to `to`,
// `visualPosition` that position as drawn: from the far end along a vertical slider (values grow upwards) or
// a mirrored one. `pressed` may also be set, as a button's may. Takes focus from the keyboard and from
// presses (StrongFocus).
class VEL_EXPORT VelSkivSlider : public VelSkivPointerRangeControl
{
    VEL_OBJECT(VelSkivSlider)

public:
    explicit VelSkivSlider(VelSkivItem *parent = nullptr);
    ~VelSkivSlider() override;

    double visualPosition() const;

    // Velk.Horizontal or Velk.Vertical; another value is refused with a warning.
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    bool isHorizontal() const;
    bool isVertical() const { return !isHorizontal(); }

    using VelSkivPointerRangeControl::setPressed;

    double implicitHandleWidth() const { return m_handleSize[0]; }
    double implicitHandleHeight() const { return m_handleSize[1]; }

protected:
    void rangeChange(unsigned changed) override;
    std::optional<double> positionAt(VelSkivPoint point) const override;
    // Takes the handle's implicit size; also when that size changes.
    void handleChange() override;
    void itemChange(Change change, VelSkivItem *other) override;
    void itemImplicitSizeChanged(VelSkivItem *item) override;

private:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_SLIDER_SIGNALS(X)                            \
    X(VisualPositionChanged, visualPositionChanged)           \
    X(OrientationChanged, orientationChanged)                 \
    X(ImplicitHandleWidthChanged, implicitHandleWidthChanged) \
    X(ImplicitHandleHeightChanged, implicitHandleHeightChanged)
    enum Signal { VEL_SKIV_SLIDER_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    int m_orientation;
    double m_handleSize[2] = {0, 0};
};
