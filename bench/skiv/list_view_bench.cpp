// A ListView over a long model in a 500-pixel view of 40-pixel delegates: creating it (the view and the items
// around the view), scrolling it by one page (with the items it makes or reuses), and the bytes it keeps,
// for models of 1,000 and 100,000 entries.

#include <malloc.h>

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <velk/morl/component.h>
#include <velk/morl/engine.h>
#include <velk/skiv/list_view.h>

namespace {

std::string listOf(long entries)
{
    return "import VelkSkiv\nListView {\n    width: 200; height: 500\n    model: " + std::to_string(entries) +
           "\n    delegate: Rectangle {\n        required property int index\n        width: 200; height: 40\n"
           "        color: index % 2 ? \"#eeeeee\" : \"#ffffff\"\n    }\n}\n";
}

void BM_ListViewCreate(benchmark::State &state)
{
    VelMorlEngine engine;
    VelMorlComponent component(&engine, listOf(state.range(0)), VelUrl("file:///bench/list_view.morl"));
    if (component.isError()) {
        state.SkipWithError(component.errorStrings().front().c_str());
        return;
    }
    double kept = 0;
    int items = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        std::unique_ptr<VelObject> root(component.create());
        state.PauseTiming();
        kept = double(mallinfo2().uordblks) - double(before);
        items = static_cast<VelSkivListView *>(root.get())->createdItemCount();
        root.reset();
        state.ResumeTiming();
    }
    state.counters["bytesKept"] = kept;
    state.counters["items"] = items;
}
BENCHMARK(BM_ListViewCreate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_ListViewScrollPage(benchmark::State &state)
{
    VelMorlEngine engine;
    VelMorlComponent component(&engine, listOf(state.range(0)), VelUrl("file:///bench/list_view.morl"));
    if (component.isError()) {
        state.SkipWithError(component.errorStrings().front().c_str());
        return;
    }
    const std::unique_ptr<VelObject> root(component.create());
    auto *view = static_cast<VelSkivListView *>(root.get());
    const double last = view->maximumContentPosition(VelSkivNamespace::Vertical);
    double y = 0;
    for (auto _ : state) {
        y = y + 500 > last ? 0 : y + 500;
        view->setContentY(y);
    }
    state.counters["items"] = view->createdItemCount();
}
BENCHMARK(BM_ListViewScrollPage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
