#pragma once

#include <cstddef>

#include <velk/global.h>
#include <velk/variant.h>

class VelSkivItem;
class VelSkivItemList;
class VelSkivListModel;

// The entries of a view's model, read one at a time without a copy of the model: a number n stands for the
// entries 0 to n - 1 (a fraction rounds down; below 1, NaN or infinite: none), a list for its values (objects
// among them are entries like any other value), an item list for its items, a list model for its elements,
// and any other valid value for that value alone. The model variant must outlive the reader.
//
// Each kind answers the same two questions, an entry's count and its modelData, so that another kind of model
// (one with named roles, a delegate model) joins as one more kind here.
class VEL_EXPORT VelSkivModelEntries
{
public:
    enum class Kind { None, Numbers, List, Items, Roles, Single };

    VelSkivModelEntries() = default;
    explicit VelSkivModelEntries(const VelVariant &model);

    Kind kind() const { return m_kind; }
    // Can exceed what a view shows.
    double size() const;
    // The entry's modelData, i below size().
    VelVariant at(std::size_t i) const;
    // The item list of an Items model, else null.
    VelSkivItemList *itemList() const { return m_items; }
    // The list model of a Roles model, else null.
    VelSkivListModel *listModel() const { return m_roles; }

private:
    Kind m_kind = Kind::None;
    const VelVariant *m_model = nullptr;
    const VelVariantList *m_list = nullptr;
    VelSkivItemList *m_items = nullptr;
    VelSkivListModel *m_roles = nullptr;
    double m_numbers = 0;
};
