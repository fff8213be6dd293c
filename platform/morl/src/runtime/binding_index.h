#pragma once

#include <string_view>

#include "runtime/inline_vector.h"

class VelMorlPropertyBinding;

// The bindings that drive properties of one object (at most one per property and field), ordered by
// property index so that looking one up stays cheap on objects with many bindings.
class VelMorlBindingIndex
{
public:
    VelMorlPropertyBinding *find(int propertyIndex, std::string_view field) const;
    // The binding's property and field must have no binding listed.
    void add(VelMorlPropertyBinding *binding);
    // Nothing happens for a binding that is not listed.
    void remove(const VelMorlPropertyBinding *binding);
    void clear() { m_entries.clear(); }
    // Room for count more entries.
    void reserve(std::size_t count) { m_entries.reserve(m_entries.size() + count); }

private:
    struct Entry
    {
        int propertyIndex;
        VelMorlPropertyBinding *binding;
    };
    const Entry *lowerBound(int propertyIndex) const;

    // Most objects' declarations bind a few of their properties.
    VelMorlInlineVector<Entry, 8> m_entries;
};
