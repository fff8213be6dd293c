#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <velk/object.h>

// One connection, linked into its sender's list of the signal and, while it lasts, into its context's list.
// The sender's list holds one reference and each handle one more; the record goes with the last. It stays
// in the sender's list while that signal is being emitted, even once it has ended, so that an emission can
// walk on from it. Like their objects, records are used from one thread.
struct VelConnectionRecord
{
    enum Kind : unsigned char { Callback, Function, Method };

    // Member by member: zeroing the whole record first costs connecting more than the rest of it.
    VelConnectionRecord(Kind connectionKind, VelObject *from, VelObject *until, int signal)
        : kind(connectionKind), signalIndex(signal), sender(from), context(until)
    {}
    VEL_DISABLE_COPY(VelConnectionRecord)
    // A callback's record comes from the pool of such records, any other from the heap.
    static VelConnectionRecord *make(Kind connectionKind, VelObject *from, VelObject *until, int signal);
    // Destroys the record and frees its memory (a callback's back to the pool).
    static void destroy(VelConnectionRecord *record);

    // What an emission reads first, together.
    VelConnectionRecord *next = nullptr; // in the sender's list
    VelObject::SlotFunction function = nullptr;
    void *data = nullptr;
    Kind kind = Callback;
    bool alive = true;
    int signalIndex = -1;
    VelObject *sender = nullptr;  // null once ended
    VelObject *context = nullptr; // null once ended, or when there is none
    int methodIndex = -1;
    int references = 0;
    const VelMetaMethod *signal = nullptr; // the sender's, for telling it of the disconnection
    std::function<void(void **)> callable = {};
    VelConnectionRecord *previous = nullptr;
    VelConnectionRecord *nextOfContext = nullptr; // in the context's list
    VelConnectionRecord *previousOfContext = nullptr;

    void ref() { ++references; }
    void deref()
    {
        if (--references == 0)
            destroy(this);
    }
};

struct VelObject::ConnectionData
{
    struct Signal
    {
        VelConnectionRecord *first = nullptr; // in connection order
        VelConnectionRecord *last = nullptr;
        int live = 0;     // records not ended
        int ended = 0;    // ended records still listed, while the signal is being emitted
        int emitting = 0; // emissions of this signal in progress

        void append(VelConnectionRecord *record);
        // Takes the record out of the list and drops the list's reference; its callable goes first, since a
        // handle may keep the record alive.
        void unlink(VelConnectionRecord *record);
        // Unlinks the ended records, once no emission walks the list.
        void sweep();
    };
    // The signals ever connected, in the order of their first connection: entries stay where they are.
    std::vector<Signal> signals;
    // By absolute signal index, one more than the signal's position in signals; 0 for a signal never
    // connected. Two bytes a method of the class rather than a whole entry; an object with more signals
    // connected than two bytes count (a document may declare that many properties) has wide ones instead, and
    // none of these.
    std::vector<std::uint16_t> positions;
    std::unique_ptr<std::vector<std::uint32_t>> widePositions;
    VelConnectionRecord *firstAsContext = nullptr; // connections that end when this object is destroyed

    ConnectionData() = default;
    VEL_DISABLE_COPY(ConnectionData)
    ~ConnectionData();

    // The signal's position in signals, or -1.
    int position(int signalIndex) const
    {
        const std::size_t index = std::size_t(signalIndex);
        if (index < positions.size()) [[likely]]
            return int(positions[index]) - 1;
        return widePositions && index < widePositions->size() ? int((*widePositions)[index]) - 1 : -1;
    }
    Signal *find(int signalIndex)
    {
        const int at = position(signalIndex);
        return at < 0 ? nullptr : &signals[std::size_t(at)];
    }
    Signal &findOrAdd(const VelObject *sender, int signalIndex);
    static std::size_t roomFor(const VelObject *sender, int signalIndex);
    // Lists the last signal added in the wide positions, moving to them first if need be.
    void addWidePosition(const VelObject *sender, int signalIndex);
    void addAsContext(VelConnectionRecord *record);
    void removeAsContext(VelConnectionRecord *record);
};

// One emission in progress, on the emitting function's stack. When the sender is destroyed meanwhile, sender
// becomes null and the outermost guard takes over the sender's connection data, which the running emissions
// still read, and frees it when that emission returns.
struct VelObject::EmissionGuard
{
    VelObject *sender;
    EmissionGuard *next;
    std::unique_ptr<ConnectionData> orphan;
};
