#pragma once

#include <cstddef>
#include <string_view>

#include <velk/global.h>
#include <velk/metaobject.h>
#include <velk/metatype.h>
#include <velk/morl/ast.h>
#include <velk/morl/binding_context.h>
#include <velk/morl/script_ops.h>
#include <velk/morl/script_ops_math.h>
#include <velk/morl/value.h>

// What the native binding functions that morlc generates call besides the shared value operations. Names and
// members are read as the interpreter reads them: through the engine's resolution of the document's names
// (expressions are addressed by their id in the document, which the compiled unit keeps), tracked through the
// binding context. What the generator leaves to the interpreter, it evaluates through it.

// The value of an identifier expression.
VEL_EXPORT VelMorlValue velMorlNativeName(VelMorlBindingContext &ctx, VelMorlNodeId expr);

// The value of an identifier that names a number (real or int) or a bool property that the binding's object
// declares, as the engine always resolves such a name. Should the engine's resolution say otherwise, the
// error is set and the value is NaN or false. The commonest case is read inline; the rest through the
// resolution.
VEL_EXPORT double velMorlNativeNumberByResolution(VelMorlBindingContext &ctx, VelMorlNodeId expr);
VEL_EXPORT bool velMorlNativeBooleanByResolution(VelMorlBindingContext &ctx, VelMorlNodeId expr);

inline double velMorlNativeNumber(VelMorlBindingContext &ctx, VelMorlNodeId expr)
{
    const VelMetaProperty *p = ctx.scopeProperty(expr);
    if (!p || p->typeId() != VelMetaType::Double) [[unlikely]]
        return velMorlNativeNumberByResolution(ctx, expr);
    double d = 0;
    ctx.readInto(ctx.scopeObject(), *p, &d);
    return d;
}

inline bool velMorlNativeBoolean(VelMorlBindingContext &ctx, VelMorlNodeId expr)
{
    const VelMetaProperty *p = ctx.scopeProperty(expr);
    if (!p || p->typeId() != VelMetaType::Bool) [[unlikely]]
        return velMorlNativeBooleanByResolution(ctx, expr);
    bool b = false;
    ctx.readInto(ctx.scopeObject(), *p, &b);
    return b;
}

// A member expression that the document's names decide without reading its object (an enumeration key, a Math
// constant, an attached object of the binding's object): true, with its value.
VEL_EXPORT bool velMorlNativeResolvedMember(VelMorlBindingContext &ctx, VelMorlNodeId expr, VelMorlValue &value);

// The value of member expression expr given the value of its object expression, which must be free of side
// effects: unless it finds a property of an object, it leaves the whole expression to the interpreter, which
// evaluates the object expression again. Undefined when an error is pending. The property found is kept with
// the expression's resolution, for the next object of the same class.
VEL_EXPORT VelMorlValue velMorlNativeMember(VelMorlBindingContext &ctx, VelMorlNodeId expr, const VelMorlValue &base);

// The value of index expression expr (`a[b]`) given the values of its object and key expressions, both free
// of side effects: a property of an object named by a string or number key is read here, as a member would be;
// anything else is left to the interpreter, which evaluates both again. Undefined when an error is pending.
VEL_EXPORT VelMorlValue velMorlNativeIndex(VelMorlBindingContext &ctx, VelMorlNodeId expr, const VelMorlValue &base,
                                           const VelMorlValue &key);

// Whether the callee expression of a call stands for callable (a Math function, say).
VEL_EXPORT bool velMorlNativeIsCallable(VelMorlBindingContext &ctx, VelMorlNodeId callee,
                                        const VelMorlCallable *callable);

// Whether the interpreter leaves the callee of a call, a member expression, to run time (it is no Math
// function, say): it then calls a method of the object that the callee's object gives.
VEL_EXPORT bool velMorlNativeIsMemberCall(VelMorlBindingContext &ctx, VelMorlNodeId callee);

// Whether the interpreter makes such a call by VelMorlBindingContext::callMethod: base is an object without a
// document function of the name, whose class has a method (or signal) of the name without enumeration
// parameters.
VEL_EXPORT bool velMorlNativeHasMethod(const VelMorlValue &base, std::string_view name, std::size_t argumentCount);

// The value of cast expression expr (`a as T`) given the value of its operand.
VEL_EXPORT VelMorlValue velMorlNativeCast(VelMorlBindingContext &ctx, VelMorlNodeId expr, const VelMorlValue &value);

// The value of any expression of the binding's document, as the interpreter computes it.
VEL_EXPORT VelMorlValue velMorlNativeEvaluate(VelMorlBindingContext &ctx, VelMorlNodeId expr);

// Hands a result over as an entry with the variant return type does: undefined marks the result undefined.
VEL_EXPORT void velMorlNativeStore(VelMorlBindingContext &ctx, void *result, VelMorlValue value);
