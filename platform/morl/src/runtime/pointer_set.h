#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// A set of addresses in one array (open addressing with linear probing, kept at most half full): adding and
// removing allocate nothing once the array has grown to the set's size. The addresses are never followed.
class VelMorlPointerSet
{
public:
    bool contains(const void *address) const
    {
        if (m_slots.empty())
            return false;
        for (std::size_t i = home(address);; i = next(i)) {
            if (m_slots[i] == address)
                return true;
            if (!m_slots[i])
                return false;
        }
    }

    void insert(const void *address)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        std::size_t i = home(address);
        for (; m_slots[i]; i = next(i))
            if (m_slots[i] == address)
                return;
        m_slots[i] = address;
        ++m_count;
    }

    void erase(const void *address)
    {
        if (m_slots.empty())
            return;
        std::size_t hole = home(address);
        for (; m_slots[hole] != address; hole = next(hole))
            if (!m_slots[hole])
                return;
        // Entries after the hole that probed past it move back into it, so that no search stops short.
        for (std::size_t i = next(hole); m_slots[i]; i = next(i)) {
            const std::size_t wanted = home(m_slots[i]);
            const bool reachable = hole <= i ? (hole < wanted && wanted <= i) : (hole < wanted || wanted <= i);
            if (!reachable) {
                m_slots[hole] = m_slots[i];
                hole = i;
            }
        }
        m_slots[hole] = nullptr;
        --m_count;
    }

private:
    std::size_t home(const void *address) const
    {
        // Fibonacci hashing of the address without its alignment bits.
        const auto bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(address) >> 4);
        return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    std::size_t next(std::size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    void grow()
    {
        std::vector<const void *> old(m_slots.empty() ? 16 : 2 * m_slots.size(), nullptr);
        old.swap(m_slots);
        m_shift = 64 - std::countr_zero(m_slots.size());
        m_count = 0;
        for (const void *address : old)
            if (address)
                insert(address);
    }

    std::vector<const void *> m_slots;
    std::size_t m_count = 0;
    int m_shift = 64;
};
