#pragma once

#include <vector>

class VelObject;

// One property read by a binding: the notify signal of the property on the object read.
struct VelMorlDependency
{
    const VelObject *object;
    int signal;
    bool operator==(const VelMorlDependency &) const = default;
};

// Collects what a binding reads while it runs.
class VelMorlDependencyCapture
{
public:
    explicit VelMorlDependencyCapture(std::vector<VelMorlDependency> &reads) : m_reads(reads) {}
    // A read already recorded is not recorded again (checked among the first reads, where short bindings
    // keep them all), so that bindings reading a property twice keep a stable list.
    void add(const VelObject *object, int signal)
    {
        const VelMorlDependency read{object, signal};
        const std::size_t checked = m_reads.size() < dedupeLimit ? m_reads.size() : dedupeLimit;
        for (std::size_t i = 0; i < checked; ++i)
            if (m_reads[i] == read)
                return;
        m_reads.push_back(read);
    }
    std::vector<VelMorlDependency> &reads() { return m_reads; }

private:
    static constexpr std::size_t dedupeLimit = 16;
    std::vector<VelMorlDependency> &m_reads;
};
