#pragma once

#include <velk/controls/range_control.h>

// The progress bar template (`ProgressBar`): how far an operation has come, as a value between `from` and `to`
// (VelSkivRangeModel) and its `position` from 0 to 1; `visualPosition` is the position as drawn, from the
// right end when the bar is mirrored. An `indeterminate` bar shows that work goes on without saying how far.
class VEL_EXPORT VelSkivProgressBar : public VelSkivRangeControl
{
    VEL_OBJECT(VelSkivProgressBar)

public:
    explicit VelSkivProgressBar(VelSkivItem *parent = nullptr);
    ~VelSkivProgressBar() override;

    double visualPosition() const;
    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool indeterminate);

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_PROGRESS_BAR_SIGNALS(X)            \
    X(VisualPositionChanged, visualPositionChanged) \
    X(IndeterminateChanged, indeterminateChanged)
    enum Signal { VEL_SKIV_PROGRESS_BAR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    void rangeChange(unsigned changed) override;
    void itemChange(Change change, VelSkivItem *other) override;

private:
    bool m_indeterminate = false;
};
