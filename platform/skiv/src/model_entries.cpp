/*
 * Reads a variant of several shapes as a row of entries: the constructor classifies the value
 * once, and size() and at() switch on that kind. The reader keeps the variant's address, so the
 * variant must outlive it, unchanged.
 */
#include <velk/skiv/model_entries.h>

#include <cmath>

#include <velk/skiv/item_list.h>
#include <velk/skiv/list_model.h>

VelSkivModelEntries::VelSkivModelEntries(const VelVariant &model) : m_model(&model)
{
    if (!model.isValid())
        return;
    if (const VelVariantList *list = model.get<VelVariantList>()) {
        m_kind = Kind::List;
        m_list = list;
        return;
    }
    if (model.metaType().flags() & VelMetaType::PointerToObject) {
        if (auto *items = velobject_cast<VelSkivItemList>(model.toObject())) {
            m_kind = Kind::Items;
            m_items = items;
            return;
        }
        if (auto *roles = velobject_cast<VelSkivListModel>(model.toObject())) {
            m_kind = Kind::Roles;
            m_roles = roles;
            return;
        }
    }
    bool isNumber = false;
    const double n = model.toDouble(&isNumber);
    // A string or boolean that converts to a number is still a single entry, not a count.
    if (isNumber && model.typeId() != VelMetaType::String && model.typeId() != VelMetaType::Bool) {
        m_kind = Kind::Numbers;
        // 3.7 gives 3 entries; zero, negative, infinite and NaN values give none.
        m_numbers = std::isfinite(n) && n > 0 ? std::floor(n) : 0;
        return;
    }
    m_kind = Kind::Single;
}

double VelSkivModelEntries::size() const
{
    switch (m_kind) {
    case Kind::None: return 0;
    case Kind::Numbers: return m_numbers;
    case Kind::List: return double(m_list->size());
    case Kind::Items: return m_items->count();
    case Kind::Roles: return m_roles->count();
    case Kind::Single: return 1;
    }
    return 0;
}

VelVariant VelSkivModelEntries::at(std::size_t i) const
{
    switch (m_kind) {
    case Kind::None: return {};
    // An entry of a numeric model is its own index.
    case Kind::Numbers: return VelVariant(int(i));
    // There is no range check here, so i must be below size().
    case Kind::List: return (*m_list)[i];
    case Kind::Items: return VelVariant(static_cast<VelObject *>(m_items->at(int(i))));
    case Kind::Roles: return VelVariant(m_roles->get(int(i)));
    case Kind::Single: return *m_model;
    }
    return {};
}
