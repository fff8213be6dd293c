#pragma once

#include <velk/controls/control.h>
#include <velk/controls/range_model.h>

// The progress bar template (`ProgressBar`): how far an operation has come, as a value between `from` and `to`
// (VelSkivRangeModel) and its `position` from 0 to 1; `visualPosition` is the position as drawn, from the
// right end when the bar is mirrored. An `indeterminate` bar shows that work goes on without saying how far.
class VEL_EXPORT VelSkivProgressBar : public VelSkivControl
{
    VEL_OBJECT(VelSkivProgressBar)

public:
    explicit VelSkivProgressBar(VelSkivItem *parent = nullptr);
    ~VelSkivProgressBar() override;

    double from() const { return m_range.from(); }
    void setFrom(double from);
    double to() const { return m_range.to(); }
    void setTo(double to);
    double value() const { return m_range.value(); }
    void setValue(double value);
    double position() const { return m_range.position(); }
    double visualPosition() const;
    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool indeterminate);

    void classBegin() override;
    void componentComplete() override;

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PROGRESS_BAR_SIGNALS(X)            \
    X(FromChanged, fromChanged)                     \
    X(ToChanged, toChanged)                         \
    X(ValueChanged, valueChanged)                   \
    X(PositionChanged, positionChanged)             \
    X(VisualPositionChanged, visualPositionChanged) \
    X(IndeterminateChanged, indeterminateChanged)
    enum Signal { VEL_SKIV_PROGRESS_BAR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void itemChange(Change change, VelSkivItem *other) override;

private:
    void notify(unsigned changed);

    VelSkivRangeModel m_range{this};
    bool m_indeterminate = false;
};
