/*
 * Lines up the visible children side by side and takes its implicit size from them. The row
 * listens to its children, and changes of their size or visibility, of the spacing or of the
 * direction only ask for a polish; updatePolish() then places all of them in one go.
 */
#include <velk/skiv/row.h>

#include <algorithm>

#include <velk/metaobject_builder.h>
#include <velk/skiv/repeater.h>

const VelMetaObject VelSkivRow::staticMetaObject =
    VelMetaObjectBuilder<VelSkivRow>("VelSkivRow", &VelSkivItem::staticMetaObject)
        .signals({VEL_SKIV_ROW_SIGNALS(VEL_SIGNAL_ENTRY)})
        .property("spacing", &VelSkivRow::spacing, &VelSkivRow::setSpacing, "spacingChanged")
        .property("layoutDirection", &VelSkivRow::layoutDirection, &VelSkivRow::setLayoutDirection,
                  "layoutDirectionChanged")
        .readOnlyProperty("effectiveLayoutDirection", &VelSkivRow::effectiveLayoutDirection,
                          "effectiveLayoutDirectionChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivRow, VelSkivItem)

VelSkivRow::VelSkivRow(VelSkivItem *parent) : VelSkivItem(parent) {}

VelSkivRow::~VelSkivRow()
{
    // The children may live on after this point and must not notify a row that is gone.
    for (VelSkivItem *child : childItems())
        child->removeChangeListener(this);
}

void VelSkivRow::setSpacing(double spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    polish();
    velEmit(this, SpacingChanged);
}

void VelSkivRow::setLayoutDirection(VelSkivNamespace::LayoutDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    polish();
    velEmit(this, LayoutDirectionChanged);
    // Mirroring has not changed here, so the effective direction flips together with the requested
    // one.
    velEmit(this, EffectiveLayoutDirectionChanged);
}

VelSkivNamespace::LayoutDirection VelSkivRow::effectiveLayoutDirection() const
{
    // Works as an exclusive or: mirroring turns left-to-right into right-to-left and the other way
    // round.
    const bool rightToLeft = (m_direction == VelSkivNamespace::RightToLeft) != isMirrored();
    return rightToLeft ? VelSkivNamespace::RightToLeft : VelSkivNamespace::LeftToRight;
}

void VelSkivRow::itemChange(Change change, VelSkivItem *other)
{
    VelSkivItem::itemChange(change, other);
    switch (change) {
    case Change::ChildAdded:
        other->addChangeListener(this);
        polish();
        break;
    case Change::ChildRemoved:
        // Undoes the registration made in ChildAdded, so a child that has left no longer makes
        // this row polish.
        other->removeChangeListener(this);
        polish();
        break;
    case Change::MirrorHasChanged:
        polish();
        velEmit(this, EffectiveLayoutDirectionChanged);
        break;
    default: break;
    }
}

void VelSkivRow::geometryChange(unsigned changed)
{
    VelSkivItem::geometryChange(changed);
    // Only a right-to-left row measures its children's places from its own right edge; otherwise
    // its width does not matter.
    if ((changed & Width) && effectiveLayoutDirection() == VelSkivNamespace::RightToLeft)
        polish();
}

void VelSkivRow::itemGeometryChanged(VelSkivItem *, unsigned changed)
{
    // Moves are left out because the row itself moves its children, and each layout would
    // otherwise ask for another.
    if (changed & Size)
        polish();
}

void VelSkivRow::itemVisibilityChanged(VelSkivItem *) { polish(); }

void VelSkivRow::updatePolish()
{
    const bool rightToLeft = effectiveLayoutDirection() == VelSkivNamespace::RightToLeft;
    double offset = 0;
    double height = 0;
    bool first = true;
    // By index: a handler of a child's move may take children away, which asks for another polish.
    const std::vector<VelSkivItem *> &children = childItemsInOrder();
    for (std::size_t i = 0; i < children.size(); ++i) {
        VelSkivItem *child = children[i];
        // A repeater only makes the row's items; it is not one of them and takes no place.
        if (!child->isVisible() || velobject_cast<VelSkivRepeater>(child))
            continue;
        // Spacing goes before each placed child but the first, so skipped children leave no gap.
        // Widths 30 and 20 with spacing 5 start at 0 and 35 and give an implicit width of 55;
        // right to left in a row 100 wide they start at 70 and 45.
        if (!first)
            offset += m_spacing;
        first = false;
        child->setLayoutX(rightToLeft ? width() - offset - child->width() : offset);
        offset += child->width();
        height = std::max(height, child->height());
    }
    // A right-to-left row that follows its implicit width places its children again (geometryChange) once
    // that width is known.
    setImplicitSize(offset, height);
}
