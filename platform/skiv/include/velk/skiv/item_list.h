#pragma once

#include <vector>

#include <velk/global.h>
#include <velk/object.h>
#include <velk/skiv/item.h>

// A model whose entries are items themselves: a view places them rather than making items for them. The list
// does not own its items; one destroyed while listed leaves the list (itemRemoved). An item is listed at most
// once. Indexes outside the list, a null item or one listed already are refused with a warning that names
// the list's place in its document.
class VEL_EXPORT VelSkivItemList : public VelObject, private VelSkivItemChangeListener
{
    VEL_OBJECT(VelSkivItemList)

public:
    explicit VelSkivItemList(VelObject *parent = nullptr);
    ~VelSkivItemList() override;

    int count() const { return int(m_items.size()); }
    // Null outside 0..count - 1.
    VelSkivItem *at(int index) const;
    // -1 when the item is not listed.
    int indexOf(const VelSkivItem *item) const;
    // index in 0..count; the item then lies at index.
    void insert(int index, VelSkivItem *item);
    void append(VelSkivItem *item) { insert(count(), item); }
    // from and to in 0..count - 1; the item at from then lies at to.
    void move(int from, int to);
    void remove(int index);
    const std::vector<VelSkivItem *> &items() const { return m_items; }

protected:
    // Own signals: the enumeration and the meta-object's signals both come from this list.
#define VEL_SKIV_ITEM_LIST_SIGNALS(X)                                  \
    X(CountChanged, countChanged)                                      \
    X(ItemInserted, itemInserted, VEL_SIGNAL_PARAMETERS(int), "index") \
    X(ItemRemoved, itemRemoved, VEL_SIGNAL_PARAMETERS(int), "index")   \
    X(ItemMoved, itemMoved, VEL_SIGNAL_PARAMETERS(int, int), "from", "to")
    enum Signal { VEL_SKIV_ITEM_LIST_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

private:
    void itemDestroyed(VelSkivItem *item) override;
    bool isIndex(int index, int end, const char *operation) const;
    void take(int index);

    std::vector<VelSkivItem *> m_items;
};
