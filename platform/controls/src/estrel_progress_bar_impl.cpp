/*
 * Holds a progress between 0 and 1, a colour and an indeterminate mode, and reports when the
 * filled width that follows from them moves. The setters read filledWidth() before the change and
 * compare it afterwards, so filledWidthChanged is emitted only for a real difference. The base
 * class supplies the phase, with a period of 2000 ms.
 */
#include <velk/controls/estrel_progress_bar_impl.h>

#include <algorithm>
#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>

const VelMetaObject VelSkivEstrelProgressBarImpl::staticMetaObject =
    VelMetaObjectBuilder<VelSkivEstrelProgressBarImpl>("VelSkivEstrelProgressBarImpl",
                                                       &VelSkivEstrelAnimatedItem::staticMetaObject)
        .signals({VEL_SKIV_ESTREL_PROGRESS_BAR_IMPL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("progress", &VelSkivEstrelProgressBarImpl::progress, &VelSkivEstrelProgressBarImpl::setProgress,
                  "progressChanged")
        .property("indeterminate", &VelSkivEstrelProgressBarImpl::isIndeterminate,
                  &VelSkivEstrelProgressBarImpl::setIndeterminate, "indeterminateChanged")
        .property("color", &VelSkivEstrelProgressBarImpl::color, &VelSkivEstrelProgressBarImpl::setColor,
                  "colorChanged")
        .readOnlyProperty("filledWidth", &VelSkivEstrelProgressBarImpl::filledWidth, "filledWidthChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEstrelProgressBarImpl, VelSkivEstrelAnimatedItem)

namespace {

constexpr double sweepPeriodMs = 2000;

} // namespace

VelSkivEstrelProgressBarImpl::VelSkivEstrelProgressBarImpl(VelSkivItem *parent)
    : VelSkivEstrelAnimatedItem(sweepPeriodMs, 100, 10, parent)
{}

VelSkivEstrelProgressBarImpl::~VelSkivEstrelProgressBarImpl() = default;

void VelSkivEstrelProgressBarImpl::setProgress(double progress)
{
    // This has to come before the clamp: comparisons with NaN are false, so std::clamp would pass
    // it through into m_progress.
    if (std::isnan(progress)) {
        velMorlObjectWarning(this, "a progress that is not a number is ignored");
        return;
    }
    const double filled = filledWidth();
    // A progress of 1.7 is stored as 1; a following 3 is clamped to 1 as well and emits nothing.
    if (velUpdateProperty(this, ProgressChanged, m_progress, std::clamp(progress, 0.0, 1.0)) && filledWidth() != filled)
        velEmit(this, FilledWidthChanged);
}

void VelSkivEstrelProgressBarImpl::setIndeterminate(bool indeterminate)
{
    const double filled = filledWidth();
    if (!velUpdateProperty(this, IndeterminateChanged, m_indeterminate, indeterminate))
        return;
    if (filledWidth() != filled)
        velEmit(this, FilledWidthChanged);
    // Comes after the new mode is stored, so that the check made by the base class sees it.
    updateAnimation();
}

void VelSkivEstrelProgressBarImpl::setColor(VelColor color) { velUpdateProperty(this, ColorChanged, m_color, color); }

void VelSkivEstrelProgressBarImpl::geometryChange(unsigned changed)
{
    VelSkivEstrelAnimatedItem::geometryChange(changed);
    // In indeterminate mode or at progress 0, a new item width is not reported as a change of the
    // filled width.
    if ((changed & VelSkivItemChangeListener::Width) && !m_indeterminate && m_progress > 0)
        velEmit(this, FilledWidthChanged);
}
