#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <velk/url.h>

#include "compiled_document_registry.h"

namespace {

const VelMorlPrivate::NativeBindingEntry noBindings[] = {{0, VelMetaType(), VelMetaTypeList(), nullptr}};
const VelMorlPrivate::CompiledDocumentRecord record = {nullptr, noBindings, nullptr, nullptr};

// A registry of the module's size: Button and fifty further documents.
const VelSkivEstrelDocumentRegistry &registry()
{
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all = {VELK_ESTREL_RESOURCE_DIR "/Button.morl"};
        for (int i = 0; i < 50; ++i)
            all.push_back(VELK_ESTREL_RESOURCE_DIR "/Control" + std::to_string(i) + ".morl");
        return all;
    }();
    static const VelSkivEstrelDocumentRegistry instance = [] {
        std::vector<VelSkivEstrelDocumentRegistry::Entry> entries;
        for (const std::string &path : paths)
            entries.push_back({path.c_str(), &record});
        return VelSkivEstrelDocumentRegistry(entries);
    }();
    return instance;
}

// The URL of a document as the engine asks for it: one path cleaning and one hash lookup.
void lookup(benchmark::State &state, const char *url)
{
    const VelSkivEstrelDocumentRegistry &documents = registry();
    const VelUrl document(url);
    for (auto _ : state)
        benchmark::DoNotOptimize(documents.find(document));
}

void BM_LookupCompiledDocumentHit(benchmark::State &state)
{
    lookup(state, "velres:" VELK_ESTREL_RESOURCE_DIR "/Button.morl");
}
BENCHMARK(BM_LookupCompiledDocumentHit);

// A control type that the Tabor style serves.
void BM_LookupCompiledDocumentMiss(benchmark::State &state)
{
    lookup(state, "velres:" VELK_ESTREL_RESOURCE_DIR "/Container.morl");
}
BENCHMARK(BM_LookupCompiledDocumentMiss);

} // namespace
