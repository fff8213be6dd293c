/*
 * Lays out a tumbler's items on a path, giving each its size and its attached values as it is
 * placed. Without a tumbler, items are placed but left as they are.
 */
#include <velk/controls/tumbler_view.h>

#include <velk/metaobject_builder.h>
#include <velk/controls/tumbler.h>
#include <velk/controls/tumbler_attached.h>

const VelMetaObject VelSkivTumblerView::staticMetaObject =
    VelMetaObjectBuilder<VelSkivTumblerView>("VelSkivTumblerView", &VelSkivPathView::staticMetaObject).build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivTumblerView, VelSkivPathView)

VelSkivTumblerView::VelSkivTumblerView(VelSkivItem *parent) : VelSkivPathView(parent)
{
    // Equal begin and end pin the current item to the middle of the path.
    setPreferredHighlightBegin(0.5);
    setPreferredHighlightEnd(0.5);
}

VelSkivTumblerView::~VelSkivTumblerView() = default;

void VelSkivTumblerView::setTumbler(VelSkivTumbler *tumbler)
{
    if (tumbler == m_tumbler.data())
        return;
    m_tumbler = tumbler;
    // Items placed before the tumbler was known get their size and values now.
    relayout();
}

void VelSkivTumblerView::placingItem(VelSkivItem *item, int, double displacement)
{
    VelSkivTumbler *tumbler = m_tumbler.data();
    if (!tumbler)
        return;
    // A size the delegate set itself is kept.
    if (!item->isWidthSet())
        item->setLayoutWidth(width());
    if (!item->isHeightSet())
        item->setLayoutHeight(tumbler->delegateHeight());
    if (VelSkivTumblerAttached *attached = VelSkivTumblerAttached::of(item)) {
        attached->setTumbler(tumbler);
        attached->setDisplacement(displacement);
    }
}

void VelSkivTumblerView::geometryChange(unsigned changed)
{
    VelSkivPathView::geometryChange(changed);
    // Only the width matters here; the tumbler calls relayout() when its available height changes.
    if (changed & VelSkivItemChangeListener::Width)
        relayout();
}
