#include "binding_storage.h"

#include <algorithm>
#include <new>

VelMorlBindingStorage::~VelMorlBindingStorage()
{
    for (const Block &block : m_blocks) {
        for (std::size_t i = 0; i < block.size; ++i)
            block.bindings[i].~VelMorlPropertyBinding();
        ::operator delete(block.bindings);
    }
}

namespace {
// A large allocation costs the allocator far more than a small one (it merges its free lists first).
constexpr std::size_t blockBytes = 960;
constexpr std::size_t largestBlock = std::max<std::size_t>(1, blockBytes / sizeof(VelMorlPropertyBinding));
} // namespace

void VelMorlBindingStorage::addBlock()
{
    Block &block = m_blocks.emplace_back(Block{nullptr, 0, 0}); // listed first: nothing leaks if either throws
    const std::size_t capacity = std::clamp<std::size_t>(m_expected, 1, largestBlock);
    block.bindings = static_cast<VelMorlPropertyBinding *>(::operator new(capacity * sizeof(VelMorlPropertyBinding)));
    block.capacity = capacity;
}
