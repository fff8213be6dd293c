// Simulated pointer input over a tree of 1,000 items: each move hit-tests the tree and sends the hover events
// and moves along the items under the pointer.

#include <memory>

#include <benchmark/benchmark.h>

#include <velk/skiv/input_simulator.h>
#include <velk/skiv/item.h>

namespace {

// Ten rows of 99 cells, 6 x 20 each, in a 600 x 200 root.
std::unique_ptr<VelSkivItem> cellTree()
{
    auto root = std::make_unique<VelSkivItem>();
    root->setWidth(600);
    root->setHeight(200);
    for (int row = 0; row < 10; ++row) {
        auto *line = new VelSkivItem(root.get());
        line->setY(row * 20);
        line->setWidth(600);
        line->setHeight(20);
        for (int i = 0; i < 99; ++i) {
            auto *cell = new VelSkivItem(line);
            cell->setX(i * 6);
            cell->setWidth(6);
            cell->setHeight(20);
        }
    }
    return root;
}

// Across the tree diagonally, into another cell on every move.
void BM_PointerMovesAcrossItems(benchmark::State &state)
{
    const std::unique_ptr<VelSkivItem> root = cellTree();
    VelSkivInputSimulator &simulator = VelSkivInputSimulator::instance();
    int step = 0;
    for (auto _ : state) {
        const int at = step++ % 99;
        simulator.pointer(root.get(), at * 6 + 3, (at % 10) * 20 + 10);
    }
    simulator.unhover(root.get());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointerMovesAcrossItems);

} // namespace
