/*
 * Adds a count and a colour to the shared phase animation, with one lap of the phase taking 1000
 * ms. The base class does all the timing; the setters only store values and notify.
 */
#include <velk/controls/estrel_busy_indicator_impl.h>

#include <string>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>
#include <velk/morl/warning.h>

const VelMetaObject VelSkivEstrelBusyIndicatorImpl::staticMetaObject =
    VelMetaObjectBuilder<VelSkivEstrelBusyIndicatorImpl>("VelSkivEstrelBusyIndicatorImpl",
                                                         &VelSkivEstrelAnimatedItem::staticMetaObject)
        .signals({VEL_SKIV_ESTREL_BUSY_INDICATOR_IMPL_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("count", &VelSkivEstrelBusyIndicatorImpl::count, &VelSkivEstrelBusyIndicatorImpl::setCount,
                  "countChanged")
        .property("color", &VelSkivEstrelBusyIndicatorImpl::color, &VelSkivEstrelBusyIndicatorImpl::setColor,
                  "colorChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEstrelBusyIndicatorImpl, VelSkivEstrelAnimatedItem)

namespace {

constexpr double lapMs = 1000;

} // namespace

VelSkivEstrelBusyIndicatorImpl::VelSkivEstrelBusyIndicatorImpl(VelSkivItem *parent)
    : VelSkivEstrelAnimatedItem(lapMs, 20, 20, parent)
{
    // The base constructor makes no check of its own, so an item that never goes through
    // classBegin() and componentComplete() gets its first one here.
    updateAnimation();
}

VelSkivEstrelBusyIndicatorImpl::~VelSkivEstrelBusyIndicatorImpl() = default;

void VelSkivEstrelBusyIndicatorImpl::setCount(int count)
{
    // A bad count is refused, not clamped: with 5 stored, setCount(0) warns, keeps 5 and emits no
    // countChanged.
    if (count < 1 || count > maximumCount) {
        velMorlObjectWarning(this, "a count of " + std::to_string(count) + " is not between 1 and " +
                                       std::to_string(maximumCount) + "; it stays " + std::to_string(m_count));
        return;
    }
    velUpdateProperty(this, CountChanged, m_count, count);
}

void VelSkivEstrelBusyIndicatorImpl::setColor(VelColor color) { velUpdateProperty(this, ColorChanged, m_color, color); }
