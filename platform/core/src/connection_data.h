#pragma once

#include <memory>
#include <vector>

#include <velk/object.h>

// One connection. It stays in its sender's list while that signal is being emitted, even once it has ended,
// so that an emission never sees the list shrink under it.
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
};

using VelConnectionList = std::vector<std::shared_ptr<VelConnectionRecord>>;

struct VelObject::ConnectionData
{
    struct Signal
    {
        VelConnectionList records; // in connection order
        int emitting = 0;          // emissions of this signal in progress
        int dead = 0;              // ended records still listed
    };
    std::vector<Signal> signals; // by absolute signal index
    VelConnectionList asContext; // connections that end when this object is destroyed
    int deadAsContext = 0;

    ~ConnectionData();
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
