/*
 * Keeps elements in a buffer inside the object until they outgrow it, then moves them to a heap
 * block of twice the capacity. The data pointer tells which of the two is in use, and so whether
 * there is a block to free. Erasing and clearing keep the current storage; only release and a move
 * from the vector return it to the inline buffer.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

// A vector whose first Inline elements live in it, so that a short list needs no allocation. Moving it moves
// the elements while they are inline; it cannot be copied.
template <typename T, std::size_t Inline>
class VelMorlInlineVector
{
public:
    VelMorlInlineVector() = default;
    VelMorlInlineVector(const VelMorlInlineVector &) = delete;
    VelMorlInlineVector &operator=(const VelMorlInlineVector &) = delete;
    VelMorlInlineVector(VelMorlInlineVector &&other) noexcept { take(other); }
    VelMorlInlineVector &operator=(VelMorlInlineVector &&other) noexcept
    {
        // Without this test, a move to itself would destroy the elements before taking them.
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~VelMorlInlineVector() { release(); }

    T *begin() { return m_data; }
    T *end() { return m_data + m_size; }
    const T *begin() const { return m_data; }
    const T *end() const { return m_data + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T &back() const { return m_data[m_size - 1]; }
    T &operator[](std::size_t i) { return m_data[i]; }

    void clear()
    {
        std::destroy(begin(), end());
        m_size = 0;
    }
    void reserve(std::size_t capacity)
    {
        if (capacity > m_capacity)
            reallocate(capacity);
    }
    // The value is a copy of its own, so pushing an element of this same vector survives the
    // reallocation. Doubling needs Inline to be above zero.
    void push_back(T value)
    {
        if (m_size == m_capacity)
            reallocate(2 * m_capacity);
        new (m_data + m_size) T(std::move(value));
        ++m_size;
    }
    // Before pos (an element or end()); gives where the value is now.
    T *insert(const T *pos, T value)
    {
        // Kept as an index because pos points into storage that reallocate may free.
        const std::size_t at = std::size_t(pos - m_data);
        if (at == m_size) {
            push_back(std::move(value));
            return m_data + at;
        }
        if (m_size == m_capacity)
            reallocate(2 * m_capacity);
        // The place past the end is raw memory, so the last element is constructed there while the
        // others are assigned. Inserting x at 1 into a, b, c puts c at 3, b at 2 and x at 1.
        new (m_data + m_size) T(std::move(m_data[m_size - 1]));
        std::move_backward(m_data + at, m_data + m_size - 1, m_data + m_size);
        m_data[at] = std::move(value);
        ++m_size;
        return m_data + at;
    }
    void erase(const T *pos) { erase(pos, pos + 1); }
    void erase(const T *first, const T *last)
    {
        if (first == last)
            return;
        T *where = m_data + (first - m_data);
        const std::size_t count = std::size_t(last - first);
        // Erasing 1 to 3 of a, b, c, d moves d to 1, then destroys the last two places and leaves
        // size 2.
        std::move(where + count, end(), where);
        std::destroy(end() - count, end());
        m_size -= std::uint32_t(count);
    }

private:
    T *inlineData() { return std::launder(reinterpret_cast<T *>(m_inline)); }
    bool isInline() const { return static_cast<const void *>(m_data) == m_inline; }
    void reallocate(std::size_t capacity)
    {
        T *data = static_cast<T *>(::operator new(capacity * sizeof(T)));
        std::uninitialized_move(begin(), end(), data);
        std::destroy(begin(), end());
        if (!isInline())
            ::operator delete(m_data);
        m_data = data;
        m_capacity = std::uint32_t(capacity);
    }
    void release()
    {
        clear();
        if (!isInline())
            ::operator delete(m_data);
        m_data = inlineData();
        m_capacity = Inline;
    }
    // Needs this vector to be empty and inline, as after construction or release. Inline elements
    // are moved one by one; a heap block changes hands whole, and other is left empty and inline.
    void take(VelMorlInlineVector &other)
    {
        if (other.isInline()) {
            std::uninitialized_move(other.begin(), other.end(), m_data);
            m_size = other.m_size;
            other.clear();
            return;
        }
        m_data = std::exchange(other.m_data, other.inlineData());
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, std::uint32_t(Inline));
    }

    alignas(T) std::byte m_inline[Inline * sizeof(T)];
    T *m_data = inlineData();
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = Inline;
};
