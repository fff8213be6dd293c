/*
 * Calls a binding's native function with result memory of the right type and turns what it wrote
 * into a script value. The undefined mark on the context takes precedence over the memory, and it
 * is read only after the call because the function sets it while running.
 */
#include "script/native_invocation.h"

#include <velk/variant.h>
#include <velk/morl/binding_context.h>
#include <velk/morl/compiled_unit_hook.h>

namespace {

template <typename T>
VelMorlValue invokeTyped(const VelMorlPrivate::NativeBindingEntry &entry, VelMorlBindingContext &ctx)
{
    T result{};
    entry.invoker(&ctx, &result);
    return ctx.isUndefined() ? VelMorlValue() : VelMorlValue(result);
}

} // namespace

VelMorlValue velMorlInvokeNative(const VelMorlPrivate::NativeBindingEntry &entry, VelMorlBindingContext &ctx)
{
    switch (entry.returnType.id()) {
    case VelMetaType::Double: return invokeTyped<double>(entry, ctx);
    case VelMetaType::Int: return invokeTyped<int>(entry, ctx);
    case VelMetaType::Bool: return invokeTyped<bool>(entry, ctx);
    case VelMetaType::Variant: {
        VelMorlValue value;
        // Lets the function hand over a script value without a detour through a variant. The slot
        // is cleared after the call because value is a local that the context must not point to
        // any longer.
        ctx.setValueResult(&value);
        VelVariant result;
        entry.invoker(&ctx, &result);
        ctx.setValueResult(nullptr);
        if (ctx.isUndefined())
            return VelMorlValue();
        return ctx.valueResultStored() ? value : VelMorlValue::fromVariant(result);
    }
    default: {
        VelVariant result(entry.returnType, nullptr);
        entry.invoker(&ctx, result.data());
        return ctx.isUndefined() ? VelMorlValue() : VelMorlValue::fromVariant(result);
    }
    }
}
