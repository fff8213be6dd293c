// Loading and creating one object that declares many properties, each with a value: analysis, meta-object
// building and instantiation must stay linear in the count. Declared properties that hold objects: creating
// them with their objects, and reading them.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/metaobject.h>
#include <velk/variant.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>

namespace {

// The source text is built once, untimed. Each iteration then starts from a new engine and
// component, so no state in them carries over from the last load, and their destruction is timed
// along with the creation.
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
    // Gives the property count as N to the linear fit requested at registration.
    state.SetComplexityN(count);
}
BENCHMARK(BM_LoadDeclaredProperties)
    ->Arg(4000)
    ->Arg(40000)
    ->Arg(400000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// An object with count children, each held by a declared object property and by a var.
std::string objectHoldingSource(int count)
{
    std::string source = "import VelkMorl\nObject {\n";
    // For a count of 1 this declares o0 and v0, both bound to c0, and then the child with that id.
    // The names are used before the object that carries them appears in the text.
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        source += "    property Object o" + n + ": c" + n + "\n    property var v" + n + ": c" + n + "\n";
        source += "    Object { id: c" + n + " }\n";
    }
    return source + "}\n";
}

// The engine and component are set up once, outside the loop, so an iteration times create() and
// the destruction of the root at the end of the loop body.
void BM_CreateObjectHoldingProperties(benchmark::State &state)
{
    const auto count = int(state.range(0));
    VelMorlEngine engine;
    VelMorlComponent component(&engine, objectHoldingSource(count), VelUrl("file:///bench/holding.morl"));
    for (auto _ : state) {
        const std::unique_ptr<VelObject> root(component.create());
        if (!root) {
            state.SkipWithError("document failed");
            return;
        }
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_CreateObjectHoldingProperties)
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Times reads of one property on a root with a single child. The name has to be one that
// objectHoldingSource(1) declares, since the index found is used unchecked.
void readDeclared(benchmark::State &state, const char *name)
{
    VelMorlEngine engine;
    VelMorlComponent component(&engine, objectHoldingSource(1), VelUrl("file:///bench/holding.morl"));
    const std::unique_ptr<VelObject> root(component.create());
    if (!root) {
        state.SkipWithError("document failed");
        return;
    }
    // The property is looked up before the loop, which leaves only the read in the timing.
    const VelMetaObject *mo = root->effectiveMetaObject();
    const VelMetaProperty &property = mo->property(mo->indexOfProperty(name));
    for (auto _ : state)
        benchmark::DoNotOptimize(property.read(root.get()));
}

void BM_ReadDeclaredObject(benchmark::State &state) { readDeclared(state, "o0"); }
BENCHMARK(BM_ReadDeclaredObject);

// v0 refers to the same child as o0, so the two benchmarks differ only in the declared type of the
// property.
void BM_ReadDeclaredVarHoldingObject(benchmark::State &state) { readDeclared(state, "v0"); }
BENCHMARK(BM_ReadDeclaredVarHoldingObject);

} // namespace
