#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include <velk/global.h>

#include "property_binding.h"

// The bindings that an object's declarations make, in blocks: the bindings of one declaration share one
// allocation. A binding stays where it was made until the storage goes.
class VelMorlBindingStorage
{
public:
    VelMorlBindingStorage() = default;
    VEL_DISABLE_COPY(VelMorlBindingStorage)
    ~VelMorlBindingStorage();

    // The next count bindings share blocks as large as the allocator serves cheaply.
    void expect(std::size_t count) { m_expected = count; }
    template <typename... Args>
    VelMorlPropertyBinding *add(Args &&...args)
    {
        if (m_blocks.empty() || m_blocks.back().size == m_blocks.back().capacity)
            addBlock();
        Block &block = m_blocks.back();
        auto *binding = new (block.bindings + block.size) VelMorlPropertyBinding(std::forward<Args>(args)...);
        ++block.size;
        if (m_expected)
            --m_expected;
        return binding;
    }
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Block &block : m_blocks)
            for (std::size_t i = 0; i < block.size; ++i)
                visit(block.bindings[i]);
    }

private:
    struct Block
    {
        VelMorlPropertyBinding *bindings;
        std::size_t size;
        std::size_t capacity;
    };
    void addBlock();

    std::vector<Block> m_blocks;
    std::size_t m_expected = 0;
};
