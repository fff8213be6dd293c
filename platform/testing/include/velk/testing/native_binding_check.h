#pragma once

#include <string>
#include <vector>

#include <velk/global.h>

class VelObject;

// The outcome of velMorlCheckNativeBindings.
struct VelMorlNativeBindingCheck
{
    int checked = 0;                     // bindings evaluated both ways
    std::vector<std::string> mismatches; // one line per binding whose two evaluations disagree
};

// For tests of documents: evaluates every binding that has a native function, of every object in the tree
// from root down that an engine created, once by its native function and once by the interpreter, in the
// same state and with the same binding context, and compares what the binding would assign (the value with
// its type, or undefined), the pending error, and the set of properties read. Nothing is assigned.
// A mismatch reads "URL:LINE:COLUMN: NAME: native ..., interpreted ...".
VelMorlNativeBindingCheck velMorlCheckNativeBindings(VelObject *root);
