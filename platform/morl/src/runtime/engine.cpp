/*
 * Evaluates text in the scope of live objects, answers queries about them, and owns an engine's
 * compiled documents and singletons. Evaluation, lookup by id and labels start from the data
 * attached to an object and use its outermost layer, which supplies the document, node and
 * context. Text is parsed, its names are resolved against that layer, and it is interpreted, each
 * stage running only if the one before it succeeded. Deferred work runs around the outermost
 * operation of a thread, which a nesting depth tracks.
 */
#include <velk/morl/engine.h>

#include <algorithm>
#include <mutex>

#include <velk/resource.h>
#include <velk/morl/binding_context.h>
#include <velk/morl/compiled_document.h>
#include <velk/morl/input_simulator.h>
#include <velk/morl/parser.h>
#include <velk/morl/type_registration.h>
#include <velk/morl/type_registry.h>

#include "analysis/document_type.h"
#include "analysis/name_resolution.h"
#include "runtime/document_cache.h"
#include "runtime/object_data.h"
#include "runtime/property_assignment.h"
#include "runtime/runtime_context.h"
#include "script/interpreter.h"
#include "script/value_types.h"
#include "syntax/lexer.h"
#include "syntax/script_parser.h"
#include "syntax/token_stream.h"

namespace {

// Made on the first call and never deleted, so it can be used from static initialisers whatever
// order they run in, and has no destructor to run at exit.
std::vector<VelMorlEngine::Initializer> &initializers()
{
    static auto *instance = new std::vector<VelMorlEngine::Initializer>;
    return *instance;
}

// Bindings and handlers of an object stop before its class's members go away.
void elementDestructing(VelObject *object)
{
    if (VelMorlObjectData *data = velMorlObjectData(object))
        data->shutDown();
}

VelMorlLocatedError located(std::string url, VelMorlLocation loc, std::string message)
{
    return {std::move(url), int(loc.line), int(loc.column), std::move(message)};
}

// The text is an expression, or exactly one plain assignment `TARGET = VALUE` whose value must take.
enum class TextForm { Expression, Assignment };

// Text that does not parse sets syntaxError as well as error; failures in name resolution or while
// running set error alone. Only the first error is given.
VelMorlEvaluation evaluateText(VelMorlEngine &engine, VelObject *scope, std::string_view text, TextForm form)
{
    // Declared first and so destroyed last: deferred work that ends the operation runs after the
    // interpreter and the binding context are gone.
    const VelMorlEngine::OperationScope operation;
    VelMorlEvaluation result;
    const std::string url = "expression";
    VelMorlObjectData *data = velMorlObjectData(scope);
    if (!data || data->layers.empty()) {
        result.error = located(url, {1, 1}, "The object was not created by this engine");
        return result;
    }
    const VelMorlObjectLayer &layer = data->outermost();

    VelMorlDocument document;
    document.url = url;
    document.source = std::string(text);
    VelMorlTokenStream stream(document.source, url);
    VelMorlScriptParser parser(stream, document);
    const bool assignment = form == TextForm::Assignment;
    const VelMorlNodeId expr = assignment ? parser.parseAssignment() : parser.parseExpression();
    // Text left over after a complete expression is an error, rather than being dropped without a
    // word.
    if (stream.ok() && !stream.at(VelMorlTokenKind::EndOfInput))
        stream.failUnexpected(stream.peek());
    // The node is looked at only once the stream is ok. An Assign node that carries an op is
    // refused along with the other kinds of expression.
    if (stream.ok() && assignment &&
        (document.exprs[expr].kind != VelMorlExprKind::Assign || document.exprs[expr].op != VelMorlOp::None))
        stream.failAt(document.exprs[expr].loc, "Expected an assignment `TARGET = VALUE`");
    if (!stream.ok()) {
        auto errors = stream.takeErrors();
        result.error = errors.empty() ? located(url, {1, 1}, "Syntax error") : errors.front();
        result.syntaxError = true;
        return result;
    }

    VelMorlScriptUnit unit;
    unit.ast = &document;
    std::vector<VelMorlLocatedError> errors;
    VelMorlNameResolver(engine, *layer.document, unit, errors).resolveExpression(layer.node, expr);
    if (!errors.empty()) {
        result.error = errors.front();
        return result;
    }
    VelMorlBindingContext ctx(&engine, layer.document, layer.context.get(), scope, nullptr);
    const VelUrl base = layer.document->url();
    std::string unassignable;
    // The interpreter is given somewhere to report a value that does not take only for an
    // assignment; text left there becomes the error below.
    VelMorlInterpreter interpreter(
        ctx, unit, VelMorlAssignSite{&base, {1, 1}, "expression", assignment ? &unassignable : nullptr}, nullptr);
    result.value = interpreter.runCode(expr, VelMorlNoIndex, {}, {}, false);
    // An error raised while running wins over the message about the value, and either way the
    // caller gets an empty value.
    if (ctx.hasError() || !unassignable.empty()) {
        result.error = located(url, {1, 1}, ctx.hasError() ? ctx.error() : unassignable);
        result.value = VelMorlValue();
    }
    return result;
}

} // namespace

// The hook is set once per process, however many engines are made. Initialisers run last, when the
// resolver and the cache exist, in the order they were added; one added later does not reach this
// engine.
VelMorlEngine::VelMorlEngine(std::vector<std::string> importPaths)
    : m_resolver(std::move(importPaths), this), m_documents(std::make_unique<VelMorlDocumentCache>(*this))
{
    static std::once_flag hook;
    std::call_once(hook, [] { VelMorlPrivate::setElementDestructingHook(&elementDestructing); });
    for (Initializer initializer : initializers())
        initializer(*this);
}

VelMorlEngine::~VelMorlEngine()
{
    // Popped from the back, so the newest singleton goes first. The documents are cleared only
    // afterwards.
    while (!m_singletons.empty())
        m_singletons.pop_back();
    m_documents->clear();
}

VelMorlDocumentCache &velMorlDocumentCache(VelMorlEngine &engine) { return *engine.m_documents; }

void VelMorlEngine::addInitializer(Initializer initializer) { initializers().push_back(initializer); }

namespace {

std::vector<VelMorlEngine::DeferredWork> &deferredWork()
{
    static std::vector<VelMorlEngine::DeferredWork> list;
    return list;
}

// Per thread, as the engine and its operations belong to the thread that made it.
thread_local int operationDepth = 0;

} // namespace

void VelMorlEngine::addDeferredWork(DeferredWork work) { deferredWork().push_back(work); }

// Works through the list in the order it was added. A piece of work must not add to the list, as
// that could move the vector being iterated.
void VelMorlEngine::runDeferredWork()
{
    // As an operation of its own: what the work does (creations, say) does not run it again from inside.
    ++operationDepth;
    for (DeferredWork work : deferredWork())
        work();
    --operationDepth;
}

// Going from depth 0 to 1 runs the deferred work first; a scope opened inside takes the depth to 2
// and back to 1 without running it, and the return to 0 runs it again.
VelMorlEngine::OperationScope::OperationScope()
{
    if (operationDepth == 0)
        runDeferredWork();
    ++operationDepth;
}

VelMorlEngine::OperationScope::~OperationScope()
{
    if (--operationDepth == 0)
        runDeferredWork();
}

// The object itself is tried first, then its parents, so an object made without engine data gets
// the engine of its nearest ancestor that has some. Gives null if there is none.
VelMorlEngine *VelMorlEngine::engineOf(const VelObject *object)
{
    for (; object; object = object->parent())
        if (VelMorlObjectData *data = velMorlObjectData(object))
            return data->engine;
    return nullptr;
}

// Creates the object on the first request and keeps it until the engine goes. A creation that
// gives null is not recorded, so the next request tries again.
VelObject *VelMorlEngine::singleton(const VelMorlTypeEntry *type)
{
    if (!type || !type->record.singletonFunction)
        return nullptr;
    for (const auto &[entry, object] : m_singletons)
        if (entry == type)
            return object.get();
    VelObject *object = type->record.singletonFunction(this);
    if (!object)
        return nullptr;
    // The engine owns the object from here; callers get a plain pointer that they must not delete.
    m_singletons.emplace_back(type, std::unique_ptr<VelObject>(object));
    return object;
}

VelMorlInputSimulator *VelMorlEngine::inputSimulator() const { return VelMorlInputSimulator::instance(); }

VelMorlEvaluation VelMorlEngine::evaluate(VelObject *scope, std::string_view expression)
{
    return evaluateText(*this, scope, expression, TextForm::Expression);
}

VelMorlEvaluation VelMorlEngine::assign(VelObject *scope, std::string_view assignment)
{
    return evaluateText(*this, scope, assignment, TextForm::Assignment);
}

// The id is looked up through a temporary context over the object's outermost layer, so it is the
// ids visible there that count.
VelObject *VelMorlEngine::objectById(VelObject *scope, std::string_view id) const
{
    VelMorlObjectData *data = velMorlObjectData(scope);
    if (!data || data->layers.empty())
        return nullptr;
    const VelMorlObjectLayer &layer = data->outermost();
    VelMorlBindingContext ctx(const_cast<VelMorlEngine *>(this), layer.document, layer.context.get(), scope, nullptr);
    return ctx.idObject(ctx.idHandle(id));
}

// Gives one entry per name, in the order the names were first assigned, each with the value the
// property has now rather than the one assigned.
std::vector<VelMorlAssignedProperty> VelMorlEngine::assignedProperties(const VelObject *object) const
{
    runDeferredWork();
    std::vector<VelMorlAssignedProperty> out;
    VelMorlObjectData *data = velMorlObjectData(object);
    if (!data)
        return out;
    const auto &assigned = data->assigned;
    for (auto first = assigned.begin(); first != assigned.end(); ++first) {
        // For records of width, color and width, the first round picks the third record, the
        // second round picks color, and the third is skipped because width was seen earlier.
        const auto sameName = [&](const VelMorlAssignmentRecord &r) { return r.name == first->name; };
        if (std::any_of(assigned.begin(), first, sameName))
            continue;
        const VelMorlAssignmentRecord &record = *std::find_if(assigned.rbegin(), assigned.rend(), sameName);
        // A target other than the object is held by a pointer that can turn null, in which case
        // the entry is left out.
        const VelObject *target = record.ownObject ? object : record.target.data();
        if (!target || !record.property)
            continue;
        VelMorlValue value = velMorlReadProperty(target, *record.property);
        // The whole property is read first, and the field is then taken out of it; a field that
        // cannot be read gives an empty value.
        if (!record.field.empty() && (value.isVariant() || value.isColor()))
            value = velMorlReadValueField(value, record.field).value_or(VelMorlValue());
        out.push_back({std::string(record.name), std::move(value)});
    }
    return out;
}

// An object with no layers is labelled by its class name and has no id.
VelMorlObjectLabel VelMorlEngine::objectLabel(const VelObject &object)
{
    VelMorlObjectData *data = velMorlObjectData(&object);
    if (!data || data->layers.empty())
        return {object.effectiveMetaObject()->className(), {}};
    const VelMorlObjectLayer &layer = data->outermost();
    const VelMorlDocumentType::Node &node = layer.document->node(layer.node);
    // A component made around an object assigned to a Component property has no id: the one written is its
    // content's.
    const bool implicitComponent = node.isComponent && node.idSlot < 0;
    return {node.label, implicitComponent ? std::string() : node.ast->id};
}

bool VelMorlEngine::isDocumentObject(const VelObject *object) { return velMorlObjectData(object) != nullptr; }

std::string VelMorlEngine::printForm(const VelMorlValue &value)
{
    return velMorlPrintForm(value, [](const VelObject &object) { return objectLabel(object); });
}
