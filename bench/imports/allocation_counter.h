#pragma once

#include <cstddef>

// The heap as this binary's replaced operator new and delete see it: every C++ allocation of the process
// (the libraries' and the plugin's included) counts while a count is open.
struct AllocationCount
{
    std::size_t allocations = 0; // calls of operator new
    long long retainedBytes = 0; // usable bytes allocated and not freed since the count opened
};

// Counts from construction on; one count at a time, on one thread.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter &) = delete;
    AllocationCounter &operator=(const AllocationCounter &) = delete;

    AllocationCount count() const;
};
