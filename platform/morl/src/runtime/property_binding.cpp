#include "runtime/property_binding.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/morl/binding_context.h>

#include "runtime/nested_reuse.h"
#include "runtime/object_data.h"
#include "runtime/per_thread.h"
#include "runtime/property_assignment.h"
#include "runtime/runtime_context.h"
#include "script/interpreter.h"
#include "script/native_invocation.h"

namespace {

// Past this many nested evaluations a binding set off is queued (see the class comment); the evaluation that
// returns to half of it runs the queue.
constexpr int maxNestedEvaluations = 256;
constexpr int resumeDepth = maxNestedEvaluations / 2;
[[gnu::tls_model("initial-exec")]] thread_local int evaluationDepth = 0;

// Bindings of attached and group objects, by the target's address: such a target may go before the binding,
// whose entry is then still found by the address.
struct OtherTargetBindings : std::unordered_multimap<const VelObject *, VelMorlPropertyBinding *>
{};

OtherTargetBindings &otherTargetBindings() { return VelMorlPerThread<OtherTargetBindings>::get(); }

// The read lists of the evaluations in progress, kept for the next evaluations.
struct ReadLists : VelMorlNestedReuse<std::vector<VelMorlDependency>>
{};

} // namespace

// The bindings queued on the thread, with what set each one off, and the bindings evaluating deeper than
// resumeDepth (from which a queued binding is run).
class VelMorlPropertyBinding::Deferred
{
public:
    static Deferred &get() { return VelMorlPerThread<Deferred>::get(); }

    void enter(VelMorlPropertyBinding *binding)
    {
        m_stack.push_back(binding);
        m_latest = nullptr;
    }
    void leave()
    {
        m_stack.pop_back();
        m_latest = nullptr;
    }
    void queue(VelMorlPropertyBinding *binding);
    // Runs the queue, from the evaluation at resumeDepth.
    void resume();
    // The binding is going: no entry may point to it any more.
    void forget(const VelMorlPropertyBinding *binding);

private:
    // What set queued bindings off: the bindings that were evaluating above resumeDepth, within the run of the
    // queued binding that parent set off (none: outside the queue).
    struct Cause
    {
        std::vector<VelMorlPropertyBinding *> bindings;
        const Cause *parent;
        std::size_t level;
    };
    // Marks the causes of cause, and only those, as evaluating.
    void follow(const Cause *cause);
    static void mark(const Cause *cause, bool evaluating);
    static bool leadsTo(const Cause *ancestor, const Cause *cause);

    std::vector<VelMorlPropertyBinding *> m_stack;
    // Run from the back; the bindings one run queued are turned round as it ends, to run in the order queued.
    std::vector<std::pair<VelMorlPropertyBinding *, const Cause *>> m_queue;
    std::deque<Cause> m_causes; // of the queue's run; they stay in place
    const Cause *m_running = nullptr;
    const Cause *m_latest = nullptr;     // the cause for the stack as it is, once made
    std::vector<const Cause *> m_marked; // by level
    bool m_resuming = false;
};

void VelMorlPropertyBinding::Deferred::queue(VelMorlPropertyBinding *binding)
{
    if (binding->m_queued)
        return;
    binding->m_queued = true;
    if (!m_latest) {
        for (VelMorlPropertyBinding *cause : m_stack)
            cause->m_deferredCause = true;
        m_causes.push_back({m_stack, m_running, m_running ? m_running->level + 1 : 0});
        m_latest = &m_causes.back();
    }
    m_queue.emplace_back(binding, m_latest);
}

void VelMorlPropertyBinding::Deferred::resume()
{
    if (m_resuming || m_queue.empty())
        return;
    m_resuming = true;
    std::reverse(m_queue.begin(), m_queue.end());
    while (!m_queue.empty()) {
        const auto [binding, cause] = m_queue.back();
        m_queue.pop_back();
        if (!binding)
            continue;
        binding->m_queued = false;
        follow(cause);
        m_running = cause;
        m_latest = nullptr;
        const std::size_t queued = m_queue.size();
        binding->evaluate();
        std::reverse(m_queue.begin() + std::ptrdiff_t(queued), m_queue.end());
    }
    follow(nullptr);
    for (const Cause &cause : m_causes)
        for (VelMorlPropertyBinding *binding : cause.bindings)
            if (binding)
                binding->m_deferredCause = false;
    m_causes.clear();
    m_running = m_latest = nullptr;
    m_resuming = false;
}

void VelMorlPropertyBinding::Deferred::forget(const VelMorlPropertyBinding *binding)
{
    if (binding->m_queued)
        for (auto &entry : m_queue)
            if (entry.first == binding)
                entry.first = nullptr;
    if (binding->m_deferredCause)
        for (Cause &cause : m_causes)
            for (VelMorlPropertyBinding *&entry : cause.bindings)
                if (entry == binding)
                    entry = nullptr;
}

void VelMorlPropertyBinding::Deferred::follow(const Cause *cause)
{
    while (!m_marked.empty() && !leadsTo(m_marked.back(), cause)) {
        mark(m_marked.back(), false);
        m_marked.pop_back();
    }
    const std::size_t marked = m_marked.size();
    m_marked.resize(cause ? cause->level + 1 : 0);
    for (const Cause *c = cause; c && c->level >= marked; c = c->parent) {
        m_marked[c->level] = c;
        mark(c, true);
    }
}

void VelMorlPropertyBinding::Deferred::mark(const Cause *cause, bool evaluating)
{
    for (VelMorlPropertyBinding *binding : cause->bindings)
        if (binding)
            binding->m_evaluating = evaluating;
}

bool VelMorlPropertyBinding::Deferred::leadsTo(const Cause *ancestor, const Cause *cause)
{
    for (const Cause *c = cause; c && c->level >= ancestor->level; c = c->parent)
        if (c == ancestor)
            return true;
    return false;
}

VelMorlPropertyBinding::VelMorlPropertyBinding(VelObject *owner, VelObject *target, const VelMetaProperty &property,
                                               std::string_view field, VelMorlDocumentType *document,
                                               const VelMorlDocumentType::Member &member, VelMorlContext *context)
    : m_owner(owner), m_target(target), m_property(&property), m_field(field), m_document(document), m_member(member),
      m_context(context), m_native(document->nativeBinding(member.bindingIndex)), m_frame(member.frame)
{
    VelMorlObjectData *targetData = target == owner ? velMorlObjectDataOf(owner) : velMorlObjectData(target);
    if (VelMorlPropertyBinding *replaced = find(target, targetData, property.propertyIndex(), m_field))
        replaced->disable();
    if (target == owner) {
        targetData->ownPropertyBindings.add(this);
    } else {
        m_targetGuard = target;
        otherTargetBindings().emplace(target, this);
        if (targetData)
            ++targetData->bindingsFromOthers;
    }
    m_listed = true;
}

VelMorlPropertyBinding::~VelMorlPropertyBinding() { disable(); }

VelObject *VelMorlPropertyBinding::target() const { return m_target == m_owner ? m_owner : m_targetGuard.data(); }

void VelMorlPropertyBinding::disable()
{
    m_enabled = false;
    disconnectAll();
    if (m_listed)
        unlist();
    if (m_queued || m_deferredCause) [[unlikely]]
        forgetDeferred();
}

void VelMorlPropertyBinding::forgetDeferred() const { Deferred::get().forget(this); }

void VelMorlPropertyBinding::unlist()
{
    m_listed = false;
    if (m_target == m_owner) {
        // The owner's data is gone from the owner once it is being destroyed, and its list with it.
        if (VelMorlObjectData *data = velMorlObjectDataOf(m_owner))
            data->ownPropertyBindings.remove(this);
        return;
    }
    // A target being destroyed reads null, and its count goes with it.
    if (VelMorlObjectData *targetData = velMorlObjectData(m_targetGuard.data()))
        --targetData->bindingsFromOthers;
    auto &others = otherTargetBindings();
    for (auto [it, end] = others.equal_range(m_target); it != end; ++it) {
        if (it->second == this) {
            others.erase(it);
            return;
        }
    }
}

VelMorlPropertyBinding *VelMorlPropertyBinding::find(const VelObject *target, int propertyIndex, std::string_view field)
{
    return find(target, velMorlObjectData(target), propertyIndex, field);
}

VelMorlPropertyBinding *VelMorlPropertyBinding::find(const VelObject *target, const VelMorlObjectData *targetData,
                                                     int propertyIndex, std::string_view field)
{
    if (targetData) {
        if (VelMorlPropertyBinding *own = targetData->ownPropertyBindings.find(propertyIndex, field))
            return own;
        if (!targetData->bindingsFromOthers)
            return nullptr;
    }
    for (auto [it, end] = otherTargetBindings().equal_range(target); it != end; ++it)
        if (it->second->m_property->propertyIndex() == propertyIndex && it->second->m_field == field)
            return it->second;
    return nullptr;
}

void VelMorlPropertyBinding::remove(const VelObject *target, int propertyIndex, std::string_view field)
{
    if (VelMorlPropertyBinding *binding = find(target, propertyIndex, field))
        binding->disable();
}

void VelMorlPropertyBinding::changed(void *data, void **)
{
    // A stopped binding stays connected while its owner is destroyed, when nothing of the owner is read.
    auto *binding = static_cast<VelMorlPropertyBinding *>(data);
    if (binding->m_enabled)
        binding->evaluate();
}

void VelMorlPropertyBinding::evaluate()
{
    if (!m_enabled)
        return;
    VelObject *target = this->target();
    if (!target)
        return;
    const VelMorlAssignSite site{&m_document->url(), m_member.loc};
    if (isLiteral()) {
        // Reads nothing, so it is never evaluated again and never part of a loop.
        velMorlAssignProperty(target, *m_property, m_field, m_member.literal, site);
        return;
    }
    if (m_evaluating) {
        if (!m_loopWarned) {
            m_loopWarned = true;
            velWarning(site.locationText() + ": binding loop detected for property " + m_member.name);
        }
        return;
    }
    const int depth = evaluationDepth; // of the evaluations around this one
    if (depth < resumeDepth) [[likely]] {
        evaluateWithin(depth, target, site);
        return;
    }
    Deferred &deferred = Deferred::get();
    if (depth >= maxNestedEvaluations) {
        deferred.queue(this);
        return;
    }
    deferred.enter(this);
    evaluateWithin(depth, target, site);
    deferred.leave();
    if (depth == resumeDepth)
        deferred.resume();
}

void VelMorlPropertyBinding::evaluateWithin(int depth, VelObject *target, const VelMorlAssignSite &site)
{
    m_evaluating = true;
    evaluationDepth = depth + 1;
    if (m_readsConnected) {
        VelMorlBindingContext ctx(m_context->engine, m_document, m_context, m_owner, nullptr);
        assign(ctx, run(ctx, nullptr, site), target, site);
    } else {
        const VelMorlNestedReuse<std::vector<VelMorlDependency>>::Lease lease(VelMorlPerThread<ReadLists>::get());
        std::vector<VelMorlDependency> &reads = *lease;
        reads.clear();
        VelMorlDependencyCapture capture(reads);
        VelMorlBindingContext ctx(m_context->engine, m_document, m_context, m_owner, &capture);
        const VelMorlValue value = run(ctx, &capture, site);
        updateDependencies(reads);
        // An evaluation cut short by an error may have missed some of the reads.
        m_readsConnected = m_member.readsFixed && m_enabled && !ctx.hasError();
        assign(ctx, value, target, site);
    }
    m_evaluating = false;
    evaluationDepth = depth;
}

VelMorlValue VelMorlPropertyBinding::run(VelMorlBindingContext &ctx, VelMorlDependencyCapture *capture,
                                         const VelMorlAssignSite &site)
{
    if (m_native)
        return velMorlInvokeNative(*m_native, ctx);
    const VelMorlBinding &binding = *m_member.binding;
    VelMorlInterpreter interpreter(ctx, m_document->script(), site, capture);
    return interpreter.runCode(binding.expr, binding.block, m_frame, {}, false);
}

void VelMorlPropertyBinding::assign(const VelMorlBindingContext &ctx, const VelMorlValue &value, VelObject *target,
                                    const VelMorlAssignSite &site)
{
    if (ctx.hasError())
        velWarning(site.errorText(ctx));
    else if (m_enabled)
        velMorlAssignProperty(target, *m_property, m_field, value, site);
}

void VelMorlPropertyBinding::updateDependencies(const std::vector<VelMorlDependency> &reads)
{
    std::size_t kept = keptReads(reads);
    if (kept == reads.size() && kept == m_dependencies.size())
        return;
    if (readsUnchanged(reads)) {
        // A connection ended under the same reads: all of them are made again.
        disconnectAll();
        kept = 0;
    }
    if (!m_enabled)
        return;
    replaceReads(kept, reads);
}

bool VelMorlPropertyBinding::readsUnchanged(const std::vector<VelMorlDependency> &reads) const
{
    return std::equal(reads.begin(), reads.end(), m_dependencies.begin(), m_dependencies.end(),
                      [](const VelMorlDependency &read, const Dependency &d) { return d.is(read); });
}

std::size_t VelMorlPropertyBinding::keptReads(const std::vector<VelMorlDependency> &reads) const
{
    const std::size_t common = std::min(reads.size(), m_dependencies.size());
    std::size_t kept = 0;
    for (const Dependency *d = m_dependencies.begin(); kept < common; ++d, ++kept)
        if (!d->is(reads[kept]) || !(d->repeated || d->connection.isValid()))
            break;
    return kept;
}

// An evaluation that takes another branch mostly changes only its last reads: the entries before them stay,
// and the list keeps its room.
void VelMorlPropertyBinding::replaceReads(std::size_t kept, const std::vector<VelMorlDependency> &reads)
{
    const std::size_t replacedEnd = m_dependencies.size();
    m_dependencies.reserve(replacedEnd + reads.size() - kept);
    for (std::size_t i = kept; i < reads.size(); ++i) {
        const VelMorlDependency &read = reads[i];
        const auto is = [&read](const Dependency &d) { return d.is(read); };
        const bool repeated = std::any_of(m_dependencies.begin(), m_dependencies.begin() + kept, is) ||
                              std::any_of(m_dependencies.begin() + replacedEnd, m_dependencies.end(), is);
        m_dependencies.push_back(
            {read.object, read.signal, repeated, repeated ? VelConnection() : connectionFor(read, kept, replacedEnd)});
    }
    for (std::size_t i = kept; i < replacedEnd; ++i)
        if (m_dependencies[i].connection.isValid())
            VelObject::disconnect(m_dependencies[i].connection);
    m_dependencies.erase(m_dependencies.begin() + kept, m_dependencies.begin() + replacedEnd);
}

VelConnection VelMorlPropertyBinding::connectionFor(const VelMorlDependency &read, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        Dependency &d = m_dependencies[i];
        if (d.is(read) && d.connection.isValid())
            return std::move(d.connection);
    }
    return VelObject::connect(read.object, read.signal, &changed, this, m_owner);
}

void VelMorlPropertyBinding::disconnectAll()
{
    m_readsConnected = false;
    for (const Dependency &d : m_dependencies)
        if (d.connection.isValid())
            VelObject::disconnect(d.connection);
    m_dependencies.clear();
}
