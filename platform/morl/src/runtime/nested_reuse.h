#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Storage that nested uses take in turn, one T per level of nesting (an evaluation that sets off another, a
// creation inside a creation): each level's T is made once and kept, with its room, for the next use at that
// level. What a T holds between uses is its user's to clear.
template <typename T>
class VelMorlNestedReuse
{
public:
    class Lease
    {
    public:
        explicit Lease(VelMorlNestedReuse &reuse) : m_reuse(reuse)
        {
            if (reuse.m_used == reuse.m_items.size())
                reuse.m_items.push_back(std::make_unique<T>());
            m_item = reuse.m_items[reuse.m_used++].get();
        }
        ~Lease() { --m_reuse.m_used; }
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;

        T &operator*() const { return *m_item; }

    private:
        VelMorlNestedReuse &m_reuse;
        T *m_item;
    };

private:
    std::vector<std::unique_ptr<T>> m_items; // outer levels first; a T stays in place while it is leased
    std::size_t m_used = 0;
};
