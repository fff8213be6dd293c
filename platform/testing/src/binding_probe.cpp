/*
 * Evaluates a script binding by its native function or by the interpreter and records what came of
 * it, without assigning anything. bindingsOf finds the script members in each layer of an object's
 * data and makes a probe for each. runNative and runInterpreted pass their own evaluation to one
 * shared helper, which sets up the context and the read capture, then fills the outcome. As both
 * go through that helper, they start from the same kind of context and report in the same form.
 */
#include <velk/testing/binding_probe.h>

#include <velk/morl/binding_context.h>
#include <velk/morl/compiled_unit_hook.h>
#include <velk/morl/dependency_capture.h>

#include "analysis/document_type.h"
#include "runtime/object_data.h"
#include "runtime/runtime_context.h"
#include "script/interpreter.h"
#include "script/native_invocation.h"

namespace {

// The cast holds because the private constructor is called only by bindingsOf, which passes the
// address of a Member.
const VelMorlDocumentType::Member &documentMember(const void *member)
{
    return *static_cast<const VelMorlDocumentType::Member *>(member);
}

// Runs one evaluation with the binding's context and collects what it read.
template <typename Evaluate>
void run(VelObject *object, const VelMorlObjectLayer &layer, VelMorlBindingOutcome &outcome, Evaluate evaluate)
{
    // Probes run on the engine's thread, one at a time.
    static std::vector<VelMorlDependency> reads;
    // The vector is static, so without this clear an outcome would also list the reads of earlier
    // evaluations.
    reads.clear();
    VelMorlDependencyCapture capture(reads);
    VelMorlBindingContext ctx(layer.context->engine, layer.document, layer.context.get(), object, &capture);
    outcome.value = evaluate(ctx, capture);
    // The undefined state is kept in the context, so it overrides whatever value the evaluation
    // returned.
    if (ctx.isUndefined())
        outcome.value = VelMorlValue();
    outcome.hasError = ctx.hasError();
    if (outcome.hasError)
        outcome.error = ctx.error();
    else
        outcome.error.clear();
    outcome.reads.clear();
    // Repeated reads stay: a signal captured twice gives two entries.
    for (const VelMorlDependency &read : reads)
        outcome.reads.emplace_back(read.object, read.signal);
}

} // namespace

std::vector<VelMorlBindingProbe> VelMorlBindingProbe::bindingsOf(VelObject *object)
{
    std::vector<VelMorlBindingProbe> probes;
    if (const VelMorlObjectData *data = velMorlObjectData(object)) {
        // Probes keep the addresses of the layer and of the member, so both loops must go by
        // reference; a copy would leave them dangling.
        for (const VelMorlObjectLayer &layer : data->layers)
            if (layer.context)
                for (const VelMorlDocumentType::Member &member : layer.document->node(layer.node).members)
                    if (member.kind == VelMorlDocumentType::MemberKind::Script)
                        probes.push_back(VelMorlBindingProbe(object, &layer, &member,
                                                             layer.document->nativeBinding(member.bindingIndex)));
    }
    return probes;
}

const std::string &VelMorlBindingProbe::name() const { return documentMember(m_member).name; }

std::string VelMorlBindingProbe::location() const
{
    return m_layer->document->locationText(documentMember(m_member).loc);
}

// As the binding calls its native function.
void VelMorlBindingProbe::runNative(VelMorlBindingOutcome &outcome) const
{
    run(m_object, *m_layer, outcome,
        [&](VelMorlBindingContext &ctx, VelMorlDependencyCapture &) { return velMorlInvokeNative(*m_native, ctx); });
}

void VelMorlBindingProbe::runInterpreted(VelMorlBindingOutcome &outcome) const
{
    const VelMorlDocumentType::Member &member = documentMember(m_member);
    VelMorlDocumentType &document = *m_layer->document;
    run(m_object, *m_layer, outcome, [&](VelMorlBindingContext &ctx, VelMorlDependencyCapture &capture) {
        // The site carries the document's URL and the member's own position to the interpreter.
        const VelMorlAssignSite site{&document.url(), member.loc};
        VelMorlInterpreter interpreter(ctx, document.script(), site, &capture);
        const VelMorlBinding &binding = *member.binding;
        return interpreter.runCode(binding.expr, binding.block, member.frame, {}, false);
    });
}
