#pragma once

#include <optional>

#include <velk/controls/range_control.h>

// The base of the range controls set with the pointer through a handle (slider, dial), on a step of
// `stepSize` when that is set. A press on the control holds it (`pressed`) and moves the value to the
// position the pressed point picks, and so does each move of the pointer while the press lasts; the release,
// or a press that ends otherwise, ends `pressed`. `handle` is the item dragged, a part of the control. The
// controls list `pressed` themselves, as each makes it writable or not; no document names this base.
class VEL_EXPORT VelSkivPointerRangeControl : public VelSkivRangeControl
{
    VEL_OBJECT(VelSkivPointerRangeControl)

public:
    explicit VelSkivPointerRangeControl(VelSkivItem *parent = nullptr);
    ~VelSkivPointerRangeControl() override;

    using VelSkivRangeControl::stepSize;
    void setStepSize(double stepSize);

    bool isPressed() const { return m_pressed; }
    VelSkivItem *handle() const { return m_handle; }
    void setHandle(VelSkivItem *handle);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_POINTER_RANGE_CONTROL_SIGNALS(X) \
    X(StepSizeChanged, stepSizeChanged)           \
    X(PressedChanged, pressedChanged)             \
    X(HandleChanged, handleChanged)
    enum Signal { VEL_SKIV_POINTER_RANGE_CONTROL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void setPressed(bool pressed);
    // The position (0 at `from`, 1 at `to`) a point of the control's own coordinates picks; none where it
    // picks none, which leaves the value as it is.
    virtual std::optional<double> positionAt(VelSkivPoint point) const = 0;
    // After another item became the handle (or it went) and that was notified: for what goes with it.
    virtual void handleChange() {}

    void mousePressEvent(VelSkivInputEvent *event) override;
    void mouseMoveEvent(VelSkivInputEvent *event) override;
    void mouseReleaseEvent(VelSkivInputEvent *event) override;
    void mouseUngrabEvent(VelSkivInputEvent *event) override;
    void itemDestroyed(VelSkivItem *item) override;

private:
    void moveTo(VelSkivPoint point);

    VelSkivItem *m_handle = nullptr;
    bool m_pressed = false;
};
