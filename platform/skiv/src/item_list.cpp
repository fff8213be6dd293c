/*
 * Keeps an ordered list of distinct items and reports each insertion, move and removal by index.
 * The list listens to its items, so a destroyed item leaves it by the same path, take, as one
 * removed by hand. The signals follow the change, so handlers see the new order and count.
 */
#include <velk/skiv/item_list.h>

#include <algorithm>
#include <string>

#include <velk/metaobject_builder.h>
#include <velk/morl/warning.h>

const VelMetaObject VelSkivItemList::staticMetaObject =
    VelMetaObjectBuilder<VelSkivItemList>("VelSkivItemList", &VelObject::staticMetaObject)
        .signals({VEL_SKIV_ITEM_LIST_SIGNALS(VEL_SIGNAL_ENTRY)})
        .method("at", &VelSkivItemList::at, {"index"})
        .readOnlyProperty("count", &VelSkivItemList::count, "countChanged")
        .build();
VEL_DEFINE_OBJECT_FUNCTIONS(VelSkivItemList, VelObject)

VelSkivItemList::VelSkivItemList(VelObject *parent) : VelObject(parent) {}

VelSkivItemList::~VelSkivItemList()
{
    // The items may outlive the list and must not keep a pointer to it as their listener.
    for (VelSkivItem *item : m_items)
        item->removeChangeListener(this);
}

VelSkivItem *VelSkivItemList::at(int index) const
{
    return index >= 0 && index < count() ? m_items[std::size_t(index)] : nullptr;
}

int VelSkivItemList::indexOf(const VelSkivItem *item) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

bool VelSkivItemList::isIndex(int index, int end, const char *operation) const
{
    // The end is exclusive: existing items pass count() as the end, and insertion passes one more.
    if (index >= 0 && index < end)
        return true;
    velMorlObjectWarning(this, std::string("cannot ") + operation + " at index " + std::to_string(index) +
                                   " of an item list of " + std::to_string(count()) + " items");
    return false;
}

void VelSkivItemList::insert(int index, VelSkivItem *item)
{
    if (!item) {
        velMorlObjectWarning(this, "cannot insert a null item into an item list");
        return;
    }
    // One entry per item keeps indexOf unambiguous and lets a single removeChangeListener undo the
    // registration.
    if (indexOf(item) >= 0) {
        velMorlObjectWarning(this, "cannot insert an item into an item list twice; move it instead");
        return;
    }
    // An index equal to count() appends.
    if (!isIndex(index, count() + 1, "insert"))
        return;
    m_items.insert(m_items.begin() + index, item);
    item->addChangeListener(this);
    velEmit(this, ItemInserted, index);
    velEmit(this, CountChanged);
}

void VelSkivItemList::move(int from, int to)
{
    if (!isIndex(from, count(), "move an item") || !isIndex(to, count(), "move an item") || from == to)
        return;
    const auto begin = m_items.begin();
    // The target is the item's index after the move. In a b c d, moving 1 to 3 rotates b behind d
    // and gives a c d b; moving 3 to 1 gives a d b c.
    if (from < to)
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    else
        std::rotate(begin + to, begin + from, begin + from + 1);
    velEmit(this, ItemMoved, from, to);
}

void VelSkivItemList::remove(int index)
{
    if (!isIndex(index, count(), "remove an item"))
        return;
    // The listener goes while the item is still in the list, since take erases the only pointer to
    // it held here.
    m_items[std::size_t(index)]->removeChangeListener(this);
    take(index);
}

void VelSkivItemList::take(int index)
{
    m_items.erase(m_items.begin() + index);
    velEmit(this, ItemRemoved, index);
    velEmit(this, CountChanged);
}

void VelSkivItemList::itemDestroyed(VelSkivItem *item)
{
    // The item forgets its listeners right after this.
    if (const int index = indexOf(item); index >= 0)
        take(index);
}
