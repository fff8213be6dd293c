// Native binding functions against the interpreter, on the bindings of binding_bench.cpp: one evaluation
// alone (same binding context, same tracking, nothing assigned), and one re-evaluation after a write as
// binding_bench.cpp measures it. Then loading a document from its compiled unit against compiling its source.
// The documents in documents/ are compiled by morlc into this binary.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include <velk/metaobject.h>
#include <velk/url.h>
#include <velk/morl/compiled_document_entry.h>
#include <velk/morl/compiled_unit.h>
#include <velk/morl/component.h>
#include <velk/morl/context_names.h>
#include <velk/morl/engine.h>
#include <velk/morl/parser.h>
#include <velk/morl/registration.h>
#include <velk/testing/binding_probe.h>

#include "alternate_writes.h"

extern const VelMorlCompiledDocumentEntry velMorlBenchDocuments[];

namespace {

using namespace VelMorlPrivate;

const VelMorlCompiledDocumentEntry &entryOf(std::string_view file)
{
    const VelMorlCompiledDocumentEntry *entry = velMorlBenchDocuments;
    while (entry->url && !std::string_view(entry->url).ends_with("/" + std::string(file)))
        ++entry;
    return *entry;
}

const CompiledDocumentRecord *lookupBenchDocuments(const VelUrl &url)
{
    for (const VelMorlCompiledDocumentEntry *entry = velMorlBenchDocuments; entry->url; ++entry)
        if (url.toString() == entry->url)
            return entry->record;
    return nullptr;
}

// Registered for the whole run.
const struct BenchRegistry
{
    CompiledUnitLookupRecord hook{0, &lookupBenchDocuments};
    BenchRegistry() { morlregister(CompiledUnitLookupRegistration, &hook); }
    ~BenchRegistry() { morlunregister(CompiledUnitLookupRegistration, &hook); }
} registry;

std::span<const unsigned char> unitOf(const VelMorlCompiledDocumentEntry &entry)
{
    return {entry.record->unit, velMorlCompiledUnitSize(entry.record->unit)};
}

// The document's source, as the compiled unit keeps it.
std::string sourceOf(const VelMorlCompiledDocumentEntry &entry)
{
    return velMorlReadCompiledUnit(unitOf(entry), entry.url).document->source;
}

// A document instance: from its compiled form (by its URL), or compiled from its source text.
struct Instance
{
    Instance(const VelMorlCompiledDocumentEntry &entry, bool native)
        : component(native ? std::make_unique<VelMorlComponent>(&engine, VelUrl(entry.url))
                           : std::make_unique<VelMorlComponent>(&engine, sourceOf(entry),
                                                                VelUrl("file:///bench/source.morl")))
    {
        root.reset(component->create());
    }

    VelMorlEngine engine;
    std::unique_ptr<VelMorlComponent> component;
    std::unique_ptr<VelObject> root;
};

// The native binding of `r` among the object's, or null.
const VelMorlBindingProbe *bindingOfR(const std::vector<VelMorlBindingProbe> &probes)
{
    for (const VelMorlBindingProbe &p : probes)
        if (p.name() == "r" && p.hasNative())
            return &p;
    return nullptr;
}

// Evaluations of the probe's binding, by its native function or by the interpreter.
void run(benchmark::State &state, const VelMorlBindingProbe *probe, bool native)
{
    if (!probe) {
        state.SkipWithError("no native binding of r");
        return;
    }
    VelMorlBindingOutcome outcome;
    for (auto _ : state) {
        if (native)
            probe->runNative(outcome);
        else
            probe->runInterpreted(outcome);
        benchmark::DoNotOptimize(outcome.value);
    }
}

// One evaluation of the binding of `r`, by its native function or by the interpreter.
void evaluate(benchmark::State &state, const char *file, bool native)
{
    Instance instance(entryOf(file), true);
    std::vector<VelMorlBindingProbe> probes;
    if (instance.root)
        probes = VelMorlBindingProbe::bindingsOf(instance.root.get());
    run(state, bindingOfR(probes), native);
}

// A write of `a` and the re-evaluation of `r` that it triggers, as in binding_bench.cpp.
void writeA(benchmark::State &state, const char *file, bool native)
{
    Instance instance(entryOf(file), native);
    alternateA(state, instance.root.get());
}

// What every evaluation costs besides the expression: the context, the result, the bookkeeping.
void BM_Evaluate_Literal_Native(benchmark::State &state) { evaluate(state, "Literal.morl", true); }
void BM_Evaluate_Literal_Interpreted(benchmark::State &state) { evaluate(state, "Literal.morl", false); }
BENCHMARK(BM_Evaluate_Literal_Native);
BENCHMARK(BM_Evaluate_Literal_Interpreted);

void BM_Evaluate_Sum_Native(benchmark::State &state) { evaluate(state, "Sum.morl", true); }
void BM_Evaluate_Sum_Interpreted(benchmark::State &state) { evaluate(state, "Sum.morl", false); }
void BM_Evaluate_Ternary_Native(benchmark::State &state) { evaluate(state, "Ternary.morl", true); }
void BM_Evaluate_Ternary_Interpreted(benchmark::State &state) { evaluate(state, "Ternary.morl", false); }
void BM_Evaluate_MaxOfFourSums_Native(benchmark::State &state) { evaluate(state, "MaxOfFourSums.morl", true); }
void BM_Evaluate_MaxOfFourSums_Interpreted(benchmark::State &state) { evaluate(state, "MaxOfFourSums.morl", false); }
BENCHMARK(BM_Evaluate_Sum_Native);
BENCHMARK(BM_Evaluate_Sum_Interpreted);
BENCHMARK(BM_Evaluate_Ternary_Native);
BENCHMARK(BM_Evaluate_Ternary_Interpreted);
BENCHMARK(BM_Evaluate_MaxOfFourSums_Native);
BENCHMARK(BM_Evaluate_MaxOfFourSums_Interpreted);

// An array literal: the elements, then the list value made of them.
void BM_Evaluate_Array_Native(benchmark::State &state) { evaluate(state, "Array.morl", true); }
void BM_Evaluate_Array_Interpreted(benchmark::State &state) { evaluate(state, "Array.morl", false); }
BENCHMARK(BM_Evaluate_Array_Native);
BENCHMARK(BM_Evaluate_Array_Interpreted);

// A binding of an object made from a component that offers the name it reads: its evaluation, and the
// re-evaluation that setting the name on the object triggers.
struct OfferedNameInstance : Instance
{
    OfferedNameInstance() : Instance(entryOf("ContextName.morl"), true)
    {
        VelMorlComponent *dot = nullptr;
        if (root)
            dot = velobject_cast<VelMorlComponent>(root->property("dot").toObject());
        if (!dot)
            return;
        velMorlOfferContextName(dot, "pressed", VelVariant(false));
        made.reset(dot->create(root.get()));
    }
    ~OfferedNameInstance() { made.reset(); }

    std::unique_ptr<VelObject> made;
};

void evaluateOfferedName(benchmark::State &state, bool native)
{
    OfferedNameInstance instance;
    std::vector<VelMorlBindingProbe> probes;
    if (instance.made)
        probes = VelMorlBindingProbe::bindingsOf(instance.made.get());
    run(state, bindingOfR(probes), native);
}
void BM_Evaluate_OfferedName_Native(benchmark::State &state) { evaluateOfferedName(state, true); }
void BM_Evaluate_OfferedName_Interpreted(benchmark::State &state) { evaluateOfferedName(state, false); }
BENCHMARK(BM_Evaluate_OfferedName_Native);
BENCHMARK(BM_Evaluate_OfferedName_Interpreted);

void BM_Write_OfferedName(benchmark::State &state)
{
    OfferedNameInstance instance;
    if (!instance.made) {
        state.SkipWithError("document failed");
        return;
    }
    bool pressed = false;
    for (auto _ : state) {
        pressed = !pressed;
        velMorlSetContextName(instance.made.get(), "pressed", VelVariant(pressed));
    }
}
BENCHMARK(BM_Write_OfferedName);

void BM_Write_Sum_Native(benchmark::State &state) { writeA(state, "Sum.morl", true); }
void BM_Write_Sum_Interpreted(benchmark::State &state) { writeA(state, "Sum.morl", false); }
void BM_Write_Ternary_Native(benchmark::State &state) { writeA(state, "Ternary.morl", true); }
void BM_Write_Ternary_Interpreted(benchmark::State &state) { writeA(state, "Ternary.morl", false); }
void BM_Write_MaxOfFourSums_Native(benchmark::State &state) { writeA(state, "MaxOfFourSums.morl", true); }
void BM_Write_MaxOfFourSums_Interpreted(benchmark::State &state) { writeA(state, "MaxOfFourSums.morl", false); }
BENCHMARK(BM_Write_Sum_Native);
BENCHMARK(BM_Write_Sum_Interpreted);
BENCHMARK(BM_Write_Ternary_Native);
BENCHMARK(BM_Write_Ternary_Interpreted);
BENCHMARK(BM_Write_MaxOfFourSums_Native);
BENCHMARK(BM_Write_MaxOfFourSums_Interpreted);
void BM_Write_Array_Native(benchmark::State &state) { writeA(state, "Array.morl", true); }
void BM_Write_Array_Interpreted(benchmark::State &state) { writeA(state, "Array.morl", false); }
BENCHMARK(BM_Write_Array_Native);
BENCHMARK(BM_Write_Array_Interpreted);

// The syntax tree of a control-sized document: from its unit against from its source.
void BM_Tree_Panel_FromUnit(benchmark::State &state)
{
    const VelMorlCompiledDocumentEntry &entry = entryOf("Panel.morl");
    for (auto _ : state) {
        VelMorlParseResult result = velMorlReadCompiledUnit(unitOf(entry), entry.url);
        benchmark::DoNotOptimize(result.document);
    }
}
BENCHMARK(BM_Tree_Panel_FromUnit);

void BM_Tree_Panel_FromSource(benchmark::State &state)
{
    const VelMorlCompiledDocumentEntry &entry = entryOf("Panel.morl");
    const std::string source = sourceOf(entry);
    for (auto _ : state) {
        VelMorlParseResult result = velMorlParse(source, entry.url);
        benchmark::DoNotOptimize(result.document);
    }
}
BENCHMARK(BM_Tree_Panel_FromSource);

// The whole load, in a fresh engine each time: tree, imports, types, names, and the instance.
void load(benchmark::State &state, bool fromUnit)
{
    const VelMorlCompiledDocumentEntry &entry = entryOf("Panel.morl");
    for (auto _ : state) {
        Instance instance(entry, fromUnit);
        benchmark::DoNotOptimize(instance.root);
    }
}
void BM_Load_Panel_FromUnit(benchmark::State &state) { load(state, true); }
void BM_Load_Panel_FromSource(benchmark::State &state) { load(state, false); }
BENCHMARK(BM_Load_Panel_FromUnit);
BENCHMARK(BM_Load_Panel_FromSource);

} // namespace
