#pragma once

struct VelMorlBinding;
struct VelMorlScriptUnit;

// Whether a binding reads the same properties at every evaluation, whatever their values: an expression
// that reads only properties of the binding's own object, calls only built-in functions and writes nothing,
// where each property read on a path that an evaluation may skip is also read on every path. Such a binding
// keeps the connections of its first evaluation and need not record its reads again.
bool velMorlReadsAreFixed(const VelMorlScriptUnit &unit, const VelMorlBinding &binding);
