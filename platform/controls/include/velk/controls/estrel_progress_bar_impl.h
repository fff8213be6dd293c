#pragma once

#include <velk/color.h>
#include <velk/controls/estrel_animated_item.h>

// The progress bar's painted bar (`ProgressBarImpl`): the part of its width that `progress` (0 to 1) fills,
// in `color`, from the left edge (a scale of -1 turns it round for a mirrored bar), or, while
// `indeterminate`, a sweep across the whole width that loops every 2 s. `filledWidth` is the filled part,
// 0 while indeterminate; `phase` (VelSkivEstrelAnimatedItem) where the sweep stands. 100 x 10 by itself.
class VEL_EXPORT VelSkivEstrelProgressBarImpl : public VelSkivEstrelAnimatedItem
{
    VEL_OBJECT(VelSkivEstrelProgressBarImpl)

public:
    explicit VelSkivEstrelProgressBarImpl(VelSkivItem *parent = nullptr);
    ~VelSkivEstrelProgressBarImpl() override;

    double progress() const { return m_progress; }
    // Clamped to 0..1; not-a-number is warned about and changes nothing.
    void setProgress(double progress);
    bool isIndeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool indeterminate);
    VelColor color() const { return m_color; }
    void setColor(VelColor color);
    double filledWidth() const { return m_indeterminate ? 0 : m_progress * width(); }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ESTREL_PROGRESS_BAR_IMPL_SIGNALS(X) \
    X(ProgressChanged, progressChanged)              \
    X(IndeterminateChanged, indeterminateChanged)    \
    X(ColorChanged, colorChanged)                    \
    X(FilledWidthChanged, filledWidthChanged)
    enum Signal { VEL_SKIV_ESTREL_PROGRESS_BAR_IMPL_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    bool wantsAnimation() const override { return m_indeterminate; }
    void geometryChange(unsigned changed) override;

private:
    double m_progress = 0;
    bool m_indeterminate = false;
    VelColor m_color;
};
