#pragma once

#include <string>
#include <utility>
#include <vector>

#include <velk/global.h>
#include <velk/morl/value.h>

class VelObject;
struct VelMorlObjectLayer;
namespace VelMorlPrivate {
struct NativeBindingEntry;
}

// What one evaluation of a binding gives: the value it would assign (undefined: the property is reset), the
// pending error, and the notify signals it read (object and signal index), in the order read.
struct VelMorlBindingOutcome
{
    VelMorlValue value;
    bool hasError = false;
    std::string error;
    std::vector<std::pair<const VelObject *, int>> reads;
};

// One script binding that a document declares on an object an engine created, evaluated on demand by its
// native function or by the interpreter, as the binding evaluates itself but without assigning: for the
// differential check of the two paths and for benchmarks. A probe refers to the object's engine data and
// must not outlive the object.
class VelMorlBindingProbe
{
public:
    // The script bindings of the object's declarations (the document behind its type first), in document
    // order; none for an object that no engine created.
    static std::vector<VelMorlBindingProbe> bindingsOf(VelObject *object);

    // The property as written ("width", "border.width", "Tag.level").
    const std::string &name() const;
    // "URL:LINE:COLUMN" of the binding.
    std::string location() const;
    bool hasNative() const { return m_native != nullptr; }

    // Each fills outcome afresh (keeping its storage); runNative requires hasNative().
    void runNative(VelMorlBindingOutcome &outcome) const;
    void runInterpreted(VelMorlBindingOutcome &outcome) const;

private:
    VelMorlBindingProbe(VelObject *object, const VelMorlObjectLayer *layer, const void *member,
                        const VelMorlPrivate::NativeBindingEntry *native)
        : m_object(object), m_layer(layer), m_member(member), m_native(native)
    {}

    VelObject *m_object;
    const VelMorlObjectLayer *m_layer;
    const void *m_member; // the document's member (its type is the runtime's own)
    const VelMorlPrivate::NativeBindingEntry *m_native;
};
