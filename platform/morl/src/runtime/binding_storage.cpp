#include "runtime/binding_storage.h"

#include <algorithm>
#include <new>

VelMorlBindingStorage::~VelMorlBindingStorage()
{
    for (Block *block = m_first; block;) {
        Block *next = block->next;
        for (std::uint32_t i = 0; i < block->size; ++i)
            block->bindings()[i].~VelMorlPropertyBinding();
        block->~Block();
        ::operator delete(block);
        block = next;
    }
}

namespace {
// A large allocation costs the allocator far more than a small one (it merges its free lists first); up to a
// kilobyte is still served from the allocator's per-thread cache.
constexpr std::size_t blockBytes = 1024;
} // namespace

void VelMorlBindingStorage::addBlock()
{
    constexpr std::size_t largestBlock =
        std::max<std::size_t>(1, (blockBytes - sizeof(Block)) / sizeof(VelMorlPropertyBinding));
    const std::size_t capacity = std::clamp<std::size_t>(m_expected, 1, largestBlock);
    void *memory = ::operator new(sizeof(Block) + capacity * sizeof(VelMorlPropertyBinding));
    Block *block = new (memory) Block{nullptr, 0, std::uint32_t(capacity)};
    (m_last ? m_last->next : m_first) = block;
    m_last = block;
}
