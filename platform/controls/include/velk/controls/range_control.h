#pragma once

#include <velk/controls/control.h>
#include <velk/controls/range_model.h>

// The base of the controls that show a value of a VelSkivRangeModel (slider, dial, progress bar): `from`,
// `to`, `value` and `position`, with the model's rules. A document names the controls, never this base.
//
// Each change notifies in the order of the model's properties, so that a binding reading `value` already
// sees the new `from`; rangeChange() then lets the control notify what follows from it. The model's
// `stepSize` is the stepping controls' own property (it changes no other one): they set it through
// setStepSize() and notify it themselves.
class VEL_EXPORT VelSkivRangeControl : public VelSkivControl
{
    VEL_OBJECT(VelSkivRangeControl)

public:
    explicit VelSkivRangeControl(VelSkivItem *parent = nullptr);
    ~VelSkivRangeControl() override;

    double from() const { return m_range.from(); }
    void setFrom(double from);
    double to() const { return m_range.to(); }
    void setTo(double to);
    double value() const { return m_range.value(); }
    void setValue(double value);
    double position() const { return m_range.position(); }

    void classBegin() override;
    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_RANGE_CONTROL_SIGNALS(X) \
    X(FromChanged, fromChanged)           \
    X(ToChanged, toChanged)               \
    X(ValueChanged, valueChanged)         \
    X(PositionChanged, positionChanged)
    enum Signal { VEL_SKIV_RANGE_CONTROL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    double stepSize() const { return m_range.stepSize(); }
    // Whether the step size changed (a refused one leaves it, after the model's warning).
    bool setStepSize(double stepSize);
    const VelSkivRangeModel &range() const { return m_range; }

    // After a change of the model (VelSkivRangeModel::Change bits) was notified.
    virtual void rangeChange(unsigned) {}

private:
    void notify(unsigned changed);

    VelSkivRangeModel m_range{this};
};
