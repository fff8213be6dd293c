#pragma once

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>

// Creates the document's tree once per iteration in an engine of its own; itemsPerTree counts as processed
// per creation.
inline void velBenchCreateEachIteration(benchmark::State &state, const std::string &source, const char *url,
                                        long itemsPerTree)
{
    VelMorlEngine engine;
    VelMorlComponent component(&engine, source, VelUrl(url));
    if (component.isError()) {
        state.SkipWithError(component.errorStrings().front().c_str());
        return;
    }
    for (auto _ : state) {
        std::unique_ptr<VelObject> root(component.create());
        benchmark::DoNotOptimize(root.get());
    }
    state.SetItemsProcessed(state.iterations() * itemsPerTree);
}
