// Laying out a Row: a document with 1,000 or 4,000 children in a Row against the same children in an Item,
// each child sized by a binding, and the same children made by a Repeater.

#include <string>

#include <benchmark/benchmark.h>

#include "document_creation.h"

namespace {

std::string childrenIn(const char *container, long count)
{
    std::string source = "import VelkSkiv\n" + std::string(container) + " {\n    id: root\n    property int extra: 2\n";
    for (long i = 0; i < count; ++i)
        source += "    Rectangle { width: 10 + root.extra; height: " + std::to_string(i % 7) + " + root.extra }\n";
    return source + "}\n";
}

void createChildrenIn(benchmark::State &state, const char *container)
{
    velBenchCreateEachIteration(state, childrenIn(container, state.range(0)), "file:///bench/row.morl", state.range(0));
}

void BM_CreateChildrenInItem(benchmark::State &state) { createChildrenIn(state, "Item"); }
BENCHMARK(BM_CreateChildrenInItem)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_CreateChildrenInRow(benchmark::State &state) { createChildrenIn(state, "Row"); }
BENCHMARK(BM_CreateChildrenInRow)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// The same children made by a Repeater from its delegate, one per model entry.
void BM_CreateRepeatedChildrenInRow(benchmark::State &state)
{
    const std::string source = "import VelkSkiv\nRow {\n    id: root\n    property int extra: 2\n    Repeater {\n"
                               "        model: " +
                               std::to_string(state.range(0)) +
                               "\n        delegate: Rectangle { required property int index; width: 10 + root.extra; "
                               "height: index % 7 + root.extra }\n    }\n}\n";
    velBenchCreateEachIteration(state, source, "file:///bench/repeater.morl", state.range(0));
}
BENCHMARK(BM_CreateRepeatedChildrenInRow)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
