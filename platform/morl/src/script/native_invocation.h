#pragma once

#include <velk/morl/value.h>

class VelMorlBindingContext;
namespace VelMorlPrivate {
struct NativeBindingEntry;
}

// Runs a binding's native function and gives its result as a value: undefined when the function marked it so.
// Numbers and booleans are stored straight into a local; any other return type through a variant of it.
VelMorlValue velMorlInvokeNative(const VelMorlPrivate::NativeBindingEntry &entry, VelMorlBindingContext &ctx);
