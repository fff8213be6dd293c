#include "runtime/property_binding.h"

#include <algorithm>
#include <unordered_map>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/morl/binding_context.h>

#include "script/interpreter.h"
#include "runtime/nested_reuse.h"
#include "script/native_invocation.h"
#include "runtime/object_data.h"
#include "runtime/property_assignment.h"
#include "runtime/runtime_context.h"

namespace {

// Bindings re-evaluate each other synchronously; a chain deeper than this is cut with a warning rather than
// running out of stack.
constexpr int maxEvaluationDepth = 4000;
int evaluationDepth = 0; // the engine runs on one thread

// Bindings of attached and group objects, by the target's address: such a target may go before the binding,
// whose entry is then still found by the address.
using OtherTargetBindings = std::unordered_multimap<const VelObject *, VelMorlPropertyBinding *>;

OtherTargetBindings &otherTargetBindings()
{
    static auto *instance = new OtherTargetBindings;
    return *instance;
}

// The read lists of the evaluations in progress, kept for the next evaluations.
VelMorlNestedReuse<std::vector<VelMorlDependency>> readLists;

} // namespace

VelMorlPropertyBinding::VelMorlPropertyBinding(VelObject *owner, VelObject *target, const VelMetaProperty &property,
                                               std::string_view field, VelMorlDocumentType *document,
                                               const VelMorlDocumentType::Member &member,
                                               VelMorlContext *context)
    : m_owner(owner), m_target(target), m_property(&property), m_field(field), m_document(document),
      m_member(member), m_context(context), m_native(document->nativeBinding(member.bindingIndex)),
      m_frame(member.frame)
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

VelMorlPropertyBinding::~VelMorlPropertyBinding()
{
    disable();
}

VelObject *VelMorlPropertyBinding::target() const
{
    return m_target == m_owner ? m_owner : m_targetGuard.data();
}

void VelMorlPropertyBinding::disable()
{
    m_enabled = false;
    disconnectAll();
    if (m_listed)
        unlist();
}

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

VelMorlPropertyBinding *VelMorlPropertyBinding::find(const VelObject *target, int propertyIndex,
                                                     std::string_view field)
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
    if (m_evaluating || evaluationDepth >= maxEvaluationDepth) {
        if (!m_loopWarned) {
            m_loopWarned = true;
            velWarning(site.locationText() + ": binding loop detected for property " + m_member.name);
        }
        return;
    }
    m_evaluating = true;
    ++evaluationDepth;
    if (m_readsConnected) {
        VelMorlBindingContext ctx(m_context->engine, m_document, m_context, m_owner, nullptr);
        assign(ctx, run(ctx, nullptr, site), target, site);
    } else {
        const VelMorlNestedReuse<std::vector<VelMorlDependency>>::Lease lease(readLists);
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
    --evaluationDepth;
    m_evaluating = false;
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

void VelMorlPropertyBinding::connectAll(Dependencies &list, const std::vector<VelMorlDependency> &reads)
{
    list.reserve(reads.size());
    for (const VelMorlDependency &read : reads) {
        const bool repeated =
            std::any_of(list.begin(), list.end(), [&read](const Dependency &d) { return d.is(read); });
        list.push_back({read.object, read.signal, repeated, repeated ? VelConnection() : connectionFor(read)});
    }
}

void VelMorlPropertyBinding::updateDependencies(const std::vector<VelMorlDependency> &reads)
{
    if (readsUnchanged(reads)) {
        if (connectionsIntact())
            return;
        disconnectAll();
    }
    if (!m_enabled)
        return;
    if (m_dependencies.empty()) {
        // The first evaluation, mostly: nothing to keep, so the list is filled in place.
        connectAll(m_dependencies, reads);
        return;
    }
    Dependencies next;
    connectAll(next, reads);
    disconnectAll();
    m_dependencies = std::move(next);
}

bool VelMorlPropertyBinding::readsUnchanged(const std::vector<VelMorlDependency> &reads) const
{
    return std::equal(reads.begin(), reads.end(), m_dependencies.begin(), m_dependencies.end(),
                      [](const VelMorlDependency &read, const Dependency &d) { return d.is(read); });
}

bool VelMorlPropertyBinding::connectionsIntact() const
{
    return std::all_of(m_dependencies.begin(), m_dependencies.end(),
                       [](const Dependency &d) { return d.repeated || d.connection.isValid(); });
}

VelConnection VelMorlPropertyBinding::connectionFor(const VelMorlDependency &read)
{
    for (Dependency &d : m_dependencies)
        if (d.is(read) && d.connection.isValid())
            return std::move(d.connection);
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
