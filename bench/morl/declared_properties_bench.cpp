// Loading and creating one object that declares many properties, each with a value: analysis, meta-object
// building and instantiation must stay linear in the count.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>

namespace {

void BM_LoadDeclaredProperties(benchmark::State &state)
{
    const auto count = int(state.range(0));
    std::string source = "import VelkMorl\nObject {\n";
    for (int i = 0; i < count; ++i)
        source += "    property int p" + std::to_string(i) + ": " + std::to_string(i) + "\n";
    source += "}\n";
    for (auto _ : state) {
        VelMorlEngine engine;
        VelMorlComponent component(&engine, source, VelUrl("file:///bench/declared.morl"));
        const std::unique_ptr<VelObject> root(component.create());
        if (!root) {
            state.SkipWithError("document failed");
            return;
        }
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_LoadDeclaredProperties)
    ->Arg(4000)
    ->Arg(40000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
