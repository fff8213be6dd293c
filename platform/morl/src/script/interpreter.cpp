/*
 * Runs script code by walking its syntax tree. runCode() enters for bindings and handlers and
 * call() for functions; both set up m_frame, then exec() runs statements and eval() computes
 * expressions, with names looked up in the unit's table of resolved names. A failure is stored in
 * the binding context and undefined is returned, so steps with an effect check hasError() first.
 * Assignments go through reference(), which finds the target once, and then read() and write(). A
 * function reached by name or as a value runs in a second interpreter over its own document's
 * context, and its error is handed back to the caller.
 */
#include "script/interpreter.h"

#include <array>
#include <cmath>

#include <velk/log.h>
#include <velk/metaobject.h>
#include <velk/morl/dependency_capture.h>
#include <velk/morl/engine.h>
#include <velk/morl/script_ops.h>
#include <velk/morl/script_ops_math.h>
#include <velk/morl/script_ops_string.h>
#include <velk/morl/warning.h>

#include "analysis/document_type.h"
#include "analysis/property_shape.h"
#include "runtime/attached_objects.h"
#include "runtime/inline_vector.h"
#include "runtime/object_data.h"
#include "runtime/property_binding.h"
#include "runtime/runtime_context.h"
#include "runtime/script_nesting.h"
#include "script/method_call.h"
#include "script/script_globals.h"
#include "script/type_cast.h"
#include "script/value_types.h"

using Kind = VelMorlResolvedName::Kind;
using E = VelMorlExprKind;
using Op = VelMorlOp;

namespace {

// One budget of steps (loop iterations and calls) for an evaluation and every evaluation it starts (see
// VelMorlInterpreter::Evaluation), so that nested loops and recursion cannot multiply the time an evaluation
// may take.
constexpr std::uint64_t maxEvaluationSteps = 10000000;

constexpr const char *budgetSpent = "RangeError: script ran too long";

// The layer of an object that a node of a document made, for the context of the node's functions.
std::shared_ptr<VelMorlContext> layerContext(const VelObject *object, const VelMorlDocumentType *document, int node)
{
    // An object can hold several layers with a context each, so the document and the node must
    // both match. Null comes back when no layer does, or when the object has no engine data.
    if (VelMorlObjectData *data = velMorlObjectData(object))
        for (const VelMorlObjectLayer &layer : data->layers)
            if (layer.document == document && layer.node == node)
                return layer.context;
    return nullptr;
}

// The value of a function of the document on the object, closing over parent: one callable for each, made on
// first use and kept with the object, however often the function is read. The callables an object keeps are
// all made here.
VelMorlValue functionValue(VelMorlObjectData &data, VelMorlDocumentType *document, std::uint32_t function,
                           VelObject *object, std::shared_ptr<VelMorlContext> context,
                           std::shared_ptr<VelMorlFrame> parent)
{
    // Searched from the newest. Context and parent frame are compared by address, so an inner
    // function gets a separate callable for each call of the function around it, while a second
    // read within one call finds the first callable again.
    for (auto it = data.callables.rbegin(); it != data.callables.rend(); ++it) {
        auto *made = static_cast<VelMorlScriptFunction *>(it->get());
        if (made->is(document, function, context.get(), parent.get()))
            return VelMorlValue::fromCallable(made);
    }
    auto made =
        std::make_unique<VelMorlScriptFunction>(document, function, object, std::move(context), std::move(parent));
    // The value is taken before the move below. Moving the owner leaves the address as it is, so
    // the pointer holds for as long as the object keeps its callables.
    VelMorlValue value = VelMorlValue::fromCallable(made.get());
    data.callables.push_back(std::move(made));
    return value;
}

// Call arguments: a handful stay off the heap.
class ArgumentList
{
public:
    // The first eight arguments go to the inline array. The ninth moves those eight to the vector
    // and later ones follow there, so the arguments are always contiguous.
    void push_back(VelMorlValue value)
    {
        if (m_size < m_inline.size() && m_overflow.empty())
            m_inline[m_size++] = std::move(value);
        else
            spill(std::move(value));
    }
    // m_size stays at 8 after a spill, so the overflow is asked first.
    std::size_t size() const { return m_overflow.empty() ? m_size : m_overflow.size(); }
    // A view, not a copy: a further push_back may move the arguments, so take it once the list is
    // finished.
    operator std::span<const VelMorlValue>() const
    {
        return m_overflow.empty() ? std::span<const VelMorlValue>(m_inline.data(), m_size)
                                  : std::span<const VelMorlValue>(m_overflow);
    }

private:
    void spill(VelMorlValue value)
    {
        if (m_overflow.empty())
            for (std::size_t i = 0; i < m_size; ++i)
                m_overflow.push_back(std::move(m_inline[i]));
        m_overflow.push_back(std::move(value));
    }

    std::array<VelMorlValue, 8> m_inline;
    std::size_t m_size = 0;
    std::vector<VelMorlValue> m_overflow;
};

std::string quotedName(std::string_view name) { return '\'' + std::string(name) + '\''; }

// A key as an index reads it: a string that is a number's own text ("1", not "01") stands for that number.
VelMorlValue indexKey(VelMorlValue key)
{
    if (key.isString()) {
        const double number = velMorlStringToNumber(key.string());
        // The round trip decides: "1.50" parses to 1.5, whose own text is "1.5", so that key stays
        // a string.
        if (velMorlNumberToString(number) == key.string())
            return VelMorlValue(number);
    }
    return key;
}

constexpr const char *invalidStringLength = "RangeError: Invalid string length";
constexpr const char *invalidArrayLength = "RangeError: Invalid array length";

} // namespace

// The write used for assignments in script code. It refuses a read-only property itself; later
// failures are reported by velMorlAssignProperty through the same error text.
bool velMorlScriptAssign(VelObject *target, const VelMetaProperty &property, std::string_view field,
                         const VelMorlValue &value, const VelMorlAssignSite &site, std::string &error)
{
    // An object list is let through although the property is not writable.
    if (!property.isWritable() && velMorlPropertyShape(property.typeId()) != VelMorlPropertyShape::ObjectList) {
        error = "TypeError: Cannot assign to read-only property " + quotedName(property.name());
        return false;
    }
    // A value assigned by script replaces the binding on that property or field. Were the binding
    // left in place, its next evaluation would overwrite the value.
    VelMorlPropertyBinding::remove(target, property.propertyIndex(), field);
    return velMorlAssignProperty(target, property, field, value, site);
}

// ---- Script functions ----

VelMorlScriptFunction::VelMorlScriptFunction(VelMorlDocumentType *document, std::uint32_t function, VelObject *scope,
                                             std::shared_ptr<VelMorlContext> context,
                                             std::shared_ptr<VelMorlFrame> parent)
    : m_document(document), m_function(function), m_scope(scope), m_context(std::move(context)),
      m_parent(std::move(parent))
{}

std::string_view VelMorlScriptFunction::name() const
{
    const VelMorlFunction &fn = m_document->ast().functions[m_function];
    // An anonymous function has no name index and gives an empty name.
    return fn.name == VelMorlNoIndex ? std::string_view() : m_document->ast().string(fn.name);
}

// The plain way in, with no interpreter behind it: reads are not tracked and an error goes to the
// log. The receiver is ignored, since the scope object was fixed when the function was made.
VelMorlValue VelMorlScriptFunction::call(const VelMorlValue &, std::span<const VelMorlValue> args)
{
    return invoke(args, nullptr, nullptr);
}

// Runs the function on the object it was made for. With a caller, an error is passed to the
// caller's context and stops the calling script too; without one it is logged.
VelMorlValue VelMorlScriptFunction::invoke(std::span<const VelMorlValue> args, VelMorlDependencyCapture *capture,
                                           VelMorlBindingContext *caller)
{
    const VelMorlAssignSite site{&m_document->url(), m_document->ast().functions[m_function].loc};
    VelObject *scope = m_scope.data();
    // A function value can outlive its object, so the scope is checked on every call before
    // anything uses it.
    if (!scope) {
        const std::string error = "TypeError: the function's object was destroyed";
        if (caller)
            caller->setError(error);
        else
            velWarning(site.locationText() + ": " + error);
        return {};
    }
    // A callable may have been made without a context; the engine is then found through the
    // object.
    VelMorlBindingContext ctx(m_context ? m_context->engine : VelMorlEngine::engineOf(scope), m_document,
                              m_context.get(), scope, capture);
    VelMorlInterpreter interpreter(ctx, m_document->script(), site, capture);
    // The parent frame is copied, not moved, because the function may be called again.
    VelMorlValue result = interpreter.call(m_function, args, m_parent);
    if (ctx.hasError()) {
        if (caller)
            caller->takeError(ctx);
        else
            velWarning(site.errorText(ctx));
    }
    return result;
}

// ---- Interpreter ----

bool VelMorlInterpreter::spendStep() { return ++Evaluation::steps <= maxEvaluationSteps; }

VelMorlInterpreter::VelMorlInterpreter(VelMorlBindingContext &context, const VelMorlScriptUnit &unit,
                                       const VelMorlAssignSite &site, VelMorlDependencyCapture *capture)
    : m_ctx(context), m_unit(unit), m_ast(*unit.ast), m_site(site), m_capture(capture)
{}

// Records the error and yields undefined, so that a failing branch can fail and return in one
// statement.
VelMorlValue VelMorlInterpreter::scriptError(std::string message)
{
    m_ctx.setError(std::move(message));
    return {};
}

VelMorlValue VelMorlInterpreter::stringValue(std::uint32_t id) const
{
    // One value per string of the tree, built on first use and shared by later evaluations of the
    // unit. An entry that is not a string yet has not been built.
    auto &cache = m_unit.stringValues;
    if (cache.size() != m_ast.strings.size())
        cache.resize(m_ast.strings.size());
    VelMorlValue &value = cache[id];
    if (!value.isString())
        value = VelMorlValue(m_ast.string(id));
    return value;
}

// Runs a binding's or handler's code, which is either a block or a single expression. For a block
// the result is what its return statement left, or undefined without one.
VelMorlValue VelMorlInterpreter::runCode(VelMorlNodeId expr, VelMorlNodeId block, VelMorlCodeFrame frame,
                                         std::span<const VelMorlValue> args, bool handler)
{
    // Code without variables gets no frame. Surplus arguments are dropped, and parameters without
    // an argument stay undefined.
    if (frame.slots > 0) {
        m_frame = std::make_shared<VelMorlFrame>();
        m_frame->slots.resize(frame.slots);
        for (std::size_t i = 0; i < args.size() && i < frame.params; ++i)
            m_frame->slots[i] = args[i];
    }
    if (block != VelMorlNoIndex) {
        m_returnValue = VelMorlValue();
        exec(block);
        return m_returnValue;
    }
    const VelMorlExpr &e = m_ast.expr(expr);
    // A handler written as a function is called straight from the tree, so no callable is made and
    // stored with the object.
    if (handler && e.kind == E::Function)
        return call(e.function, args, m_frame);
    VelMorlValue value = eval(expr);
    // A handler may also name a function, as in onClicked: save; evaluating that gives the
    // function, which still has to be called.
    if (handler && value.isFunction())
        return callValue(value, args);
    return value;
}

// Runs a function of this unit in a new frame whose parent is the frame it closes over. The frame
// is shared, because closures made during the call may keep it after the call returns.
VelMorlValue VelMorlInterpreter::call(std::uint32_t function, std::span<const VelMorlValue> args,
                                      std::shared_ptr<VelMorlFrame> parent)
{
    // Counted for as long as this object lives. The depth limit protects the native stack, which
    // recursion in a script uses up; the step budget then bounds the time.
    const VelMorlScriptNesting nesting;
    if (nesting.exceeded())
        return scriptError(VelMorlScriptNesting::exceededMessage);
    if (!spendStep())
        return scriptError(budgetSpent);
    const VelMorlFunction &fn = m_ast.functions[function];
    const VelMorlCodeFrame layout = m_unit.functionFrames[function];
    auto frame = std::make_shared<VelMorlFrame>();
    frame->slots.resize(layout.slots);
    frame->parent = std::move(parent);
    for (std::size_t i = 0; i < args.size() && i < layout.params; ++i)
        frame->slots[i] = args[i];
    // The caller's frame is set aside and put back below, so names resolve in the callee while its
    // body runs and in the caller afterwards.
    std::shared_ptr<VelMorlFrame> saved = std::exchange(m_frame, frame);
    VelMorlValue result;
    if (fn.body != VelMorlNoIndex) {
        // The pending return value is set aside as well. The second exchange takes the callee's
        // result and restores the caller's in one step.
        VelMorlValue savedReturn = std::exchange(m_returnValue, VelMorlValue());
        exec(fn.body);
        result = std::exchange(m_returnValue, std::move(savedReturn));
    } else {
        result = eval(fn.expression);
        // A block body has its errors located by exec(); an expression body has no statement
        // around it, so the location is added here.
        if (m_ctx.hasError())
            m_ctx.locateError(m_ctx.document(), m_ast.expr(fn.expression).loc);
    }
    m_frame = std::move(saved);
    return result;
}

// Climbs as many parent frames as the resolver counted: depth 0 is the current frame, depth 2 the
// one two functions out.
VelMorlValue &VelMorlInterpreter::local(const VelMorlResolvedName &resolved)
{
    VelMorlFrame *frame = m_frame.get();
    for (int d = resolved.depth; d > 0 && frame; --d)
        frame = frame->parent.get();
    thread_local VelMorlValue missing; // a slot of the thread's own, which the caller may assign
    if (!frame || resolved.index < 0 || std::size_t(resolved.index) >= frame->slots.size()) {
        missing = VelMorlValue();
        return missing;
    }
    return frame->slots[std::size_t(resolved.index)];
}

// Computes one expression. Errors are not checked between the parts of a simple expression;
// operators work on undefined and the recorded error stops the code at the next check.
VelMorlValue VelMorlInterpreter::eval(VelMorlNodeId id)
{
    const VelMorlExpr &e = m_ast.expr(id);
    switch (e.kind) {
    case E::Number: return VelMorlValue(e.number);
    case E::String: return stringValue(e.str);
    case E::Boolean: return VelMorlValue(e.boolean);
    case E::Null: return VelMorlValue::null();
    case E::Identifier: return identifier(id);
    case E::Array: {
        std::vector<VelMorlValue> items;
        for (std::uint32_t item : m_ast.items(e.list))
            items.push_back(eval(item));
        return VelMorlValue::fromArray(std::move(items));
    }
    case E::Object: return scriptError("TypeError: object literals are not supported");
    case E::Function: return closure(e.function);
    case E::Member: return member(id);
    case E::Index: return index(id);
    case E::Call: return callExpression(id);
    case E::Unary: return unary(e);
    case E::Update: return update(e);
    case E::Binary:
    case E::Logical: return chain(e);
    // Just the chosen branch is evaluated, so the other one has no effects and adds no
    // dependencies.
    case E::Conditional: return velMorlToBoolean(eval(e.a)) ? eval(e.b) : eval(e.c);
    case E::Assign: return assign(e);
    case E::Sequence: {
        VelMorlValue last;
        for (std::uint32_t item : m_ast.items(e.list))
            last = eval(item);
        return last;
    }
    // The right side of a cast is not evaluated; its resolved name says which type is meant.
    case E::Cast: return velMorlCast(eval(e.a), m_unit.name(e.b));
    }
    return {};
}

// Reads a name by the kind it was resolved to. Property kinds carry the property itself, so no
// search by name is needed at run time.
VelMorlValue VelMorlInterpreter::identifier(VelMorlNodeId id)
{
    const VelMorlResolvedName &r = m_unit.name(id);
    switch (r.kind) {
    case Kind::Local: return local(r);
    case Kind::ScopeProperty: return m_ctx.property(m_ctx.scopeObject(), *r.property);
    case Kind::RootProperty: {
        VelObject *root = m_ctx.rootObject();
        return root ? m_ctx.property(root, *r.property) : scriptError("TypeError: the document root was destroyed");
    }
    case Kind::Id: {
        VelMorlContext *context = m_ctx.context();
        return VelMorlValue::fromObject(context ? context->idObject(r.depth, r.index) : nullptr);
    }
    case Kind::ScopeParent: {
        VelObject *scope = m_ctx.scopeObject();
        // The index is looked up once. The dependency makes a binding that reads parent run again
        // when the object moves to another parent.
        static const int parentChanged = VelObject::staticMetaObject.indexOfSignal("parentChanged");
        m_ctx.addDependency(scope, parentChanged);
        return VelMorlValue::fromObject(scope->parent());
    }
    case Kind::AttachedOfScope: return VelMorlValue::fromObject(m_ctx.attachedObject(m_ctx.scopeObject(), r.type));
    case Kind::Singleton: return VelMorlValue::fromObject(m_ctx.singleton(r.type));
    case Kind::Constant: return VelMorlValue(r.number);
    case Kind::Callable: return VelMorlValue::fromCallable(r.callable);
    case Kind::Undefined: return {};
    case Kind::ScopeFunction:
    case Kind::RootFunction: {
        VelObject *object = r.kind == Kind::ScopeFunction ? m_ctx.scopeObject() : m_ctx.rootObject();
        VelMorlObjectData *data = velMorlObjectData(object);
        if (!data)
            return scriptError("TypeError: no function here");
        // The context is that of the layer whose node declares the function, which may differ from
        // the running one. A declared function has no enclosing call, hence no parent frame.
        return functionValue(*data, r.document, std::uint32_t(r.index), object,
                             layerContext(object, r.document, r.node), nullptr);
    }
    // Context names are found while the code runs, so a missing one is an error only when it is
    // read.
    case Kind::ContextProperty: return m_ctx.contextName(m_ast.string(m_ast.expr(id).str));
    // These kinds have meaning in front of a dot or a call, not alone, and fall through to the
    // error.
    case Kind::ScopeMethod:
    case Kind::RootMethod:
    case Kind::Type:
    case Kind::Qualifier:
    case Kind::MathObject:
    case Kind::ConsoleObject:
    case Kind::ConsoleFunction:
    case Kind::AttachedMember:
    case Kind::None: break;
    }
    return scriptError("TypeError: " + std::string(m_ast.string(m_ast.expr(id).str)) + " cannot be used as a value");
}

VelMorlValue VelMorlInterpreter::member(VelMorlNodeId id)
{
    const VelMorlResolvedName &r = m_unit.name(id);
    // Here the whole expression was resolved to one thing, so its base is not evaluated.
    switch (r.kind) {
    case Kind::Constant: return VelMorlValue(r.number);
    case Kind::Callable: return VelMorlValue::fromCallable(r.callable);
    case Kind::Undefined: return {};
    case Kind::AttachedOfScope: return VelMorlValue::fromObject(m_ctx.attachedObject(m_ctx.scopeObject(), r.type));
    case Kind::Singleton: return VelMorlValue::fromObject(m_ctx.singleton(r.type));
    default: break;
    }
    const VelMorlExpr &e = m_ast.expr(id);
    const VelMorlValue base = eval(e.a);
    // Stopping here keeps the failure of the base as the error that is reported.
    if (m_ctx.hasError())
        return {};
    return memberOf(base, m_ast.string(e.str), r);
}

// Reads a named member of a value. A name the value does not have gives undefined; only a base of
// undefined or null is an error.
VelMorlValue VelMorlInterpreter::memberOf(const VelMorlValue &base, std::string_view name, const VelMorlResolvedName &r)
{
    using T = VelMorlValue::Type;
    switch (base.type()) {
    case T::Object: {
        VelObject *object = base.object();
        const VelMetaObject *mo = object->effectiveMetaObject();
        // Remembers the last class seen at this place in the code and its property. A miss is
        // remembered too, as null, so repeated reads from objects of one class search by name
        // once.
        if (r.cacheMetaObject != mo) {
            const int index = mo->indexOfProperty(name);
            r.cacheMetaObject = mo;
            r.cacheProperty = index >= 0 ? &mo->property(index) : nullptr;
        }
        if (r.cacheProperty)
            return m_ctx.property(object, *r.cacheProperty);
        // Properties come first: attached objects and the built-in parent are tried after the
        // class has no property of the name.
        if (r.kind == Kind::AttachedMember)
            return VelMorlValue::fromObject(m_ctx.attachedObject(object, r.type));
        if (name == "parent") {
            static const int parentChanged = VelObject::staticMetaObject.indexOfSignal("parentChanged");
            m_ctx.addDependency(object, parentChanged);
            return VelMorlValue::fromObject(object->parent());
        }
        return {};
    }
    case T::Array:
        if (name == "length")
            return VelMorlValue(double(base.array().size()));
        return {};
    case T::String:
        if (name == "length")
            return VelMorlValue(velMorlStringLength(base));
        return {};
    case T::Variant:
    case T::Color:
        if (auto field = velMorlReadValueField(base, name))
            return *field;
        return {};
    case T::Undefined:
    case T::Null:
        return scriptError("TypeError: Cannot read property " + quotedName(name) + " of " +
                           (base.isNull() ? "null" : "undefined"));
    default: return {};
    }
}

VelMorlValue VelMorlInterpreter::index(VelMorlNodeId id)
{
    const VelMorlExpr &e = m_ast.expr(id);
    const VelMorlValue base = eval(e.a);
    // Both the base and the key are evaluated before the error check, in the order they are
    // written.
    const VelMorlValue key = indexKey(eval(e.b));
    if (m_ctx.hasError())
        return {};
    if (base.isArray() && key.isNumber()) {
        const double i = key.number();
        const auto &items = base.array();
        // Negative, fractional and too large keys give undefined: with three items, 3 and 1.5 both
        // miss. The range is tested before the cast because converting an unsuitable double to an
        // integer is undefined in C++.
        if (i >= 0 && i < double(items.size()) && i == std::trunc(i))
            return items[std::size_t(i)];
        return {};
    }
    if (base.isString() && key.isNumber())
        return velMorlStringIndex(base, key.number());
    static const VelMorlResolvedName dynamic;
    const std::string name = velMorlToString(key);
    // Objects are looked up here and not through memberOf(): its cache remembers a class but no
    // name, while the names given here change from one evaluation to the next.
    if (base.isObject()) {
        const int p = base.object()->effectiveMetaObject()->indexOfProperty(name);
        return p >= 0 ? m_ctx.property(base.object(), p) : VelMorlValue();
    }
    // Other bases treat the key as a member name, so text["length"] reads like text.length.
    return memberOf(base, name, dynamic);
}

// Runs a function declared in a document, on the given object, under that document's context. The
// capture is passed along, so what the function reads counts as read by the binding that called
// it.
VelMorlValue VelMorlInterpreter::callDocumentFunction(VelObject *object, VelMorlDocumentType *document, int node,
                                                      std::uint32_t function, std::span<const VelMorlValue> args)
{
    if (!object)
        return scriptError("TypeError: Cannot call a function of null");
    std::shared_ptr<VelMorlContext> context = layerContext(object, document, node);
    VelMorlBindingContext ctx(m_ctx.engine(), document, context.get(), object, m_capture);
    const VelMorlAssignSite site{&document->url(), document->ast().functions[function].loc};
    VelMorlInterpreter inner(ctx, document->script(), site, m_capture);
    // No parent frame: a declared function sees its document's names but not the variables of its
    // caller.
    VelMorlValue result = inner.call(function, args, nullptr);
    m_ctx.takeError(ctx);
    return result;
}

VelMorlValue VelMorlInterpreter::callValue(const VelMorlValue &callee, std::span<const VelMorlValue> args)
{
    if (!callee.isFunction())
        return scriptError("TypeError: " + velMorlToString(callee) + " is not a function");
    VelMorlCallable *callable = callee.callable();
    // The kind check makes the cast valid. Going through invoke() carries the capture and the
    // error context along, which call() would drop.
    if (callable->kind() == VelMorlCallable::Kind::Document)
        return static_cast<VelMorlScriptFunction *>(callable)->invoke(args, m_capture, &m_ctx);
    return callable->call(VelMorlValue(), args);
}

// An error stops the script, whereas a warning is logged at the position of the call and the
// script goes on with the result.
VelMorlValue VelMorlInterpreter::invokeMethod(VelObject *object, int method, std::span<const VelMorlValue> args,
                                              VelMorlLocation loc)
{
    std::string error, warning;
    VelMorlValue result = velMorlInvokeMethod(object, method, args, error, &warning);
    if (!error.empty())
        m_ctx.setError(std::move(error));
    if (!warning.empty())
        velWarning(VelMorlAssignSite{m_site.url, loc, m_site.source}.locationText() + ": " + warning);
    return result;
}

// Calls a method by name on an evaluated base. What follows the switch is reached by values whose
// own methods did not include the name.
VelMorlValue VelMorlInterpreter::callMember(const VelMorlValue &base, std::string_view name,
                                            std::span<const VelMorlValue> args, VelMorlLocation loc)
{
    switch (base.type()) {
    case VelMorlValue::Type::Object: {
        VelObject *object = base.object();
        // A function written in the document is tried first and so hides a meta-object method of
        // the same name.
        if (VelMorlObjectData *data = velMorlObjectData(object)) {
            const VelMorlObjectLayer &layer = data->outermost();
            if (auto function = layer.document->findFunction(layer.node, name))
                return callDocumentFunction(object, function->document, function->node, function->index, args);
        }
        const int method = velMorlFindMethod(object->effectiveMetaObject(), name, args.size());
        if (method >= 0)
            return invokeMethod(object, method, args, loc);
        static const VelMorlResolvedName dynamic;
        const VelMorlValue value = memberOf(base, name, dynamic);
        if (value.isFunction())
            return callValue(value, args);
        return scriptError("TypeError: Property " + quotedName(name) + " of object " + velMorlObjectTypeName(*object) +
                           " is not a function");
    }
    case VelMorlValue::Type::Array: {
        const auto &items = base.array();
        if (name == "push") {
            // Items are appended one by one, so those before a refused one remain. The result is
            // the new length: two items pushed onto three give 5.
            for (const VelMorlValue &arg : args)
                if (!base.appendArrayItem(arg))
                    return scriptError(invalidArrayLength);
            return VelMorlValue(double(items.size()));
        }
        if (name == "indexOf") {
            // Compared strictly, without conversion. Without an argument nothing matches and the
            // result is -1.
            for (std::size_t i = 0; i < items.size(); ++i)
                if (!args.empty() && velMorlStrictEquals(items[i], args[0]))
                    return VelMorlValue(double(i));
            return VelMorlValue(-1.0);
        }
        if (name == "join") {
            std::string out;
            const std::string separator = args.empty() || args[0].isUndefined() ? "," : velMorlToString(args[0]);
            // Null and undefined items add no text but keep their separators: 1, null, 3 gives
            // "1,,3". The length is tested after each item, so an oversized result stops growing
            // early.
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i)
                    out += separator;
                if (!items[i].isNullOrUndefined())
                    out += velMorlToString(items[i]);
                if (out.size() > VelMorlValue::maxStringLength)
                    return scriptError(invalidStringLength);
            }
            return VelMorlValue(out);
        }
        break;
    }
    case VelMorlValue::Type::String: {
        VelMorlValue result;
        // False means that strings have no method of this name, which leaves toString below as the
        // last chance.
        if (velMorlCallStringMethod(base, name, args, result))
            return result;
        break;
    }
    case VelMorlValue::Type::Undefined:
    case VelMorlValue::Type::Null:
        return scriptError("TypeError: Cannot call method " + quotedName(name) + " of " +
                           (base.isNull() ? "null" : "undefined"));
    default: break;
    }
    if (name == "toString") {
        VelMorlValue text = velMorlToStringValue(base);
        // An undefined text here stands for a string that would be too long.
        return text.isUndefined() ? scriptError(invalidStringLength) : text;
    }
    return scriptError("TypeError: " + quotedName(name) + " is not a function");
}

// Calls what the callee was resolved to, directly where possible, so that a function called by
// name needs no function value. Otherwise the callee is evaluated first and its arguments after
// it.
VelMorlValue VelMorlInterpreter::callExpression(VelMorlNodeId id)
{
    const VelMorlExpr &e = m_ast.expr(id);
    const auto argIds = m_ast.items(e.list);
    ArgumentList args;
    const VelMorlExpr &callee = m_ast.expr(e.a);
    const VelMorlResolvedName &r = m_unit.name(e.a);
    // False if an error is pending once the arguments are evaluated; the call is then not made.
    const auto evalArgs = [&] {
        for (std::uint32_t arg : argIds)
            args.push_back(eval(arg));
        return !m_ctx.hasError();
    };

    switch (r.kind) {
    case Kind::ScopeFunction:
    case Kind::RootFunction:
        if (!evalArgs())
            return {};
        return callDocumentFunction(r.kind == Kind::ScopeFunction ? m_ctx.scopeObject() : m_ctx.rootObject(),
                                    r.document, r.node, std::uint32_t(r.index), args);
    case Kind::ScopeMethod:
    case Kind::RootMethod: {
        if (!evalArgs())
            return {};
        VelObject *object = r.kind == Kind::ScopeMethod ? m_ctx.scopeObject() : m_ctx.rootObject();
        if (!object)
            return scriptError("TypeError: the document root was destroyed");
        const std::string_view name = m_ast.string(callee.str);
        // The resolved index stands for one method of that name; the argument count may select
        // another overload. If none fits, the resolved one is used.
        const int method = velMorlFindMethod(object->effectiveMetaObject(), name, args.size());
        return invokeMethod(object, method < 0 ? r.index : method, args, e.loc);
    }
    case Kind::Callable:
        if (!evalArgs())
            return {};
        return r.callable->call(VelMorlValue(), args);
    case Kind::ConsoleFunction:
        if (!evalArgs())
            return {};
        velMorlConsoleMessage(r.index, args);
        return {};
    default: break;
    }
    // The base is evaluated once and kept as the object of the call. Evaluating the whole member
    // first would lose it.
    if (callee.kind == E::Member && r.kind == Kind::None) {
        const VelMorlValue base = eval(callee.a);
        if (m_ctx.hasError() || !evalArgs())
            return {};
        return callMember(base, m_ast.string(callee.str), args, e.loc);
    }
    const VelMorlValue function = eval(e.a);
    if (m_ctx.hasError() || !evalArgs())
        return {};
    return callValue(function, args);
}

// Makes the value of a function expression, closing over the current frame. That frame is part of
// its identity, so a function expression inside a loop gives the same callable on each turn.
VelMorlValue VelMorlInterpreter::closure(std::uint32_t function)
{
    VelObject *scope = m_ctx.scopeObject();
    VelMorlObjectData *data = velMorlObjectData(scope);
    // The function number is an index into this unit, so the unit must be the document's own
    // script, and the object must have engine data to keep the callable.
    if (!data || !m_ctx.document() || &m_ctx.document()->script() != &m_unit)
        return scriptError("TypeError: functions can only be declared in documents");
    std::shared_ptr<VelMorlContext> context;
    // The binding context holds a plain pointer, while a callable needs shared ownership; the
    // layer with the same context supplies it.
    for (const VelMorlObjectLayer &layer : data->layers)
        if (layer.context.get() == m_ctx.context())
            context = layer.context;
    return functionValue(*data, m_ctx.document(), function, scope, std::move(context), m_frame);
}

namespace {

// An operation's result as a value; one without an evaluation gives none.
VelMorlValue operationValue(double d, bool &) { return VelMorlValue(d); }
// Script numbers are doubles, which hold 32-bit integers exactly. Separate overloads keep the sign
// right: the same bits are -1 when signed and 4294967295 when unsigned.
VelMorlValue operationValue(std::int32_t i, bool &) { return VelMorlValue(double(i)); }
VelMorlValue operationValue(std::uint32_t i, bool &) { return VelMorlValue(double(i)); }
VelMorlValue operationValue(bool b, bool &) { return VelMorlValue(b); }
VelMorlValue operationValue(std::string_view text, bool &) { return VelMorlValue(text); }
VelMorlValue operationValue(VelMorlValue value, bool &) { return value; }
// Chosen by overload for operators listed without an operation; the flag lets the caller tell this
// from a real undefined result.
VelMorlValue operationValue(VelMorlNoOperation, bool &supported)
{
    supported = false;
    return {};
}

VelMorlValue applyUnary(Op op, const VelMorlValue &v, bool &supported)
{
    supported = true;
    switch (op) {
// The operator list is expanded with this definition into one case per operator of the wanted
// kind, so a new operator is added in the list and not here.
#define VEL_MORL_OP(name, text, precedence, kind, operation) \
    case Op::name: return operationValue(operation(v), supported);
        VEL_MORL_OPERATORS(VEL_MORL_ONLY_Unary)
#undef VEL_MORL_OP
    default: supported = false; return {};
    }
}

VelMorlValue applyBinary(Op op, const VelMorlValue &a, const VelMorlValue &b, bool &supported)
{
    supported = true;
    switch (op) {
#define VEL_MORL_OP(name, text, precedence, kind, operation) \
    case Op::name: return operationValue(operation(a, b), supported);
        VEL_MORL_OPERATORS(VEL_MORL_ONLY_Binary)
#undef VEL_MORL_OP
    default: supported = false; return {};
    }
}

// Whether a logical operator's left operand is its result.
bool keepsLeft(Op op, const VelMorlValue &left)
{
    switch (op) {
#define VEL_MORL_OP(name, text, precedence, kind, operation) \
    case Op::name: return operation(left);
        VEL_MORL_OPERATORS(VEL_MORL_ONLY_Logical)
#undef VEL_MORL_OP
    default: return true;
    }
}

// Works on a number already converted, for the increment and decrement forms.
double applyUpdate(Op op, double old)
{
    switch (op) {
#define VEL_MORL_OP(name, text, precedence, kind, operation) \
    case Op::name: return operation(old);
        VEL_MORL_OPERATORS(VEL_MORL_ONLY_Update)
#undef VEL_MORL_OP
    default: return old;
    }
}

} // namespace

VelMorlValue VelMorlInterpreter::unary(const VelMorlExpr &e)
{
    const VelMorlValue v = eval(e.a);
    bool supported = true;
    VelMorlValue result = applyUnary(e.op, v, supported);
    if (!supported)
        return scriptError("TypeError: unsupported operator");
    return result;
}

// One link of an operator chain, given its left operand's value. Inlined into both walks: a call of its own
// cost two-term expressions, the commonest, a tenth of their time.
[[gnu::always_inline]] inline VelMorlValue VelMorlInterpreter::link(const VelMorlExpr &e, const VelMorlValue &left)
{
    // The right operand is evaluated only if the left one does not settle the result, so its
    // effects and dependencies are skipped otherwise.
    if (e.kind == E::Logical)
        return keepsLeft(e.op, left) ? left : eval(e.b);
    const VelMorlValue b = eval(e.b);
    bool supported = true;
    VelMorlValue result = applyBinary(e.op, left, b, supported);
    if (!supported) [[unlikely]]
        return scriptError("TypeError: unsupported operator");
    // An addition gives undefined only when the joined string would be too long, so that result is
    // turned into the error.
    if (result.isUndefined() && e.op == Op::Add) [[unlikely]]
        return scriptError(invalidStringLength);
    return result;
}

VelMorlValue VelMorlInterpreter::chain(const VelMorlExpr &top)
{
    // With a plain left operand there is one link and no list is needed. A left operand that is
    // itself a link goes to the loop.
    if (velMorlIsChainLink(m_ast.expr(top.a).kind)) [[unlikely]]
        return longChain(top);
    return link(top, eval(top.a));
}

// An operator chain's left spine is walked in a loop, so that its length costs no stack.
VelMorlValue VelMorlInterpreter::longChain(const VelMorlExpr &top)
{
    // Links are collected from the outermost inwards. For 10 - 2 - 3 the list holds the link with
    // 3, then the link with 2.
    VelMorlInlineVector<const VelMorlExpr *, 16> spine;
    spine.push_back(&top);
    const VelMorlExpr *left = &m_ast.expr(top.a);
    for (; velMorlIsChainLink(left->kind); left = &m_ast.expr(left->a))
        spine.push_back(left);
    // Starts from the innermost left operand and applies the links backwards: 10, then 10 - 2 = 8,
    // then 8 - 3 = 5.
    VelMorlValue value = eval(spine.back()->a);
    for (std::size_t i = spine.size(); i-- > 0;)
        value = link(*spine.begin()[i], value);
    return value;
}

// Finds what an assignment writes to, without writing. On failure the error is set and the
// reference may be left empty, so callers check hasError() before they use it.
VelMorlInterpreter::Reference VelMorlInterpreter::reference(VelMorlNodeId id)
{
    Reference ref;
    const VelMorlExpr &e = m_ast.expr(id);
    const VelMorlResolvedName &r = m_unit.name(id);
    if (e.kind == E::Identifier) {
        switch (r.kind) {
        case Kind::Local:
            ref.kind = Reference::Kind::Local;
            // The address stays good while the right side runs, because a frame's slots are sized
            // once, when the frame is made.
            ref.slot = &local(r);
            return ref;
        case Kind::ScopeProperty:
        case Kind::RootProperty:
            ref.kind = Reference::Kind::Property;
            ref.object = r.kind == Kind::ScopeProperty ? m_ctx.scopeObject() : m_ctx.rootObject();
            ref.property = r.property;
            return ref;
        default: scriptError("TypeError: Invalid assignment to " + std::string(m_ast.string(e.str))); return ref;
        }
    }
    if (e.kind == E::Member) {
        const VelMorlValue base = eval(e.a);
        if (m_ctx.hasError())
            return ref;
        const std::string_view name = m_ast.string(e.str);
        if (base.isObject()) {
            const int p = base.object()->effectiveMetaObject()->indexOfProperty(name);
            // Unlike a read, which gives undefined, a write to an unknown property is an error.
            if (p < 0) {
                scriptError("TypeError: Cannot assign to non-existent property " + quotedName(name));
                return ref;
            }
            ref.kind = Reference::Kind::Property;
            ref.object = base.object();
            ref.property = &base.object()->effectiveMetaObject()->property(p);
            return ref;
        }
        // A field of a value type cannot be written alone, so the reference names the property
        // holding the whole value, plus the field. A value held in a local variable is refused,
        // and so is a field within a field.
        if (velMorlValueTypeHasField(velMorlValueTypeOf(base), name)) {
            Reference whole = reference(e.a);
            if (whole.kind == Reference::Kind::Property && whole.field.empty()) {
                whole.field = std::string(name);
                return whole;
            }
        }
        scriptError("TypeError: Cannot assign to property " + quotedName(name) + " of " + velMorlValueTypeName(base));
        return ref;
    }
    // Indexing works as a target for arrays only; an object property must be assigned with a dot.
    if (e.kind == E::Index) {
        const VelMorlValue base = eval(e.a);
        const VelMorlValue key = indexKey(eval(e.b));
        // Array indices run up to 2^32 - 2.
        if (base.isArray() && key.isNumber() && key.number() >= 0 && key.number() < 4294967295.0 &&
            key.number() == std::trunc(key.number())) {
            ref.kind = Reference::Kind::Array;
            ref.array = base;
            ref.index = std::size_t(key.number());
            return ref;
        }
    }
    scriptError("TypeError: Invalid assignment target");
    return ref;
}

// Gives the current value for compound assignments and updates. Properties are read through the
// context, so such a read is tracked like others.
VelMorlValue VelMorlInterpreter::read(const Reference &ref)
{
    switch (ref.kind) {
    case Reference::Kind::Local: return *ref.slot;
    case Reference::Kind::Property: {
        if (!ref.object)
            return {};
        const VelMorlValue whole = m_ctx.property(ref.object, *ref.property);
        if (ref.field.empty())
            return whole;
        static const VelMorlResolvedName dynamic;
        return memberOf(whole, ref.field, dynamic);
    }
    case Reference::Kind::Array:
        // An index past the end reads as undefined, as index() does.
        return ref.index < ref.array.array().size() ? ref.array.array()[ref.index] : VelMorlValue();
    case Reference::Kind::None: break;
    }
    return {};
}

void VelMorlInterpreter::write(const Reference &ref, const VelMorlValue &value)
{
    switch (ref.kind) {
    case Reference::Kind::Local: *ref.slot = value; return;
    case Reference::Kind::Property: {
        if (!ref.object) {
            scriptError("TypeError: the object was destroyed");
            return;
        }
        std::string error;
        // A refusal may come without a text, and then no script error is raised.
        if (!velMorlScriptAssign(ref.object, *ref.property, ref.field, value, m_site, error) && !error.empty())
            scriptError(std::move(error));
        return;
    }
    case Reference::Kind::Array:
        // Writing may lengthen the array; a refused index is reported as an invalid length.
        if (!ref.array.setArrayItem(ref.index, value))
            scriptError(invalidArrayLength);
        return;
    case Reference::Kind::None: return;
    }
}

// The target is found before the right side is evaluated, and the result of the expression is the
// assigned value, so assignments can be chained.
VelMorlValue VelMorlInterpreter::assign(const VelMorlExpr &e)
{
    const Reference ref = reference(e.a);
    if (m_ctx.hasError())
        return {};
    VelMorlValue value;
    if (e.op == Op::None) {
        value = eval(e.b);
    } else if (velMorlOpInfo(e.op).kind == VelMorlOpKind::Logical) {
        const VelMorlValue current = read(ref);
        // Nothing is written when the current value is kept, so a binding on the property also
        // survives.
        if (keepsLeft(e.op, current))
            return current;
        value = eval(e.b);
    } else {
        // Read before the operand is evaluated: in x += f() the old x counts even if f() changes
        // it.
        const VelMorlValue current = read(ref);
        const VelMorlValue operand = eval(e.b);
        bool supported = true;
        value = applyBinary(e.op, current, operand, supported);
        if (!supported)
            return scriptError("TypeError: unsupported operator");
        if (value.isUndefined() && e.op == Op::Add)
            return scriptError(invalidStringLength);
    }
    // A failed right side must leave the target untouched.
    if (m_ctx.hasError())
        return {};
    write(ref, value);
    return value;
}

// The old value is converted to a number first and that number is the postfix result. With x at 4
// both forms store 5, but ++x yields 5 and x++ yields 4.
VelMorlValue VelMorlInterpreter::update(const VelMorlExpr &e)
{
    const Reference ref = reference(e.a);
    if (m_ctx.hasError())
        return {};
    const double old = velMorlToNumber(read(ref));
    const double now = applyUpdate(e.op, old);
    write(ref, VelMorlValue(now));
    return VelMorlValue(e.prefix ? now : old);
}

// Runs one statement and tells the enclosing ones how to go on. Break and Continue travel up to
// the nearest loop, and Return up to the function, with its value in m_returnValue.
VelMorlInterpreter::Flow VelMorlInterpreter::exec(VelMorlNodeId id)
{
    // Absent parts, such as a missing else, count as empty statements. After an error nothing more
    // runs.
    if (id == VelMorlNoIndex || m_ctx.hasError())
        return Flow::Normal;
    const VelMorlStmt &s = m_ast.stmt(id);
    switch (s.kind) {
    case VelMorlStmtKind::Block:
        for (std::uint32_t item : m_ast.items(s.list)) {
            const Flow flow = exec(item);
            if (m_ctx.hasError()) {
                // At the innermost statement that failed: an enclosing one finds the error located already.
                m_ctx.locateError(m_ctx.document(), m_ast.stmt(item).loc);
                return Flow::Return;
            }
            if (flow != Flow::Normal)
                return flow;
        }
        return Flow::Normal;
    case VelMorlStmtKind::Var: {
        const auto items = m_ast.items(s.list);
        // Items come in pairs of a name and its initial value, so let a = 1, b has four items, the
        // last of them marking no value. A let without a value is cleared each time it is reached,
        // so a loop body starts afresh.
        for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
            // A var without a value keeps what it holds: it names the function's one variable.
            if (items[i + 1] != VelMorlNoIndex)
                local(m_unit.name(items[i])) = eval(items[i + 1]);
            else if (s.declKind != VelMorlDeclKind::Var)
                local(m_unit.name(items[i])) = VelMorlValue();
        }
        return Flow::Normal;
    }
    case VelMorlStmtKind::Expression: eval(s.a); return Flow::Normal;
    case VelMorlStmtKind::If:
        if (velMorlToBoolean(eval(s.a)))
            return exec(s.b);
        return exec(s.c);
    case VelMorlStmtKind::For:
    case VelMorlStmtKind::While: {
        const bool isFor = s.kind == VelMorlStmtKind::For;
        if (isFor)
            exec(s.a);
        // The two loops store their parts differently: For has start, test, step and body in a to
        // d, While has test and body in a and b.
        const VelMorlNodeId test = isFor ? s.b : s.a;
        const VelMorlNodeId body = isFor ? s.d : s.b;
        for (;;) {
            // Charged before the test, so even an empty loop without a test ends when the budget
            // is spent.
            if (!spendStep()) {
                scriptError(budgetSpent);
                return Flow::Return;
            }
            // A loop that makes cycles of arrays would hold them all until the evaluation ends.
            VelMorlValue::collectCycles(4096);
            // Leaving with Normal after an error is enough: the enclosing block sees the error and
            // stops. A loop without a test runs until something leaves it.
            if (m_ctx.hasError() || (test != VelMorlNoIndex && !velMorlToBoolean(eval(test))))
                break;
            const Flow flow = exec(body);
            if (flow == Flow::Return)
                return flow;
            if (flow == Flow::Break)
                break;
            // Continue arrives here as well, so the step still runs and the loop moves on.
            if (isFor && s.c != VelMorlNoIndex)
                eval(s.c);
        }
        return Flow::Normal;
    }
    case VelMorlStmtKind::Return:
        // A return without a value stores undefined, replacing whatever was there.
        m_returnValue = s.a == VelMorlNoIndex ? VelMorlValue() : eval(s.a);
        return Flow::Return;
    case VelMorlStmtKind::Break: return Flow::Break;
    case VelMorlStmtKind::Continue: return Flow::Continue;
    case VelMorlStmtKind::Empty: return Flow::Normal;
    }
    return Flow::Normal;
}
