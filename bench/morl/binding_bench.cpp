// Interpreted bindings: the cost of one re-evaluation after a change of what it reads (the write that
// triggers it included), against the same write with nothing bound to it, and a chain of 1,000 bindings.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/metaobject.h>
#include <velk/morl/component.h>
#include <velk/morl/engine.h>

#include "alternate_writes.h"

namespace {

// A document made from a body of property lines, alive as long as the instance. Members are
// destroyed in reverse order, so the root goes before the component and the engine that made it;
// keep the engine declared first.
struct Instance
{
    explicit Instance(const std::string &body)
    {
        const std::string source = "import VelkMorl\nObject {\n" + body + "\n}\n";
        component = std::make_unique<VelMorlComponent>(&engine, source, VelUrl("file:///bench/binding.morl"));
        // Left null when creation fails, after which the errors go to stderr; users of the
        // instance have to check it.
        root.reset(component->create());
        if (!root)
            for (const std::string &error : component->errorStrings())
                fprintf(stderr, "%s\n", error.c_str());
    }

    VelMorlEngine engine;
    std::unique_ptr<VelMorlComponent> component;
    std::unique_ptr<VelObject> root;
};

void writeA(benchmark::State &state, const std::string &body)
{
    Instance instance("property real a: 1\nproperty real b: 2\n" + body);
    alternateA(state, instance.root.get());
}

void BM_WriteWithoutBinding(benchmark::State &state) { writeA(state, ""); }
BENCHMARK(BM_WriteWithoutBinding);

void BM_Interpreted_Sum(benchmark::State &state) { writeA(state, "property real r: a + b"); }
BENCHMARK(BM_Interpreted_Sum);

// With b at 2, the writes of 3 and 1 to a take both branches in turn: r becomes 3 from a, then 2
// from b.
void BM_Interpreted_Ternary(benchmark::State &state) { writeA(state, "property real r: a > b ? a : b"); }
BENCHMARK(BM_Interpreted_Ternary);

void BM_Interpreted_MaxOfFourSums(benchmark::State &state)
{
    writeA(state, "property real r: Math.max(a + b, b + a, a + 1, b + 1)");
}
BENCHMARK(BM_Interpreted_MaxOfFourSums);

void BM_Interpreted_ChainOf1000(benchmark::State &state)
{
    std::string body = "property real p0: 0\n";
    // p1 to p999 each read the one before, so one write of p0 runs through 999 bindings.
    for (int i = 1; i < 1000; ++i)
        body += "property real p" + std::to_string(i) + ": p" + std::to_string(i - 1) + " + 1\n";
    Instance instance(body);
    if (!instance.root) {
        state.SkipWithError("document failed");
        return;
    }
    const VelMetaProperty &first = rootProperty(instance.root.get(), "p0");
    double value = 0;
    for (auto _ : state) {
        // The first write is 1, unlike the initial 0, so each write changes p0.
        value = value == 0 ? 1 : 0;
        first.writeFrom(instance.root.get(), &value);
    }
    // Each link adds 1, so p0 at 1 must give 1000 at p999. Checked once, outside the timed loop.
    if (rootProperty(instance.root.get(), "p999").read(instance.root.get()).toDouble() != value + 999)
        state.SkipWithError("the chain did not follow");
}
BENCHMARK(BM_Interpreted_ChainOf1000);

} // namespace
