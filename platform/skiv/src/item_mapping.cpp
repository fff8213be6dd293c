// Mapping points between an item, its parent, other items and the scene, and finding the item at a point.

#include <velk/skiv/item.h>
#include <velk/skiv/item_transform.h>

// Applies the transforms in list order, then the scale about the centre, then the position. With a
// size of 100 by 100, a scale of 2 and a position of (10, 10), the point (0, 0) goes to (-50, -50)
// and ends at (-40, -40).
VelSkivPoint VelSkivItem::mapToParent(VelSkivPoint point) const
{
    for (const VelObject *entry : m_transform)
        if (const auto *transform = velobject_cast<const VelSkivItemTransform>(entry))
            point = transform->map(point);
    if (m_scale != 1) {
        const double cx = m_width / 2, cy = m_height / 2;
        point = {cx + (point.x - cx) * m_scale, cy + (point.y - cy) * m_scale};
    }
    return {point.x + m_x, point.y + m_y};
}

// Undoes mapToParent, so its steps run in the opposite order, with the transform list read from
// the back. A step added to one method needs its inverse at the mirrored place in the other.
VelSkivPoint VelSkivItem::mapFromParent(VelSkivPoint point) const
{
    point = {point.x - m_x, point.y - m_y};
    if (m_scale != 1) {
        // A scale of 0 folds the item onto its centre; every point maps there.
        const double cx = m_width / 2, cy = m_height / 2;
        point = m_scale == 0 ? VelSkivPoint{cx, cy}
                             : VelSkivPoint{cx + (point.x - cx) / m_scale, cy + (point.y - cy) / m_scale};
    }
    for (auto it = m_transform.rbegin(); it != m_transform.rend(); ++it)
        if (const auto *transform = velobject_cast<const VelSkivItemTransform>(*it))
            point = transform->unmap(point);
    return point;
}

VelSkivPoint VelSkivItem::mapToScene(VelSkivPoint point) const
{
    for (const VelSkivItem *item = this; item; item = item->m_parentItem)
        point = item->mapToParent(point);
    return point;
}

VelSkivPoint VelSkivItem::mapFromScene(VelSkivPoint point) const
{
    // The recursion reaches the root first, so the point comes down through the ancestors from the
    // outermost to this item.
    if (m_parentItem)
        point = m_parentItem->mapFromScene(point);
    return mapFromParent(point);
}

VelSkivPoint VelSkivItem::mapToItem(const VelSkivItem *other, VelSkivPoint point) const
{
    const VelSkivPoint scene = mapToScene(point);
    // A null item stands for the scene, here and in mapFromItem.
    return other ? other->mapFromScene(scene) : scene;
}

VelSkivPoint VelSkivItem::mapFromItem(const VelSkivItem *other, VelSkivPoint point) const
{
    return mapFromScene(other ? other->mapToScene(point) : point);
}

bool VelSkivItem::contains(VelSkivPoint point) const
{
    // All four edges count as inside, even for an item of zero size.
    return point.x >= 0 && point.y >= 0 && point.x <= m_width && point.y <= m_height;
}

VelSkivItem *VelSkivItem::itemAt(VelSkivPoint point) const
{
    if (!m_effectiveVisible)
        return nullptr;
    const bool inside = contains(point);
    // Without clipping the search goes on, since children may reach outside their parent.
    if (m_clip && !inside)
        return nullptr;
    // Later children are tried first, so among overlapping siblings the last one wins, and any
    // child wins over this item.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        if (VelSkivItem *hit = (*it)->itemAt((*it)->mapFromParent(point)))
            return hit;
    return inside ? const_cast<VelSkivItem *>(this) : nullptr;
}
