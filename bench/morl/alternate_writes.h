#pragma once

#include <benchmark/benchmark.h>

#include <velk/metaobject.h>
#include <velk/object.h>

// The property of a document's root by name.
inline const VelMetaProperty &rootProperty(const VelObject *root, const char *name)
{
    return root->effectiveMetaObject()->property(root->effectiveMetaObject()->indexOfProperty(name));
}

// Alternates the root's `a` between two values, so that every write notifies and re-evaluates what reads it.
inline void alternateA(benchmark::State &state, VelObject *root)
{
    if (!root) {
        state.SkipWithError("document failed");
        return;
    }
    const VelMetaProperty &a = rootProperty(root, "a");
    double value = 1;
    for (auto _ : state) {
        value = value == 1 ? 3 : 1;
        a.writeFrom(root, &value);
    }
}
