#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include <velk/global.h>

#include "runtime/property_binding.h"

// The bindings that an object's declarations make, in blocks: the bindings of one declaration share one
// allocation, which also links the blocks (no list of them to allocate and grow). A binding stays where it
// was made until the storage goes.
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
        if (!m_last || m_last->size == m_last->capacity)
            addBlock();
        Block &block = *m_last;
        auto *binding = new (block.bindings() + block.size) VelMorlPropertyBinding(std::forward<Args>(args)...);
        ++block.size;
        if (m_expected)
            --m_expected;
        return binding;
    }
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (Block *block = m_first; block; block = block->next)
            for (std::uint32_t i = 0; i < block->size; ++i)
                visit(block->bindings()[i]);
    }

private:
    // The header of a block; its bindings follow it in the same allocation.
    struct Block
    {
        Block *next;
        std::uint32_t size;
        std::uint32_t capacity;
        VelMorlPropertyBinding *bindings()
        {
            return std::launder(reinterpret_cast<VelMorlPropertyBinding *>(this + 1));
        }
    };
    static_assert(sizeof(Block) % alignof(VelMorlPropertyBinding) == 0);
    void addBlock();

    Block *m_first = nullptr;
    Block *m_last = nullptr;
    std::size_t m_expected = 0;
};
