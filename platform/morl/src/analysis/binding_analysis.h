#pragma once

class VelMorlValue;
struct VelMorlBinding;
struct VelMorlScriptUnit;

// What the engine learns of a binding's code once per document, for every instance to use.

// Whether a binding reads the same properties at every evaluation, whatever their values: an expression
// that reads only properties of the binding's own object, calls only built-in functions and writes nothing,
// where each property read on a path that an evaluation may skip is also read on every path. Such a binding
// keeps the connections of its first evaluation and need not record its reads again.
bool velMorlReadsAreFixed(const VelMorlScriptUnit &unit, const VelMorlBinding &binding);

// The value of a binding that is a literal (a number, negated or not, a string, a boolean or null);
// undefined for any other binding.
VelMorlValue velMorlLiteralValue(const VelMorlScriptUnit &unit, const VelMorlBinding &binding);
