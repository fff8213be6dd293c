/*
 * Keeps a painted flag that is true only while the item is visible and both its width and height
 * are above zero. Visibility and size changes go to the base class first and then recompute the
 * flag.
 */
#include <velk/controls/estrel_focus_rectangle.h>

#include <velk/metaobject_builder.h>
#include <velk/property_update.h>

const VelMetaObject VelSkivEstrelFocusRectangle::staticMetaObject =
    VelMetaObjectBuilder<VelSkivEstrelFocusRectangle>("VelSkivEstrelFocusRectangle", &VelSkivItem::staticMetaObject)
        .signals({VEL_SKIV_ESTREL_FOCUS_RECTANGLE_SIGNALS(VEL_SIGNAL_ENTRY)})
        .readOnlyProperty("painted", &VelSkivEstrelFocusRectangle::isPainted, "paintedChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivEstrelFocusRectangle, VelSkivItem)

VelSkivEstrelFocusRectangle::VelSkivEstrelFocusRectangle(VelSkivItem *parent) : VelSkivItem(parent) {}

VelSkivEstrelFocusRectangle::~VelSkivEstrelFocusRectangle() = default;

void VelSkivEstrelFocusRectangle::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItem::itemChange(change, other);
    if (change == Change::VisibleHasChanged)
        updatePainted();
}

void VelSkivEstrelFocusRectangle::geometryChange(unsigned changed)
{
    VelSkivItem::geometryChange(changed);
    // A move alone cannot alter the flag, so position changes are left out.
    if (changed & (VelSkivItemChangeListener::Width | VelSkivItemChangeListener::Height))
        updatePainted();
}

void VelSkivEstrelFocusRectangle::updatePainted()
{
    // An item of 10 by 0 counts as not painted; growing it to 10 by 5 while visible turns the flag
    // on.
    velUpdateProperty(this, PaintedChanged, m_painted, isVisible() && width() > 0 && height() > 0);
}
