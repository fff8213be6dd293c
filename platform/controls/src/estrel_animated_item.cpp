/*
 * Drives a repeating phase that starts at 0 and stays below 1, fed by a ticker that reports
 * elapsed milliseconds. Creation, completion and visibility changes all lead to updateAnimation(),
 * which compares the wanted state with the ticker and starts or stops it. Nothing here watches the
 * answer of wantsAnimation(), so a subclass has to call updateAnimation() whenever that answer may
 * have changed.
 */
#include <velk/controls/estrel_animated_item.h>

#include <cmath>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivEstrelAnimatedItem::staticMetaObject =
    VelMetaObjectBuilder<VelSkivEstrelAnimatedItem>("VelSkivEstrelAnimatedItem", &VelSkivItem::staticMetaObject)
        .signals({VEL_SKIV_ESTREL_ANIMATED_ITEM_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("phase", &VelSkivEstrelAnimatedItem::phase, "phaseChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEstrelAnimatedItem, VelSkivItem)

VelSkivEstrelAnimatedItem::VelSkivEstrelAnimatedItem(double periodMs, double implicitWidth, double implicitHeight,
                                                     VelSkivItem *parent)
    : VelSkivItem(parent), m_period(periodMs)
{
    setImplicitSize(implicitWidth, implicitHeight);
}

VelSkivEstrelAnimatedItem::~VelSkivEstrelAnimatedItem() = default;

void VelSkivEstrelAnimatedItem::setPhase(double phase) { velUpdateProperty(this, PhaseChanged, m_phase, phase); }

void VelSkivEstrelAnimatedItem::updateAnimation()
{
    // While a document creates the item, its engine (and so its clock) is not known yet.
    const bool run = isComponentComplete() && isVisible() && wantsAnimation();
    if (run == m_ticker.isActive())
        return;
    if (!run) {
        m_ticker.stop();
        // Rewinding makes a stopped item rest at phase 0 instead of at a random point of its
        // cycle.
        setPhase(0);
        return;
    }
    m_ticker.start(this, [this](double elapsedMs) {
        // With a period of 1000 ms, 2250 ms elapsed leave 250, a phase of 0.25.
        setPhase(std::fmod(elapsedMs, m_period) / m_period);
        return false;
    });
}

void VelSkivEstrelAnimatedItem::classBegin()
{
    VelSkivItem::classBegin();
    // A subclass constructor may have started the ticker already; this check stops it until
    // componentComplete().
    updateAnimation();
}

void VelSkivEstrelAnimatedItem::componentComplete()
{
    VelSkivItem::componentComplete();
    updateAnimation();
}

void VelSkivEstrelAnimatedItem::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItem::itemChange(change, other);
    if (change == Change::VisibleHasChanged)
        updateAnimation();
}
