/*
 * Compares the native and the interpreted evaluation of the bindings in an object tree and gathers
 * a line for each disagreement. The walk visits an object before its children and adds to one
 * shared result. For each binding with a native function, both probes run back to back, then
 * errors or values and the sets of reads are compared.
 */
#include <velk/testing/native_binding_check.h>

#include <algorithm>
#include <cmath>

#include <velk/object.h>
#include <velk/variant.h>
#include <velk/morl/engine.h>
#include <velk/testing/binding_probe.h>

namespace {

// The same value, type and all: numbers bit for bit up to the NaN payload, arrays element by element (a
// native result reaches the engine as a copy).
bool same(const VelMorlValue &a, const VelMorlValue &b)
{
    using T = VelMorlValue::Type;
    // The accessors below read both values by the type of the first, so the types must agree
    // before the switch.
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case T::Undefined:
    case T::Null: return true;
    case T::Bool: return a.boolean() == b.boolean();
    case T::Number:
        // Plain equality fails in two cases: NaN differs from itself, and 0 equals -0. The first
        // clause accepts two NaNs; the sign check tells 0 from -0.
        return (std::isnan(a.number()) && std::isnan(b.number())) ||
               (a.number() == b.number() && std::signbit(a.number()) == std::signbit(b.number()));
    case T::String: return a.string() == b.string();
    case T::Object: return a.object() == b.object();
    case T::Function: return a.callable() == b.callable();
    case T::Array: return std::equal(a.array().begin(), a.array().end(), b.array().begin(), b.array().end(), same);
    case T::Variant: return a.variant().typeId() == b.variant().typeId() && a.variant() == b.variant();
    case T::Color: return a.color() == b.color();
    }
    return false;
}

std::string describe(const VelMorlBindingOutcome &outcome)
{
    if (outcome.hasError)
        return "error \"" + outcome.error + "\"";
    // Indexed by the integer value of the type, so the order must follow the enumeration, and a
    // new type needs an entry here.
    static const char *const types[] = {"undefined", "null",     "bool",  "number",  "string",
                                        "object",    "function", "array", "variant", "color"};
    return std::string(types[int(outcome.value.type())]) + " " + VelMorlEngine::printForm(outcome.value);
}

// What a binding follows is the set of signals it read.
std::vector<std::pair<const VelObject *, int>> followed(std::vector<std::pair<const VelObject *, int>> reads)
{
    // unique drops only adjacent duplicates, hence the sort: (a,3), (b,1), (a,3) ends as two
    // entries, whatever the order of reading.
    std::sort(reads.begin(), reads.end());
    reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
    return reads;
}

void checkObject(VelObject *object, VelMorlNativeBindingCheck &check)
{
    // Declared outside the loop so that the outcomes keep their storage; each run fills them
    // afresh.
    VelMorlBindingOutcome native, interpreted;
    for (const VelMorlBindingProbe &probe : VelMorlBindingProbe::bindingsOf(object)) {
        if (!probe.hasNative())
            continue;
        ++check.checked;
        probe.runNative(native);
        probe.runInterpreted(interpreted);
        const bool sameReads = followed(native.reads) == followed(interpreted.reads);
        // With an error on both sides only the texts count, and the values are ignored. An error
        // on one side alone is a mismatch.
        const bool sameResult =
            native.hasError == interpreted.hasError &&
            (native.hasError ? native.error == interpreted.error : same(native.value, interpreted.value));
        if (!sameResult || !sameReads)
            check.mismatches.push_back(probe.location() + ": " + probe.name() + ": native " + describe(native) +
                                       ", interpreted " + describe(interpreted) +
                                       (sameReads ? "" : ", other properties read"));
    }
    // A copy: reading attached objects may add children on the way.
    const std::vector<VelObject *> children = object->children();
    for (VelObject *child : children)
        checkObject(child, check);
}

} // namespace

VelMorlNativeBindingCheck velMorlCheckNativeBindings(VelObject *root)
{
    VelMorlNativeBindingCheck check;
    // A null root gives zero checked bindings and no mismatches, so a test should look at the
    // count as well as the list.
    if (root)
        checkObject(root, check);
    return check;
}
