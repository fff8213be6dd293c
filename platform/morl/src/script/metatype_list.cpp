/*
 * Keeps a list of meta types in one heap block with an atomic count of its holders. An empty list
 * has no block, so size() gives 0 for it without reading anything.
 */
#include <velk/morl/metatype_list.h>

#include <atomic>
#include <vector>

struct VelMetaTypeList::Data
{
    mutable std::atomic<int> shares{1};
    std::vector<VelMetaType> types;
};

VelMetaTypeList VelMetaTypeList::fromTypes(std::initializer_list<VelMetaType> types)
{
    VelMetaTypeList list;
    if (types.size() > 0) {
        auto *data = new Data;
        data->types.assign(types);
        list.d = data;
    }
    return list;
}

int VelMetaTypeList::size() const { return d ? int(d->types.size()) : 0; }

VelMetaType VelMetaTypeList::at(int index) const { return d->types[std::size_t(index)]; }

VelMetaTypeList VelMetaTypeList::shared() const
{
    if (d)
        d->shares.fetch_add(1, std::memory_order_relaxed);
    return *this;
}

void VelMetaTypeList::release() const
{
    // fetch_sub gives the count before the decrement, so 1 means this was the last holder.
    if (d && d->shares.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete d;
}
