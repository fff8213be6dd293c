/*
 * Evaluates the expression bound to a property, by native code or the interpreter, assigns the
 * result, and runs again when something it read signals a change. Evaluate captures the reads,
 * updateDependencies turns them into connections, and those call changed, which evaluates again. A
 * map keyed by target, property index and field holds the active bindings, so a new binding
 * disables the one it replaces. The map, the depth counter and the read lists are shared without
 * locks.
 */
#include "property_binding.h"

#include <deque>
#include <map>
#include <tuple>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/morl/binding_context.h>

#include "interpreter.h"
#include "native_invocation.h"
#include "property_assignment.h"
#include "runtime_context.h"

namespace {

// Bindings re-evaluate each other synchronously; a chain deeper than this is cut with a warning rather than
// running out of stack.
constexpr int maxEvaluationDepth = 4000;
int evaluationDepth = 0; // the engine runs on one thread

using Key = std::tuple<const VelObject *, int, std::string>;

std::map<Key, VelMorlPropertyBinding *> &activeBindings()
{
    // Allocated and not freed, so bindings destroyed during program exit can still look themselves
    // up.
    static auto *instance = new std::map<Key, VelMorlPropertyBinding *>;
    return *instance;
}

// Reused read lists, one per level of nested evaluation (a deque keeps the outer ones in place).
struct ReadLists
{
    std::deque<std::vector<VelMorlDependency>> lists;
    std::size_t used = 0;
};
ReadLists readLists;

// Takes the next free list for one evaluation and gives it back on destruction, keeping its
// capacity for reuse. Leases must end in the opposite order to their start, which nested evaluate
// calls ensure.
class ReadListLease
{
public:
    ReadListLease()
    {
        if (readLists.used == readLists.lists.size())
            readLists.lists.emplace_back();
        m_list = &readLists.lists[readLists.used++];
        m_list->clear();
    }
    ~ReadListLease() { --readLists.used; }
    std::vector<VelMorlDependency> &list() { return *m_list; }

private:
    std::vector<VelMorlDependency> *m_list;
};

} // namespace

VelMorlPropertyBinding::VelMorlPropertyBinding(VelObject *owner, VelObject *target, const VelMetaProperty &property,
                                               std::string field, VelMorlDocumentType *document,
                                               const VelMorlDocumentType::Member &member,
                                               std::shared_ptr<VelMorlContext> context)
    : m_owner(owner), m_target(target), m_property(&property), m_field(std::move(field)), m_document(document),
      m_member(member), m_context(std::move(context)), m_native(document->nativeBinding(member.bindingIndex)),
      m_frame(document->script().bindingFrame(member.binding))
{
    if (target != owner)
        m_targetGuard = target;
    auto &all = activeBindings();
    Key key{target, property.propertyIndex(), m_field};
    if (const auto it = all.find(key); it != all.end())
        it->second->disable();
    all[std::move(key)] = this;
    m_registered = true;
}

VelMorlPropertyBinding::~VelMorlPropertyBinding()
{
    disable();
}

VelObject *VelMorlPropertyBinding::target() const
{
    // Only a target other than the owner is guarded and reads null once destroyed; the owner is
    // returned unchecked and so must outlive the evaluations.
    return m_target == m_owner ? m_owner : m_targetGuard.data();
}

void VelMorlPropertyBinding::disable()
{
    m_enabled = false;
    disconnectAll();
    if (m_registered) {
        m_registered = false;
        auto &all = activeBindings();
        // The target pointer serves only as part of the key and is not dereferenced, so this also
        // works after the target is gone.
        const auto it = all.find(Key{m_target, m_property->propertyIndex(), m_field});
        if (it != all.end() && it->second == this)
            all.erase(it);
    }
}

VelMorlPropertyBinding *VelMorlPropertyBinding::find(const VelObject *target, int propertyIndex,
                                                     std::string_view field)
{
    auto &all = activeBindings();
    const auto it = all.find(Key{target, propertyIndex, std::string(field)});
    return it == all.end() ? nullptr : it->second;
}

void VelMorlPropertyBinding::remove(const VelObject *target, int propertyIndex, std::string_view field)
{
    if (VelMorlPropertyBinding *binding = find(target, propertyIndex, field))
        binding->disable();
}

void VelMorlPropertyBinding::changed(void *data, void **)
{
    static_cast<VelMorlPropertyBinding *>(data)->evaluate();
}

void VelMorlPropertyBinding::evaluate()
{
    if (!m_enabled)
        return;
    VelObject *target = this->target();
    if (!target)
        return;
    const VelMorlAssignSite site{&m_document->url(), m_member.loc};
    // Stops re-entry as well as excessive depth. With a: b + 1 and b: a + 1, assigning a
    // re-evaluates b, whose assignment signals a while a is still evaluating, and the chain ends
    // there. The warning appears once per binding.
    if (m_evaluating || evaluationDepth >= maxEvaluationDepth) {
        if (!m_loopWarned) {
            m_loopWarned = true;
            velWarning(site.locationText() + ": binding loop detected for property " + m_member.name);
        }
        return;
    }
    m_evaluating = true;
    ++evaluationDepth;
    ReadListLease reads;
    VelMorlDependencyCapture capture(reads.list());
    VelMorlBindingContext ctx(m_context->engine, m_document, m_context.get(), m_owner, &capture);
    VelMorlValue value;
    if (m_native) {
        value = velMorlInvokeNative(*m_native, ctx);
    } else {
        const VelMorlBinding &binding = *m_member.binding;
        VelMorlInterpreter interpreter(ctx, m_document->script(), site, &capture);
        value = interpreter.runCode(binding.expr, binding.block, m_frame, {}, false);
    }
    // Done before the error check, so that a failed evaluation runs again when one of its inputs
    // changes, and before the assignment, which can set off other bindings.
    updateDependencies(reads.list());
    if (ctx.hasError())
        velWarning(site.locationText() + ": " + ctx.error());
    else if (m_enabled)
        velMorlAssignProperty(target, *m_property, m_field, value, site);
    --evaluationDepth;
    m_evaluating = false;
}

void VelMorlPropertyBinding::updateDependencies(const std::vector<VelMorlDependency> &reads)
{
    // The same reads in the same order need no work while their connections live. If one has died,
    // all are dropped and made anew below.
    if (reads == m_reads) {
        bool intact = true;
        for (const Connection &c : m_connections)
            intact = intact && c.connection.isValid();
        if (intact)
            return;
        disconnectAll();
    }
    m_reads = reads;
    if (!m_enabled)
        return;
    std::vector<Connection> next;
    next.reserve(reads.size());
    for (const VelMorlDependency &dependency : reads) {
        bool seen = false;
        for (const Connection &c : next)
            seen = seen || c.dependency == dependency;
        if (seen)
            continue;
        // Connections for unchanged reads are moved over, and the old slot is emptied so that
        // disconnectAll below spares them. Going from reads A, B to B, C, B keeps B, connects C,
        // skips the second B and disconnects A.
        VelConnection kept;
        for (Connection &c : m_connections) {
            if (c.dependency == dependency && c.connection.isValid()) {
                kept = c.connection;
                c.connection = VelConnection();
                break;
            }
        }
        if (!kept.isValid())
            kept = VelObject::connect(dependency.object, dependency.signal, &changed, this, m_owner);
        next.push_back({dependency, kept});
    }
    disconnectAll();
    m_connections = std::move(next);
}

void VelMorlPropertyBinding::disconnectAll()
{
    for (const Connection &c : m_connections)
        if (c.connection.isValid())
            VelObject::disconnect(c.connection);
    m_connections.clear();
}
