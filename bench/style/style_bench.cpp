#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <velk/metaobject.h>
#include <velk/object.h>

#include "estrel_style.h"

namespace {

using Style = VelSkivEstrelStyle;

Style *attach(VelObject *object) { return static_cast<Style *>(Style::attachedStyleFactory(object)); }

// A style object created on an item inside a styled window, as a control's first use of Estrel does.
void BM_CreateUnderStyledAncestor(benchmark::State &state)
{
    VelObject window;
    attach(&window)->setTheme(Style::Dark);
    VelObject *control = new VelObject(new VelObject(&window));
    for (auto _ : state) {
        Style *style = attach(control);
        benchmark::DoNotOptimize(style);
        delete style;
    }
}
BENCHMARK(BM_CreateUnderStyledAncestor);

// Reading a property through the meta-object, as a binding does.
void readProperty(benchmark::State &state, const char *name, int type)
{
    VelObject window;
    attach(&window)->setAccent("Red");
    Style *style = attach(new VelObject(&window));
    const int index = style->effectiveMetaObject()->indexOfProperty(name);
    VelVariant variant;
    VelColor color;
    void *args[] = {type == VelMetaType::Variant ? static_cast<void *>(&variant) : static_cast<void *>(&color)};
    for (auto _ : state) {
        style->velk_metacall(VelMetaCall::ReadProperty, index, args);
        benchmark::DoNotOptimize(variant);
        benchmark::DoNotOptimize(color);
    }
}
void BM_ReadForeground(benchmark::State &state) { readProperty(state, "foreground", VelMetaType::Variant); }
void BM_ReadPaletteColor(benchmark::State &state) { readProperty(state, "chromeMediumLowColor", VelMetaType::Color); }
BENCHMARK(BM_ReadForeground);
BENCHMARK(BM_ReadPaletteColor);

// A tree of count items, fanOut children each, every item with a style object.
struct StyledTree
{
    StyledTree(int count, int fanOut)
    {
        std::vector<VelObject *> items{&root};
        rootStyle = attach(&root);
        for (std::size_t parent = 0; int(items.size()) < count; ++parent)
            for (int i = 0; i < fanOut && int(items.size()) < count; ++i) {
                items.push_back(new VelObject(items[parent]));
                attach(items.back());
            }
    }
    VelObject root;
    Style *rootStyle;
};

// A theme change on the root, handed down to every object of the tree.
void BM_ThemeChangeDownTree(benchmark::State &state)
{
    const int count = int(state.range(0));
    StyledTree tree(count, int(state.range(1)));
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        tree.rootStyle->setTheme(dark ? Style::Dark : Style::Light);
    }
    state.counters["per object"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Balanced, flat (one parent of all) and a single chain.
BENCHMARK(BM_ThemeChangeDownTree)
    ->ArgNames({"objects", "fanout"})
    ->Args({1000, 8})
    ->Args({10000, 8})
    ->Args({10000, 10000})
    ->Args({10000, 1});

// An accent change through the same tree, with a handler on every object as the engine's bindings have.
void BM_AccentChangeDownTreeWithReceivers(benchmark::State &state)
{
    const int count = int(state.range(0));
    StyledTree tree(count, 8);
    long notified = 0;
    std::vector<VelObject *> pending{&tree.root};
    while (!pending.empty()) {
        VelObject *object = pending.back();
        pending.pop_back();
        for (VelObject *child : object->children()) {
            if (auto *style = velobject_cast<Style>(child))
                VelObject::connect(style, "accentChanged", style, [&notified](void **) { ++notified; });
            else
                pending.push_back(child);
        }
    }
    bool red = false;
    for (auto _ : state) {
        red = !red;
        tree.rootStyle->setAccent(red ? "Red" : "Teal");
    }
    benchmark::DoNotOptimize(notified);
    state.counters["per object"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AccentChangeDownTreeWithReceivers)->ArgName("objects")->Arg(1000)->Arg(10000);

} // namespace
