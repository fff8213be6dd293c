/*
 * Makes, ends and delivers signal connections. The connect overloads lead to addConnection, which
 * lists a filled record with its sender and, if it has a context, with that object too. activate
 * walks the sender's list and calls the records still alive. A record that ends while its signal
 * is being emitted is only marked, since the walk still needs its link, and is unlinked later. The
 * sender's list and the handles count references; the context's list does not.
 */
#include "connection_data.h"
#include "connection_record_pool.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include <velk/log.h>

namespace {
// Room a sender's signal list starts with: a control's bindings connect to many of its signals in a row.
constexpr std::size_t initialSignals = 8;

// The signal of the sender at the index, or null when there is no such signal.
const VelMetaMethod *signalOf(const VelObject *sender, int signalIndex)
{
    if (!sender)
        return nullptr;
    const VelMetaMethod &method = sender->effectiveMetaObject()->method(signalIndex);
    return method.isValid() && method.methodType() == VelMetaMethod::Signal ? &method : nullptr;
}

void warnBadSignal(const VelObject *sender, const std::string &signal)
{
    velWarning("cannot connect to the signal " + signal + ": " +
               (sender ? std::string(sender->effectiveMetaObject()->className()) + " has no such signal"
                       : std::string("there is no sender")));
}
} // namespace

VelConnectionRecord *VelConnectionRecord::make(Kind connectionKind, VelObject *from, VelObject *until, int signal)
{
    if (connectionKind == Callback)
        return new (velTakeConnectionRecordMemory()) VelConnectionRecord(connectionKind, from, until, signal);
    return new VelConnectionRecord(connectionKind, from, until, signal);
}

void VelConnectionRecord::destroy(VelConnectionRecord *record)
{
    // kind decides where the memory goes, so it must still be the one make was given. Pool memory
    // is not freed by delete, hence the separate destructor call below.
    if (record->kind != Callback) {
        delete record;
        return;
    }
    record->~VelConnectionRecord();
    velReturnConnectionRecordMemory(record);
}

// A new record starts with no references, and each handle adds one. The record must not be null
// here, unlike in the copy below, whose source may be an empty handle.
VelConnection::VelConnection(VelConnectionRecord *record) : m_record(record) { m_record->ref(); }

VelConnection::VelConnection(const VelConnection &other) : m_record(other.m_record)
{
    if (m_record)
        m_record->ref();
}

void VelConnection::release() { m_record->deref(); }

bool VelConnection::isValid() const { return m_record && m_record->alive; }

void VelObject::ConnectionData::Signal::append(VelConnectionRecord *record)
{
    record->ref();
    record->previous = last;
    (last ? last->next : first) = record;
    last = record;
    ++live;
}

// Each conditional picks the pointer to patch: the neighbour's, or the list's own end when the
// record is first or last. deref comes last because it may destroy the record.
void VelObject::ConnectionData::Signal::unlink(VelConnectionRecord *record)
{
    (record->previous ? record->previous->next : first) = record->next;
    (record->next ? record->next->previous : last) = record->previous;
    record->next = record->previous = nullptr;
    record->callable = nullptr;
    record->deref();
}

void VelObject::ConnectionData::Signal::sweep()
{
    for (VelConnectionRecord *record = first; record;) {
        // Read before unlink, which clears next and may destroy the record.
        VelConnectionRecord *next = record->next;
        if (!record->alive)
            unlink(record);
        record = next;
    }
    ended = 0;
}

VelObject::ConnectionData::~ConnectionData()
{
    for (Signal &signal : signals) {
        while (signal.first)
            signal.unlink(signal.first);
    }
}

VelObject::ConnectionData::Signal &VelObject::ConnectionData::findOrAdd(const VelObject *sender, int signalIndex)
{
    if (Signal *signal = find(signalIndex))
        return *signal;
    if (signals.empty())
        signals.reserve(initialSignals);
    signals.emplace_back();
    // The size already counts the new entry. The 65536th signal would store 65536, which two bytes
    // wrap to 0, the mark of a signal never connected.
    if (widePositions || signals.size() > std::numeric_limits<std::uint16_t>::max()) [[unlikely]] {
        addWidePosition(sender, signalIndex);
        return signals.back();
    }
    if (std::size_t(signalIndex) >= positions.size())
        positions.resize(roomFor(sender, signalIndex));
    positions[std::size_t(signalIndex)] = std::uint16_t(signals.size());
    return signals.back();
}

// Never less than the index needs: index 5 in a class of 40 methods gives 40 slots, and resizing
// fills the new ones with 0.
std::size_t VelObject::ConnectionData::roomFor(const VelObject *sender, int signalIndex)
{
    // Room for every method of the class at once: most of a sender's signals are connected to in a row.
    return std::max(std::size_t(signalIndex) + 1, std::size_t(sender->effectiveMetaObject()->methodCount()));
}

void VelObject::ConnectionData::addWidePosition(const VelObject *sender, int signalIndex)
{
    if (!widePositions) {
        widePositions = std::make_unique<std::vector<std::uint32_t>>(positions.begin(), positions.end());
        // positions has to end up empty, as position() reads it first and turns to the wide ones
        // only for an index beyond it. The swap also frees its memory, which clear() would keep.
        std::vector<std::uint16_t>().swap(positions);
    }
    if (std::size_t(signalIndex) >= widePositions->size())
        widePositions->resize(roomFor(sender, signalIndex));
    (*widePositions)[std::size_t(signalIndex)] = std::uint32_t(signals.size());
}

void VelObject::ConnectionData::addAsContext(VelConnectionRecord *record)
{
    // New records go to the front, so the newest has no previousOfContext. No reference is taken,
    // so a record must leave this list before its last reference goes.
    record->nextOfContext = firstAsContext;
    if (firstAsContext)
        firstAsContext->previousOfContext = record;
    firstAsContext = record;
}

void VelObject::ConnectionData::removeAsContext(VelConnectionRecord *record)
{
    (record->previousOfContext ? record->previousOfContext->nextOfContext : firstAsContext) = record->nextOfContext;
    if (record->nextOfContext)
        record->nextOfContext->previousOfContext = record->previousOfContext;
    record->nextOfContext = record->previousOfContext = nullptr;
}

VelConnection VelObject::addConnection(VelConnectionRecord *added)
{
    VelObject *sender = added->sender;
    const VelMetaMethod *signal = signalOf(sender, added->signalIndex);
    if (!signal) {
        warnBadSignal(sender, std::to_string(added->signalIndex));
        // Nothing refers to the record yet, so it is destroyed directly; deref would take its
        // count from 0 to -1 and leave it allocated.
        VelConnectionRecord::destroy(added);
        return {};
    }
    added->signal = signal;
    if (!sender->m_connections)
        sender->m_connections = std::make_unique<ConnectionData>();
    sender->m_connections->findOrAdd(sender, added->signalIndex).append(added);
    if (VelObject *context = added->context) {
        if (!context->m_connections)
            context->m_connections = std::make_unique<ConnectionData>();
        context->m_connections->addAsContext(added);
    }
    // The handle is made before the sender is told, so the record survives even if connectNotify
    // leads to a disconnection.
    VelConnection connection(added);
    sender->connectNotify(*signal);
    return connection;
}

VelConnection VelObject::connect(const VelObject *sender, int signalIndex, const VelObject *context,
                                 std::function<void(void **args)> slot)
{
    auto *record = VelConnectionRecord::make(VelConnectionRecord::Function, const_cast<VelObject *>(sender),
                                             const_cast<VelObject *>(context), signalIndex);
    record->callable = std::move(slot);
    return addConnection(record);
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
        velWarning("cannot connect: there is no function to call");
        return {};
    }
    auto *record = VelConnectionRecord::make(VelConnectionRecord::Callback, const_cast<VelObject *>(sender),
                                             const_cast<VelObject *>(context), signalIndex);
    record->function = function;
    record->data = data;
    return addConnection(record);
}

VelConnection VelObject::connect(const VelObject *sender, int signalIndex, VelObject *receiver, int methodIndex)
{
    if (const VelMetaMethod *signal = signalOf(sender, signalIndex)) {
        const VelMetaMethod &method = receiver ? receiver->effectiveMetaObject()->method(methodIndex) : VelMetaMethod();
        const auto &given = signal->parameterTypes();
        const auto &taken = method.parameterTypes();
        // The method may take fewer arguments than the signal gives, but they must be the first
        // ones: a signal with (int, string) fits a method taking (int) or nothing, not (string).
        // Comparing the sizes first keeps std::equal from reading past the end of given.
        if (!method.isValid() || taken.size() > given.size() ||
            !std::equal(taken.begin(), taken.end(), given.begin())) {
            velWarning("cannot connect the signal " + signal->name() + ": the receiver's method " +
                       std::to_string(methodIndex) + " cannot take its arguments");
            return {};
        }
    }
    auto *record =
        VelConnectionRecord::make(VelConnectionRecord::Method, const_cast<VelObject *>(sender), receiver, signalIndex);
    record->methodIndex = methodIndex;
    return addConnection(record);
}

void VelObject::detachFromSender(VelConnectionRecord &record)
{
    // Nulling sender makes a second call do nothing, so live is not lowered twice.
    VelObject *sender = std::exchange(record.sender, nullptr);
    if (!sender)
        return;
    ConnectionData::Signal &signal = *sender->m_connections->find(record.signalIndex);
    // live drops at once, so receivers() no longer counts the record even while a running emission
    // keeps it listed.
    --signal.live;
    if (signal.emitting)
        ++signal.ended;
    else
        signal.unlink(&record);
}

void VelObject::detachFromContext(VelConnectionRecord &record)
{
    VelObject *context = std::exchange(record.context, nullptr);
    if (context)
        context->m_connections->removeAsContext(&record);
}

bool VelObject::disconnect(const VelConnection &connection)
{
    VelConnectionRecord *record = connection.m_record;
    if (!record || !record->alive)
        return false;
    record->alive = false;
    VelObject *sender = record->sender;
    const VelMetaMethod &signal = *record->signal;
    detachFromContext(*record);
    detachFromSender(*record); // may drop the last reference but the handle's
    sender->disconnectNotify(signal);
    return true;
}

int VelObject::receivers(int signalIndex) const
{
    const ConnectionData::Signal *signal = m_connections ? m_connections->find(signalIndex) : nullptr;
    return signal ? signal->live : 0;
}

// m_connections must exist when this is called. The connections this object sends end first,
// without disconnectNotify.
void VelObject::endAllConnections()
{
    ConnectionData &data = *m_connections;
    // As sender: the lists stay while an emission of this object runs (it still reads them).
    for (ConnectionData::Signal &signal : data.signals) {
        for (VelConnectionRecord *record = signal.first; record; record = record->next) {
            if (!record->alive)
                continue;
            record->alive = false;
            record->sender = nullptr;
            // While its signal is being emitted, the callable may be the very one running, and
            // clearing it would destroy its captures under it.
            if (!signal.emitting)
                record->callable = nullptr;
            detachFromContext(*record);
        }
        signal.live = 0;
    }
    if (!m_emissionGuards) {
        for (ConnectionData::Signal &signal : data.signals) {
            while (signal.first)
                signal.unlink(signal.first);
        }
        data.signals.clear();
        data.positions.clear();
        data.widePositions.reset();
    }
    // As context: each sender is told, as on an explicit disconnection.
    while (VelConnectionRecord *record = data.firstAsContext) {
        data.removeAsContext(record);
        record->context = nullptr;
        record->alive = false;
        // The first loop has already taken the connections this object sends to itself out of this
        // list. sender and signal are copied out because detachFromSender may destroy the record.
        VelObject *sender = record->sender;
        const VelMetaMethod &signal = *record->signal;
        detachFromSender(*record);
        sender->disconnectNotify(signal);
    }
}

void VelMetaObject::activate(VelObject *sender, int signalIndex, void **args)
{
    VelObject::ConnectionData *data = sender->m_connections.get();
    const int position = data ? data->position(signalIndex) : -1;
    if (position < 0 || !data->signals[std::size_t(position)].first)
        return;
    VelObject::ConnectionData::Signal *signal = &data->signals[std::size_t(position)];
    VelObject::EmissionGuard guard{sender, sender->m_emissionGuards, nullptr};
    sender->m_emissionGuards = &guard;
    ++signal->emitting;
    // Records appended while slots run lie beyond last; none is unlinked while the signal is being emitted.
    VelConnectionRecord *const last = signal->last;
    // A slot connected by a running slot is thus not called in this round, but a nested emission
    // reads its own last and does call it.
    for (VelConnectionRecord *record = signal->first;; record = record->next) {
        // Tested right before each call, so a slot that disconnects a later one keeps it from
        // being called.
        if (record->alive) {
            if (record->kind == VelConnectionRecord::Callback) [[likely]]
                record->function(record->data, args);
            else if (record->kind == VelConnectionRecord::Function)
                record->callable(args);
            else
                record->context->velk_metacall(VelMetaCall::InvokeMethod, record->methodIndex, args);
            if (!guard.sender)
                return; // the sender was destroyed; guard frees its data if it is the outermost emission
        }
        if (record == last)
            break;
    }
    sender->m_emissionGuards = guard.next;
    signal = &data->signals[std::size_t(position)]; // slots may have connected other signals, moving the entries
    // Only the outermost emission of this signal sweeps. A nested one lowers emitting from 2 to 1
    // and leaves the ended records, whose next the outer walk still follows.
    if (--signal->emitting == 0 && signal->ended)
        signal->sweep();
}
