// Each control of the style's module listing loaded from its compiled unit into a new engine and instantiated
// once (loadAndCreate/CONTROL): the time of one engine, one load and one instance; the allocations of that; and
// the heap the instance alone keeps while it lives (retainedBytes), beyond its loaded document.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>

#include "allocation_counter.h"
#include "compiled_control.h"

namespace {

void loadAndCreate(benchmark::State &state, const std::string &type)
{
    // Keeps the plugin loaded, so that every new engine finds its compiled documents.
    CompiledControl host(type);
    if (!host.isReady()) {
        state.SkipWithError("the document did not load");
        return;
    }
    const VelUrl url = CompiledControl::documentUrl(type);
    for (auto _ : state) {
        VelMorlEngine engine({VELK_IMPORTS_DIR});
        VelMorlComponent component(&engine, url);
        std::unique_ptr<VelObject> control(component.create());
        benchmark::DoNotOptimize(control.get());
    }

    // Once more in a new engine, counted; then one more instance of the loaded document, kept.
    VelMorlEngine engine({VELK_IMPORTS_DIR});
    std::unique_ptr<VelMorlComponent> component;
    std::unique_ptr<VelObject> first, second;
    AllocationCount loading, kept;
    {
        AllocationCounter counter;
        component = std::make_unique<VelMorlComponent>(&engine, url);
        first.reset(component->create());
        loading = counter.count();
    }
    {
        AllocationCounter counter;
        second.reset(component->create());
        kept = counter.count();
    }
    state.counters["allocations"] = double(loading.allocations);
    state.counters["retainedBytes"] = double(kept.retainedBytes);
    second.reset();
    first.reset();
}

[[maybe_unused]] const bool registered = (registerForEveryListedType("loadAndCreate", loadAndCreate), true);

} // namespace
