/*
 * Keeps bindings sorted by property index, so that a lookup is a binary search and then a walk
 * over the entries with the same index, which differ in field.
 */
#include "runtime/binding_index.h"

#include <algorithm>

#include <velk/metaobject.h>

#include "runtime/property_binding.h"

const VelMorlBindingIndex::Entry *VelMorlBindingIndex::lowerBound(int propertyIndex) const
{
    return std::lower_bound(m_entries.begin(), m_entries.end(), propertyIndex,
                            [](const Entry &entry, int index) { return entry.propertyIndex < index; });
}

VelMorlPropertyBinding *VelMorlBindingIndex::find(int propertyIndex, std::string_view field) const
{
    for (auto it = lowerBound(propertyIndex); it != m_entries.end() && it->propertyIndex == propertyIndex; ++it)
        if (it->binding->field() == field)
            return it->binding;
    return nullptr;
}

void VelMorlBindingIndex::add(VelMorlPropertyBinding *binding)
{
    const int propertyIndex = binding->property().propertyIndex();
    auto it = lowerBound(propertyIndex);
    // Inserts behind equal indexes: among 2, 5, 5, 9 a new 5 goes just before the 9.
    while (it != m_entries.end() && it->propertyIndex == propertyIndex)
        ++it;
    m_entries.insert(it, {propertyIndex, binding});
}

void VelMorlBindingIndex::remove(const VelMorlPropertyBinding *binding)
{
    // The binding is asked for its property, so it must still be alive when it is removed.
    const int propertyIndex = binding->property().propertyIndex();
    for (auto it = lowerBound(propertyIndex); it != m_entries.end() && it->propertyIndex == propertyIndex; ++it) {
        if (it->binding == binding) {
            m_entries.erase(it);
            return;
        }
    }
}
