#pragma once

#include <velk/morl/value.h>

struct VelMorlResolvedName;

// `value as T`, with T's resolved name: the object itself when it is an instance of T (its class inherits
// T's, or, for a type that a document defines, the object was made from that document or from one whose root
// is of that type), else null; any value that is no object gives null.
VelMorlValue velMorlCast(const VelMorlValue &value, const VelMorlResolvedName &type);
