// The items layer's hot paths: building a tree of 1,000 rectangles with bindings from a document (against
// the same tree built in C++ without bindings), and passing a change of `enabled` through a tree of 10,000
// items (bare, and with a receiver on every item as bindings would connect).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <velk/skiv/item.h>
#include <velk/skiv/rectangle.h>
#include "document_creation.h"

namespace {

// A root with ten rows of 99 rectangles each (1,000 rectangles in all), every one with three bindings.
std::string rectangleTree()
{
    std::string source = "import VelkSkiv\nRectangle {\n    id: root\n    width: 640\n    property bool dark: false\n";
    for (int row = 0; row < 10; ++row) {
        source += "    Rectangle {\n        width: parent.width; height: 20; y: " + std::to_string(row * 20) + "\n";
        for (int i = 0; i < 99; ++i)
            source += "        Rectangle { x: " + std::to_string(i) +
                      " * 6; width: parent.width / 100; height: parent.height; color: root.dark ? \"black\" : "
                      "\"white\" }\n";
        source += "    }\n";
    }
    return source + "}\n";
}

void BM_CreateRectangleTreeFromDocument(benchmark::State &state)
{
    velBenchCreateEachIteration(state, rectangleTree(), "file:///bench/rectangles.morl", 1000);
}
BENCHMARK(BM_CreateRectangleTreeFromDocument)->Unit(benchmark::kMicrosecond);

void BM_CreateRectangleTreeInCpp(benchmark::State &state)
{
    for (auto _ : state) {
        auto root = std::make_unique<VelSkivRectangle>();
        root->setWidth(640);
        for (int row = 0; row < 10; ++row) {
            auto *line = new VelSkivRectangle(root.get());
            line->setWidth(root->width());
            line->setHeight(20);
            line->setY(row * 20);
            for (int i = 0; i < 99; ++i) {
                auto *cell = new VelSkivRectangle(line);
                cell->setX(i * 6);
                cell->setWidth(line->width() / 100);
                cell->setHeight(line->height());
                cell->setColor(VelColor(0xFFFFFFFF));
            }
        }
        benchmark::DoNotOptimize(root.get());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CreateRectangleTreeInCpp)->Unit(benchmark::kMicrosecond);

// 10,000 items, each the child of item (i - 1) / 10: five levels below the root.
struct ItemTree
{
    ItemTree()
    {
        items.push_back(root.get());
        for (int i = 1; i < 10000; ++i)
            items.push_back(new VelSkivItem(items[std::size_t(i - 1) / 10]));
    }
    std::unique_ptr<VelSkivItem> root = std::make_unique<VelSkivItem>();
    std::vector<VelSkivItem *> items;
};

void propagateEnabled(benchmark::State &state, ItemTree &tree)
{
    bool enabled = true;
    for (auto _ : state) {
        enabled = !enabled;
        tree.root->setEnabled(enabled);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_PropagateEnabled(benchmark::State &state)
{
    ItemTree tree;
    propagateEnabled(state, tree);
}
BENCHMARK(BM_PropagateEnabled)->Unit(benchmark::kMicrosecond);

void BM_PropagateEnabledToReceivers(benchmark::State &state)
{
    ItemTree tree;
    static const int enabledChanged = VelSkivItem::staticMetaObject.indexOfSignal("enabledChanged");
    long received = 0;
    for (VelSkivItem *item : tree.items)
        VelObject::connect(
            item, enabledChanged, [](void *data, void **) { ++*static_cast<long *>(data); }, &received);
    propagateEnabled(state, tree);
    benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_PropagateEnabledToReceivers)->Unit(benchmark::kMicrosecond);

} // namespace
