#include "connection_data.h"

#include <algorithm>
#include <string>
#include <utility>

#include <velk/log.h>

namespace {
// Drops ended records; their callables go first, since a handle may keep a record alive.
void compact(VelConnectionList &list, int &dead)
{
    std::erase_if(list, [](const std::shared_ptr<VelConnectionRecord> &r) {
        if (!r->alive)
            r->callable = nullptr;
        return !r->alive;
    });
    dead = 0;
}

// Keeps removal amortised constant: a list is swept once half of it has ended.
void compactIfSparse(VelConnectionList &list, int &dead)
{
    if (dead * 2 > int(list.size()))
        compact(list, dead);
}

bool isSignal(const VelObject *sender, int signalIndex)
{
    return sender && sender->effectiveMetaObject()->method(signalIndex).methodType() == VelMetaMethod::Signal &&
           sender->effectiveMetaObject()->method(signalIndex).isValid();
}

void warnBadSignal(const VelObject *sender, const std::string &signal)
{
    velWarning("VelObject::connect: no signal " + signal + " in " +
               (sender ? sender->effectiveMetaObject()->className() : "a null sender"));
}
} // namespace

bool VelConnection::isValid() const
{
    return m_record && m_record->alive;
}

VelObject::ConnectionData::~ConnectionData()
{
    for (Signal &signal : signals) {
        for (auto &record : signal.records)
            record->callable = nullptr;
    }
}

VelConnection VelObject::addConnection(VelConnectionRecord record)
{
    VelObject *sender = record.sender;
    if (!isSignal(sender, record.signalIndex)) {
        warnBadSignal(sender, std::to_string(record.signalIndex));
        return {};
    }
    auto shared = std::make_shared<VelConnectionRecord>(std::move(record));
    if (!sender->m_connections)
        sender->m_connections = std::make_unique<ConnectionData>();
    auto &signals = sender->m_connections->signals;
    if (signals.size() <= std::size_t(shared->signalIndex))
        signals.resize(std::size_t(shared->signalIndex) + 1);
    signals[std::size_t(shared->signalIndex)].records.push_back(shared);
    if (VelObject *context = shared->context) {
        if (!context->m_connections)
            context->m_connections = std::make_unique<ConnectionData>();
        context->m_connections->asContext.push_back(shared);
    }
    sender->connectNotify(sender->effectiveMetaObject()->method(shared->signalIndex));
    VelConnection connection;
    connection.m_record = std::move(shared);
    return connection;
}

VelConnection VelObject::connect(const VelObject *sender, int signalIndex, const VelObject *context,
                                 std::function<void(void **args)> slot)
{
    return addConnection({.sender = const_cast<VelObject *>(sender),
                          .context = const_cast<VelObject *>(context),
                          .signalIndex = signalIndex,
                          .kind = VelConnectionRecord::Function,
                          .callable = std::move(slot)});
}

VelConnection VelObject::connect(const VelObject *sender, std::string_view signalName, const VelObject *context,
                                 std::function<void(void **args)> slot)
{
    const int index = sender ? sender->effectiveMetaObject()->indexOfSignal(signalName) : -1;
    if (index < 0) {
        warnBadSignal(sender, std::string(signalName));
        return {};
    }
    return connect(sender, index, context, std::move(slot));
}

VelConnection VelObject::connect(const VelObject *sender, int signalIndex, SlotFunction function, void *data,
                                 const VelObject *context)
{
    if (!function) {
        velWarning("VelObject::connect: no slot function");
        return {};
    }
    return addConnection({.sender = const_cast<VelObject *>(sender),
                          .context = const_cast<VelObject *>(context),
                          .signalIndex = signalIndex,
                          .kind = VelConnectionRecord::Callback,
                          .function = function,
                          .data = data});
}

VelConnection VelObject::connect(const VelObject *sender, int signalIndex, VelObject *receiver, int methodIndex)
{
    if (isSignal(sender, signalIndex)) {
        const VelMetaMethod &signal = sender->effectiveMetaObject()->method(signalIndex);
        const VelMetaMethod &method =
            receiver ? receiver->effectiveMetaObject()->method(methodIndex) : VelMetaMethod();
        const auto &given = signal.parameterTypes();
        const auto &taken = method.parameterTypes();
        if (!method.isValid() || taken.size() > given.size() ||
            !std::equal(taken.begin(), taken.end(), given.begin())) {
            velWarning("VelObject::connect: the method " + std::to_string(methodIndex) +
                       " of the receiver cannot take the arguments of the signal " + signal.name());
            return {};
        }
    }
    return addConnection({.sender = const_cast<VelObject *>(sender),
                          .context = receiver,
                          .signalIndex = signalIndex,
                          .kind = VelConnectionRecord::Method,
                          .methodIndex = methodIndex});
}

void VelObject::detachFromSender(VelConnectionRecord &record)
{
    VelObject *sender = std::exchange(record.sender, nullptr);
    if (!sender)
        return;
    ConnectionData::Signal &signal = sender->m_connections->signals[std::size_t(record.signalIndex)];
    ++signal.dead;
    if (!signal.emitting) {
        record.callable = nullptr;
        compactIfSparse(signal.records, signal.dead);
    }
}

void VelObject::detachFromContext(VelConnectionRecord &record)
{
    VelObject *context = std::exchange(record.context, nullptr);
    if (!context)
        return;
    ConnectionData &data = *context->m_connections;
    ++data.deadAsContext;
    compactIfSparse(data.asContext, data.deadAsContext);
}

bool VelObject::disconnect(const VelConnection &connection)
{
    std::shared_ptr<VelConnectionRecord> record = connection.m_record;
    if (!record || !record->alive)
        return false;
    record->alive = false;
    VelObject *sender = record->sender;
    detachFromContext(*record);
    detachFromSender(*record);
    sender->disconnectNotify(sender->effectiveMetaObject()->method(record->signalIndex));
    return true;
}

int VelObject::receivers(int signalIndex) const
{
    if (!m_connections || signalIndex < 0 || std::size_t(signalIndex) >= m_connections->signals.size())
        return 0;
    const ConnectionData::Signal &signal = m_connections->signals[std::size_t(signalIndex)];
    return int(signal.records.size()) - signal.dead;
}

void VelObject::endAllConnections()
{
    ConnectionData &data = *m_connections;
    // As sender: the lists stay while an emission of this object runs (it still reads them).
    for (ConnectionData::Signal &signal : data.signals) {
        for (std::size_t i = 0; i < signal.records.size(); ++i) {
            std::shared_ptr<VelConnectionRecord> record = signal.records[i];
            if (!record->alive)
                continue;
            record->alive = false;
            record->sender = nullptr;
            if (!signal.emitting)
                record->callable = nullptr;
            detachFromContext(*record);
        }
    }
    if (!m_emissionGuards)
        data.signals.clear();
    // As context: each sender is told, as on an explicit disconnection.
    VelConnectionList asContext = std::move(data.asContext);
    data.asContext.clear();
    data.deadAsContext = 0;
    for (const std::shared_ptr<VelConnectionRecord> &record : asContext) {
        if (!record->alive)
            continue;
        record->alive = false;
        record->context = nullptr;
        VelObject *sender = record->sender;
        detachFromSender(*record);
        sender->disconnectNotify(sender->effectiveMetaObject()->method(record->signalIndex));
    }
}

void VelMetaObject::activate(VelObject *sender, int signalIndex, void **args)
{
    VelObject::ConnectionData *data = sender->m_connections.get();
    if (!data || signalIndex < 0 || std::size_t(signalIndex) >= data->signals.size())
        return;
    const std::size_t index = std::size_t(signalIndex);
    const std::size_t count = data->signals[index].records.size();
    if (!count)
        return;
    VelObject::EmissionGuard guard{sender, sender->m_emissionGuards, nullptr};
    sender->m_emissionGuards = &guard;
    ++data->signals[index].emitting;
    // The list may grow while slots run (it is indexed anew each time), never shrink; records appended meanwhile
    // lie beyond count.
    for (std::size_t i = 0; i < count; ++i) {
        VelConnectionRecord *record = data->signals[index].records[i].get();
        if (!record->alive)
            continue;
        if (record->kind == VelConnectionRecord::Callback) [[likely]]
            record->function(record->data, args);
        else if (record->kind == VelConnectionRecord::Function)
            record->callable(args);
        else
            record->context->velk_metacall(VelMetaCall::InvokeMethod, record->methodIndex, args);
        if (!guard.sender)
            return; // the sender was destroyed; guard frees its data if it is the outermost emission
    }
    sender->m_emissionGuards = guard.next;
    VelObject::ConnectionData::Signal &signal = data->signals[index];
    if (--signal.emitting == 0 && signal.dead)
        compact(signal.records, signal.dead);
}
