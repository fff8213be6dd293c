#include "connection_record_pool.h"

#include <new>

#include "connection_data.h"

#if defined(__SANITIZE_ADDRESS__)
#define VEL_POOL_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEL_POOL_POISONING 1
#endif
#endif

#ifdef VEL_POOL_POISONING
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr std::size_t recordSize = sizeof(VelConnectionRecord);
// Enough for the bindings of a few controls changing what they read at once; beyond, memory goes back.
constexpr int capacity = 256;

struct FreeRecord
{
    FreeRecord *next;
};
static_assert(sizeof(FreeRecord) <= recordSize);

// Plain data, valid for the whole life of the thread, even while its other thread-local objects go. In the
// initial thread-local block, read without a call: the library is loaded with the program (a library loaded
// later gets such room from the block's reserve).
struct FreeList
{
    FreeRecord *first = nullptr;
    int count = 0;
    bool drained = false;
};
[[gnu::tls_model("initial-exec")]] thread_local FreeList freeList;

// Pooled memory stays poisoned for the address sanitizer, so that a use of a destroyed record is still caught.
// The link to the next free record stays readable: the leak sanitizer does not follow pointers kept in poisoned
// memory, and would take every pooled record but the first for a leak when it checks in the middle of a run
// (as a fuzzer does after each input).
void poison([[maybe_unused]] void *memory)
{
#ifdef VEL_POOL_POISONING
    ASAN_POISON_MEMORY_REGION(static_cast<char *>(memory) + sizeof(FreeRecord), recordSize - sizeof(FreeRecord));
#endif
}

void unpoison([[maybe_unused]] void *memory)
{
#ifdef VEL_POOL_POISONING
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char *>(memory) + sizeof(FreeRecord), recordSize - sizeof(FreeRecord));
#endif
}

// Frees the pool as its thread ends; records released later (by objects destroyed after it) go straight back.
struct Drain
{
    Drain() = default;
    Drain(const Drain &) = delete;
    Drain &operator=(const Drain &) = delete;
    ~Drain()
    {
        FreeList &list = freeList;
        list.drained = true;
        while (FreeRecord *record = list.first) {
            unpoison(record);
            list.first = record->next;
            ::operator delete(record);
        }
        list.count = 0;
    }
    void arm() {}
};
thread_local Drain drain;

} // namespace

void *velTakeConnectionRecordMemory()
{
    FreeList &list = freeList;
    FreeRecord *record = list.first;
    if (!record)
        return ::operator new(recordSize);
    unpoison(record);
    list.first = record->next;
    --list.count;
    return record;
}

void velReturnConnectionRecordMemory(void *memory)
{
    FreeList &list = freeList;
    if (list.drained || list.count == capacity) {
        ::operator delete(memory);
        return;
    }
    if (list.count == 0)
        drain.arm(); // a pool that keeps memory is freed with its thread
    list.first = new (memory) FreeRecord{list.first};
    ++list.count;
    poison(memory);
}
