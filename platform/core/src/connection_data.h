#pragma once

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

    VelObject *sender = nullptr;  // null once ended
    VelObject *context = nullptr; // null once ended, or when there is none
    int signalIndex = -1;
    Kind kind = Callback;
    bool alive = true;
    int methodIndex = -1;
    VelObject::SlotFunction function = nullptr;
    void *data = nullptr;
    std::function<void(void **)> callable = {};

    int references = 0;
    VelConnectionRecord *next = nullptr; // in the sender's list
    VelConnectionRecord *previous = nullptr;
    VelConnectionRecord *nextOfContext = nullptr; // in the context's list
    VelConnectionRecord *previousOfContext = nullptr;

    void ref() { ++references; }
    void deref()
    {
        if (--references == 0)
            delete this;
    }
};

struct VelObject::ConnectionData
{
    struct Signal
    {
        int index = -1;                        // absolute signal index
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
    std::vector<Signal> signals;                   // the signals ever connected, by index
    VelConnectionRecord *firstAsContext = nullptr; // connections that end when this object is destroyed

    ConnectionData() = default;
    VEL_DISABLE_COPY(ConnectionData)
    ~ConnectionData();

    Signal *find(int signalIndex);
    Signal &findOrAdd(int signalIndex);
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
