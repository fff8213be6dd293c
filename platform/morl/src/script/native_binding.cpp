/*
 * Evaluates names, members, indexes and casts on behalf of a binding's native code. The lookups
 * start from how the document resolved the expression, settle the common kinds through the binding
 * context, and hand the rest to velMorlNativeEvaluate, which runs the interpreter on the same
 * expression node. Failures are kept in the context instead of being returned, so the member and
 * index steps first ask it for an error.
 */
#include <velk/morl/native_binding.h>

#include <limits>
#include <string>

#include <velk/metaobject.h>
#include <velk/metatype.h>
#include <velk/object.h>
#include <velk/variant.h>
#include <velk/morl/dependency_capture.h>
#include <velk/morl/script_ops.h>

#include "analysis/document_type.h"
#include "runtime/object_data.h"
#include "runtime/runtime_context.h"
#include "script/interpreter.h"
#include "script/method_call.h"
#include "script/type_cast.h"

// The fast paths below take the interpreter's own steps for the commonest resolutions (VelMorlInterpreter's
// identifier() and member()); every other case is the interpreter's.

using Kind = VelMorlResolvedName::Kind;

namespace {

// Gives a reference to the document's own entry, not a copy: velMorlNativeMember relies on that to
// keep its cache there between calls.
const VelMorlResolvedName &resolution(VelMorlBindingContext &ctx, VelMorlNodeId expr)
{
    return ctx.document()->script().name(expr);
}

} // namespace

VelMorlValue velMorlNativeName(VelMorlBindingContext &ctx, VelMorlNodeId expr)
{
    const VelMorlResolvedName &r = resolution(ctx, expr);
    switch (r.kind) {
    case Kind::ScopeProperty: return ctx.property(ctx.scopeObject(), *r.property);
    case Kind::RootProperty:
        // Without a root object the switch is left and the interpreter decides the outcome.
        if (VelObject *root = ctx.rootObject())
            return ctx.property(root, *r.property);
        break;
    case Kind::Id: {
        const VelMorlContext *context = ctx.context();
        return VelMorlValue::fromObject(context ? context->idObject(r.depth, r.index) : nullptr);
    }
    case Kind::AttachedOfScope: return VelMorlValue::fromObject(ctx.attachedObject(ctx.scopeObject(), r.type));
    case Kind::Singleton: return VelMorlValue::fromObject(ctx.singleton(r.type));
    case Kind::Constant: return VelMorlValue(r.number);
    case Kind::Undefined: return {};
    case Kind::ContextProperty: {
        const VelMorlDocument &ast = ctx.document()->ast();
        return ctx.contextName(ast.string(ast.expr(expr).str));
    }
    default: break;
    }
    return velMorlNativeEvaluate(ctx, expr);
}

namespace {

// Kept out of line and marked cold so that building the message adds nothing to the readers'
// normal path. It is reached when the resolution no longer fits the property type that the native
// code reads.
[[gnu::cold, gnu::noinline]] void outOfStep(VelMorlBindingContext &ctx, VelMorlNodeId expr, int type)
{
    const VelMorlDocument &ast = ctx.document()->ast();
    ctx.setError("native code out of step with the document: " + std::string(ast.string(ast.expr(expr).str)) +
                 " is not the object's own " + VelMetaType(type).name() + " property");
}

// The binding's object's own property of one of the types, or null after setting the error.
const VelMetaProperty *ownProperty(VelMorlBindingContext &ctx, VelMorlNodeId expr, int type, int otherType)
{
    const VelMorlResolvedName &r = resolution(ctx, expr);
    // Both the kind and the type have to match, because the callers give readInto the address of a
    // plain double, int or bool, and a property of another type would not fit that memory.
    if (r.kind == Kind::ScopeProperty && (r.property->typeId() == type || r.property->typeId() == otherType))
        return r.property;
    outOfStep(ctx, expr, type);
    return nullptr;
}

} // namespace

// Reads the scope object's own property as a number, or gives NaN once ownProperty has set the
// error. The value is read into a local of the property's exact type and widened afterwards: an
// int property holding 7 fills an int and is returned as 7.0.
double velMorlNativeNumberByResolution(VelMorlBindingContext &ctx, VelMorlNodeId expr)
{
    const VelMetaProperty *p = ownProperty(ctx, expr, VelMetaType::Double, VelMetaType::Int);
    if (!p)
        return std::numeric_limits<double>::quiet_NaN();
    VelObject *scope = ctx.scopeObject();
    if (p->typeId() == VelMetaType::Int) {
        int i = 0;
        ctx.readInto(scope, *p, &i);
        return i;
    }
    double d = 0;
    ctx.readInto(scope, *p, &d);
    return d;
}

bool velMorlNativeBooleanByResolution(VelMorlBindingContext &ctx, VelMorlNodeId expr)
{
    // Bool is passed twice because no second type is accepted here.
    const VelMetaProperty *p = ownProperty(ctx, expr, VelMetaType::Bool, VelMetaType::Bool);
    if (!p)
        return false;
    bool b = false;
    ctx.readInto(ctx.scopeObject(), *p, &b);
    return b;
}

// Settles a member expression whose resolution alone determines the value, with no base object
// needed. On false, value is left as it was.
bool velMorlNativeResolvedMember(VelMorlBindingContext &ctx, VelMorlNodeId expr, VelMorlValue &value)
{
    const VelMorlResolvedName &r = resolution(ctx, expr);
    switch (r.kind) {
    case Kind::Constant: value = VelMorlValue(r.number); return true;
    case Kind::Callable: value = VelMorlValue::fromCallable(r.callable); return true;
    case Kind::Undefined: value = VelMorlValue(); return true;
    case Kind::AttachedOfScope:
        value = VelMorlValue::fromObject(ctx.attachedObject(ctx.scopeObject(), r.type));
        return true;
    case Kind::Singleton: value = VelMorlValue::fromObject(ctx.singleton(r.type)); return true;
    default: return false;
    }
}

// The cache is the interpreter's own (memberOf), which lives as long as the document's resolution.
VelMorlValue velMorlNativeMember(VelMorlBindingContext &ctx, VelMorlNodeId expr, const VelMorlValue &base)
{
    // Once the context holds an error, nothing more is read and the interpreter is not started, so
    // undefined passes through the rest of the expression.
    if (ctx.hasError())
        return {};
    if (base.isObject()) {
        const VelMorlResolvedName &r = resolution(ctx, expr);
        VelObject *object = base.object();
        const VelMetaObject *mo = object->effectiveMetaObject();
        // A cache of one entry, keyed by the meta object. Repeated reads from objects with the
        // same meta object skip the search by name, and an object with another one replaces the
        // entry. A name that is not found is cached as null, so the failed search is not repeated
        // either.
        if (r.cacheMetaObject != mo) {
            const VelMorlDocument &ast = ctx.document()->ast();
            const int index = mo->indexOfProperty(ast.string(ast.expr(expr).str));
            r.cacheMetaObject = mo;
            r.cacheProperty = index >= 0 ? &mo->property(index) : nullptr;
        }
        if (r.cacheProperty)
            return ctx.property(object, *r.cacheProperty);
    }
    // The interpreter receives only the expression node, not the base computed by the caller, so
    // it works out the whole expression from its start.
    return velMorlNativeEvaluate(ctx, expr);
}

VelMorlValue velMorlNativeIndex(VelMorlBindingContext &ctx, VelMorlNodeId expr, const VelMorlValue &base,
                                const VelMorlValue &key)
{
    if (ctx.hasError())
        return {};
    // A number is looked up by its text, so key 3 asks for a property named "3". Other kinds of
    // key, and names that are not properties, go on to the interpreter.
    if (base.isObject() && (key.isString() || key.isNumber())) {
        VelObject *object = base.object();
        if (const int p = object->effectiveMetaObject()->indexOfProperty(velMorlToString(key)); p >= 0)
            return ctx.property(object, p);
    }
    return velMorlNativeEvaluate(ctx, expr);
}

// Tells whether the callee resolved to this very callable. The comparison is by address, so
// another callable of the same name does not count.
bool velMorlNativeIsCallable(VelMorlBindingContext &ctx, VelMorlNodeId callee, const VelMorlCallable *callable)
{
    const VelMorlResolvedName &r = resolution(ctx, callee);
    return r.kind == Kind::Callable && r.callable == callable;
}

bool velMorlNativeIsMemberCall(VelMorlBindingContext &ctx, VelMorlNodeId callee)
{
    // A callee that resolved to some kind already has its meaning from the document; only one
    // without a resolution is treated as a call on a base object.
    return resolution(ctx, callee).kind == Kind::None;
}

// As VelMorlInterpreter::callMember chooses: a function that a document declares on the object comes first. A
// method with enumeration parameters is left to the interpreter, which warns of an argument it refuses where
// the call stands.
bool velMorlNativeHasMethod(const VelMorlValue &base, std::string_view name, std::size_t argumentCount)
{
    if (!base.isObject())
        return false;
    VelObject *object = base.object();
    if (VelMorlObjectData *data = velMorlObjectData(object)) {
        // The name alone decides here: a declared function hides the method even if it takes
        // another number of arguments.
        const VelMorlObjectLayer &layer = data->outermost();
        if (layer.document->findFunction(layer.node, name))
            return false;
    }
    const VelMetaObject *metaObject = object->effectiveMetaObject();
    // A method with a different parameter count is accepted too when none fits exactly, since
    // velMorlFindMethod then falls back on the name.
    const int method = velMorlFindMethod(metaObject, name, argumentCount);
    return method >= 0 && !metaObject->method(method).hasEnumerationParameters();
}

// Runs the interpreter on one expression in the binding's own context. The site built from the
// document's URL and the expression's location tells the interpreter where the code stands.
VelMorlValue velMorlNativeEvaluate(VelMorlBindingContext &ctx, VelMorlNodeId expr)
{
    VelMorlDocumentType &document = *ctx.document();
    // The context keeps its capture to itself; what the interpreter hands to the functions it calls is
    // collected here and passed on.
    std::vector<VelMorlDependency> reads;
    // reads is declared before the capture that refers to it, so it is destroyed after it.
    VelMorlDependencyCapture capture(reads);
    const VelMorlAssignSite site{&document.url(), document.ast().expr(expr).loc};
    VelMorlInterpreter interpreter(ctx, document.script(), site, &capture);
    VelMorlValue value = interpreter.runCode(expr, VelMorlNoIndex, VelMorlCodeFrame(), {}, false);
    // Passed on whether or not the run set an error, so the binding also depends on what was read
    // before a failure.
    for (const VelMorlDependency &read : reads)
        ctx.addDependency(read.object, read.signal);
    return value;
}

// Stores a binding's result in one of three ways. Undefined only marks the context and leaves
// result untouched; a value the context takes goes into the slot set by setValueResult; otherwise
// it is converted into result, which must point to a VelVariant. The Variant case of
// velMorlInvokeNative reads these back in the same order.
void velMorlNativeStore(VelMorlBindingContext &ctx, void *result, VelMorlValue value)
{
    if (value.isUndefined())
        ctx.markUndefined();
    else if (!ctx.storeValueResult(std::move(value)))
        *static_cast<VelVariant *>(result) = value.toVariant(VelMetaType::Variant);
}

// The target type comes from the resolution of the cast's operand b, not from that of the cast
// expression itself.
VelMorlValue velMorlNativeCast(VelMorlBindingContext &ctx, VelMorlNodeId expr, const VelMorlValue &value)
{
    return velMorlCast(value, resolution(ctx, ctx.document()->ast().expr(expr).b));
}
