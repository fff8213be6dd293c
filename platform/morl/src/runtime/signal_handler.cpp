/*
 * Connects a signal named in a document to the handler code written for it. The constructor makes
 * the connection and the lambda it installs calls run(), which turns the raw signal arguments into
 * script values and hands them to an interpreter of its own. Errors end here as warnings in the
 * log, since the emitter of a signal has nowhere to receive them.
 */
#include "runtime/signal_handler.h"

#include <vector>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/morl/binding_context.h>

#include "runtime/runtime_context.h"
#include "runtime/script_nesting.h"
#include "script/interpreter.h"

// The member is kept by reference and the document by pointer, so both must outlive the handler.
VelMorlSignalHandler::VelMorlSignalHandler(VelObject *owner, VelObject *sender, VelMorlDocumentType *document,
                                           const VelMorlDocumentType::Member &member,
                                           std::shared_ptr<VelMorlContext> context)
    : m_owner(owner), m_document(document), m_member(member), m_context(std::move(context))
{
    // Without a sender there is no connection and the owner of the handler calls run() itself.
    if (sender)
        m_connection = VelObject::connect(sender, member.target.signal, owner, [this](void **args) { run(args); });
}

// The connected lambda holds this, so the connection must not outlive the handler.
VelMorlSignalHandler::~VelMorlSignalHandler() { disconnect(); }

void VelMorlSignalHandler::disconnect()
{
    if (m_connection.isValid())
        VelObject::disconnect(m_connection);
    // Reset, so that the destructor finds nothing left to do after an explicit disconnect().
    m_connection = VelConnection();
}

void VelMorlSignalHandler::run(void **args)
{
    const VelMorlAssignSite site{&m_document->url(), m_member.loc};
    const VelMorlScriptNesting nesting;
    // A refused handler does not run at all; the first refusal is logged and the others stay
    // silent.
    if (const auto admitted = nesting.admitHandler(); admitted != VelMorlScriptNesting::Handler::Run) {
        if (admitted == VelMorlScriptNesting::Handler::RefuseFirst)
            velWarning(site.locationText() + ": " + VelMorlScriptNesting::exceededMessage);
        return;
    }
    std::vector<VelMorlValue> values;
    if (args && m_member.target.metaObject && m_member.target.signal >= 0) {
        const VelMetaMethod &signal = m_member.target.metaObject->method(m_member.target.signal);
        const std::vector<int> &types = signal.parameterTypes();
        for (std::size_t i = 0; i < types.size(); ++i) {
            // Slot 0 of args is not a parameter, so parameter i sits at i + 1. A Variant parameter
            // is already a VelVariant and is read as one; other types are wrapped by their type
            // id.
            if (types[i] == VelMetaType::Variant)
                values.push_back(VelMorlValue::fromVariant(*static_cast<const VelVariant *>(args[i + 1])));
            else
                values.push_back(VelMorlValue::fromVariant(VelVariant(VelMetaType(types[i]), args[i + 1])));
        }
    }
    VelMorlBindingContext ctx(m_context->engine, m_document, m_context.get(), m_owner, nullptr);
    VelMorlInterpreter interpreter(ctx, m_document->script(), site, nullptr);
    const VelMorlBinding &binding = *m_member.binding;
    // The last argument marks a handler: if the expression yields a function, it is called with
    // the signal's values.
    interpreter.runCode(binding.expr, binding.block, m_member.frame, values, true);
    if (ctx.hasError())
        velWarning(site.errorText(ctx));
}
